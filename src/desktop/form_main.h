#pragma once
// The main desktop: the program's main window; closing it ends the program.

#include <string>

#include "platform/form.h"
#include "platform/std_controls.h"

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
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCover();
};

extern TForm_main* Form_main;
