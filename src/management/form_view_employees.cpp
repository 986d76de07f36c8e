#include "management/form_view_employees.h"

TForm_view_employees* Form_view_employees = nullptr;

TForm_view_employees::TForm_view_employees() : TForm("Form_view_employees", "Manage Employees") {}
