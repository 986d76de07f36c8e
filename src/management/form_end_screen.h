#pragma once
// The end screen screen.

#include "platform/form.h"

class Tform_end_screen : public TForm {
    Q_OBJECT
public:
    Tform_end_screen();
};

extern Tform_end_screen* form_end_screen;
