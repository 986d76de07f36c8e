#pragma once
// The tutor's script: a welcome that leads the player to the Tools window,
// waits until it shows and until the player leaves it, and a last
// instruction that leads on to the game wizard. Each tick of the tutor's
// timer runs the steps in order, so a wait that completes lets the next
// step run in the same tick.

#include <cstdint>
#include <string>
#include <vector>

// The step after the last; the ticks then do nothing more.
inline constexpr int32_t TutorialDone = 4;

// What the waits look at on the other screens.
struct TTutorialScreens {
    bool ToolsShowing = false;
};

struct TTutorialAction {
    enum TKind {
        ShowText,        // Text in the memo, window shown at the main window's top right
        RefreshText,     // Text in the memo, window left where it is
        Hide,            // the tutor hides while the player acts
        MoveTools,       // the Tools window to the main window's left edge, bottom + 5
        ShowCloseButton, // "Close" becomes visible
    };
    TKind Kind;
    std::string Text;
    friend bool operator==(const TTutorialAction&, const TTutorialAction&) = default;
};

// Runs one tick from `step` and returns what the tutor does, in order.
std::vector<TTutorialAction> TutorialTick(int32_t& step, const TTutorialScreens& screens);

// The instruction of a text step (empty for a wait step).
std::string TutorialText(int32_t step);
