#pragma once
// The start screen screen.

#include "platform/form.h"

class TForm_VX2Starter : public TForm {
    Q_OBJECT
public:
    TForm_VX2Starter();
};

extern TForm_VX2Starter* Form_VX2Starter;
