#pragma once
// The platform advertising screen.

#include "platform/form.h"

class Tform_vx3advertising : public TForm {
    Q_OBJECT
public:
    Tform_vx3advertising();
};

extern Tform_vx3advertising* form_vx3advertising;
