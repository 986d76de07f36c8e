// "View Final annual reports" on the end screen of a game on the real
// screens: the box the player keeps open goes where the report stays
// readable. Run with QT_QPA_PLATFORM=xcb on a screen larger than the
// desktop, the box leaves the whole report free.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/desktop_hooks.h"
#include "management/form_end_screen.h"
#include "support/screens_game.h"

namespace {

class EndScreenFinalReports : public ScreensGame {
protected:
    static QRect OnScreen(TForm& form, const char* control)
    {
        const QWidget& widget = *vxtest::FindControlOf(form, control);
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }
};

TEST_F(EndScreenFinalReports, TheBoxLeavesTheReportsHeadingsAndRowLabelsFree)
{
    ASSERT_TRUE(StartGameIn(1990));
    ConnectDesktop(); // as the program's start-up does
    form_end_screen->ProgramDir = appDir.path();
    QRect box;
    QRect report;
    QRect headings;
    QRect rowLabels;
    bool reportShown = false;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_end_screen);
        // A player clicks the box as the window system shows it, framed.
        if (QGuiApplication::platformName() != "offscreen")
            vxtest::ProcessEventsUntil([&] { return form.frameGeometry() != form.geometry(); });
        ASSERT_TRUE(vxtest::Click(form, "URLtransparantLabel1"));
        TForm& desktop = *Form_main;
        reportShown = vxtest::FindControlOf(desktop, "con_report")->isVisible();
        box = form.frameGeometry();
        report = OnScreen(desktop, "con_report");
        headings = OnScreen(desktop, "Label_report_title");
        for (const char* year :
             {"lbl_cur_year_minus2", "lbl_cur_year_minus1", "lbl_cur_year_minus0"})
            headings |= OnScreen(desktop, year);
        rowLabels = OnScreen(desktop, "RichReport_text");
        vxtest::Click(form, "BMPButton4");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "Close_Desktop"));
    vxtest::ClearModalActions();
    ASSERT_TRUE(reportShown);

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE("screen " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    EXPECT_TRUE(room.contains(box));
    EXPECT_FALSE(box.intersects(headings));
    // Below the report there is room on a screen larger than the desktop.
    if (room.bottom() - report.bottom() >= box.height()) {
        EXPECT_FALSE(box.intersects(report));
    } else {
        // Else no place leaves the report whole; the box keeps to the
        // bottom of the screen, under the row labels' first lines.
        EXPECT_EQ(box.bottom(), room.bottom());
        EXPECT_GT(box.top(), rowLabels.top() + rowLabels.height() / 2);
    }
}

} // namespace
