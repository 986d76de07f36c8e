// The weekly turn driver on small hand-made worlds: the clock, the year end,
// the guard, fast forward and its closing steps, the bank, the end of the
// game, the news ticker and the play-time file.

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/desktop_view.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/finance_rules.h"
#include "model/rules/news_rules.h"
#include "model/week_count.h"
#include "model/world.h"
#include "support/world_bytes.h"
#include "turn_world_fixture.h"

namespace {

class TurnDriver : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        InstallGameUi(&waitingUi);
        S().SharesOwned = 100;
        S().Cash = 1000000;
        S().PlayerName = "Max";
        S().CompanyName = "Acme";
        S().Location = 1;
        W().Run.Phase = TGamePhase::Playing;
    }

    int Closes() const { return player.Count("WeekClosed"); }
    // The pauses between the weeks of a fast-forward run.
    int FastForwardPauses() const
    {
        return static_cast<int>(std::count(player.pauses.begin(), player.pauses.end(),
                                           TTurnPause::BetweenFastForwardWeeks));
    }
    // Stop is pressed during the given pause between fast-forward weeks.
    void StopInPause(int pause)
    {
        player.onReport = [this, pause](const std::string& report) {
            if (report == "Pause" && FastForwardPauses() == pause)
                W().Run.StopFastForward = 1;
        };
    }

    // The player's answers to the screens; the fixture's player stays the
    // turn's observer and can act as the player would during its pauses.
    TScriptedPlayer waitingUi;
};

TEST_F(TurnDriver, EachTurnAdvancesTheClockOneWeek)
{
    for (int turn = 1; turn <= 60; ++turn) {
        const int32_t before = WeekCount(W().Run.CurrentYear, W().Run.CurrentWeek);
        NextWeek(W(), true);
        EXPECT_EQ(WeekCount(W().Run.CurrentYear, W().Run.CurrentWeek), before + 1);
        ASSERT_GE(W().Run.CurrentWeek, 1);
        ASSERT_LE(W().Run.CurrentWeek, 52);
        EXPECT_EQ(S().SavedYear, W().Run.CurrentYear);
        EXPECT_EQ(S().SavedWeek, W().Run.CurrentWeek);
        EXPECT_FALSE(W().Program.TurnInProgress);
    }
    EXPECT_EQ(Closes(), 60);
    EXPECT_EQ(player.progress, 100);
    // Every turn shows its week and ends it.
    EXPECT_EQ(player.Count("WeekStarted"), 60);
    EXPECT_EQ(player.Count("WeekShown"), 60);
    EXPECT_EQ(player.Count("TurnEnded"), 60);
    EXPECT_EQ(player.weekPhases, std::vector<TTurnPhase>(60, TTurnPhase::Play));
}

TEST_F(TurnDriver, YearEndChargesTheLoanInterestAndStartsTheNewYear)
{
    S().Loan = 1000000;
    ASSERT_EQ(LoanInterestRate(W()), 8);
    EXPECT_EQ(WeeklyLoanInterest(8, 1000000), 1538);
    W().Run.CurrentWeek = 1;
    for (int turn = 1; turn <= 51; ++turn)
        NextWeek(W(), true);
    ASSERT_EQ(W().Run.CurrentWeek, 52);
    EXPECT_EQ(S().YearLoanCost[1990], 51 * 1538);
    S().WeekWages[3] = 99;

    const int64_t cashBefore = S().Cash;
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentYear, 1991);
    EXPECT_EQ(W().Run.CurrentWeek, 1);
    EXPECT_EQ(S().WeekWages[3], 0);
    EXPECT_EQ(S().YearLoanCost[1991], 1538); // the first week of the new year
    EXPECT_EQ(MailCount("Financial, Bank"), 1);
    EXPECT_LE(S().Cash, cashBefore - 51 * 1538);
    // The cash at the year end, before the interest was taken.
    EXPECT_EQ(S().YearCash[1991], S().Cash + 51 * 1538);
    EXPECT_EQ(waitingUi.Count("AnnualReport"), 1);
    EXPECT_EQ(player.yearsStarted, std::vector<int32_t>{1991});
}

TEST_F(TurnDriver, ASecondTurnDuringATurnIsRefusedAndChangesNothing)
{
    W().Program.TurnInProgress = 1;
    auto before = TWorld::Create();
    const size_t tableBytes = vxtest::WorldTableBytes(*world);
    std::memcpy(static_cast<void*>(before.get()), world.get(), tableBytes);
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentWeek, 10);
    EXPECT_EQ(std::memcmp(static_cast<const void*>(before.get()), world.get(), tableBytes), 0);
    EXPECT_TRUE(W().Program.TurnInProgress); // the running turn still holds it
    EXPECT_EQ(Closes(), 0);
}

TEST_F(TurnDriver, GuardObjectReleasesOnlyWhatItTook)
{
    {
        TTurnGuard outer(W().Program);
        EXPECT_TRUE(outer.Acquired());
        EXPECT_TRUE(W().Program.TurnInProgress);
        {
            TTurnGuard inner(W().Program);
            EXPECT_FALSE(inner.Acquired());
        }
        EXPECT_TRUE(W().Program.TurnInProgress);
    }
    EXPECT_FALSE(W().Program.TurnInProgress);
}

TEST_F(TurnDriver, FastForwardStopsOnATickedStopEventAfterThatWeek)
{
    W().Program.DesktopCheckBoxes.chkEvent_HardwareResearch = true;
    MakeTeam(1, {1});
    Hire(1, "Lab", epHardwareEngineer, 0);
    TProject& project = MakeProject(1, "*Res* Chip", pkResearch, psChipSpeed, 1);
    project.WorkNeeded = 1000;
    // RecomputeTeamStats runs every turn, so the team's research comes from
    // its member: 25 research x (level 0 + 1) = 25 a week, 40 weeks.
    W().Employees[1].Research = 25;
    W().Run.FastForward = 1;
    NextWeek(W(), true);
    EXPECT_FALSE(W().Run.FastForward);
    EXPECT_TRUE(W().Projects[1].Name.Empty());
    const int32_t weeks = WeekCount(W().Run.CurrentYear, W().Run.CurrentWeek) - WeekCount(1990, 10);
    EXPECT_GE(weeks, 2);
    // The research finished in the run's last turn: its milestone is dated
    // with the week that turn started in.
    const std::string milestone = S().CompanyMilestones[W().Run.CurrentYear][1].Str();
    EXPECT_EQ(milestone.rfind(
                  "Week " + std::to_string(W().Run.CurrentWeek - 1) + ": Research Project", 0),
              0u)
        << milestone;
    EXPECT_EQ(Closes(), weeks); // one closing sequence per week of the run
    EXPECT_EQ(FastForwardPauses(), weeks - 1);
    EXPECT_EQ(player.Count("FastForwardStopped"), 1);
    EXPECT_EQ(S().ChipSpeedTweak.Level, 1);
    EXPECT_FALSE(W().Program.TurnInProgress);
}

TEST_F(TurnDriver, StopPressedDuringTheWaitEndsTheRunAfterThatWeek)
{
    W().Run.FastForward = 1;
    StopInPause(5);
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentWeek, 15);
    EXPECT_FALSE(W().Run.FastForward);
    EXPECT_EQ(Closes(), 5);
}

// The player's answers, pressing Stop while a "Financial" box is up.
class StopAtFinancialBox : public TScriptedPlayer {
public:
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override
    {
        const bool answer = TScriptedPlayer::ShowDialogBox(header, text, yesNo);
        if (header == "Financial" && onFinancialBox)
            onFinancialBox();
        return answer;
    }
    std::function<void()> onFinancialBox;
};

// Beyond the credit maximum with five weeks left, a "Financial" box comes
// every week. A Stop (or Escape) pressed in the third week of the run ends
// the run at that week's check, whatever the week shows before it: the
// bank does not take the company over while the player asks to stop.
TEST_F(TurnDriver, AStopPressedDuringFastForwardInDebtEndsTheRunThatWeek)
{
    const struct {
        const char* moment;
        const char* report; // the turn's report the press comes with; empty: the box
    } presses[] = {
        {"as the week opens, before its steps", "WeekShown"},
        {"while the week is worked out", "Calculated"},
        {"with the week's Financial box up", ""},
        {"in the wait after the box", "Pause"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.moment);
        SetUp(); // a new world and a player who has seen nothing
        player = TScriptedPlayer{};
        S().Cash = -10000000;
        S().Loan = 2000000000;
        S().DebtWeeks = 14;
        StopAtFinancialBox ui;
        InstallGameUi(&ui);
        const auto pressStop = [this] {
            if (player.Count("WeekStarted") == 3)
                W().Run.StopFastForward = 1;
        };
        const std::string report = press.report;
        if (report.empty())
            ui.onFinancialBox = pressStop;
        else
            player.onReport = [&](const std::string& name) {
                if (name == report)
                    pressStop();
            };
        W().Run.FastForward = 1;
        NextWeek(W(), true);
        InstallGameUi(&waitingUi);
        EXPECT_EQ(Closes(), 3);
        EXPECT_EQ(W().Run.CurrentWeek, 13);
        EXPECT_FALSE(W().Run.FastForward);
        EXPECT_EQ(ui.Count("ShowDialogBox"), 3);
        EXPECT_EQ(ui.Count("EndScreen"), 0);
        EXPECT_FALSE(W().Run.TerminateRequested);
    }
}

TEST_F(TurnDriver, WeeklyEventsOfTheClosingStepsAreSeenForEveryWeekOfARun)
{
    // A new storage medium arrives in week 21 of 1987; the run passes it
    // without stopping there.
    W().Run.CurrentYear = 1987;
    W().Run.CurrentWeek = 18;
    S().PressLevel = 3;
    W().Run.FastForward = 1;
    StopInPause(6);
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentWeek, 24); // six weeks, the stop came in the sixth wait
    EXPECT_EQ(S().PressLevel, 1);
    int newMedia = 0;
    for (const auto& event : waitingUi.Events())
        newMedia += event.caption == "New Media";
    EXPECT_EQ(newMedia, 1);
}

TEST_F(TurnDriver, BankruptAfterTwentyOneWeeksBeyondTheCreditMaximum)
{
    S().Cash = -10000000;
    S().Loan = 2000000000;
    int turns = 0;
    while (!W().Run.TerminateRequested && turns < 40) {
        NextWeek(W(), true);
        ++turns;
    }
    EXPECT_EQ(turns, 21);
    EXPECT_EQ(S().DebtWeeks, 21);
    EXPECT_EQ(waitingUi.Count("EndScreen"), 1);
    EXPECT_EQ(waitingUi.Count("Quit"), 1);
    int warnings = 0;
    for (const auto& event : waitingUi.Events())
        warnings += event.caption == "Financial";
    EXPECT_EQ(warnings, 9); // 15, 10, 5, 4, 3, 2, 1, 0 and -1 weeks left
    const int32_t week = W().Run.CurrentWeek;
    NextWeek(W(), true); // the program ends: no further turn
    EXPECT_EQ(W().Run.CurrentWeek, week);
}

TEST_F(TurnDriver, TheFirstTurnInTheEndYearEndsTheGameOnce)
{
    W().Run.CurrentYear = 2029;
    W().Run.CurrentWeek = 50;
    W().Run.FastForward = 1;
    NextWeek(W(), true);
    EXPECT_TRUE(W().Run.TerminateRequested);
    EXPECT_EQ(W().Run.CurrentYear, 2030);
    EXPECT_EQ(W().Run.CurrentWeek, 2); // the ending turn runs to its end
    EXPECT_EQ(waitingUi.Count("EndScreen"), 1);
    EXPECT_EQ(waitingUi.Count("Quit"), 1);
    EXPECT_FALSE(W().Run.FastForward);
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentWeek, 2);
}

TEST_F(TurnDriver, AnEndYearBeyondTheTablesEndsIn2030)
{
    W().Program.EndYear = 2040;
    W().Run.CurrentYear = 2030;
    W().Run.CurrentWeek = 52;
    NextWeek(W(), true);
    EXPECT_TRUE(W().Run.TerminateRequested);
    EXPECT_EQ(W().Run.CurrentYear, 2030); // the year after 2030 is never reached
    EXPECT_EQ(W().Run.CurrentWeek, 52);
    EXPECT_EQ(waitingUi.Count("EndScreen"), 1);
}

TEST_F(TurnDriver, CatchUpShowsOnlyTheTaxNoticeAndPostsNoMail)
{
    W().Run.Phase = TGamePhase::CatchUp;
    W().Run.CatchUpTargetYear = 1995;
    W().Run.CurrentYear = 1991;
    W().Run.CurrentWeek = 1;
    S().UnpaidTax = 500;
    for (int turn = 0; turn < 60; ++turn)
        NextWeek(W(), true);
    EXPECT_EQ(W().Run.CurrentYear, 1992);
    for (const char* kind :
         {"ShowBox", "ShowDialogBox", "TradeShow", "AnnualReport", "BreakingNews", "LicenceOffer"})
        EXPECT_EQ(waitingUi.Count(kind), 0) << kind;
    // The one notice of a catch-up: the unpaid tax paid at the year end.
    std::vector<std::string> notices;
    for (const TScriptedPlayer::Event& event : waitingUi.Events())
        if (event.kind == "ShowNotice")
            notices.push_back(event.caption + "|" + event.text);
    EXPECT_EQ(notices, (std::vector<std::string>{"Unpaid taxes|Unpaid taxes was paid..."}));
    EXPECT_EQ(W().Run.Inbox.RowCount(), 2);
    EXPECT_EQ(S().UnpaidTax, 0);
    // The weeks are reported in their phase: the observer leaves the
    // desktop alone during a catch-up. No inbox line: that counter is not
    // updated while catching up.
    EXPECT_EQ(player.weekPhases, std::vector<TTurnPhase>(60, TTurnPhase::CatchUp));
    EXPECT_EQ(player.yearsStarted, std::vector<int32_t>{1992});
    EXPECT_EQ(player.LastLine(TTurnLine::Inbox), "");
    EXPECT_TRUE(W().Run.CatchingUp());    // only the catch-up's own end leaves the phase
    W().Run.Phase = TGamePhase::Starting; // as the catch-up's end leaves it
    NextWeek(W(), true);
    EXPECT_EQ(waitingUi.Count("BreakingNews"), 1); // the new company is announced
    EXPECT_EQ(W().Run.Phase, TGamePhase::Playing);
}

TEST_F(TurnDriver, ALoadedGameNeverAnnouncesTheCompany)
{
    W().Run.Phase = TGamePhase::Loading;
    NextWeek(W(), true);
    EXPECT_EQ(W().Run.Phase, TGamePhase::Playing);
    EXPECT_EQ(waitingUi.Count("BreakingNews"), 0);
    // The turn told its observer that it is the one after the load (the
    // desktop's cover hides it until its week has closed).
    EXPECT_EQ(player.weekPhases, std::vector<TTurnPhase>{TTurnPhase::FirstAfterLoad});
    EXPECT_EQ(player.Count("WeekClosed"), 1);
}

TEST_F(TurnDriver, OldMailIsDeletedInWeek51WhenTicked)
{
    W().Program.DesktopCheckBoxes.chk_inbox_half_year = true;
    SetClock(1989, 10);
    AddInboxMail(W().Run, "Old", "from 1989");
    SetClock(1990, 10);
    AddInboxMail(W().Run, "New", "from 1990");
    SetClock(1990, 51);
    NextWeek(W(), true);
    const auto count = [this](const std::string& subject) {
        int mails = 0;
        for (int row = 1; row < W().Run.Inbox.RowCount(); ++row)
            mails += W().Run.Inbox.Cell(InboxSubjectColumn, row) == subject;
        return mails;
    };
    EXPECT_EQ(count("Old"), 0);
    EXPECT_EQ(count("New"), 1);
}

TEST_F(TurnDriver, NewsTickerListsThisYearsNewsSoftwareFirst)
{
    AddNews(W(), nkFinancial, "Money", "Markets calm\r\nmore");
    AddNews(W(), nkSoftware, "Game", std::string(80, 'x'));
    SetClock(1989, 10);
    AddNews(W(), nkHardware, "Old", "last year");
    SetClock(1990, 10);
    const auto lines = NewsTickerLines(W());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 70u);
    EXPECT_EQ(lines[0].substr(67), "...");
    EXPECT_NE(lines[1].find(" - Markets calm"), std::string::npos);
    EXPECT_EQ(lines[1].find("more"), std::string::npos);
}

TEST_F(TurnDriver, PlayTimeFileHoldsTheTotal)
{
    W().Program.SessionPlayTime = 120;
    W().Program.StoredPlayTime = 1000;
    WritePlayTimeFile(W().Program);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "120\r\n"); // no file yet
    WritePlayTimeFile(W().Program);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "1120\r\n");
    W().Program.SessionPlayTime = 130;
    W().Run.CurrentWeek = 10;
    NextWeek(W(), true);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "1130\r\n");
}

// A total the file already holds is not written again: the file stays the
// same file (a rewrite renames a new one over it).
TEST_F(TurnDriver, PlayTimeFileIsRewrittenOnlyWhenTheTotalChanges)
{
    W().Program.SessionPlayTime = 50;
    W().Program.StoredPlayTime = 0;
    WritePlayTimeFile(W().Program);
    struct stat before {};
    ASSERT_EQ(::stat(PlayTimeFilePath(W().Program).c_str(), &before), 0);
    WritePlayTimeFile(W().Program);
    struct stat same {};
    ASSERT_EQ(::stat(PlayTimeFilePath(W().Program).c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "50\r\n");

    W().Program.SessionPlayTime = 60;
    WritePlayTimeFile(W().Program);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "60\r\n");

    vxtest::WriteTextFile(PlayTimeFilePath(W().Program),
                          "999\r\n"); // changed behind the game's back
    WritePlayTimeFile(W().Program);
    EXPECT_EQ(vxtest::ReadTextFile(PlayTimeFilePath(W().Program)), "60\r\n");
}

TEST_F(TurnDriver, ThemePictureByYear)
{
    const std::pair<int, const char*> cases[] = {{1977, "dows_1977.jpg"}, {1980, "dows_1977.jpg"},
                                                 {1986, "csf_1981.jpg"},  {1987, "amg_1987.jpg"},
                                                 {1995, "vind_1991.jpg"}, {1999, "vind_1996.jpg"},
                                                 {2000, "vind_2000.jpg"}};
    for (const auto& [year, file] : cases)
        EXPECT_EQ(DesktopThemeFile(year), file) << year;
}

TEST_F(TurnDriver, NewCompanyNewsNamesCompanyRegionAndOwner)
{
    const std::string text = NewCompanyNewsText(W());
    EXPECT_EQ(text.rfind(" A new exciting company named Acme just started up", 0), 0u);
    EXPECT_NE(text.find("The company is based in " + std::string(LocationTable[1][0]) + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find(" The owner Max knows"), std::string::npos);
}

} // namespace
