#include "management/form_employees.h"

TForm_employees* Form_employees = nullptr;

TForm_employees::TForm_employees() : TForm("Form_employees", "Hire/view Employees") {}
