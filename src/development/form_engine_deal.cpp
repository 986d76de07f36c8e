#include "development/form_engine_deal.h"

TForm_EngineDeal* Form_EngineDeal = nullptr;

TForm_EngineDeal::TForm_EngineDeal() : TForm("Form_EngineDeal", "") {}
