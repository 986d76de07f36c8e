// "View Final annual reports" on the end screen of a game on the real
// screens: the desktop shows its report in front of its pages, and the box
// the player keeps open moves to the top edge of the screen, wholly on it
// with its "Close", out of the report's way where the screen has room, else
// clear of the report's current year, the column a player reads first. Run
// with QT_QPA_PLATFORM=xcb under a window manager on a screen of 1280x1024,
// the box is framed as the player sees it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "app/desktop_hooks.h"
#include "management/form_end_screen.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/form.h"
#include "support/message_loop.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "uidriver/screen_driver.h"

namespace {

class EndScreenFinalReports : public ScreensGame {
protected:
    static QRect OnScreen(TForm& form, const char* control)
    {
        const QWidget& widget = *vxtest::FindControlOf(form, control);
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }
    // The desktop's report column of the current year, with its year above.
    static QRect CurrentYearColumn()
    {
        return OnScreen(*Form_main, "lbl_cur_year_minus0")
            .united(OnScreen(*Form_main, "Rich_cur_year_minus0"));
    }
    // "View Final annual reports", clicked as the window system shows the box,
    // framed.
    static bool ViewFinalReports(TForm& box)
    {
        if (QGuiApplication::platformName() != "offscreen")
            vxtest::ProcessEventsUntil([&] { return box.frameGeometry() != box.geometry(); });
        return vxtest::Click(box, "URLtransparantLabel1");
    }
};

TEST_F(EndScreenFinalReports, TheBoxGoesToTheTopEdgeWhollyOnTheScreenWithTheReportInFront)
{
    ASSERT_TRUE(StartGameIn(1990));
    ConnectDesktop(); // as the program's start-up does
    form_end_screen->ProgramDir = appDir.path();
    QRect box;
    QRect close;
    QRect report;
    QRect currentYear;
    bool reportShown = false;
    bool reportInFront = false;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_end_screen);
        ASSERT_TRUE(ViewFinalReports(form));
        TForm& desktop = *Form_main;
        QWidget& shown = *vxtest::FindControlOf(desktop, "con_report");
        reportShown = shown.isVisible();
        const QWidget* atItsMiddle = desktop.childAt(shown.mapTo(&desktop, shown.rect().center()));
        reportInFront = atItsMiddle == &shown || shown.isAncestorOf(atItsMiddle);
        box = form.frameGeometry();
        close = OnScreen(form, "BMPButton4");
        report = OnScreen(desktop, "con_report");
        currentYear = CurrentYearColumn();
        vxtest::Click(form, "BMPButton4");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "Close_Desktop"));
    vxtest::ClearModalActions();
    ASSERT_TRUE(reportShown);
    EXPECT_TRUE(reportInFront);

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE("screen " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    EXPECT_EQ(box.top(), room.top());
    EXPECT_TRUE(room.contains(box));
    EXPECT_TRUE(room.contains(close));
    const auto roomBeside = [&](const QRect& part) {
        return room.right() - part.right() >= box.width() ||
               part.left() - room.left() >= box.width();
    };
    if (roomBeside(report)) {
        EXPECT_FALSE(box.intersects(report));
    } else if (roomBeside(currentYear)) {
        EXPECT_FALSE(box.intersects(currentYear));
    }
}

// A player who dragged the desktop so that its report, once it shows, lies
// whole across the middle of the screen: the box moves to the top edge and
// leaves the current year's column in view, whether or not the screen has
// room for it beside the whole report.
TEST_F(EndScreenFinalReports, TheBoxLeavesTheCurrentYearsColumnInView)
{
    ASSERT_TRUE(StartGameIn(1990));
    ConnectDesktop(); // as the program's start-up does
    form_end_screen->ProgramDir = appDir.path();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget& reportPanel = *vxtest::FindControlOf(*Form_main, "con_report");
    const int reportLeft = reportPanel.mapToGlobal(QPoint(0, 0)).x();
    const int centredLeft = room.left() + (room.width() - reportPanel.width()) / 2;
    uidriver::MoveWindow(*Form_main, Form_main->pos() + QPoint(centredLeft - reportLeft, 0));
    QRect box;
    QRect currentYear;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_end_screen);
        ASSERT_TRUE(ViewFinalReports(form));
        box = form.frameGeometry();
        currentYear = CurrentYearColumn();
        vxtest::RenderScreenToPng(room, {Form_main, &form}, "end_screen_over_final_report");
        vxtest::Click(form, "BMPButton4");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "Close_Desktop"));
    vxtest::ClearModalActions();

    SCOPED_TRACE("screen " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    ASSERT_TRUE(room.contains(currentYear)) << "the report lies on the screen";
    EXPECT_EQ(box.top(), room.top());
    EXPECT_TRUE(room.contains(box));
    EXPECT_FALSE(box.intersects(currentYear))
        << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
        << ", the current year's column " << currentYear.x() << "," << currentYear.y() << " "
        << currentYear.width() << "x" << currentYear.height();
}

// The windows of the program showing now, but the end screen.
std::vector<std::string> WindowsShownBesideTheEndScreen()
{
    std::vector<std::string> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm*>(window) && window != form_end_screen && window->isVisible())
            shown.push_back(window->objectName().toStdString());
    return shown;
}

// Game Over after the bank took the company over, in the week a new medium
// comes: the player clicks Close, and the program ends. Nothing of the ended
// game comes up afterwards: not the desktop with its last report, not the
// turn window, not the box the week still had for the new medium.
TEST_F(EndScreenFinalReports, CloseAfterABankruptcyEndsTheProgramWithNoWindowOfTheGameShown)
{
    ASSERT_TRUE(StartGameIn(1985));
    ConnectDesktop();                                      // as the program's start-up does
    const vxtest::ScopedMainForm desktopIsMain(Form_main); // the program's main window
    form_end_screen->ProgramDir = appDir.path();
    TGameState& state = World().GameState;
    state.Cash = -10000000;
    state.Loan = 2000000000;
    state.DebtWeeks = 20; // the bank takes the company over this week
    World().Run.CurrentYear = 1987;
    World().Run.CurrentWeek = 20; // the next is the week "Cartridges/Diskette" comes
    bool gameOver = false;
    bool closed = false;
    std::vector<std::string> shownAtClose;
    std::vector<std::string> openedAfterClose;
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (closed) {
            const bool box = &form == ZEZ2UvurizBoxInstance;
            openedAfterClose.push_back(
                form.objectName().toStdString() + " " +
                (box ? ZEZ2UvurizBoxInstance->LBL_Header->Caption() : form.Caption()));
            return false;
        }
        if (&form != form_end_screen)
            return vxtest::AnswerYes(form);
        gameOver = true;
        EXPECT_TRUE(vxtest::Click(form, "BMPButton4")); // Close
        closed = true;
        EXPECT_FALSE(form.isVisible());
        shownAtClose = WindowsShownBesideTheEndScreen();
        return true;
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next week
    vxtest::ClearModalActions();
    ASSERT_TRUE(gameOver);
    EXPECT_EQ(shownAtClose, std::vector<std::string>{});
    EXPECT_EQ(openedAfterClose, std::vector<std::string>{});
    EXPECT_EQ(WindowsShownBesideTheEndScreen(), std::vector<std::string>{});
    EXPECT_TRUE(World().Run.TerminateRequested);
    EXPECT_TRUE(Application()->Terminated());
}

} // namespace
