#pragma once
// The leader choice screen.

#include "platform/form.h"

class Tform_leaderchoose : public TForm {
    Q_OBJECT
public:
    Tform_leaderchoose();
};

extern Tform_leaderchoose* form_leaderchoose;
