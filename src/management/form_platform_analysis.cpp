#include "management/form_platform_analysis.h"

TForm_platform_analysis* Form_platform_analysis = nullptr;

TForm_platform_analysis::TForm_platform_analysis() : TForm("Form_platform_analysis", "Market Analysis") {}
