#include "management/form_platforms.h"

TForm_platforms* Form_platforms = nullptr;

TForm_platforms::TForm_platforms() : TForm("Form_platforms", "Platforms") {}
