#pragma once
// The tips screen.

#include "platform/form.h"

class Tform_didyouknow : public TForm {
    Q_OBJECT
public:
    Tform_didyouknow();
};

extern Tform_didyouknow* form_didyouknow;
