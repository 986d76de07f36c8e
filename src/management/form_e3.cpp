#include "management/form_e3.h"

TForm_E3* Form_E3 = nullptr;

TForm_E3::TForm_E3() : TForm("Form_E3", "Yearly Computer and games show") {}
