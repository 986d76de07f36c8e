#pragma once
// The platform design wizard screen.

#include "platform/form.h"

class TForm_hw_design : public TForm {
    Q_OBJECT
public:
    TForm_hw_design();
};

extern TForm_hw_design* Form_hw_design;
