#pragma once
// The distribution screen.

#include "platform/form.h"

class Tform_releasegame : public TForm {
    Q_OBJECT
public:
    Tform_releasegame();
};

extern Tform_releasegame* form_releasegame;
