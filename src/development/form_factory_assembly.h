#pragma once
// The assembly lines screen.

#include "platform/form.h"

class TForm_factory_assembly : public TForm {
    Q_OBJECT
public:
    TForm_factory_assembly();
};

extern TForm_factory_assembly* Form_factory_assembly;
