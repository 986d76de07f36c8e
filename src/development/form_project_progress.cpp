#include "development/form_project_progress.h"

TForm_Project_progress* Form_Project_progress = nullptr;

TForm_Project_progress::TForm_Project_progress() : TForm("Form_Project_progress", "Project properties") {}
