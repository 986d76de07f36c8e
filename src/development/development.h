#pragma once
// The development overview screen.

#include "platform/form.h"

class TDevelopment : public TForm {
    Q_OBJECT
public:
    TDevelopment();
};

extern TDevelopment* Development;
