#pragma once
// The company overview screen.

#include "platform/form.h"

class TForm_company_overview : public TForm {
    Q_OBJECT
public:
    TForm_company_overview();
};

extern TForm_company_overview* Form_company_overview;
