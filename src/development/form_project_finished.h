#pragma once
// The product development status screen.

#include "platform/form.h"

class TForm_project_finished : public TForm {
    Q_OBJECT
public:
    TForm_project_finished();
};

extern TForm_project_finished* Form_project_finished;
