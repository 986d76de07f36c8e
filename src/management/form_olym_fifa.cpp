#include "management/form_olym_fifa.h"

TForm_Olym_fifa* Form_Olym_fifa = nullptr;

TForm_Olym_fifa::TForm_Olym_fifa() : TForm("Form_Olym_fifa", "Acquire License") {}
