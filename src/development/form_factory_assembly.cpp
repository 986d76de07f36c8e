#include "development/form_factory_assembly.h"

TForm_factory_assembly* Form_factory_assembly = nullptr;

TForm_factory_assembly::TForm_factory_assembly() : TForm("Form_factory_assembly", "Factory Assembly Lines") {}
