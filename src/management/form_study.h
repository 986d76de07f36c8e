#pragma once
// The study screen.

#include "platform/form.h"

class TForm_study : public TForm {
    Q_OBJECT
public:
    TForm_study();
};

extern TForm_study* Form_study;
