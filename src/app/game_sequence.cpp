#include "app/game_sequence.h"

#include <QCoreApplication>

#include "desktop/form_main.h"
#include "desktop/pages/scene_panel.h"
#include "engine/saves/saved_game.h"
#include "engine/views/catch_up_view.h"
#include "management/form_secatary.h"
#include "model/file_helpers.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/program_run.h"
#include "model/rules/music_rotation.h"
#include "model/world.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_load_game.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"

namespace {

// Thrown by the database step when the build failed: the set-up stops
// before the company or the world is touched, and the start screen stays.
struct DatabaseNotBuilt {};

constexpr int TurnWindowTopOffset = 48;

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

// The turn window, not modal, 48 pixels below the desktop's top and centred
// across it.
void ShowTurnWindow()
{
    Initform->Show();
    Initform->move(Form_main->Left() + (Form_main->Width() - Initform->Width()) / 2,
                   Form_main->Top() + TurnWindowTopOffset);
    Initform->Timer1->SetEnabled(true);
}

void BuildDatabaseOnScreens()
{
    if (!DBForm->Button1Click("Button1"))
        throw DatabaseNotBuilt{};
    CloseStartScreen();
    ShowTurnWindow();
}

void GenerateWorldOnScreens(TWorld&, int32_t startYear)
{
    NewGameStartYear = startYear;
    Initform->dxButton1Click();
}

void ShowCatchUpLine(const TCatchUpLineView& line)
{
    Form_main->Label140->SetCaption(line.Caption);
    Form_main->Label140->SetFontColor(line.FontColour);
}

// The catch-up's lines on the turn window and the desktop's cover.
class CatchUpScreens {
public:
    void BeforeWeek(int32_t year, int32_t target)
    {
        if (!running_)
            Start(year, target);
        ShowCatchUpLine(
            CatchUpLineBeforeWeek(Form_main->Label140->Caption(), CurrentWeek, year, target));
    }

    void AfterWeek() { Initform->Label6->SetCaption(NextCatchUpDots(Initform->Label6->Caption())); }

    // The play-time clock stopped with the catch-up runs again once play
    // begins; otherwise a game started after 1980 would never count its time.
    void Finish()
    {
        if (running_) {
            ShowCatchUpLine(FinalCatchUpLine());
            Form_main->Timer2_old->SetEnabled(true);
        }
        running_ = false;
    }

private:
    void Start(int32_t year, int32_t target)
    {
        running_ = true;
        Initform->BMPButton1->hide();
        if (auto* credits = Form_VX2Starter->findChild<TTimer*>("Timer1"))
            credits->SetEnabled(false);
        for (TTimer* timer : {Form_main->Timer1_old, Form_main->Timer2_old, Form_main->DIBTimer1})
            timer->SetEnabled(false);
        Initform->Label7->SetCaption(CatchUpCaption(year, target));
        ShowCatchUpLine(FirstCatchUpLine(year, target));
        // The cover carries the line while the past is simulated.
        Form_main->ShowBetweenTurnsCover();
    }

    bool running_ = false;
};

void LoadTips()
{
    const std::string tips = AppDir() + "gfx/dykt.his";
    if (FileExists(tips))
        Form_main->KxRichEdit1->Lines().LoadFromFile(ResolvePathCase(tips));
}

void FocusDesktop()
{
    Form_main->activateWindow();
    Form_main->setFocus();
}

void TurnWindowBehindDesktop()
{
    Initform->Timer1->SetEnabled(false);
    Initform->SendToBack();
}

// The desktop takes over once the world is ready: the turn window goes
// behind it, the cover away, and the desktop starts with its tips, scene
// video, music and tutorial.
void HandOverToDesktop(bool tutor)
{
    Initform->BMPButton1->show();
    TurnWindowBehindDesktop();
    Form_main->Con_Between_turns->hide();
    FocusDesktop();
    LoadTips();
    RefreshDesktop();
    // Every game starts the scene video afresh from its first frame.
    Form_main->ScenePanel->OpenSceneVideo();
    Form_main->ScenePanel->BMPButton6Click();
    if (tutor)
        form_Secatary->ShowUnlessTurnedOff();
    PlayNextMusic();
    Form_main->dxButton1Click();
    Form_main->Label140->SetCaption("");
}

TGameSetupHooks ScreenHooks(CatchUpScreens& catchUp, bool tutor)
{
    TGameSetupHooks hooks;
    hooks.BuildDatabase = BuildDatabaseOnScreens;
    hooks.GenerateWorld = GenerateWorldOnScreens;
    hooks.CatchUpProgress = [&catchUp](int32_t year, int32_t target) {
        catchUp.BeforeWeek(year, target);
    };
    hooks.CatchUpWeekDone = [&catchUp] { catchUp.AfterWeek(); };
    hooks.WorldReady = [&catchUp, tutor] {
        catchUp.Finish();
        if (LoadingGame) {
            Initform->Label_header->SetCaption("Game Loaded");
            QCoreApplication::processEvents();
        }
        HandOverToDesktop(tutor);
    };
    return hooks;
}

// The saved inbox file, as the load read it, in the desktop's hidden grid.
void ShowSavedInboxFile(const std::string& recordPath)
{
    const std::string inboxFile = InboxFilePath(recordPath);
    if (!FileExists(inboxFile))
        return;
    Form_main->Inboxsavegrid->LoadFromTextFile(ResolvePathCase(inboxFile));
    Form_main->InboxGrid->SetFixedCols(0);
    Form_main->InboxGrid->SetFixedRows(Form_main->Inboxsavegrid->FixedRows());
}

} // namespace

bool StartNewGameOnScreens(const TNewGameSettings& settings, bool tutor)
{
    CatchUpScreens catchUp;
    try {
        if (!StartNewGame(World(), settings, ScreenHooks(catchUp, tutor)))
            return false;
    } catch (const DatabaseNotBuilt&) {
        return false;
    }
    Form_main->ShowDesktopPanels();
    Form_main->Timer2->SetEnabled(true);
    Form_main->Label300->SetCaption(EndYearLine(EndYear, CurrentYear));
    CloseStartScreen();
    return true;
}

bool LoadGameOnScreens(bool tutor)
{
    HideNewGamePanel();
    Form_load_game->ShowModal();
    SaveGameName = ChosenSaveName;
    const std::string folder = Form_load_game->SaveFolder;
    const bool found = !SaveGameName.empty() && FileExists(IncludeBackslash(folder) + SaveGameName);
    if (found)
        Initform->Label_header->SetCaption("Loading Game...");
    CatchUpScreens catchUp;
    bool loaded = false;
    try {
        loaded = LoadGame(World(), folder, SaveGameName, {}, ScreenHooks(catchUp, tutor));
    } catch (const DatabaseNotBuilt&) {
        LoadingGame = 0;
    } catch (const SaveGameError& error) {
        // The file changed after the dialog checked it; the running world
        // is untouched, so the player chooses again on the start screen.
        TurnWindowBehindDesktop();
        MessageBox(LoadErrorTitle, error.what(), false);
        Form_VX2Starter->Show();
    }
    if (loaded) {
        ShowSavedInboxFile(IncludeBackslash(folder) + SaveGameName);
        TurnWindowBehindDesktop();
        FocusDesktop();
        if (tutor)
            form_Secatary->ShowUnlessTurnedOff();
    }
    Form_main->ShowDesktopPanels();
    return loaded;
}
