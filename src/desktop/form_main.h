#pragma once
// The main desktop: the program's main window; closing it ends the program.

#include <functional>
#include <string>

#include "controls/widgets/extended_string_grid.h"
#include "controls/widgets/sw_string_grid.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

class TForm_main : public TForm {
    Q_OBJECT
public:
    TForm_main();
    std::span<const TControlSpec> Layout() const override;

    // The desktop's background picture of the year, and its copy.
    TImage* Image14;
    TImage* Image13;
    // The page area and the panel in front of it after a game starts.
    TPanel* big_panel;
    TPanel* EZTexturePanel2;
    // Covers the desktop between games.
    TPanel* Con_Between_turns;
    TImage* Image12;
    // On the cover: the catch-up's "Calculating 1983/1995.." line.
    TLabel* Label140;
    // "Game ends in : ... year(s)     End Year :..."
    TLabel* Label300;
    // The tip box of the TV widget's "Did you know that....." page.
    TKxRichEdit* KxRichEdit1;
    // The inbox (it shows the game's inbox table) and the hidden grid a
    // saved game's inbox file is read into.
    TswStringGrid* InboxGrid;
    TExtendedStringGrid* Inboxsavegrid;
    // The hidden "Start" button a beginning game presses.
    TButton* dxButton1;
    TTimer* Timer1_old; // 250 ms, one shot: the start screen
    TTimer* Timer2_old; // 10 s: the play-time clock
    TTimer* Timer2;     // 25 ms: the advisor's mouth
    TTimer* DIBTimer1;

    // A game begins: the hidden "Start" button is disabled.
    void dxButton1Click();

    // Shows the start screen over the desktop; the program sets it.
    std::function<void()> ShowStartScreen;
    // The desktop is closing, which ends the program.
    std::function<void()> OnDesktopClosing;

    // Moves the between-turns cover over the whole window and in front.
    void ShowBetweenTurnsCover();
    // Loads the year's picture (a JPEG) into Image14 and copies it to
    // Image13. A missing or damaged file leaves both as they were and
    // returns false.
    bool SetDesktopTheme(const std::string& pictureFile);
    // Re-layers the panels after a game is started or loaded: the page
    // area, when showing, goes behind EZTexturePanel2 and comes back in
    // front of it.
    void ShowDesktopPanels();

protected:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCover();
    void Timer1_oldTimer();
};

extern TForm_main* Form_main;
