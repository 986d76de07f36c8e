#pragma once
// The holder of reference ranking lists screen.

#include "platform/form.h"

class TBonusForm : public TForm {
    Q_OBJECT
public:
    TBonusForm();
};

extern TBonusForm* BonusForm;
