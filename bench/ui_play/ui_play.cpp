#include "ui_play/ui_play.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPoint>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/forms.h"
#include "app/game_sequence.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/form_main.h"
#include "engine/commands/turn_commands.h"
#include "engine/database/game_database.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/saves/save_commands.h"
#include "engine/saves/saved_game.h"
#include "engine/views/start_screen_view.h"
#include "management/form_end_screen.h"
#include "management/form_secatary.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/week_count.h"
#include "model/world.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_load_game.h"
#include "screens/form_player_bonus.h"
#include "screens/form_vx2_starter.h"
#include "uidriver/screen_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PlayedName = "Ada";
constexpr const char* PlayedCompany = "Ada Soft";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program folder the caller named, made if missing. A folder that
// already holds files is refused: a high score from an earlier play would
// keep this play's from being written.
std::string OwnProgramFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("the program folder " + folder + " cannot be made");
    if (!std::filesystem::is_empty(folder, error) || error)
        throw std::runtime_error("the program folder " + folder + " is not empty");
    return IncludeBackslash(folder);
}

// Folders of the play's own: data.zip copied (the build unpacks beside it),
// a program folder for the saves, the start names and the high score (the
// caller's, when named), and the play-time file's folder.
struct TPlayFolders {
    QTemporaryDir root;
    std::string data;
    std::string program;
    std::string playTime;

    explicit TPlayFolders(const TUiPlayOptions& options)
    {
        if (!root.isValid())
            throw std::runtime_error("cannot make a temporary folder");
        const std::string base = root.path().toStdString() + "/";
        data = base + "data/";
        program =
            options.ProgramDir.empty() ? base + "program/" : OwnProgramFolder(options.ProgramDir);
        playTime = base + "time/";
        for (const std::string& folder : {data, program, playTime})
            std::filesystem::create_directories(folder);
        const std::string zip =
            (options.DataDir.empty() ? AppDir() : IncludeBackslash(options.DataDir)) + "data.zip";
        // Read as a whole, so a folder, a FIFO or a device of that name is
        // refused, never waited on.
        std::string archive;
        if (!ReadWholeFile(zip, archive))
            throw std::runtime_error("no readable data.zip at " + zip + " (" +
                                     ReadFailureText(errno) + ")");
        if (!WriteFileAtomically(data + "data.zip", archive, false))
            throw std::runtime_error("data.zip could not be copied to " + data);
    }
    std::string SaveFolder() const { return program + "savegame/"; }
};

// The files of the program folder the desktop reads when a game starts (its
// tips and its scene video), copied into the play's program folder so the
// desktop there shows what it shows in the program's own folder.
void CopyDesktopFiles(const std::string& programFolder)
{
    std::filesystem::create_directories(programFolder + "gfx");
    for (const char* file : {"gfx/dykt.his", "gfx/vx3.avi"})
        std::filesystem::copy_file(AppDir() + file, programFolder + file,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Runs the body with the program folder set to the play's own folder.
void InProgramFolder(const TPlayFolders& folders, const std::function<void()>& body)
{
    OverrideAppDir(folders.program);
    try {
        body();
    } catch (...) {
        OverrideAppDir("");
        throw;
    }
    OverrideAppDir("");
}

// A fresh world for the play, ending in the year the options name.
void ResetWorld(const TUiPlayOptions& options)
{
    World().Reset();
    if (options.EndYear > 0)
        World().Program.EndYear = options.EndYear;
}

bool ShouldStop(const TUiPlayOptions& options, const TPlayRecord& record)
{
    return record.endScreenShown || World().Run.TerminateRequested ||
           (options.UntilYear > 0 && World().Run.CurrentYear >= options.UntilYear);
}

std::string ShotPath(const TUiPlayOptions& options, const std::string& name)
{
    return options.ShotsDir + "/" + name + ".png";
}

// The running screens play's picture taker.
std::function<void(QWidget&, const std::string&)>& ShotTaker()
{
    static std::function<void(QWidget&, const std::string&)> taker;
    return taker;
}

// The settings that differ, as " name=screens/headless".
std::string SettingsDifferences(const TNewGameSettings& screens, const TNewGameSettings& headless)
{
    std::string differences;
    auto compare = [&differences](const char* name, const auto& a, const auto& b) {
        if (a == b)
            return;
        std::ostringstream line;
        line << " " << name << "=" << a << "/" << b;
        differences += line.str();
    };
    compare("PlayerName", screens.PlayerName, headless.PlayerName);
    compare("CompanyName", screens.CompanyName, headless.CompanyName);
    compare("GameLevel", screens.GameLevel, headless.GameLevel);
    compare("CompanyValue", screens.CompanyValue, headless.CompanyValue);
    compare("StartYear", screens.StartYear, headless.StartYear);
    compare("Location", screens.Location, headless.Location);
    compare("StartupPoints", screens.StartupPoints, headless.StartupPoints);
    compare("StartWithPublisher", screens.StartWithPublisher, headless.StartWithPublisher);
    compare("BoardMeeting", screens.BoardMeeting, headless.BoardMeeting);
    compare("StartWithWarehouse", screens.StartWithWarehouse, headless.StartWithWarehouse);
    compare("StartWithFactory", screens.StartWithFactory, headless.StartWithFactory);
    compare("StartWithResearchCenter", screens.StartWithResearchCenter,
            headless.StartWithResearchCenter);
    compare("StartWithPeripheralsFactory", screens.StartWithPeripheralsFactory,
            headless.StartWithPeripheralsFactory);
    return differences;
}

} // namespace

void ShotOfScreen(QWidget& screen, const std::string& name)
{
    if (ShotTaker())
        ShotTaker()(screen, name);
}

int32_t MiddleYear(int32_t startYear, int32_t untilYear, int32_t endYear)
{
    const int32_t last = untilYear > 0 ? untilYear : endYear;
    return startYear + (last - startYear) / 2;
}

TNewGameSettings UiPlaySettings(int32_t startYear)
{
    TNewGameSettings settings;
    settings.PlayerName = PlayedName;
    settings.CompanyName = PlayedCompany;
    settings.GameLevel = 1;
    settings.CompanyValue = CompanyValueOfLevel(settings.GameLevel);
    settings.StartYear = startYear;
    settings.Location = 1;
    // The screen ticks the board meeting when its year changes; the year it
    // opens on (1980) keeps the box as it opened, unticked.
    settings.BoardMeeting = startYear != 1980 && BoardMeetingOffered(startYear);
    settings.StartupPoints = StartScreenView(settings).StartupPoints;
    return settings;
}

void CountTheGame(const TWorld& world, TUiPlayResult& result)
{
    result.Year = world.Run.CurrentYear;
    result.Week = world.Run.CurrentWeek;
    result.GamesReleased = 0;
    for (int32_t year = FirstGameYear; year <= LastGameYear; ++year) {
        const int32_t used = world.ReleaseCount[year];
        for (int32_t row = 1; row <= used && row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            result.GamesReleased += !game.Title.Empty() && game.IsPlayerGame && game.Released;
        }
    }
    result.PlatformsReleased = 0;
    for (const TPlatform& platform : world.Platforms)
        result.PlatformsReleased += !platform.Name.Empty() && platform.ReleasedByPlayer != 0;
    result.Employees = PlayerStaffCount(world);
    result.Cash = world.GameState.Cash;
}

namespace {

// What the play's record says about its end and its steps.
void TakeRecord(const TPlayRecord& record, TUiPlayResult& result)
{
    result.EndScreen = record.endScreenShown;
    result.Score = record.finalScore;
    result.StepsDone = record.stepsDone;
    result.StepsRefused = record.stepsRefused;
    result.StepFailures = record.stepFailures;
}

// ---- On the screens ----

class TScreensPlay {
public:
    TScreensPlay(const TUiPlayOptions& options, TDesktopSteps& steps)
        : options_(options), steps_(steps), folders_(options)
    {
    }

    TUiPlayResult Run()
    {
        const Clock::time_point start = Clock::now();
        uidriver::ResetFailureCount();
        SetUp();
        try {
            Play();
        } catch (const std::exception& error) {
            result_.Error = error.what();
        }
        TakeRecord(record_, result_);
        CountTheGame(World(), result_);
        if (result_.Error.empty() && !options_.SavePath.empty())
            SaveTo(options_.SavePath);
        TearDown();
        result_.DriverFailures = uidriver::FailureCount();
        result_.Seconds = SecondsSince(start);
        return result_;
    }

private:
    void SetUp()
    {
        ResetWorld(options_);
        World().Program.MusicOn = 0;
        World().Program.PlayTimeFolder = folders_.playTime;
        SetInstantWaits(true);
        CreateAllForms();
        DBForm->ProgramDir = folders_.data;
        form_end_screen->ProgramDir = folders_.program;
        InstallScreens(&ui_);
        Form_main->Show();
        Form_main->move(40, 30);
        Form_VX2Starter->Show();
        // Message boxes outside the turn's screens take their first answer;
        // they are named on stderr, as a player would have read them.
        SetMessageBoxHook([](const std::string&, const std::string& title,
                             const std::string& text) {
            std::fprintf(stderr, "vx-ui-play: message box %s: %s\n", title.c_str(), text.c_str());
            return true;
        });
        ShotTaker() = [this](QWidget& screen, const std::string& name) { Shot(screen, name); };
        uidriver::WatchModals([this](TForm& form) { Shot(form, form.objectName().toStdString()); });
    }

    void TearDown()
    {
        uidriver::WatchModals(nullptr);
        ShotTaker() = nullptr;
        uidriver::ClearModalActions();
        SetMessageBoxHook(nullptr);
        InstallScreens(nullptr);
        DestroyAllForms();
        SetInstantWaits(false);
        World().Program.PlayTimeFolder.clear();
    }

    void Shot(QWidget& widget, const std::string& name)
    {
        if (!options_.ShotsDir.empty() && shot_.insert(name).second &&
            !uidriver::RenderToPng(widget, ShotPath(options_, name)))
            std::fprintf(stderr, "vx-ui-play: cannot write %s\n", ShotPath(options_, name).c_str());
    }

    // The start screen as a player plays it, the skill form answered with
    // its OK as shown.
    void StartFromTheStartScreen()
    {
        CopyDesktopFiles(folders_.program);
        TNewGameSettings started;
        Form_VX2Starter->OnStartNewGame = [&started](const TNewGameSettings& chosen, bool tutor) {
            started = chosen;
            return StartNewGameOnScreens(chosen, tutor);
        };
        std::string askedBy;
        uidriver::WhenModal([&askedBy](TForm& form) {
            askedBy = form.objectName().toStdString();
            if (&form == form_player_bonus)
                uidriver::Click(form, "BMPButton1");
            else
                form.Close();
        });
        TForm& screen = *Form_VX2Starter;
        const int32_t year = options_.StartYear;
        const char* yearLabel = year == 1980   ? "Label21"
                                : year == 1985 ? "Label22"
                                : year == 1990 ? "Label23"
                                               : "Label24";
        bool played = false;
        InProgramFolder(folders_, [&] {
            played = uidriver::Click(screen, "BMPButton3") &&
                     uidriver::Type(screen, "Edit2", PlayedName) &&
                     uidriver::Type(screen, "Edit1", PlayedCompany) &&
                     uidriver::Click(screen, yearLabel) &&
                     // The level bar's left end: one page down, to the
                     // easiest level.
                     uidriver::ClickAt(screen, "TrackBar2", QPoint(2, 14)) &&
                     uidriver::Choose(screen, "ComboBox1", FirstLocation(screen));
            Shot(screen, "Form_VX2Starter");
            played = played && uidriver::Click(screen, "BMPButton5");
        });
        if (askedBy != "form_player_bonus")
            throw std::runtime_error("the start asked with \"" + askedBy +
                                     "\" where the skill form was expected");
        if (!played || Form_VX2Starter->isVisible())
            throw std::runtime_error(played ? "the start screen stayed open"
                                            : "the start screen could not be played");
        const std::string differences = SettingsDifferences(started, UiPlaySettings(year));
        if (!differences.empty())
            throw std::runtime_error("the start screen chose other settings than the headless "
                                     "game starts with:" +
                                     differences);
        // A first run starts the tutor, whose window stays on top over the
        // screens the play opens: the player turns it off with its box.
        if (form_Secatary->isVisible() && !uidriver::Check(*form_Secatary, "dxCheckbox1", true))
            throw std::runtime_error("the tutor could not be turned off");
    }

    // The first location of the list, as the screen words it.
    static std::string FirstLocation(TForm& screen)
    {
        auto* combo = dynamic_cast<QComboBox*>(uidriver::FindControlOf(screen, "ComboBox1"));
        // The list's first line is its heading ("Location  Tax (VAT)").
        if (!combo || combo->count() < 2)
            throw std::runtime_error("the start screen lists no location");
        return combo->itemText(1).toStdString();
    }

    // "Save game" on the options panel, then the game loaded back from the
    // start screen's "Load" with the saved game chosen in the load dialog.
    void SaveAndLoadBack()
    {
        InProgramFolder(folders_, [&] {
            if (!uidriver::Click(*Form_main, "BMPButton1") ||
                !uidriver::Click(*Form_main, "BMP_SAVEgame"))
                throw std::runtime_error("the options panel did not save the game");
        });
        if (!FileExists(SavedGamePath(folders_.SaveFolder(), World().Program.SaveGameName)))
            throw std::runtime_error("no saved game " + World().Program.SaveGameName);
        Form_load_game->SaveFolder = folders_.SaveFolder();
        Form_VX2Starter->OnLoadGame = LoadGameOnScreens;
        InProgramFolder(folders_, [] { Form_VX2Starter->Show(); });
        uidriver::WhenModal([](TForm& form) {
            uidriver::Click(form, "BMPButton7");
            // A refused save leaves the dialog open for another choice.
            if (form.isVisible())
                uidriver::Click(form, "BMPButton1");
        });
        const int64_t before = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
        if (!uidriver::Click(*Form_VX2Starter, "BMPButton2") || Form_VX2Starter->isVisible())
            throw std::runtime_error("the start screen did not load the saved game");
        if (WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek) != before + 1)
            throw std::runtime_error("the loaded game is not one turn after the save");
        result_.Saved = true;
    }

    void AnswerTheTurnsScreens()
    {
        uidriver::WhenAnyModal([this](TForm& form) { AnswerTurnScreen(form, record_); });
    }

    void Play()
    {
        World().Random.SetSeed(options_.Seed);
        StartFromTheStartScreen();
        uidriver::ClearModalActions();
        AnswerTheTurnsScreens();
        // Saved after a week at least: a game saved before its first turn
        // holds no saved week, and the load refuses it.
        const int32_t middle =
            MiddleYear(options_.StartYear, options_.UntilYear, World().Program.EndYear);
        int32_t shotYear = 0;
        while (!ShouldStop(options_, record_)) {
            if (!result_.Saved && result_.Weeks > 0 && World().Run.CurrentYear >= middle) {
                SaveAndLoadBack();
                continue;
            }
            if (World().Run.CurrentYear != shotYear) {
                shotYear = World().Run.CurrentYear;
                Shot(*Form_main, "desktop_" + std::to_string(World().Run.CurrentYear));
            }
            steps_.OnScreens(*Form_main, record_);
            // A step's own answers are used up or dropped by now; the turn's
            // screens keep their rules.
            AnswerTheTurnsScreens();
            const int64_t before = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
            if (!uidriver::Click(*Form_main, "URLtransparantLabel19"))
                throw std::runtime_error("Next Week could not be pressed");
            ++result_.Weeks;
            if (!World().Run.TerminateRequested && !record_.endScreenShown &&
                WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek) != before + 1)
                throw std::runtime_error("Next Week did not play one week");
        }
    }

    void SaveTo(const std::string& path)
    {
        const std::filesystem::path file(path);
        const std::string folder =
            file.has_parent_path() ? file.parent_path().string() : std::string(".");
        SaveGame(World(), World().Run.Inbox, folder, file.filename().string());
    }

    const TUiPlayOptions& options_;
    TDesktopSteps& steps_;
    TPlayFolders folders_;
    QtGameUi ui_;
    TPlayRecord record_;
    TUiPlayResult result_;
    std::set<std::string> shot_;
};

// ---- Headless ----

class THeadlessPlay {
public:
    THeadlessPlay(const TUiPlayOptions& options, TDesktopSteps& steps)
        : options_(options), steps_(steps), folders_(options), player_(record_)
    {
        player_.programDir = folders_.program;
    }

    TUiPlayResult Run()
    {
        const Clock::time_point start = Clock::now();
        try {
            Play();
        } catch (const std::exception& error) {
            result_.Error = error.what();
        }
        TakeRecord(record_, result_);
        CountTheGame(World(), result_);
        if (result_.Error.empty() && !options_.SavePath.empty()) {
            const std::filesystem::path file(options_.SavePath);
            SaveGame(World(), World().Run.Inbox,
                     file.has_parent_path() ? file.parent_path().string() : std::string("."),
                     file.filename().string());
        }
        InstallGameUi(nullptr);
        World().Program.PlayTimeFolder.clear();
        result_.Seconds = SecondsSince(start);
        return result_;
    }

private:
    // The options panel's "Save game" and the start screen's load, as
    // commands.
    void SaveAndLoadBack()
    {
        TCommandResult saved;
        InProgramFolder(folders_, [&] { saved = SaveGameNow(World(), World().Run.Inbox); });
        if (!saved.Ok)
            throw std::runtime_error(saved.Caption + ": " + saved.Text);
        const int64_t before = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
        TGameDataSource source(folders_.data);
        TGameSetupObserver silent;
        if (!LoadGame(World(), folders_.SaveFolder(), World().Program.SaveGameName, source, silent))
            throw std::runtime_error("the saved game did not load");
        if (WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek) != before + 1)
            throw std::runtime_error("the loaded game is not one turn after the save");
        result_.Saved = true;
    }

    void Play()
    {
        ResetWorld(options_);
        World().Program.MusicOn = 0;
        World().Random.SetSeed(options_.Seed);
        World().Program.PlayTimeFolder = folders_.playTime;
        InstallGameUi(&player_);
        TGameDataSource source(folders_.data);
        TGameSetupObserver silent;
        if (!StartNewGame(World(), UiPlaySettings(options_.StartYear), source, silent))
            throw std::runtime_error("the new game could not start");
        const int32_t middle =
            MiddleYear(options_.StartYear, options_.UntilYear, World().Program.EndYear);
        TWorld& world = World();
        while (!ShouldStop(options_, record_)) {
            if (!result_.Saved && result_.Weeks > 0 && world.Run.CurrentYear >= middle) {
                SaveAndLoadBack();
                continue;
            }
            steps_.Headless(world, player_);
            const int64_t before = WeekCount(world.Run.CurrentYear, world.Run.CurrentWeek);
            PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek);
            ++result_.Weeks;
            if (!world.Run.TerminateRequested && !record_.endScreenShown &&
                WeekCount(world.Run.CurrentYear, world.Run.CurrentWeek) != before + 1)
                throw std::runtime_error("a turn did not play one week");
        }
    }

    const TUiPlayOptions& options_;
    TDesktopSteps& steps_;
    TPlayFolders folders_;
    TPlayRecord record_;
    TRulesPlayerUi player_;
    TUiPlayResult result_;
};

} // namespace

namespace {

// A play that cannot even set up its folders (no data.zip) ends with the
// reason as its error, like a play that stops on a fault.
template <typename Play> TUiPlayResult RunPlay(const TUiPlayOptions& options, TDesktopSteps& steps)
{
    std::unique_ptr<Play> play;
    try {
        play = std::make_unique<Play>(options, steps);
    } catch (const std::exception& error) {
        TUiPlayResult result;
        result.Error = error.what();
        return result;
    }
    return play->Run();
}

} // namespace

TUiPlayResult PlayOnScreens(const TUiPlayOptions& options, TDesktopSteps& steps)
{
    return RunPlay<TScreensPlay>(options, steps);
}

TUiPlayResult PlayHeadless(const TUiPlayOptions& options, TDesktopSteps& steps)
{
    return RunPlay<THeadlessPlay>(options, steps);
}
