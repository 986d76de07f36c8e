#pragma once
// The hiring and wage negotiation screen.

#include "platform/form.h"

class TForm_employees : public TForm {
    Q_OBJECT
public:
    TForm_employees();
};

extern TForm_employees* Form_employees;
