#pragma once
// The engine licensing deal screen.

#include "platform/form.h"

class TForm_EngineDeal : public TForm {
    Q_OBJECT
public:
    TForm_EngineDeal();
};

extern TForm_EngineDeal* Form_EngineDeal;
