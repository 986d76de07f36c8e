#include "development/form_newtask_dialog.h"

TForm_newtask_dialog* Form_newtask_dialog = nullptr;

TForm_newtask_dialog::TForm_newtask_dialog() : TForm("Form_newtask_dialog", "New project") {}
