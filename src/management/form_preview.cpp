#include "management/form_preview.h"

TForm_preview* Form_preview = nullptr;

TForm_preview::TForm_preview() : TForm("Form_preview", "Review") {}
