#pragma once
// The turn window shown while a week is simulated.

#include <string>

#include "platform/form.h"
#include "platform/std_controls.h"

class TInitform : public TForm {
    Q_OBJECT
public:
    TInitform();

    TLabel* lbl_news1;  // newest
    TLabel* lbl_news2;
    TLabel* lbl_news3;  // oldest

    // Moves the news lines down one place and puts the text on top; the
    // oldest line is lost.
    void PushNewsLine(const std::string& text);
};

extern TInitform* Initform;
