#pragma once
// The bank screen.

#include "platform/form.h"

class Tform_bank : public TForm {
    Q_OBJECT
public:
    Tform_bank();
};

extern Tform_bank* form_bank;
