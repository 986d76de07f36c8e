#include "model/game_ui.h"

#include "model/game_run.h"
#include "model/turn_observer.h"

namespace {

// What answers while nothing is installed: every question yes, every
// report of the turn unseen. One object for both, as the installed ones are
// one pair, so the core keeps no more state of the screens than these two.
class QuietScreens final : public GameUi, public TTurnObserver {
public:
    bool ShowBox(const std::string&, const std::string&, bool, bool) override { return true; }
    bool ShowDialogBox(const std::string&, const std::string&, bool) override { return true; }
    void ShowNotice(const std::string&, const std::string&, int) override {}
    void OpenWebPage(const std::string&) override {}
};

struct TInstalledScreens {
    GameUi* Ui = nullptr;
    TTurnObserver* Turn = nullptr;
};

QuietScreens quietScreens;
TInstalledScreens installed;

} // namespace

void InstallGameUi(GameUi* ui)
{
    installed.Ui = ui;
}

GameUi& CurrentGameUi()
{
    return installed.Ui ? *installed.Ui : quietScreens;
}

void InstallTurnObserver(TTurnObserver* observer)
{
    installed.Turn = observer;
}

TTurnObserver& CurrentTurnObserver()
{
    return installed.Turn ? *installed.Turn : quietScreens;
}

bool ShowBox(const std::string& header, const std::string& body, bool showSecond, bool yesNo)
{
    return CurrentGameUi().ShowBox(header, body, showSecond, yesNo);
}

bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    return CurrentGameUi().ShowDialogBox(header, text, yesNo);
}

void ShowNotice(const TGameRun& run, const std::string& caption, const std::string& text,
                int displayMs)
{
    if (run.FastForward)
        CurrentTurnObserver().Line(TTurnLine::News, text);
    else
        CurrentGameUi().ShowNotice(caption, text, displayMs);
}

void OpenWebPage(const std::string& address, bool open)
{
    if (open)
        CurrentGameUi().OpenWebPage(address);
}
