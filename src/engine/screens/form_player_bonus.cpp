#include "engine/screens/form_player_bonus.h"

Tform_player_bonus* form_player_bonus = nullptr;

Tform_player_bonus::Tform_player_bonus() : TForm("form_player_bonus", "Player skill") {}
