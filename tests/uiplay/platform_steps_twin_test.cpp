// The active player's road to its own platform, played through the real
// screens and headless side by side: the factory built, hardware people
// hired for the platform team, the design clicked through the platform
// wizard, the finished platform put on an assembly line and released from
// the products page. Both runs start the same new game, get the same
// edits at the same weeks (cash and income for the factory, the construction and the
// design cut short so the road fits in a few weeks) and must plan the same
// steps every week, release the platform and end with the same saved game.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/game_sequence.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/form_main.h"
#include "engine/active_player/active_plan.h"
#include "engine/active_player/active_platform.h"
#include "engine/active_player/play_step.h"
#include "engine/commands/turn_commands.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/saves/saved_game.h"
#include "fresh_world.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/week_count.h"
#include "model/world.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_player_bonus.h"
#include "ui_play/desktop_steps.h"
#include "ui_play/play_rules.h"
#include "ui_play/ui_play.h"
#include "uidriver/screen_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t StartYear = 1985;
constexpr int32_t WeekLimit = 40;
// Enough for the factory at twice its price, the design's reserve and the
// platform team's wages, with no loan to hold the hires back.
constexpr int64_t StartCash = 20000000;
constexpr const char* SaveName = "road.sav";

// What one run did and ended with.
struct TRoad {
    std::string error;
    int64_t weeks = 0;
    // Every planned step as "week kind" (a hire with its team and person),
    // in order.
    std::vector<std::string> steps;
    // The fixture's edits as "week what".
    std::vector<std::string> edits;
    TPlayRecord record;
    TUiPlayResult counts;
    int32_t factoryLevel = 0;
    int32_t platformTeamSize = 0;
    int driverFailures = 0;
    std::map<std::string, std::string> saveFiles; // file name -> bytes
    double seconds = 0;
};

std::string KindName(const TPlayStep& step)
{
    switch (step.Kind) {
    case TPlayStepKind::Hire:
        return "Hire team " + std::to_string(step.Team) + " person " + std::to_string(step.Person);
    case TPlayStepKind::StartGame:
        return "StartGame";
    case TPlayStepKind::Repay:
        return "Repay";
    case TPlayStepKind::ReleaseGame:
        return "ReleaseGame";
    case TPlayStepKind::LetGo:
        return "LetGo team " + std::to_string(step.Team) + " person " + std::to_string(step.Person);
    case TPlayStepKind::BuildFactory:
        return "BuildFactory";
    case TPlayStepKind::StartPlatformDesign:
        return "StartPlatformDesign";
    case TPlayStepKind::AssignLine:
        return "AssignLine";
    case TPlayStepKind::ReleasePlatform:
        return "ReleasePlatform";
    }
    return "?";
}

void NoteThePlan(const TWorld& world, int64_t week, TRoad& road)
{
    for (const TPlayStep& step : PlanWeek(world))
        road.steps.push_back(std::to_string(week) + " " + KindName(step));
}

// The same edits in both runs, made after the week's steps and before Next
// Week: the cash at the first week, a factory construction cut to one more
// point of work, a platform design cut to its last point.
void EditTheWorld(TWorld& world, int64_t week, TRoad& road)
{
    const std::string at = std::to_string(week) + " ";
    if (week == 0) {
        world.GameState.Cash = StartCash;
        world.GameState.Loan = 0;
        // An income that carries the platform team: the plan builds a
        // factory only for a company that earns its wages several times.
        for (int32_t year = world.Run.CurrentYear - 1; year <= world.Run.CurrentYear + 2; ++year)
            if (TYearFigures::InRange(year))
                world.GameState.YearIncome[year] = 100000000;
        road.edits.push_back(at + "cash");
    }
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        TProject& task = world.Projects[slot];
        if (task.Name.Empty())
            continue;
        if (task.Kind == pkFactory && task.SubKind == psConstruction &&
            task.WorkNeeded > task.WorkDone + 1) {
            task.WorkNeeded = task.WorkDone + 1;
            road.edits.push_back(at + "construction");
        }
        if (task.Kind == pkPlatform && task.SubKind == psNew && task.WorkNeeded > 1) {
            task.WorkNeeded = 1;
            road.edits.push_back(at + "design");
        }
    }
}

bool PlatformReleased(const TWorld& world)
{
    TUiPlayResult counts;
    CountTheGame(world, counts);
    return counts.PlatformsReleased > 0;
}

void Finish(TRoad& road, const TPlayRecord& record, const std::string& saveFolder)
{
    road.record = record;
    CountTheGame(World(), road.counts);
    road.factoryLevel = World().GameState.FactoryLevel;
    road.platformTeamSize = TeamSize(World(), PlatformTeam);
    if (!road.error.empty())
        return;
    SaveGame(World(), World().Run.Inbox, saveFolder, SaveName);
    for (const auto& file : std::filesystem::directory_iterator(saveFolder)) {
        std::ifstream in(file.path(), std::ios::binary);
        road.saveFiles[file.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

// A folder of the run's own: data.zip copied (the database build unpacks
// beside it), the play-time file's folder and the saved games' folder.
struct TRunFolders {
    QTemporaryDir root;
    std::string data = root.path().toStdString() + "/data/";
    std::string time = root.path().toStdString() + "/time/";
    std::string program = root.path().toStdString() + "/program/";
    std::string saves = root.path().toStdString() + "/saves/";

    TRunFolders()
    {
        for (const std::string& folder : {data, time, program, saves})
            std::filesystem::create_directories(folder);
        std::filesystem::copy_file(AppDir() + "data.zip", data + "data.zip");
    }
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TRoad OnTheScreens(uint64_t seed)
{
    TRoad road;
    const Clock::time_point start = Clock::now();
    TRunFolders folders;
    FreshWorld();
    World().Program.MusicOn = 0;
    World().Program.PlayTimeFolder = folders.time;
    SetInstantWaits(true);
    uidriver::ResetFailureCount();
    CreateAllForms();
    // Seeded once the forms are made: making them draws numbers.
    World().Random.SetSeed(seed);
    DBForm->ProgramDir = folders.data;
    QtGameUi ui;
    InstallScreens(&ui);
    Form_main->Show();
    // The construction question and the notices are message boxes: Yes.
    SetMessageBoxHook(
        [](const std::string&, const std::string&, const std::string&) { return true; });
    TPlayRecord record;
    // A new world asks for the player's skills: OK as shown.
    uidriver::WhenModal([](TForm& form) {
        if (&form == form_player_bonus)
            uidriver::Click(form, "BMPButton1");
        else
            form.Close();
    });
    TActiveDesktopSteps steps;
    if (!StartNewGameOnScreens(UiPlaySettings(StartYear), false)) {
        road.error = "the new game did not start";
    } else {
        uidriver::ClearModalActions();
        for (int64_t week = 0; week < WeekLimit; ++week) {
            uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
            NoteThePlan(World(), week, road);
            steps.OnScreens(*Form_main, record);
            if (PlatformReleased(World()))
                break;
            EditTheWorld(World(), week, road);
            uidriver::ClearModalActions();
            uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
            const int64_t before = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
            if (!uidriver::Click(*Form_main, "URLtransparantLabel19") ||
                WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek) != before + 1) {
                road.error = "Next Week did not play one week";
                break;
            }
            ++road.weeks;
        }
    }
    road.driverFailures = uidriver::FailureCount();
    Finish(road, record, folders.saves);
    uidriver::ClearModalActions();
    SetMessageBoxHook(nullptr);
    InstallScreens(nullptr);
    DestroyAllForms();
    SetInstantWaits(false);
    World().Program.PlayTimeFolder.clear();
    World().Random.ClearSeed();
    road.seconds = SecondsSince(start);
    return road;
}

TRoad Headless(uint64_t seed)
{
    TRoad road;
    const Clock::time_point start = Clock::now();
    TRunFolders folders;
    FreshWorld();
    World().Program.MusicOn = 0;
    World().Random.SetSeed(seed);
    World().Program.PlayTimeFolder = folders.time;
    TPlayRecord record;
    TRulesPlayerUi player(record);
    player.programDir = folders.program;
    InstallGameUi(&player);
    TActiveDesktopSteps steps;
    TGameDataSource source(folders.data);
    TGameSetupObserver silent;
    if (!StartNewGame(World(), UiPlaySettings(StartYear), source, silent)) {
        road.error = "the new game did not start";
    } else {
        for (int64_t week = 0; week < WeekLimit; ++week) {
            NoteThePlan(World(), week, road);
            steps.Headless(World(), player);
            if (PlatformReleased(World()))
                break;
            EditTheWorld(World(), week, road);
            const int64_t before = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
            PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek);
            if (WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek) != before + 1) {
                road.error = "a turn did not play one week";
                break;
            }
            ++road.weeks;
        }
    }
    Finish(road, record, folders.saves);
    InstallScreens(nullptr);
    World().Program.PlayTimeFolder.clear();
    World().Random.ClearSeed();
    road.seconds = SecondsSince(start);
    return road;
}

bool Planned(const TRoad& road, const std::string& kind)
{
    for (const std::string& step : road.steps)
        if (step.substr(step.find(' ') + 1, kind.size()) == kind)
            return true;
    return false;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

class PlatformSteps : public ::testing::TestWithParam<uint64_t> {};

TEST_P(PlatformSteps, TheRoadToAPlatformEndsAlikeOnTheScreensAndHeadless)
{
    if (!FileExists(AppDir() + "data.zip"))
        GTEST_SKIP() << "data.zip is not beside the test program";
    const TRoad screens = OnTheScreens(GetParam());
    std::fprintf(stderr, "screens: %lld weeks in %.1f s\n", static_cast<long long>(screens.weeks),
                 screens.seconds);
    const TRoad headless = Headless(GetParam());
    std::fprintf(stderr, "headless: %lld weeks in %.1f s\n", static_cast<long long>(headless.weeks),
                 headless.seconds);
    FreshWorld();

    ASSERT_EQ(screens.error, "");
    ASSERT_EQ(headless.error, "");
    // Every step of the road was planned on the screens, and every planned
    // step was carried out there.
    for (const std::string& kind :
         std::vector<std::string>{"BuildFactory", "Hire team " + std::to_string(PlatformTeam) + " ",
                                  "StartPlatformDesign", "AssignLine", "ReleasePlatform"})
        EXPECT_TRUE(Planned(screens, kind)) << kind << " never planned; the plan:\n"
                                            << Joined(screens.steps);
    EXPECT_TRUE(screens.record.stepFailures.empty()) << Joined(screens.record.stepFailures);
    EXPECT_EQ(screens.record.stepsRefused, 0);
    EXPECT_EQ(screens.record.stepsDone, static_cast<int64_t>(screens.steps.size()));
    EXPECT_EQ(screens.driverFailures, 0);
    EXPECT_TRUE(headless.record.stepFailures.empty()) << Joined(headless.record.stepFailures);
    EXPECT_EQ(headless.record.stepsDone, static_cast<int64_t>(headless.steps.size()));
    // Both edits of the road were needed, so the factory and the design
    // were really started.
    EXPECT_NE(Joined(screens.edits).find("construction"), std::string::npos)
        << Joined(screens.edits);
    EXPECT_NE(Joined(screens.edits).find("design"), std::string::npos) << Joined(screens.edits);

    EXPECT_EQ(screens.counts.PlatformsReleased, 1);
    EXPECT_EQ(headless.counts.PlatformsReleased, 1);
    EXPECT_EQ(screens.factoryLevel, 1);
    EXPECT_GT(screens.platformTeamSize, 0);

    // The same week by week.
    EXPECT_EQ(headless.steps, screens.steps);
    EXPECT_EQ(headless.edits, screens.edits);
    EXPECT_EQ(headless.weeks, screens.weeks);
    EXPECT_EQ(headless.record.bankLoans, screens.record.bankLoans);
    EXPECT_EQ(headless.counts.GamesReleased, screens.counts.GamesReleased);
    EXPECT_EQ(headless.counts.Employees, screens.counts.Employees);
    EXPECT_EQ(headless.counts.Cash, screens.counts.Cash);

    // The saved games, file by file.
    ASSERT_FALSE(screens.saveFiles.empty());
    std::set<std::string> names;
    for (const auto& [name, bytes] : screens.saveFiles)
        names.insert(name);
    for (const auto& [name, bytes] : headless.saveFiles)
        names.insert(name);
    for (const std::string& name : names) {
        const auto s = screens.saveFiles.find(name);
        const auto h = headless.saveFiles.find(name);
        ASSERT_TRUE(s != screens.saveFiles.end()) << name << " saved headless only";
        ASSERT_TRUE(h != headless.saveFiles.end()) << name << " saved on the screens only";
        if (s->second == h->second)
            continue;
        size_t at = 0;
        while (at < s->second.size() && at < h->second.size() && s->second[at] == h->second[at])
            ++at;
        ADD_FAILURE() << name << " differs from byte " << at << " (sizes " << s->second.size()
                      << " and " << h->second.size() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlatformSteps, ::testing::Values(1, 5));

} // namespace
