#pragma once
// The pre-release advertising screen.

#include "platform/form.h"

class Tform_advertising : public TForm {
    Q_OBJECT
public:
    Tform_advertising();
};

extern Tform_advertising* form_advertising;
