#include "engine/screens/form_mod_load.h"

TForm_mod_load* Form_mod_load = nullptr;

TForm_mod_load::TForm_mod_load() : TForm("Form_mod_load", "Choose a MOD") {}
