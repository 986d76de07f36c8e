#include "management/form_secatary.h"

Tform_Secatary* form_Secatary = nullptr;

Tform_Secatary::Tform_Secatary() : TForm("form_Secatary", "") {}
