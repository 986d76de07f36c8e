#pragma once
// The player skill screen.

#include "platform/form.h"

class Tform_player_bonus : public TForm {
    Q_OBJECT
public:
    Tform_player_bonus();
};

extern Tform_player_bonus* form_player_bonus;
