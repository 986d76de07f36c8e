#include "management/form_company_overview.h"

TForm_company_overview* Form_company_overview = nullptr;

TForm_company_overview::TForm_company_overview() : TForm("Form_company_overview", "Company Overview") {}
