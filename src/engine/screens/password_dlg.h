#pragma once
// The database password screen.

#include "platform/form.h"

class TPasswordDlg : public TForm {
    Q_OBJECT
public:
    TPasswordDlg();
};

extern TPasswordDlg* PasswordDlg;
