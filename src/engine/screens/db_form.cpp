#include "engine/screens/db_form.h"

TDBForm* DBForm = nullptr;

TDBForm::TDBForm() : TForm("DBForm", "Database Operations") {}
