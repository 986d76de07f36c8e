#include "app/game_sequence.h"

#include <QCoreApplication>

#include "app/program_world.h"
#include "desktop/form_main.h"
#include "engine/rules/music_rotation.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/catch_up_view.h"
#include "management/form_secatary.h"
#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/world.h"
#include "platform/screen_host.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_load_game.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"

namespace {

// The start screen's own parts the sequence stops: its credits timer and
// the window itself. Found by name, as the screen lays them out.
void CloseStartScreen()
{
    if (auto* credits = Form_VX2Starter->findChild<TTimer*>("Timer1"))
        credits->SetEnabled(false);
    Form_VX2Starter->Hide();
}

void HideNewGamePanel()
{
    if (auto* panel = Form_VX2Starter->findChild<QWidget*>("EZTexturePanel1"))
        panel->hide();
}

// The catch-up's lines on the turn window and the desktop's cover.
class CatchUpScreens {
public:
    void BeforeWeek(int32_t year, int32_t target)
    {
        if (!running_)
            Start(year, target);
        ShowLine(CatchUpLineBeforeWeek(line_.Caption, World().Run.CurrentWeek, year, target));
    }

    // The play-time clock stopped with the catch-up runs again once play
    // begins; otherwise a game started after 1980 would never count its time.
    void Finish()
    {
        if (running_) {
            line_ = FinalCatchUpLine();
            Form_main->EndCatchUp(line_);
            Initform->CatchUpDone();
        }
        running_ = false;
    }

private:
    void Start(int32_t year, int32_t target)
    {
        running_ = true;
        Initform->CatchUpStarts(CatchUpCaption(year, target));
        if (auto* credits = Form_VX2Starter->findChild<TTimer*>("Timer1"))
            credits->SetEnabled(false);
        // The cover carries the line while the past is simulated.
        line_ = FirstCatchUpLine(year, target);
        Form_main->BeginCatchUp(line_);
    }

    void ShowLine(const TCatchUpLineView& line)
    {
        line_ = line;
        Form_main->ShowCatchUpLine(line_);
    }

    bool running_ = false;
    // The line the cover shows; each week's line grows from the last.
    TCatchUpLineView line_;
};

void FocusDesktop()
{
    Form_main->activateWindow();
    Form_main->setFocus();
}

// The desktop takes over once the world is ready: the turn window closes
// and the cover goes away, and the desktop starts with its tips, scene
// video, music and tutorial.
void HandOverToDesktop(bool tutor)
{
    Initform->RestoreStopButton();
    Initform->GoBehindDesktop();
    Form_main->HideBetweenTurnsCover();
    FocusDesktop();
    Form_main->ShowTips(AppDir() + "gfx/dykt.his");
    RefreshDesktop();
    Form_main->RestartSceneVideo();
    if (tutor)
        form_Secatary->ShowUnlessTurnedOff();
    PlayNextMusic(World().Program);
    Form_main->HandOverToPlayer();
}

// The set-up as the screens show it: the database screen's status bar, the
// turn window with the world's generation and the catch-up, the desktop's
// cover during the catch-up, and the desktop taking over.
class ScreenSetupObserver : public TGameSetupObserver {
public:
    explicit ScreenSetupObserver(bool tutor) : tutor_(tutor) {}

    void DatabaseStatus(int panel, const std::string& text) override
    {
        DBForm->ShowBuildStatus(panel, text);
    }
    void DatabaseBuilt() override
    {
        DBForm->ShowBuilt();
        CloseStartScreen();
        // Not modal, 48 pixels below the desktop's top and centred across it.
        Initform->ShowForSetUp(*Form_main);
    }
    // The start screen stays for another choice.
    void DatabaseFailed(const std::string& message) override { DBForm->ShowBuildFailure(message); }
    void SettingUpWorld() override { Initform->SettingUpWorld(); }
    void WorldSetUp() override { Initform->WorldSetUp(); }
    void SetUpStatus(const std::string& text) override { Initform->SetUpStatus(text); }
    void SetUpProgress(int maximum, int position) override
    {
        Initform->SetUpProgress(maximum, position);
    }
    void CatchUpWeek(int32_t year, int32_t target) override { catchUp_.BeforeWeek(year, target); }
    void PreparingForPlay() override
    {
        Form_main->PrepareForPlay();
        Form_main->SetDesktopTheme(AppDir() + "gfx/dtthemes/" +
                                   DesktopThemeFile(World().Run.CurrentYear));
    }
    void CatchUpWeekDone() override { Initform->CatchUpWeekDone(); }
    void WorldReady() override
    {
        catchUp_.Finish();
        if (World().Run.Loading()) {
            Initform->ShowHeader("Game Loaded");
            QCoreApplication::processEvents();
        }
        HandOverToDesktop(tutor_);
    }
    // "Game Loaded" stays a second before the loaded game's first turn.
    void BeforeFirstTurn() override { WaitMs(1000); }
    void GameShown() override { RefreshDesktop(); }

private:
    CatchUpScreens catchUp_;
    bool tutor_;
};

// The saved inbox, as the load read it, in the desktop's hidden grid.
void ShowSavedInbox(const TSaveToLoad& save)
{
    if (save.Inbox)
        Form_main->RestoreInbox(*save.Inbox);
}

} // namespace

bool StartNewGameOnScreens(const TNewGameSettings& settings, bool tutor)
{
    TGameDataSource source(DBForm->ProgramDir, &DBForm->ForceRebuild);
    ScreenSetupObserver observer(tutor);
    if (!StartNewGame(World(), settings, source, observer))
        return false;
    Form_main->ShowDesktopPanels();
    Form_main->StartAdvisor();
    Form_main->ShowGameEndsLine(EndYearLine(World().Program.EndYear, World().Run.CurrentYear));
    CloseStartScreen();
    return true;
}

bool LoadGameOnScreens(bool tutor)
{
    HideNewGamePanel();
    Form_load_game->ShowModal();
    const std::string name = Form_load_game->ChosenName;
    const TSaveToLoad save = std::move(Form_load_game->ChosenSave);
    if (save.Record)
        Initform->ShowHeader("Loading Game...");
    TGameDataSource source(DBForm->ProgramDir, &DBForm->ForceRebuild);
    ScreenSetupObserver observer(tutor);
    const bool loaded = LoadGame(World(), name, save, source, observer);
    if (loaded) {
        ShowSavedInbox(save);
        Initform->GoBehindDesktop();
        FocusDesktop();
        if (tutor)
            form_Secatary->ShowUnlessTurnedOff();
    }
    Form_main->ShowDesktopPanels();
    return loaded;
}
