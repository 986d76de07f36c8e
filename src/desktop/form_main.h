#pragma once
// The main desktop: the program's main window; closing it ends the program.

#include <functional>

#include "platform/form.h"
#include "platform/std_controls.h"

class TTimer;

class TForm_main : public TForm {
    Q_OBJECT
public:
    TForm_main();
    std::span<const TControlSpec> Layout() const override;

    // Covers the desktop between games.
    TPanel* Con_Between_turns;
    TImage* Image12;
    // "Game ends in : ..." on the top bar.
    TLabel* Label300;
    // One shot, 250 ms after the desktop first shows: opens the start screen.
    TTimer* Timer1_old;

    // Shows the start screen over the desktop; the program sets it.
    std::function<void()> ShowStartScreen;
    // The desktop is closing, which ends the program.
    std::function<void()> OnDesktopClosing;

    // Moves the between-turns cover over the whole window and in front.
    void ShowBetweenTurnsCover();

protected:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCover();
    void Timer1_oldTimer();
};

extern TForm_main* Form_main;
