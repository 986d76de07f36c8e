#pragma once
// The release analysis screen.

#include "platform/form.h"

class Tform_Analyse : public TForm {
    Q_OBJECT
public:
    Tform_Analyse();
};

extern Tform_Analyse* form_Analyse;
