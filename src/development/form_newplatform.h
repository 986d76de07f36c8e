#pragma once
// The new platform form screen.

#include "platform/form.h"

class TForm_newplatform : public TForm {
    Q_OBJECT
public:
    TForm_newplatform();
};

extern TForm_newplatform* Form_newplatform;
