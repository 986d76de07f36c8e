#include "development/form_hw_design.h"

TForm_hw_design* Form_hw_design = nullptr;

TForm_hw_design::TForm_hw_design() : TForm("Form_hw_design", "") {}
