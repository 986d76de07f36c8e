#include "desktop/bonus_form.h"

TBonusForm* BonusForm = nullptr;

TBonusForm::TBonusForm() : TForm("BonusForm", "") {}
