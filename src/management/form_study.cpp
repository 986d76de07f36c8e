#include "management/form_study.h"

TForm_study* Form_study = nullptr;

TForm_study::TForm_study() : TForm("Form_study", "Studying") {}
