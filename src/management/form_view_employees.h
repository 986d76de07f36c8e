#pragma once
// The staff view screen.

#include "platform/form.h"

class TForm_view_employees : public TForm {
    Q_OBJECT
public:
    TForm_view_employees();
};

extern TForm_view_employees* Form_view_employees;
