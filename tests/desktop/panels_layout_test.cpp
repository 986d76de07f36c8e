// The panels' layout as a player sees it: every control lies inside its
// panel, the always-visible links stay in their corner of the desktop, and
// each open panel is drawn into a PNG to look at.

#include <QRect>
#include <filesystem>

#include "desktop/pages/inbox_panel.h"
#include "desktop/pages/milestones_panel.h"
#include "desktop/pages/news_ticker.h"
#include "desktop/pages/options_panels.h"
#include "desktop_panels_fixture.h"
#include "engine/turn/turn_driver.h"
#include "model/world.h"

namespace {

// Fills a desktop with mails, milestones and news, then measures its panels by plain rectangle
// containment and draws it to PNG files. SetUp puts the data into the world and the ticker before
// each test, so the panels are measured with content in them. One test checks the links and the
// ticker with nothing opened; the parameterised one clicks an opener, finds its panel and measures
// that. Both rely on ExpectChildrenInside, which looks one level deep.
class PanelsLayout : public DesktopPanels {
protected:
    void SetUp() override
    {
        DesktopPanels::SetUp();
        const std::string programDir = std::filesystem::path(ExePath()).parent_path().string();
        desktop->SetDesktopTheme(programDir + "/gfx/dtthemes/" + DesktopThemeFile(1985));
        world.GameState.PlayerName = "Ada";
        world.GameState.GameLevel = 2;
        // Ten mails, each added while CurrentWeek holds its own week; the loop leaves the run at
        // week 12.
        for (int week = 3; week <= 12; ++week) {
            world.Run.CurrentWeek = week;
            AddInboxMail(world.Run, "Weekly report " + std::to_string(week),
                         "Sales went up this week.##Keep going!");
        }
        world.GameState.CompanyMilestones[1984][1] = "Ada Soft founded in a garage";
        world.GameState.CompanyMilestones[1985][1] = "First game released: Space Miner";
        world.GameState.NewsBoard[1][1].Headline = "Bank rates rise to 9%";
        world.GameState.NewsBoard[1][1].Text = "The central bank raised its rate again.";
        world.GameState.NewsBoard[1][1].Date = "1985, 05 - 13";
        desktop->NewsTicker->SetLines({"1985, 05 - 13 - Bank rates rise to 9%"});
        // Calls the timer's handler directly, so the new line is processed without waiting for a
        // tick.
        desktop->NewsTicker->NewsTimerTimer();
    }

    // Every child of the panel lies inside it.
    static void ExpectChildrenInside(const QWidget& panel)
    {
        // A child's geometry() is relative to its parent, so the panel's rectangle starts at 0,0.
        // In a panel 200 wide, a child at x 150 may be 50 wide (last pixel 199) but not 51.
        const QRect inside(QPoint(0, 0), panel.size());
        // children() gives direct children only, and also objects that are not widgets, which the
        // cast turns into null.
        for (const QObject* child : panel.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget || widget->objectName().isEmpty())
                continue;
            EXPECT_TRUE(inside.contains(widget->geometry()))
                << panel.objectName().toStdString() << ": " << widget->objectName().toStdString();
        }
    }
};

TEST_F(PanelsLayout, LinksAndTickerStayInTheirRectangles)
{
    // Built from two corner points, a QRect includes both: x runs from 8 to 304, a width of 297.
    const QRect lowerLeft(QPoint(8, 564), QPoint(304, 740));
    for (const char* name : {"Con_inbox_links", "Con_desk_icons", "Con_options_links"}) {
        const QWidget* panel = vxtest::FindControlOf(*desktop, name);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(lowerLeft.contains(panel->geometry())) << name;
        ExpectChildrenInside(*panel);
    }
    const QRect strip(QPoint(312, 4), QPoint(1016, 30));
    const QWidget* ticker = vxtest::FindControlOf(*desktop, "Con_newsticker");
    EXPECT_TRUE(strip.contains(ticker->geometry()));
    ExpectChildrenInside(*ticker);
    vxtest::RenderToPng(*desktop, "Form_main_panels_closed");
}

struct OpenPanelCase {
    const char* picture;
    const char* panel;
    const char* opener; // the link or button that opens the panel
};

// WithParamInterface adds just the parameter, since PanelsLayout already brings the gtest base
// class.
class OpenPanels : public PanelsLayout, public ::testing::WithParamInterface<OpenPanelCase> {};

TEST_P(OpenPanels, FitOnTheDesktopWithEveryControlInside)
{
    ASSERT_TRUE(vxtest::Click(*desktop, GetParam().opener));
    QWidget* panel = vxtest::FindControlOf(*desktop, GetParam().panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(panel->geometry()));
    ExpectChildrenInside(*panel);
    // findChildren searches at every depth, so this reaches controls nested below the panel's
    // direct children; a panel without such an inner one skips the loop.
    for (QWidget* inner : panel->findChildren<QWidget*>("EZTexturePanel7"))
        ExpectChildrenInside(*inner);
    vxtest::RenderToPng(*desktop, GetParam().picture);
}

// Test names drop the ten characters of "Form_main_", so "Form_main_inbox" becomes "inbox". A new
// case needs that prefix and a unique remainder, as gtest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Panels, OpenPanels,
    ::testing::Values(OpenPanelCase{"Form_main_inbox", "Inbox_panel", "InboxLabel"},
                      OpenPanelCase{"Form_main_news", "Con_news", "NewsLabel"},
                      OpenPanelCase{"Form_main_milestones", "Con_milestone", "Image69"},
                      OpenPanelCase{"Form_main_options", "EZTexturePanel1", "BMPButton1"},
                      OpenPanelCase{"Form_main_stop_events", "con_events", "URLtransparantLabel21"},
                      OpenPanelCase{"Form_main_inbox_settings", "EZinboxsetup",
                                    "URLtransparantLabel4"}),
    [](const auto& info) { return std::string(info.param.picture).substr(10); });

} // namespace
