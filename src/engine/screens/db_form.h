#pragma once
// The game database screen.

#include "platform/form.h"

class TDBForm : public TForm {
    Q_OBJECT
public:
    TDBForm();
};

extern TDBForm* DBForm;
