#include "management/form_view_engines.h"

TForm_view_engines* Form_view_engines = nullptr;

TForm_view_engines::TForm_view_engines() : TForm("Form_view_engines", "View Engines") {}
