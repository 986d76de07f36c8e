#pragma once
// The inbox form is never shown; the game keeps it for its grid routines,
// which work on StringTable.

#include "platform/form.h"

class TForm_inbox : public TForm {
    Q_OBJECT
public:
    TForm_inbox();
};

extern TForm_inbox* Form_inbox;
