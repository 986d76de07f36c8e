#pragma once
// The market analysis screen.

#include "platform/form.h"

class TForm_platform_analysis : public TForm {
    Q_OBJECT
public:
    TForm_platform_analysis();
};

extern TForm_platform_analysis* Form_platform_analysis;
