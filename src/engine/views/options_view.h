#pragma once
// What the options screen shows and what its two display check boxes do:
// the language list and the effect of ticking or unticking "Run in windowed
// mode" and "Run without background." on the windows of the program.

#include <string>
#include <vector>

// The language list: "English Default" first, then the names (cut at their
// first ".") of the plain files "*.lng" in the folder "lng/" of the program
// folder. Only filled while the chosen language is "English"; any other
// choice leaves the list empty.
std::vector<std::string> LanguageChoices(const std::string& uiLanguage,
                                         const std::string& programFolder);

enum class TDisplayBox { Windowed, NoBackground };
// A window's border after a display change; Unchanged leaves it as it is.
enum class TWindowBorder { Unchanged, None, Single, Sizeable };

// What one click on a display check box does. The screen closes afterwards
// in every case.
struct TDisplayModeChange {
    // The other display box of the options screen is unticked.
    bool UntickOther = false;
    // The desktop's "Run without background." box.
    bool DesktopBackgroundTicked = false;
    TWindowBorder DesktopBorder = TWindowBorder::Unchanged;
    TWindowBorder CalendarBorder = TWindowBorder::Unchanged;
    TWindowBorder CompanyOverviewBorder = TWindowBorder::Unchanged;
    TWindowBorder HardwareDesignBorder = TWindowBorder::Unchanged;
    bool BackdropShown = false;
};

// The change after the box was clicked into the state `ticked`.
TDisplayModeChange DisplayModeChange(TDisplayBox box, bool ticked);

// The full-screen backdrop is shown at start-up only when neither box is
// ticked.
bool BackdropShownAtStartup(bool windowedTicked, bool noBackgroundTicked);
