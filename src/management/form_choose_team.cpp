#include "management/form_choose_team.h"

TForm_choose_team* Form_choose_team = nullptr;

TForm_choose_team::TForm_choose_team() : TForm("Form_choose_team", "") {}
