#pragma once
// The desktop's hidden console: a memo styled as an old home computer's
// screen, opened and closed with the Tab key, its icon or its picture.
// Enter sends the caret's line to the core's interpreter and appends the
// answer.

#include <memory>
#include <span>

#include "controls/dx_random.h"
#include "platform/layout.h"

class QImage;
class QObject;
class TDIBImage;
class TDesktopShell;
struct TWorld;
class TImage;
class TMemo;

// The console's picture: a small monitor showing a prompt, 40 x 40.
QImage ConsoleIcon();

class TConsolePanel {
public:
    static std::span<const TControlSpec> Layout();

    TConsolePanel(TWorld& world, TDesktopShell& shell);
    ~TConsolePanel();

    void ToggleConsole();
    void DIBImage24Click();
    // Interprets the caret's line on Enter; other keys type as usual.
    void Memo1KeyDown(int& key);

    TMemo* Memo1;
    TImage* Image71;       // the console's desktop icon
    TDIBImage* DIBImage24; // its picture beside the music switch

private:
    TDesktopShell& shell_;
    TWorld& world_;
    // The banner's cosmetic number comes from here, never from the game.
    TdxRandom random_;
    std::unique_ptr<QObject> tabKey_;
};
