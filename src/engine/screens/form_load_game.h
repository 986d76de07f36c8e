#pragma once
// The load dialog screen.

#include "platform/form.h"

class TForm_load_game : public TForm {
    Q_OBJECT
public:
    TForm_load_game();
};

extern TForm_load_game* Form_load_game;
