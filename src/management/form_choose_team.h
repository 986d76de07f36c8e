#pragma once
// The team choice for a new task screen.

#include "platform/form.h"

class TForm_choose_team : public TForm {
    Q_OBJECT
public:
    TForm_choose_team();
};

extern TForm_choose_team* Form_choose_team;
