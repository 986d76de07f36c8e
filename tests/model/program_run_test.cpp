// ResetGameRun and ResetProgramRun against a table of every run-scoped value:
// each value is spoiled, a reset runs, and the value must be back at its
// start value - or, for the values that outlive a game, still spoiled after
// ResetGameRun.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/program_run.h"
#include "model/rules/inbox.h"
#include "model/world.h"

namespace {

// Game values go back to their start with either reset; Program values do so only with
// ResetProgramRun.
enum class Scope { Game, Program };

// One row of the table: spoil moves the value away from its start, and atStart tells whether it is
// back. The tests know the values only through these two functions, so one loop can handle
// numbers, texts, the inbox and the check boxes alike.
struct RunValue {
    const char* name;
    Scope scope;
    std::function<void()> spoil;
    std::function<bool()> atStart;
};

// Builds the table anew on each call. The rows refer to the live global values and hold no copies
// of them, so building a table changes nothing and its functions see what a reset did.
std::vector<RunValue> RunValues()
{
    // The value is captured by reference because spoil has to change the global itself. The start
    // and the other value are captured by copy, since they are gone once this helper returns. The
    // two must differ, or spoiling would have no effect.
    const auto numbered = [](const char* name, Scope scope, auto& value, auto start, auto other) {
        return RunValue{name, scope, [&value, other] { value = other; },
                        [&value, start] { return value == start; }};
    };
    // Texts start empty, so no start value has to be passed.
    const auto text = [](const char* name, Scope scope, std::string& value) {
        return RunValue{name, scope, [&value] { value = "spoilt"; },
                        [&value] { return value.empty(); }};
    };
    using S = Scope;
    // A new run-wide value is covered by all three tests once it has a row here. Its scope decides
    // what the game reset test expects of it.
    return {
        numbered("CurrentYear", S::Game, CurrentYear, 1980, 2011),
        numbered("CurrentWeek", S::Game, CurrentWeek, 1, 40),
        numbered("CatchUpMode", S::Game, CatchUpMode, 0, 1),
        numbered("CatchUpTargetYear", S::Game, CatchUpTargetYear, 1980, 1995),
        numbered("FastForward", S::Game, FastForward, 0, 1),
        numbered("StopFastForward", S::Game, StopFastForward, 0, 1),
        numbered("FirstTurn", S::Game, FirstTurn, 1, 0),
        numbered("BreakingNewsPending", S::Game, BreakingNewsPending, 0, 1),
        text("BreakingNewsHeadline", S::Game, BreakingNewsHeadline),
        text("BreakingNewsText", S::Game, BreakingNewsText),
        numbered("LoadingGame", S::Game, LoadingGame, 0, 1),
        numbered("BuildingBasePrice", S::Game, BuildingBasePrice, 200000, 5),
        numbered("BigPanelFresh", S::Game, BigPanelFresh, 0, 1),
        numbered("TurnEndCash", S::Game, TurnEndCash, 0, 1234),
        numbered("PlatformStockShortage", S::Game, PlatformStockShortage, 0, 1),
        numbered("LastReleaseRow", S::Game, LastReleaseRow, 0, 17),
        numbered("TerminateRequested", S::Game, TerminateRequested, 0, 1),
        numbered("GameEndShown", S::Game, GameEndShown, 0, 1),
        numbered("PlayerStartAge", S::Game, PlayerStartAge, 30, 22),
        numbered("PlayerSpecialSkill", S::Game, PlayerSpecialSkill, 0, 3),
        numbered("PlayerKnownPlatform", S::Game, PlayerKnownPlatform, 0, 12),
        RunValue{"inbox", S::Game, [] { AddInboxMail(World().Run, "Subject", "Body"); },
                 [] { return InboxGrid().RowCount() == 2 && CountUnreadMails(InboxGrid()) == 0; }},
        numbered("EndYear", S::Program, EndYear, 2030, 2001),
        numbered("TurnInProgress", S::Program, TurnInProgress, 0, 1),
        text("SaveGameName", S::Program, SaveGameName),
        numbered("ModChosen", S::Program, ModChosen, 0, 1),
        text("ModExcludedPlatforms", S::Program, ModExcludedPlatforms),
        text("ModExcludedGenres", S::Program, ModExcludedGenres),
        numbered("VerboseLog", S::Program, VerboseLog, 0, 1),
        numbered("MusicOn", S::Program, MusicOn, 1, 0),
        numbered("DonationReminder", S::Program, DonationReminder, 1, 0),
        numbered("SessionPlayTime", S::Program, SessionPlayTime, 0, 600),
        numbered("StoredPlayTime", S::Program, StoredPlayTime, 0, 3600),
        numbered("TopPlatformBits", S::Program, TopPlatformBits, 8, 64),
        RunValue{"DesktopCheckBoxes", S::Program,
                 [] {
                     // Each box is set against its start: the first two start off and the last
                     // starts on. A reset that merely cleared all boxes would therefore fail the
                     // check below.
                     DesktopCheckBoxes.Chk_autosave = true;
                     DesktopCheckBoxes.ChkEvent_Employee = true;
                     DesktopCheckBoxes.Chk_inbox_SW = false;
                 },
                 [] {
                     return !DesktopCheckBoxes.Chk_autosave &&
                            !DesktopCheckBoxes.ChkEvent_Employee && DesktopCheckBoxes.Chk_inbox_SW;
                 }},
        numbered("LastBestCandidate", S::Program, LastBestCandidate, 0, 4711),
        numbered("CashChange", S::Program, CashChange, 0, -7),
        numbered("CashChangeTotal", S::Program, CashChangeTotal, 0, 99),
        numbered("MusicTrack", S::Program, MusicTrack, 0, 3),
        text("PlayTimeFolder", S::Program, PlayTimeFolder),
        numbered("NewGameStartYear", S::Program, NewGameStartYear, 1980, 1995),
    };
}

class ProgramRun : public ::testing::Test {
protected:
    // The values are global, so the reset beforehand removes what earlier tests left, and the one
    // in TearDown keeps spoiled values from reaching later tests.
    void SetUp() override { ResetProgramRun(); }
    void TearDown() override { ResetProgramRun(); }
};

TEST_F(ProgramRun, EveryValueStartsAtItsStartValue)
{
    for (const RunValue& value : RunValues())
        EXPECT_TRUE(value.atStart()) << value.name;
}

TEST_F(ProgramRun, ProgramResetPutsEveryValueBack)
{
    // One value is spoiled and reset at a time. This also lets the inbox row work, because the
    // CatchUpMode spoiled by an earlier row is back at 0 by then.
    for (const RunValue& value : RunValues()) {
        value.spoil();
        // Without this check, a spoil function that does nothing would let the test pass without
        // proving anything. It is an ASSERT because the rest of the pass would mean nothing.
        ASSERT_FALSE(value.atStart()) << value.name << " was not spoiled";
        ResetProgramRun();
        EXPECT_TRUE(value.atStart()) << value.name;
    }
}

TEST_F(ProgramRun, GameResetKeepsWhatOutlivesAGame)
{
    const std::vector<RunValue> values = RunValues();
    // All values are spoiled together, so a single game reset has to sort out which to restore and
    // which to leave.
    for (const RunValue& value : values)
        value.spoil();
    // CatchUpMode keeps AddInboxMail from writing; spoil the inbox last.
    CatchUpMode = 0;
    AddInboxMail(World().Run, "Subject", "Body");
    // Spoiled again, so that the reset of CatchUpMode itself is still tested.
    CatchUpMode = 1;
    ResetGameRun();
    // One comparison checks both directions: a Game value must be back at its start, and a Program
    // value must still be spoiled. EndYear, for example, has to remain 2001 while CurrentYear
    // returns to 1980.
    for (const RunValue& value : values)
        EXPECT_EQ(value.atStart(), value.scope == Scope::Game) << value.name;
}

} // namespace
