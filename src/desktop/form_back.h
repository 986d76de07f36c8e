#pragma once
// The full-screen backdrop behind the game's windows.

#include "platform/form.h"

class TForm_back : public TForm {
    Q_OBJECT
public:
    TForm_back();
    // Shows the backdrop over the whole screen.
    void ShowFullScreen();
};

extern TForm_back* Form_back;
