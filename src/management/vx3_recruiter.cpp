#include "management/vx3_recruiter.h"

Tvx3_recruiter* vx3_recruiter = nullptr;

Tvx3_recruiter::Tvx3_recruiter() : TForm("vx3_recruiter", "") {}
