#include "development/form_vx3advertising.h"

Tform_vx3advertising* form_vx3advertising = nullptr;

Tform_vx3advertising::Tform_vx3advertising() : TForm("form_vx3advertising", "") {}
