#include "management/form_leaderchoose.h"

Tform_leaderchoose* form_leaderchoose = nullptr;

Tform_leaderchoose::Tform_leaderchoose() : TForm("form_leaderchoose", "Let team leader choose employees") {}
