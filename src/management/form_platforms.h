#pragma once
// The platform sales report screen.

#include "platform/form.h"

class TForm_platforms : public TForm {
    Q_OBJECT
public:
    TForm_platforms();
};

extern TForm_platforms* Form_platforms;
