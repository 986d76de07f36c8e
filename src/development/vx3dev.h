#pragma once
// The game development wizard screen.

#include "platform/form.h"

class TVx3dev : public TForm {
    Q_OBJECT
public:
    TVx3dev();
};

extern TVx3dev* Vx3dev;
