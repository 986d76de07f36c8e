// A game's fresh run and a fresh world against a table of every run-scoped
// value: each value is spoiled, the world or the run starts afresh, and the
// value must be back at its start value - or, for the values that outlive a
// game, still spoiled after the game's run starts afresh, as a new game or a
// load starts it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/program_world.h"
#include "model/game_run.h"
#include "model/rules/inbox.h"
#include "model/world.h"

namespace {

// Game values return to their start when World().Run is replaced or the world is reset; Program
// values return only when the whole world is reset.
enum class Scope { Game, Program };

// One row of the table. The two closures hide the value's type, so numbers, enums, strings and the
// inbox can share one loop.
struct RunValue {
    const char* name;
    Scope scope;
    // Must leave the value different from its start, otherwise the checks after a fresh start
    // would prove nothing.
    std::function<void()> spoil;
    std::function<bool()> atStart;
};

// The closures refer to fields inside World() and are called again after a reset or a new run.
// That works only as long as both refill the same objects in place instead of moving them to
// another address.
std::vector<RunValue> RunValues()
{
    // The field is captured by reference, so the closures see its current state, while start and
    // other are copied because they are parameters that end with this call.
    const auto numbered = [](const char* name, Scope scope, auto& value, auto start, auto other) {
        return RunValue{name, scope, [&value, other] { value = other; },
                        [&value, start] { return value == start; }};
    };
    // Text values need no start argument: each of them has to start empty.
    const auto text = [](const char* name, Scope scope, std::string& value) {
        return RunValue{name, scope, [&value] { value = "spoilt"; },
                        [&value] { return value.empty(); }};
    };
    using S = Scope;
    // A new run-scoped or program-scoped value needs a row here to be covered by the three tests
    // below. Flags that start at 1, such as MusicOn, are spoiled with 0.
    return {
        numbered("CurrentYear", S::Game, World().Run.CurrentYear, 1980, 2011),
        numbered("CurrentWeek", S::Game, World().Run.CurrentWeek, 1, 40),
        numbered("Phase", S::Game, World().Run.Phase, TGamePhase::Starting, TGamePhase::CatchUp),
        numbered("CatchUpTargetYear", S::Game, World().Run.CatchUpTargetYear, 1980, 1995),
        text("OwnSave.Name", S::Game, World().Run.OwnSave.Name),
        text("OwnSave.Crc", S::Game, World().Run.OwnSave.Crc),
        text("OwnAutoSave.Name", S::Game, World().Run.OwnAutoSave.Name),
        text("OwnAutoSave.Crc", S::Game, World().Run.OwnAutoSave.Crc),
        text("LoadedSave.Name", S::Game, World().Run.LoadedSave.Name),
        text("LoadedSave.Crc", S::Game, World().Run.LoadedSave.Crc),
        numbered("FastForward", S::Game, World().Run.FastForward, 0, 1),
        numbered("StopFastForward", S::Game, World().Run.StopFastForward, 0, 1),
        numbered("BreakingNewsPending", S::Game, World().Run.BreakingNewsPending, 0, 1),
        text("BreakingNewsHeadline", S::Game, World().Run.BreakingNewsHeadline),
        text("BreakingNewsText", S::Game, World().Run.BreakingNewsText),
        numbered("BuildingBasePrice", S::Game, World().Run.BuildingBasePrice, 200000, 5),
        numbered("BigPanelFresh", S::Game, World().Run.BigPanelFresh, 0, 1),
        numbered("TurnEndCash", S::Game, World().Run.TurnEndCash, 0, 1234),
        numbered("PlatformStockShortage", S::Game, World().Run.PlatformStockShortage, 0, 1),
        numbered("LastReleaseRow", S::Game, World().Run.LastReleaseRow, 0, 17),
        numbered("TerminateRequested", S::Game, World().Run.TerminateRequested, 0, 1),
        numbered("GameEndShown", S::Game, World().Run.GameEndShown, 0, 1),
        numbered("PlayerStartAge", S::Game, World().Run.PlayerStartAge, 30, 22),
        numbered("PlayerSpecialSkill", S::Game, World().Run.PlayerSpecialSkill, 0, 3),
        numbered("PlayerKnownPlatform", S::Game, World().Run.PlayerKnownPlatform, 0, 12),
        RunValue{"inbox", S::Game, [] { AddInboxMail(World().Run, "Subject", "Body"); },
                 [] {
                     // A fresh inbox is not empty: it holds two rows and no unread mail. Adding a
                     // mail has to break this condition to count as spoiling.
                     return World().Run.Inbox.RowCount() == 2 &&
                            CountUnreadMails(World().Run.Inbox) == 0;
                 }},
        numbered("EndYear", S::Program, World().Program.EndYear, 2030, 2001),
        numbered("TurnInProgress", S::Program, World().Program.TurnInProgress, 0, 1),
        text("SaveGameName", S::Program, World().Program.SaveGameName),
        numbered("ModChosen", S::Program, World().Program.ModChosen, 0, 1),
        text("ModExcludedPlatforms", S::Program, World().Program.ModExcludedPlatforms),
        text("ModExcludedGenres", S::Program, World().Program.ModExcludedGenres),
        numbered("VerboseLog", S::Program, World().Program.VerboseLog, 0, 1),
        numbered("MusicOn", S::Program, World().Program.MusicOn, 1, 0),
        numbered("DonationReminder", S::Program, World().Program.DonationReminder, 1, 0),
        numbered("SessionPlayTime", S::Program, World().Program.SessionPlayTime, 0, 600),
        numbered("StoredPlayTime", S::Program, World().Program.StoredPlayTime, 0, 3600),
        numbered("TopPlatformBits", S::Program, World().Program.TopPlatformBits, 8, 64),
        RunValue{"DesktopCheckBoxes", S::Program,
                 [] {
                     // Two boxes start unchecked and one starts checked, so the spoiling flips
                     // both kinds. The check below asks for all three start values at once.
                     World().Program.DesktopCheckBoxes.Chk_autosave = true;
                     World().Program.DesktopCheckBoxes.ChkEvent_Employee = true;
                     World().Program.DesktopCheckBoxes.Chk_inbox_SW = false;
                 },
                 [] {
                     return !World().Program.DesktopCheckBoxes.Chk_autosave &&
                            !World().Program.DesktopCheckBoxes.ChkEvent_Employee &&
                            World().Program.DesktopCheckBoxes.Chk_inbox_SW;
                 }},
        numbered("LastBestCandidate", S::Program, World().Program.LastBestCandidate, 0, 4711),
        numbered("CashChange", S::Program, World().Program.CashChange, 0, -7),
        numbered("CashChangeTotal", S::Program, World().Program.CashChangeTotal, 0, 99),
        numbered("MusicTrack", S::Program, World().Program.MusicTrack, 0, 3),
        text("PlayTimeFolder", S::Program, World().Program.PlayTimeFolder),
        // The platform wizard's design, whose test money sums over the run.
        numbered("PlatformDesign.TotalTestCost", S::Program,
                 World().Program.PlatformDesign.TotalTestCost, 0, 25000),
        numbered("PlatformDesign.MainCpuSpeed", S::Program,
                 World().Program.PlatformDesign.MainCpuSpeed, int{csDefault}, int{csPlus50}),
    };
}

// World() is shared by all tests in the program, so it is reset before each test for a known start
// and afterwards so that no spoiled value leaks into the next one.
class FreshRun : public ::testing::Test {
protected:
    void SetUp() override { World().Reset(); }
    void TearDown() override { World().Reset(); }
};

TEST_F(FreshRun, EveryValueStartsAtItsStartValue)
{
    for (const RunValue& value : RunValues())
        EXPECT_TRUE(value.atStart()) << value.name;
}

// Values are spoiled one at a time with a reset in between, so a failure names the very value that
// the reset missed. The phase is also back at Starting when the inbox row's turn comes, so its
// mail gets written.
TEST_F(FreshRun, AFreshWorldPutsEveryValueBack)
{
    for (const RunValue& value : RunValues()) {
        value.spoil();
        // Guards the table itself: if the spoiling value equalled the start value, the check after
        // the reset would pass without testing anything. The assertion ends the test at the first
        // such row.
        ASSERT_FALSE(value.atStart()) << value.name << " was not spoiled";
        World().Reset();
        EXPECT_TRUE(value.atStart()) << value.name;
    }
}

TEST_F(FreshRun, AGamesFreshRunKeepsWhatOutlivesAGame)
{
    // The rows are kept because the same closures are needed on both sides of the fresh run. Here
    // everything is spoiled together, with no reset in between.
    const std::vector<RunValue> values = RunValues();
    for (const RunValue& value : values)
        value.spoil();
    // The catch-up phase keeps AddInboxMail from writing; spoil the inbox last.
    World().Run.Phase = TGamePhase::Playing;
    // The loop has already set the phase to CatchUp by the time it reaches the inbox row, so that
    // row's own mail was not written. This one is, because the phase is Playing for the moment.
    AddInboxMail(World().Run, "Subject", "Body");
    // The phase is a row of the table too, so it has to be spoiled again before the run is
    // replaced.
    World().Run.Phase = TGamePhase::CatchUp;
    // Assigning a default run overwrites the fields in place and leaves World().Program alone.
    World().Run = TGameRun{};
    // Checks both directions at once: a Game value must be at its start, and a Program value must
    // not be, so a new run that also cleared program state would fail here.
    for (const RunValue& value : values)
        EXPECT_EQ(value.atStart(), value.scope == Scope::Game) << value.name;
}

} // namespace
