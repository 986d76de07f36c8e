#pragma once
// The release calendar screen.

#include "platform/form.h"

class Tform_Calendar : public TForm {
    Q_OBJECT
public:
    Tform_Calendar();
};

extern Tform_Calendar* form_Calendar;
