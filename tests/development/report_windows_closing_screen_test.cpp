// The market reports a player opens from the desktop and from the game
// wizard, in a game started on the screens: each opens where the player
// can use it, and closes with its close button and with Escape, as a
// player closes a window.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "development/vx3dev.h"
#include "management/form_cpu.h"
#include "management/form_genredemands.h"
#include "management/form_platform_analysis.h"
#include "management/form_platforms.h"
#include "management/form_sales_charts.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

// Escape pressed on the window, as the player presses it with the window
// in front.
void PressEscapeOn(TForm& window)
{
    ASSERT_NE(window.windowHandle(), nullptr) << window.Name();
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
}

enum TClosing { ByButton, ByEscape };

const char* ClosingName(TClosing closing)
{
    return closing == ByButton ? "close button" : "Escape";
}

void CloseAsAPlayer(TForm& window, const char* closeButton, TClosing closing)
{
    if (closing == ByButton)
        EXPECT_TRUE(vxtest::Click(window, closeButton)) << window.Name();
    else
        PressEscapeOn(window);
}

class ReportWindowsClosing : public ScreensGame {
protected:
    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
    }

    // "Develope new game" of the desktop's "Games" menu with the offered
    // team taken; the action runs on the wizard's platform page.
    static void InTheWizard(const std::function<void(TVx3dev&)>& action)
    {
        vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(&form, Vx3dev);
            action(*Vx3dev);
            // "Cancel" of the page it is on.
            if (Vx3dev->isVisible())
                vxtest::Click(*Vx3dev, Shown(*Vx3dev, "BMPButton2") ? "BMPButton2" : "BMPButton3");
            if (Vx3dev->isVisible())
                Vx3dev->Close();
        });
        SetPopupMenuHook([](QMenu& games) {
            for (QAction* action : games.actions())
                if (action->text() == "Develope new game")
                    action->trigger();
        });
        EXPECT_TRUE(vxtest::Click(*Form_main, "BMPButton7"));
        SetPopupMenuHook(nullptr);
        EXPECT_FALSE(Vx3dev->isVisible());
    }

    // Clicks the wizard's link; the report it opens over the wizard must
    // take the player's clicks and keys and close, leaving the wizard open.
    static void OpenFromTheWizardAndClose(TVx3dev& wizard, const char* link, TForm& report,
                                          const char* closeButton, TClosing closing)
    {
        bool reached = false;
        bool closedByThePlayer = false;
        vxtest::WhenModal([&](TForm& shown) {
            EXPECT_EQ(&shown, &report);
            reached = true;
            CloseAsAPlayer(shown, closeButton, closing);
            closedByThePlayer = !shown.isVisible();
            // A report the player could not close is closed here, so the
            // test goes on.
            if (shown.isVisible())
                shown.Close();
        });
        ASSERT_TRUE(vxtest::Click(wizard, link));
        EXPECT_TRUE(reached) << report.Name() << " did not take the player's input";
        EXPECT_TRUE(closedByThePlayer)
            << report.Name() << " still open after its " << ClosingName(closing);
        EXPECT_FALSE(report.isVisible());
        EXPECT_TRUE(wizard.isVisible());
        if (report.isVisible())
            report.Close();
        if (vxtest::PendingModalActions() > 0) // the report never took its action
            vxtest::ClearModalActions();
        vxtest::AnswerEveryModal();
    }
};

// Every report of the desktop's links closes with a button of its own and
// with Escape; "Current bestbuy" opens the platform sales.
TEST_F(ReportWindowsClosing, DesktopReportsCloseWithTheirButtonAndWithEscape)
{
    StartGame();
    struct Case {
        const char* link;
        TForm* report;
        const char* closeButton;
    };
    const std::vector<Case> cases = {
        {"URLtransparantLabel16", Form_salesCharts, "BMPButton1"},
        {"URLtransparantLabel17", Form_platforms, "BMPButton1"},
        {"URLtransparantLabel1", Form_platforms, "BMPButton1"},
        {"URLtransparantLabel18", form_cpu, "BMPButton1"},
        {"URLtransparantLabel26", Form_genredemands, "BMPButton1"},
    };
    for (const Case& c : cases)
        for (const TClosing closing : {ByButton, ByEscape}) {
            SCOPED_TRACE(std::string(c.link) + " " + ClosingName(closing));
            ASSERT_TRUE(vxtest::Click(*Form_main, c.link));
            ASSERT_TRUE(c.report->isVisible());
            CloseAsAPlayer(*c.report, c.closeButton, closing);
            EXPECT_FALSE(c.report->isVisible());
            if (c.report->isVisible())
                c.report->Close();
        }
}

// The wizard's three links open reports the player can use over the
// wizard and close again, by button or by Escape, back to the wizard.
TEST_F(ReportWindowsClosing, ReportsOpenedFromTheWizardCanBeUsedAndClosed)
{
    StartGame();
    InTheWizard([](TVx3dev& wizard) {
        for (const TClosing closing : {ByButton, ByEscape}) {
            SCOPED_TRACE(ClosingName(closing));
            OpenFromTheWizardAndClose(wizard, "URLtransparantLabel2", *Form_platforms, "BMPButton1",
                                      closing);
            OpenFromTheWizardAndClose(wizard, "URLtransparantLabel4", *Form_platform_analysis,
                                      "dxButton1", closing);
        }
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        for (const TClosing closing : {ByButton, ByEscape}) {
            SCOPED_TRACE(ClosingName(closing));
            OpenFromTheWizardAndClose(wizard, "URLtransparantLabel1", *Form_genredemands,
                                      "BMPButton1", closing);
        }
        // The core page still answers the player afterwards.
        EXPECT_TRUE(vxtest::Choose(wizard, "ComboBox1", "2D text"));
    });
}

} // namespace
