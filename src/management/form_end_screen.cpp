#include "management/form_end_screen.h"

Tform_end_screen* form_end_screen = nullptr;

Tform_end_screen::Tform_end_screen() : TForm("form_end_screen", "Game is over") {}
