#pragma once
// The project properties screen.

#include "platform/form.h"

class TForm_Project_progress : public TForm {
    Q_OBJECT
public:
    TForm_Project_progress();
};

extern TForm_Project_progress* Form_Project_progress;
