#include "engine/screens/form_load_game.h"

TForm_load_game* Form_load_game = nullptr;

TForm_load_game::TForm_load_game() : TForm("Form_load_game", "Load a saved game") {}
