#pragma once
// The main desktop: the program's main window; closing it ends the program.

#include "platform/form.h"
#include "platform/std_controls.h"

class TForm_main : public TForm {
    Q_OBJECT
public:
    TForm_main();
    std::span<const TControlSpec> Layout() const override;

    // Covers the desktop between games.
    TPanel* Con_Between_turns;
    TImage* Image12;

    // Moves the between-turns cover over the whole window and in front.
    void ShowBetweenTurnsCover();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCover();
};

extern TForm_main* Form_main;
