#pragma once
// The MOD chooser screen.

#include "platform/form.h"

class TForm_mod_load : public TForm {
    Q_OBJECT
public:
    TForm_mod_load();
};

extern TForm_mod_load* Form_mod_load;
