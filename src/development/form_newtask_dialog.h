#pragma once
// The task duration dialog screen.

#include "platform/form.h"

class TForm_newtask_dialog : public TForm {
    Q_OBJECT
public:
    TForm_newtask_dialog();
};

extern TForm_newtask_dialog* Form_newtask_dialog;
