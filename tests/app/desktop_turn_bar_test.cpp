// The desktop's turn bar on the real screens, offscreen: Next Week and Fast
// forward clicked as a player does, the cash-flow labels checked against
// their rule, the guard against a second turn, quitting during a turn, and
// the same weeks played headless through the same commands.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/inbox_panel.h"
#include "desktop/pages/market_panel.h"
#include "desktop/pages/turn_bar.h"
#include "development/form_product_status.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/commands/turn_commands.h"
#include "engine/database/game_database.h"
#include "engine/saves/saved_game.h"
#include "management/form_breaking_news.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/week_count.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/shape.h"
#include "screens/initform.h"
#include "support/message_loop.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

constexpr TColor Grey = 0x808080;
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;

TColor FontColour(const QLabel& label)
{
    const QColor colour = label.palette().color(QPalette::WindowText);
    return static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

int32_t Low32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// The desktop's news line as a player reads its rule: the last test that
// holds wins.
std::string ExpectedNewsLine(const TGameState& state, int32_t week)
{
    std::string line = "No important news this week";
    const int demand = SeasonFactor[WeekPeriod(World().Run, week)];
    if (demand <= 40)
        line = "Software demand low";
    if (demand >= 85)
        line = "Software demand very good";
    const auto change = [&](int32_t w) {
        return int64_t{state.WeekCash[w]} - state.WeekCash[w - 1];
    };
    if (week >= 3 && change(week - 1) < 0 && 5 * -change(week - 1) > state.Cash)
        line = "You are losing money at an alarming rate at the moment";
    if (week > 5 && change(week - 1) > 0) {
        int64_t best = 0;
        for (int32_t w = 3; w <= week - 1; ++w)
            best = std::max(best, change(w - 1));
        if (change(week - 1) >= best)
            line = "Your company just had the best week of the year";
    }
    if (week > 38 && week < 49)
        line = "Christmas sales has started";
    return line;
}

TColor ExpectedColour(int64_t value)
{
    return value == 0 ? Grey : value < 0 ? Red : Green;
}

class DesktopTurnBar : public ScreensGame {
protected:
    void StartGame(int32_t year)
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(year));
        // The turn's questions get their first button, as the headless
        // game's silent answers do; a screen not built yet is closed.
        vxtest::AnswerEveryModal(vxtest::AnswerYes);
    }

    TForm& Desktop() { return *Form_main; }
    TTurnBar& Bar() { return *Form_main->TurnBar; }
};

// Twenty weeks of a 1985 game, each started by a click on "Next Week": the
// labels show the cash movement up to the moment before each turn, the month
// sum restarts after weeks divisible by 4 and week 1.
TEST_F(DesktopTurnBar, NextWeekShowsTheCashMovementBeforeEachTurn)
{
    StartGame(1985);
    int32_t recorded = World().Program.CashChange;
    int32_t monthSum = World().Program.CashChangeTotal;
    for (int click = 0; click < 20; ++click) {
        const int32_t week = World().Run.CurrentWeek;
        const int32_t year = World().Run.CurrentYear;
        const int64_t cash = World().GameState.Cash;
        const int32_t weekChange = Low32(int64_t{Low32(cash)} - recorded);
        monthSum = Low32(int64_t{monthSum} + weekChange);
        const int64_t yearChange = cash - World().GameState.YearCash[year];
        SCOPED_TRACE("week " + std::to_string(week) + ", " + std::to_string(year));

        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));

        EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek),
                  WeekCount(year, week) + 1);
        EXPECT_EQ(Bar().LBL_fin_change_1->Caption(), std::to_string(weekChange));
        EXPECT_EQ(FontColour(*Bar().LBL_fin_change_1), ExpectedColour(weekChange));
        EXPECT_EQ(Bar().LBL_fin_change_2->Caption(), std::to_string(monthSum));
        EXPECT_EQ(FontColour(*Bar().LBL_fin_change_2), ExpectedColour(monthSum));
        EXPECT_EQ(Bar().LBL_fin_change_3->Caption(), std::to_string(yearChange));
        EXPECT_EQ(FontColour(*Bar().LBL_fin_change_3), ExpectedColour(yearChange));
        if (week % 4 == 0 || week == 1)
            monthSum = 0;
        recorded = Low32(cash);
        EXPECT_EQ(World().Program.LastBestCandidate, -1);
        EXPECT_EQ(Form_main->MarketPanel->URLtransparantLabel56->Caption(),
                  ExpectedNewsLine(World().GameState, World().Run.CurrentWeek));
        // A company of a few people with plenty of cash and room has no
        // warning; the line then takes no clicks.
        EXPECT_EQ(Form_main->MarketPanel->URLtransparantLabel57->Caption(),
                  "No warnings this week");
        EXPECT_FALSE(Form_main->MarketPanel->URLtransparantLabel57->isEnabled());
        EXPECT_FALSE(Form_main->Con_Between_turns->isVisible());
        EXPECT_TRUE(Bar().URLtransparantLabel19->isEnabled());
        EXPECT_FALSE(World().Program.TurnInProgress);
    }
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Form_main_after_twenty_weeks").empty());
}

// The desktop's inbox links count the unread mail of the game's inbox once
// the game is the player's and again after each week, when the turn window's
// line counts it too.
TEST_F(DesktopTurnBar, TheInboxLinksAndTheTurnWindowCountTheUnreadMail)
{
    const auto expectLinksCount = [](const std::string& moment) {
        const int32_t unread = CountUnreadMails(World().Run.Inbox);
        const std::string number = std::to_string(unread);
        const TInboxPanel& inbox = *Form_main->InboxPanel;
        EXPECT_EQ(inbox.InboxLabel->Caption(), "Inbox (" + number + ")") << moment;
        EXPECT_EQ(inbox.URLtransparantLabel54->Caption(),
                  unread == 0 ? "No new mails" : number + " unread mails")
            << moment;
        EXPECT_EQ(inbox.URLtransparantLabel54->isEnabled(), unread > 0) << moment;
    };
    StartGame(1980);
    expectLinksCount("at the start");

    for (const char* subject : {"First", "Second"})
        AddInboxMail(World().Run, subject, "A mail that arrives before the week is played.");
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));
    ASSERT_GE(CountUnreadMails(World().Run.Inbox), 2);
    expectLinksCount("after a week");
    EXPECT_EQ(Initform->Label4->Caption(),
              "Inbox messages :" + std::to_string(CountUnreadMails(World().Run.Inbox)));
}

// A click on the bar while its turn runs changes nothing: the links are
// disabled, so one week passes, not two.
TEST_F(DesktopTurnBar, ASecondClickWhileATurnRunsChangesNothing)
{
    StartGame(1980);
    const int32_t weeks = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
    bool linkEnabledInTurn = true;
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        linkEnabledInTurn = Bar().URLtransparantLabel19->isEnabled();
        // The player clicks both links of the bar again.
        vxtest::ClickWhereItLies(*Bar().URLtransparantLabel19);
        vxtest::ClickWhereItLies(*Bar().URLtransparantLabel20);
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));
    ui.After("Date", nullptr);
    EXPECT_FALSE(linkEnabledInTurn);
    EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), weeks + 1);
    EXPECT_FALSE(World().Run.FastForward);
    EXPECT_TRUE(Bar().URLtransparantLabel19->isEnabled());
}

// Escape on the turn window ends fast forward after the week it came in.
TEST_F(DesktopTurnBar, EscapeStopsFastForwardAtTheEndOfTheWeek)
{
    StartGame(1980);
    const int32_t weeks = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
    ui.Forget();
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        if (ui.Count("Date") != 3)
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(Initform, &escape);
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
    ui.After("Date", nullptr);
    EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), weeks + 3);
    EXPECT_FALSE(World().Run.FastForward);
    EXPECT_FALSE(World().Program.TurnInProgress);
    EXPECT_FALSE(Form_main->Con_Between_turns->isVisible());
    EXPECT_TRUE(Bar().URLtransparantLabel20->isEnabled());
}

// A player's Stop click or Escape made while a week of fast forward is being
// worked out waits in the window system's queue; the wait between weeks
// lets it through, so the run ends with that week instead of at the next
// box or question some weeks later. The press is posted to the turn
// window, as the window system delivers it, just before the third week's
// wait.
TEST_F(DesktopTurnBar, StopOrEscapeQueuedDuringAWeekEndsFastForwardWithThatWeek)
{
    const auto postToTurnWindow = [](QEvent* event) {
        QCoreApplication::postEvent(Initform->windowHandle(), event);
    };
    const auto clickStop = [&] {
        const QWidget& stop = *Initform->BMPButton1;
        const QPointF at = stop.mapTo(Initform, stop.rect().center());
        const QPointF global = Initform->mapToGlobal(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            postToTurnWindow(new QMouseEvent(
                type, at, at, global, Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    };
    const auto pressEscape = [&] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            postToTurnWindow(new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
    };
    const struct {
        const char* press;
        std::function<void()> queue;
    } presses[] = {{"Stop", clickStop}, {"Escape", pressEscape}};
    StartGame(1980);
    for (const auto& press : presses) {
        SCOPED_TRACE(press.press);
        const int32_t weeks = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
        ui.Forget();
        ui.Before("Pause", [&](const RecordingGameUi::Call& call) {
            if (call.args.at(0) != "BetweenFastForwardWeeks")
                return;
            if (ui.Count("WeekStarted") == 3)
                press.queue();
            // A press that never got through would leave the run going.
            if (ui.Count("WeekStarted") == 8)
                World().Run.StopFastForward = 1;
        });
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
        ui.Before("Pause", nullptr);
        EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), weeks + 3);
        EXPECT_EQ(ui.Count("WeekStarted"), 3);
        EXPECT_EQ(ui.Count("FastForwardStopped"), 1);
        EXPECT_FALSE(World().Run.FastForward);
        EXPECT_FALSE(World().Program.TurnInProgress);
    }
}

// The desktop's left and right margins show its picture of the year. After
// a fast forward whose cover was a loud colour, every margin pixel is the
// picture's own: nothing of the cover stays over them.
TEST_F(DesktopTurnBar, AfterFastForwardTheMarginsShowTheDesktopPicture)
{
    StartGame(1980);
    QImage loud(Form_main->Image12->size(), QImage::Format_RGB32);
    loud.fill(QColor(255, 0, 255));
    Form_main->Image12->SetPicture(loud);
    // A picture of bands, each row its own colour, like the year's pictures.
    QImage bands(Desktop().size(), QImage::Format_RGB32);
    for (int y = 0; y < bands.height(); ++y)
        for (int x = 0; x < bands.width(); ++x)
            bands.setPixel(x, y, qRgb(y % 256, 255 - y % 256, y / 4));
    Form_main->Image14->SetPicture(bands);
    ui.Forget();
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        if (ui.Count("Date") != 2)
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(Initform, &escape);
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
    ui.After("Date", nullptr);
    ASSERT_FALSE(World().Run.FastForward);

    const QImage shot = Desktop().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bands.size(), shot.size());
    constexpr int marginColumns[] = {0, 4, 7, 1016, 1020, 1023};
    for (const int x : marginColumns)
        for (int y = 0; y < shot.height(); ++y)
            ASSERT_EQ(shot.pixel(x, y), bands.pixel(x, y)) << "at " << x << "," << y;
}

// Beyond the credit maximum with five weeks left, a "Financial" box comes
// every week of a fast forward. A Stop or Escape the player presses in the
// run's second week ends the run at that week's check, whatever box comes
// between, and the bank does not take the company over. The presses as the
// week opens come while it is being worked out, before its boxes.
TEST_F(DesktopTurnBar, FastForwardInDebtStopsInTheWeekStopOrEscapeWasPressed)
{
    StartGame(1980);
    const auto escapeOn = [](TForm& window) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    };
    const struct {
        const char* press;
        std::function<void()> asTheWeekOpens; // empty: the press comes at the box
        std::function<void(TForm& box)> atTheBox;
    } presses[] = {
        {"Stop as the week opens", [] { vxtest::ClickWhereItLies(*Initform->BMPButton1); }, {}},
        {"Escape on the turn window as the week opens", [=] { escapeOn(*Initform); }, {}},
        {"Escape on the Financial box", {}, escapeOn},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.press);
        TGameState& state = World().GameState;
        state.Cash = -10000000;
        state.Loan = 2000000000;
        state.DebtWeeks = 14;
        const int32_t weeks = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
        int boxes = 0;
        vxtest::AnswerEveryModal([&](TForm& form) {
            if (&form != ZEZ2UvurizBoxInstance ||
                ZEZ2UvurizBoxInstance->LBL_Header->Caption() != "Financial")
                return false;
            if (++boxes == 2 && press.atTheBox)
                press.atTheBox(form);
            vxtest::Click(form, "BMPButton3"); // Ok
            return true;
        });
        ui.Forget();
        ui.Before("WeekStarted", [&](const RecordingGameUi::Call&) {
            if (ui.Count("WeekStarted") == 2 && press.asTheWeekOpens)
                press.asTheWeekOpens();
        });
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
        ui.Before("WeekStarted", nullptr);
        vxtest::ClearModalActions();
        EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), weeks + 2);
        EXPECT_EQ(boxes, 2);
        EXPECT_FALSE(World().Run.FastForward);
        EXPECT_FALSE(World().Run.TerminateRequested);
        EXPECT_EQ(state.DebtWeeks, 16);
    }
}

// A question of the turn is up during fast forward when the player presses
// Escape to stop the run: the press stops it and does nothing else, the
// question still waits for its answer. The player's "Yes" then keeps the
// employee another company wants; the run ends after that week.
TEST_F(DesktopTurnBar, EscapeThatStopsFastForwardLeavesTheTurnsQuestionUnanswered)
{
    StartGame(1980);
    TGameState& state = World().GameState;
    // At the hardest level the rivals look for people every fifth week, the
    // player's among them: one rival with all its places free looks this
    // week, and many of the player's people earn little enough to be
    // tempted.
    state.GameLevel = 3;
    World().Run.CurrentWeek = 4;
    for (TCompany& rival : World().Companies)
        if (!rival.Name.Empty() && rival.FirstYear <= World().Run.CurrentYear) {
            for (int32_t& place : rival.Staff)
                place = 0;
            break;
        }
    std::vector<int32_t> tempted;
    for (int32_t e = 1; e <= MaxEmployees && tempted.size() < 300; ++e) {
        TEmployee& person = World().Employees[e];
        if (!person.Name.Empty() && !person.WorksForPlayer && person.Profession == epProgrammer) {
            person.WorksForPlayer = 1;
            person.Team = 0;
            person.Wage = 100;
            tempted.push_back(e);
        }
    }
    int offers = 0;
    bool openAfterEscape = false;
    bool stopAskedAtTheBox = false;
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (&form != ZEZ2UvurizInstance || ZEZ2UvurizInstance->Header->Caption() != "Job offer")
            return vxtest::AnswerYes(form);
        if (++offers == 1) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            openAfterEscape = form.isVisible();
            stopAskedAtTheBox = World().Run.StopFastForward != 0;
        }
        if (form.isVisible())
            vxtest::Click(form, "BMPButton1"); // Yes: keep the employee
        return true;
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20")); // Fast forward
    vxtest::ClearModalActions();
    ASSERT_GT(offers, 0) << "no rival made an offer";
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(stopAskedAtTheBox);
    EXPECT_FALSE(World().Run.FastForward);
    // Every employee offered a job was kept: none answered "No".
    for (const int32_t e : tempted)
        EXPECT_TRUE(World().Employees[e].WorksForPlayer) << World().Employees[e].Name.Str();
}

// A stop event of the week, ticked among the desktop's events, asks fast
// forward to stop before a box of the same week is up; the run still shows,
// so the player's first Escape at the box is the press that stops it, and
// goes no further. The box waits for a second press, which answers it. Each
// case is a run of its own, the first press of each counting afresh.
TEST_F(DesktopTurnBar, EscapeAfterAStopEventOfTheWeekStopsFastForwardBeforeAnsweringABox)
{
    StartGame(1985);
    TEmployee* founder = nullptr;
    for (TEmployee& person : World().Employees)
        if (person.WorksForPlayer && IsPlayerRecord(person))
            founder = &person;
    ASSERT_NE(founder, nullptr);
    const struct {
        const char* event;
        uint8_t kind;
        uint8_t subKind;
        bool TDesktopCheckBoxes::*ticked;
    } cases[] = {
        {"application core finished", pkApplication, psWordProcessor,
         &TDesktopCheckBoxes::ChkEvent_Employee},
        {"hardware research finished", pkResearch, psMotherboard,
         &TDesktopCheckBoxes::chkEvent_HardwareResearch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        World().Program.DesktopCheckBoxes.*c.ticked = true;
        // The week that ends on week 52, when the founder turns 95 and is
        // told with "Ok" and "Cancel" that this is his last year; an idle
        // team's project finishes earlier in that week.
        World().Run.CurrentWeek = 51;
        founder->Age = 94;
        int32_t team = 0;
        for (int32_t t = TeamCount; t >= 1; --t)
            if (World().GameState.Teams[t].Task == 0 && World().GameState.Teams[t].Members[1] != 0)
                team = t;
        ASSERT_GT(team, 0);
        const int32_t slot = CreateProject(World(), "Last task", c.kind, c.subKind, 0, 0, team);
        ASSERT_GT(slot, 0);
        World().GameState.Teams[team].Task = slot;
        bool asked = false;
        bool stopBeforeTheBox = false;
        bool openAfterTheFirstPress = false;
        bool closedByTheSecond = false;
        vxtest::AnswerEveryModal([&](TForm& form) {
            if (&form != ZEZ2UvurizInstance ||
                ZEZ2UvurizInstance->Header->Caption() != "Retirement" ||
                !ZEZ2UvurizInstance->BMPButton2->isVisible())
                return vxtest::AnswerYes(form);
            asked = true;
            stopBeforeTheBox = World().Run.StopFastForward != 0;
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
            openAfterTheFirstPress = form.isVisible();
            if (form.isVisible()) {
                QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
                closedByTheSecond = !form.isVisible();
            }
            if (form.isVisible())
                vxtest::Click(form, "BMPButton1");
            return true;
        });
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20")); // Fast forward
        vxtest::ClearModalActions();
        ASSERT_TRUE(asked);
        EXPECT_TRUE(stopBeforeTheBox);
        EXPECT_TRUE(openAfterTheFirstPress);
        EXPECT_TRUE(closedByTheSecond);
        EXPECT_TRUE(World().Projects[slot].Name.Empty());
        EXPECT_FALSE(World().Run.FastForward);
        EXPECT_EQ(World().Run.CurrentWeek, 52);
    }
}

// While fast forward runs, the turn window's money line follows the weeks:
// when ESC is pressed in the twelfth week it shows the cash of one of the
// weeks just before (its timer ticks every 200 ms, a week takes at least
// the 100 ms wait between weeks).
TEST_F(DesktopTurnBar, FastForwardKeepsTheTurnWindowsMoneyLineWithTheWeeks)
{
    StartGame(1980);
    std::vector<std::string> weekLines;
    std::string lineAtEscape;
    ui.Forget();
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        // Each week costs 1,000 more, so no two weeks end with the same cash.
        World().GameState.Cash -= 1000;
        weekLines.push_back("Money balance: " + std::to_string(World().GameState.Cash));
        if (ui.Count("Date") != 12)
            return;
        lineAtEscape = Initform->LBL_FF_money->Caption();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(Initform, &escape);
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
    ui.After("Date", nullptr);
    ASSERT_EQ(weekLines.size(), 12u);
    const std::vector<std::string> weeksBefore(weekLines.begin() + 7, weekLines.begin() + 11);
    EXPECT_NE(std::find(weeksBefore.begin(), weeksBefore.end(), lineAtEscape), weeksBefore.end())
        << lineAtEscape;
}

// The turn window's money line shows the cash as the window opens for the
// first turn, under the breaking news that comes before the week's timer
// ticks: not the cash of the set-up, before the player spent any.
class TurnWindowMoneyLine : public DesktopTurnBar,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(TurnWindowMoneyLine, ShowsTheCashSpentBeforeTheFirstTurn)
{
    StartGame(1980);
    World().GameState.Cash -= 290870; // what the player spent before the first turn
    const std::string expected = "Money balance: " + std::to_string(World().GameState.Cash);
    std::string shown;
    ui.Before("ShowBreakingNews", [&](const RecordingGameUi::Call&) {
        shown = Initform->LBL_FF_money->Caption();
        // Ends a fast forward after this week, as the player does.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(Initform, &escape);
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), GetParam()));
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(World().Run.FastForward);
}

INSTANTIATE_TEST_SUITE_P(NextWeekAndFastForward, TurnWindowMoneyLine,
                         ::testing::Values("URLtransparantLabel19", "URLtransparantLabel20"));

// Closing the desktop during a turn lets the turn finish its week; the
// program ends after it, never in the middle.
TEST_F(DesktopTurnBar, ClosingTheDesktopDuringATurnEndsTheProgramAfterIt)
{
    StartGame(1980);
    const int32_t weeks = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
    bool visibleAfterClose = false;
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        ui.After("Date", nullptr);
        Form_main->Close();
        visibleAfterClose = Form_main->isVisible();
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20"));
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), weeks + 1);
    EXPECT_TRUE(World().Run.TerminateRequested);
    EXPECT_FALSE(Form_main->isVisible());
    EXPECT_FALSE(Bar().Busy());
}

// The program is closed (its close box, or a signal, which closes the main
// window) while a turn waits on one of its pop-ups: the pop-up ends
// unanswered, the turn finishes and the program's loop ends, at once.
TEST_F(DesktopTurnBar, ClosingTheProgramWhileATurnsPopupIsOpenEndsIt)
{
    StartGame(1980);
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    bool newsShown = false;
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        ui.After("Date", nullptr);
        vxtest::WhenModal([&](TForm& news) {
            newsShown = news.Name() == "Form_Breaking_news";
            Form_main->Close();
        });
        ui.OpenScreenFor(TBreakingNewsRequest{"Headline", "Story"});
    });
    const std::optional<int> status = vxtest::RunMessageLoop(
        [&] { ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel20")); },
        vxtest::GenerousWaitMs);
    ASSERT_TRUE(status.has_value()) << "the program still ran long after it was closed";
    EXPECT_TRUE(newsShown);
    EXPECT_FALSE(Form_Breaking_news->isVisible());
    EXPECT_FALSE(Form_main->isVisible());
    EXPECT_TRUE(World().Run.TerminateRequested);
}

// The shapes behind the links turn yellow while the pointer is over them.
TEST_F(DesktopTurnBar, LinksLightUpTheirShapesWhileThePointerIsOver)
{
    const std::pair<const char*, TShape*> links[] = {{"URLtransparantLabel19", Bar().Shape4},
                                                     {"URLtransparantLabel20", Bar().Shape2},
                                                     {"URLtransparantLabel21", Bar().Shape5}};
    for (auto [name, shape] : links) {
        QWidget* link = vxtest::FindControlOf(Desktop(), name);
        ASSERT_NE(link, nullptr);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(link, &enter);
        EXPECT_EQ(shape->BrushColor(), TColor{0xFFFF}) << name;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        EXPECT_EQ(shape->BrushColor(), TColor{0xFFFFFF}) << name;
    }
}

// The engine-sale wait counts down one per turn the bar starts, and the
// product screen's "Try to Sell Engine" is usable again once it is over.
TEST_F(DesktopTurnBar, EachTurnCountsDownTheEngineSaleWait)
{
    StartGame(1980);
    World().Program.EngineSaleWaitTurns = 2;
    struct Turn {
        int32_t waitLeft;
        bool sellEnabled;
    };
    const Turn turns[] = {{1, false}, {0, true}, {0, true}};
    for (const Turn& turn : turns) {
        Form_product_status->but_try_sell->SetEnabled(!turn.sellEnabled);
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));
        EXPECT_EQ(World().Program.EngineSaleWaitTurns, turn.waitLeft);
        EXPECT_EQ(Form_product_status->but_try_sell->Enabled(), turn.sellEnabled);
    }
}

// The screens change the world only through the core: twenty weeks from the
// desktop and the same twenty weeks through the same commands with no screen
// end in the same saved game, byte for byte.
TEST_F(DesktopTurnBar, TwentyWeeksOnTheScreensSaveAsTheSameWeeksHeadless)
{
    World().Random.SetSeed(11);
    StartGame(1985);
    for (int click = 0; click < 20; ++click)
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");

    vxtest::ClearModalActions();
    InstallGameUi(nullptr);
    World().Reset();
    World().Random.SetSeed(11);
    World().Program.PlayTimeFolder = temp.path();
    TGameDataSource source(IncludeBackslash(data.path()));
    TGameSetupObserver silent;
    ASSERT_TRUE(StartNewGame(World(), started, source, silent));
    for (int week = 0; week < 20; ++week)
        ASSERT_TRUE(PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek));
    SaveGame(World(), World().Run.Inbox, temp.file("headless"), "game.sav");

    ExpectSameSaves("screens", "headless");
}

} // namespace
