#include "engine/views/options_view.h"

#include "model/file_helpers.h"

std::vector<std::string> LanguageChoices(const std::string& uiLanguage,
                                         const std::string& programFolder)
{
    std::vector<std::string> choices;
    if (uiLanguage != "English")
        return choices;
    choices.push_back("English Default");
    for (const std::string& file : ListFiles(IncludeBackslash(programFolder) + "lng/", "*.lng"))
        choices.push_back(file.substr(0, file.find('.')));
    return choices;
}

TDisplayModeChange DisplayModeChange(TDisplayBox box, bool ticked)
{
    using enum TWindowBorder;
    if (!ticked)
        // Unticking either box puts the full-screen presentation back.
        return {false, false, None, None, Single, None, true};
    // The no-background mode leaves the hardware design window's border as
    // it is; only the windowed mode makes it sizeable.
    const TWindowBorder hardwareDesign = box == TDisplayBox::Windowed ? Sizeable : Unchanged;
    return {true, true, Sizeable, Sizeable, Sizeable, hardwareDesign, false};
}

bool BackdropShownAtStartup(bool windowedTicked, bool noBackgroundTicked)
{
    return !windowedTicked && !noBackgroundTicked;
}
