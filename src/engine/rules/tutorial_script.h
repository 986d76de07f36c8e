#pragma once
// The tutor's script: 21 steps that alternate an instruction with a wait
// for the player to do it on another screen. Each tick of the tutor's timer
// runs the steps in ascending order, so a wait that completes lets the next
// instruction show in the same tick.

#include <cstdint>
#include <string>
#include <vector>

// The last step; after it the ticks do nothing more.
inline constexpr int32_t TutorialDone = 21;

// What the waits look at on the other screens. A wait ends only when the
// player has done what it asks: where a screen never shows (the Tools
// window has no engine panel), the script stays at that wait, and the tutor
// never reports as done what the player did not do.
struct TTutorialScreens {
    bool ToolsShowing = false;
    bool EnginePanelShowing = false;
    bool EngineOptionsEnabled = false;
    int EnginePlatformIndex = 0;
    int EngineGenreIndex = 0;
    bool StaffViewShowing = false;
    bool HiringShowing = false;
    bool InterviewShowing = false;
    int32_t StaffCount = 0;
};

struct TTutorialAction {
    enum TKind {
        ShowText,         // Text in the memo, window shown at the main window's top right
        RefreshText,      // Text in the memo, window left where it is
        ShowTextAtCorner, // Text in the memo, window at the main window's corner
        Hide,             // the tutor hides while the player acts
        BringToCorner,    // the tutor moves to the main window's corner, in front
        MoveTools,        // the Tools window to the main window's left edge, bottom + 5
        MoveStaffView,    // the staff view to the main window's left edge, 124 down
        MoveHiring,       // the hiring window to the main window's corner
        ShowCloseButton,  // "Close" becomes visible
    };
    TKind Kind;
    std::string Text;
    friend bool operator==(const TTutorialAction&, const TTutorialAction&) = default;
};

// Runs one tick from `step` and returns what the tutor does, in order.
std::vector<TTutorialAction> TutorialTick(int32_t& step, const TTutorialScreens& screens);

// The instruction of a text step (empty for a wait step).
std::string TutorialText(int32_t step);
