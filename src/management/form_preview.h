#pragma once
// The press previews and reviews screen.

#include "platform/form.h"

class TForm_preview : public TForm {
    Q_OBJECT
public:
    TForm_preview();
};

extern TForm_preview* Form_preview;
