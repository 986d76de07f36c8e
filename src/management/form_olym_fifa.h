#pragma once
// The sports licence offer screen.

#include "platform/form.h"

class TForm_Olym_fifa : public TForm {
    Q_OBJECT
public:
    TForm_Olym_fifa();
};

extern TForm_Olym_fifa* Form_Olym_fifa;
