#include "model/game_ui.h"

#include "model/game_run.h"
#include "model/turn_observer.h"

namespace {

class SilentGameUi final : public GameUi {
public:
    bool ShowBox(const std::string&, const std::string&, bool, bool) override { return true; }
    bool ShowDialogBox(const std::string&, const std::string&, bool) override { return true; }
    void ShowNotice(const std::string&, const std::string&, int) override {}
    void OpenWebPage(const std::string&) override {}
};

SilentGameUi silentUi;
GameUi* installedUi = nullptr;

} // namespace

void InstallGameUi(GameUi* ui)
{
    installedUi = ui;
}

GameUi& CurrentGameUi()
{
    return installedUi ? *installedUi : silentUi;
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
