#include "development/form_development.h"

TForm_development* Form_development = nullptr;

TForm_development::TForm_development() : TForm("Form_development", "Tools") {}
