// The turn window: ESC and Stop end fast forward, the Stop button shows only
// during fast forward, notices become its news lines, and its money line
// follows the weeks of a fast forward run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/widgets/dx_tool_button.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/controls/memo.h"
#include "platform/layout.h"
#include "screens/initform.h"

namespace {

class TurnWindow : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> world_ = TWorld::Create();
    TWorld& world = *world_;
    TInitform window{world};
};

TEST_F(TurnWindow, EscapeAndStopRequestTheEndOfFastForward)
{
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&window, &other);
    EXPECT_FALSE(world.Run.StopFastForward);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_TRUE(world.Run.StopFastForward);
    world.Run.StopFastForward = 0;
    window.BMPButton1->click();
    EXPECT_TRUE(world.Run.StopFastForward);
}

TEST_F(TurnWindow, StopButtonShowsOnlyDuringFastForward)
{
    for (const uint8_t fastForward : {uint8_t{1}, uint8_t{0}}) {
        world.Run.FastForward = fastForward;
        window.Show();
        EXPECT_EQ(window.BMPButton1->isVisible(), fastForward != 0);
        EXPECT_EQ(window.Label8->isVisible(), fastForward != 0);
        EXPECT_EQ(window.TurnTickCounter, 19);
        window.Hide();
    }
}

TEST_F(TurnWindow, NewsLinesMoveDownAndShowingClearsThem)
{
    window.PushNewsLine("first");
    window.PushNewsLine("second");
    window.PushNewsLine("third");
    window.PushNewsLine("fourth");
    EXPECT_EQ(window.lbl_news1->Caption(), "fourth");
    EXPECT_EQ(window.lbl_news2->Caption(), "third");
    EXPECT_EQ(window.lbl_news3->Caption(), "second");
    window.Show();
    EXPECT_EQ(window.lbl_news1->Caption(), "");
    EXPECT_EQ(window.lbl_news3->Caption(), "");
    window.Hide();
}

TEST_F(TurnWindow, TimerShowsTheCashAndTheTaskLinesAndWrapsItsCounter)
{
    world.GameState.Cash = 123456789012LL;
    window.SetTaskLines({"Game A", "Research B"});
    window.TurnTickCounter = 1000;
    window.Timer1Timer();
    EXPECT_EQ(window.TurnTickCounter, 1);
    EXPECT_EQ(window.LBL_FF_money->Caption(), "Money balance: 123456789012");
    ASSERT_EQ(window.ListBox1->count(), 2);
    EXPECT_EQ(window.ListBox1->item(1)->text().toStdString(), "Research B");
}

void LetMessagesThrough(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Fast forward switches the window's timer on in every week and lets
// messages through for 100 ms between weeks, less than the timer's 200 ms:
// the money line must still follow the weeks, not freeze at the first.
// Weeks run until the line has shown three of them; a loaded machine makes
// the weeks longer, which only lets the ticks come sooner. A line that
// froze runs out of weeks (half a minute of them).
TEST_F(TurnWindow, TheMoneyLineFollowsTheWeeksOfAFastForwardRun)
{
    constexpr int MostWeeks = 300;
    window.Show();
    std::vector<std::string> weekLines;
    std::set<std::string> weeksShown;
    for (int week = 1; week <= MostWeeks && weeksShown.size() < 3; ++week) {
        world.GameState.Cash = 2500000 - week * 1000;
        weekLines.push_back("Money balance: " + std::to_string(world.GameState.Cash));
        window.Timer1->SetEnabled(true);
        LetMessagesThrough(100);
        const std::string shown = window.LBL_FF_money->Caption();
        // Before the first tick the line may still be empty.
        if (std::find(weekLines.begin(), weekLines.end(), shown) != weekLines.end())
            weeksShown.insert(shown);
        else
            EXPECT_EQ(weeksShown.size(), 0u) << "not the line of a week run: " << shown;
    }
    EXPECT_EQ(weeksShown.size(), 3u) << "weeks shown in " << weekLines.size() << " weeks";
    window.Timer1->SetEnabled(false);
    window.Hide();
}

TEST_F(TurnWindow, ATurnShowsItsHeaderAndWidensTheWindowAndItsThreeLines)
{
    EXPECT_EQ(window.Label_header->Caption(), "Vexmora 3 - Game startup... ");
    EXPECT_EQ(window.width(), 502);
    window.ShowTurnLayout();
    EXPECT_EQ(window.Label_header->Caption(), "Turn...");
    EXPECT_EQ(window.width(), 745);
    EXPECT_EQ(window.height(), 666);
    const struct {
        QWidget* line;
        int width;
    } widths[] = {
        {window.Label_header, 700},
        {window.LBL_status, 700},
        {window.Bar_Init, 700},
        {window.LBL_FF_money, 470},
        {window.ListBox1, 470},
        // The news lines hold a whole notice on one line: as wide as the bar.
        {window.lbl_news1, 700},
        {window.lbl_news3, 700},
    };
    for (const auto& w : widths)
        EXPECT_EQ(w.line->width(), w.width) << w.line->objectName().toStdString();
    EXPECT_EQ(window.Bar_Init->x(), 16); // widened to the right only
}

TEST_F(TurnWindow, SitsFortyEightPixelsBelowTheDesktopsTop)
{
    // The tests' main form stands in for the desktop.
    QWidget* desktop = Application()->MainForm();
    const QPoint home = desktop->pos();
    desktop->move(30, 100);
    TInitform created(world);
    EXPECT_EQ(created.y(), 148);
    desktop->move(30, 260);
    created.Show();
    EXPECT_EQ(created.y(), 308);
    created.Hide();
    desktop->move(home);
}

TEST_F(TurnWindow, KeptDesignControlsStayHiddenAndTheMinuteTimerRunsIdle)
{
    struct Case {
        const char* name;
        bool isMemo; // else the tool button
    };
    const Case hidden[] = {
        {"Memo1", true}, {"Memo2", true}, {"memo3", true}, {"dxToolButton1", false}};
    world.Run.FastForward = 1;
    window.Show();
    window.ShowTurnLayout();
    for (const Case& c : hidden) {
        QObject* control = FindControl(window, c.name);
        ASSERT_NE(control, nullptr) << c.name;
        if (c.isMemo)
            EXPECT_NE(qobject_cast<TMemo*>(control), nullptr) << c.name;
        else
            EXPECT_NE(qobject_cast<TdxToolButton*>(control), nullptr) << c.name;
        EXPECT_FALSE(qobject_cast<QWidget*>(control)->isVisible()) << c.name;
    }
    auto* timer = qobject_cast<TTimer*>(FindControl(window, "InitformTimer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 60000);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_FALSE(timer->OnTimer);
    window.Hide();
}

} // namespace
