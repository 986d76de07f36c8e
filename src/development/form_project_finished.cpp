#include "development/form_project_finished.h"

TForm_project_finished* Form_project_finished = nullptr;

TForm_project_finished::TForm_project_finished() : TForm("Form_project_finished", "Product development status") {}
