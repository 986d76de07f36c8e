#include "development/form_newplatform.h"

TForm_newplatform* Form_newplatform = nullptr;

TForm_newplatform::TForm_newplatform() : TForm("Form_newplatform", "Create New Platform") {}
