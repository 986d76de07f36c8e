#pragma once
// The games show screen.

#include "platform/form.h"

class TForm_E3 : public TForm {
    Q_OBJECT
public:
    TForm_E3();
};

extern TForm_E3* Form_E3;
