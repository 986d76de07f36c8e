#pragma once
// The development tools and copy protection screen.

#include "platform/form.h"

class TForm_development : public TForm {
    Q_OBJECT
public:
    TForm_development();
};

extern TForm_development* Form_development;
