#pragma once
// The chip price report screen.

#include "platform/form.h"

class Tform_cpu : public TForm {
    Q_OBJECT
public:
    Tform_cpu();
};

extern Tform_cpu* form_cpu;
