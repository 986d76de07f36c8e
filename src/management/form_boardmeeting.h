#pragma once
// The board meeting screen.

#include "platform/form.h"

class TForm_boardmeeting : public TForm {
    Q_OBJECT
public:
    TForm_boardmeeting();
};

extern TForm_boardmeeting* Form_boardmeeting;
