#pragma once
// The engine comparison screen.

#include "platform/form.h"

class TForm_view_engines : public TForm {
    Q_OBJECT
public:
    TForm_view_engines();
};

extern TForm_view_engines* Form_view_engines;
