#pragma once
// The tutorial secretary screen.

#include "platform/form.h"

class Tform_Secatary : public TForm {
    Q_OBJECT
public:
    Tform_Secatary();
};

extern Tform_Secatary* form_Secatary;
