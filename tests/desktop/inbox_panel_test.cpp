// The inbox panel on the desktop: opening it sorts and shows the mails and
// reads the selected one, a click reads another, and "Delete" empties it.

#include "desktop/pages/inbox_panel.h"

#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop_panels_fixture.h"
#include "imaging/widgets/texture_panel.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"

namespace {

// Runs the inbox panel through clicks on a desktop, over two mails that SetUp stores in the
// world's run. A click on the inbox link shows them in the grid, and the selected one is written
// to the body memo and marked read. The read marks also decide the unread counter in two link
// captions, which follows at once when the panel reads a mail and otherwise waits for
// RefreshDesktop. Mails start at grid row 1, so with two of them row 3 is the first blank one.
class InboxPanel : public DesktopPanels {
protected:
    void SetUp() override
    {
        DesktopPanels::SetUp();
        world.GameState.PlayerName = "Ada";
        // A mail takes its date from CurrentWeek when it is added, so the week is set before each
        // call. The later mail goes in first, so the order First, Second in the grid has to come
        // from sorting.
        world.Run.CurrentWeek = 11;
        AddInboxMail(world.Run, "Second", "Line one\r\nLine two");
        world.Run.CurrentWeek = 10;
        AddInboxMail(world.Run, "First", "Hello");
        world.Run.CurrentWeek = 20;
    }
    TInboxPanel& inbox() { return *desktop->InboxPanel; }
};

TEST_F(InboxPanel, OpeningSortsByDateAndReadsTheFirstMail)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    EXPECT_TRUE(inbox().Inbox_panel->isVisible());
    EXPECT_EQ(inbox().Inbox_panel->pos(), QPoint(8, 472));
    EXPECT_EQ(ControlTag(*inbox().Inbox_panel), 2);
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxSubjectColumn, 1), "First");
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxSubjectColumn, 2), "Second");
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxSubjectColumn, 3), "");
    // The mail added in week 10 reads as 03 - 4 although the week is 20 by now, so the date shown
    // is that of arrival.
    EXPECT_EQ(inbox().bodymemo->Lines().ToVector(),
              (std::vector<std::string>{"To      : Ada", "Received : 1985, 03 - 4", "", "Hello"}));
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxReadColumn, 1), "YES");
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxReadColumn, 2), "NO");
}

TEST_F(InboxPanel, ClickingAMailReadsItAndTheCounterFollows)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    // Opening has already read row 1, so this click reads the last unread mail: 2 - 1 - 1 = 0,
    // which also disables the link.
    ASSERT_TRUE(vxtest::ClickCell(*desktop, "InboxGrid", InboxSubjectColumn, 2));
    EXPECT_EQ(inbox().bodymemo->Lines().ToVector(),
              (std::vector<std::string>{"To      : Ada", "Received : 1985, 03 - 11", "", "Line one",
                                        "Line two"}));
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxReadColumn, 2), "YES");
    EXPECT_EQ(inbox().InboxLabel->Caption(), "Inbox (0)");
    EXPECT_EQ(inbox().URLtransparantLabel54->Caption(), "No new mails");
    EXPECT_FALSE(inbox().URLtransparantLabel54->isEnabled());
}

TEST_F(InboxPanel, ClickingTheEmptyRowLeavesThePaneAsItWas)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    const std::string shown = inbox().bodymemo->Lines().Text();
    ASSERT_TRUE(vxtest::ClickCell(*desktop, "InboxGrid", InboxSubjectColumn, 3));
    EXPECT_EQ(inbox().bodymemo->Lines().Text(), shown);
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxReadColumn, 2), "NO");
}

TEST_F(InboxPanel, DeleteEmptiesTheGridAndCloseHidesThePanel)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    // Counted after opening, so that only the refresh caused by the delete button is measured.
    const int refreshes = host.refreshes;
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton18"));
    EXPECT_EQ(inbox().InboxGrid->RowCount(), 2);
    EXPECT_EQ(inbox().InboxGrid->Cells(InboxSubjectColumn, 1), "");
    EXPECT_EQ(host.refreshes, refreshes + 1);

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton21"));
    EXPECT_FALSE(inbox().Inbox_panel->isVisible());
    EXPECT_EQ(ControlTag(*inbox().Inbox_panel), 0);
}

// The links show the counter of the desktop's status view once the desktop
// refreshes, as after a turn; a mail read elsewhere shows with the next one.
TEST_F(InboxPanel, TheLinksShowTheUnreadCountAfterARefresh)
{
    desktop->RefreshDesktop();
    EXPECT_EQ(inbox().URLtransparantLabel54->Caption(), "2 unread mails");
    EXPECT_TRUE(inbox().URLtransparantLabel54->isEnabled());
    EXPECT_EQ(inbox().InboxLabel->Caption(), "Inbox (2)");

    // Marks both mails read in the run's own list, past the panel, so the captions have to change
    // through the refresh that follows.
    for (int row = 1; row <= 2; ++row)
        world.Run.Inbox.SetCell(InboxReadColumn, row, "YES");
    desktop->RefreshDesktop();
    EXPECT_EQ(inbox().URLtransparantLabel54->Caption(), "No new mails");
    EXPECT_FALSE(inbox().URLtransparantLabel54->isEnabled());
    EXPECT_EQ(inbox().InboxLabel->Caption(), "Inbox (0)");
}

// Opening the inbox reads its first mail, so the count drops by one at once.
TEST_F(InboxPanel, OpeningTheInboxCountsTheMailItReads)
{
    // Sets the link to 2 unread mails and enables it before the click.
    desktop->RefreshDesktop();
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel54"));
    EXPECT_TRUE(inbox().Inbox_panel->isVisible());
    EXPECT_EQ(inbox().URLtransparantLabel54->Caption(), "1 unread mails");
    EXPECT_EQ(inbox().InboxLabel->Caption(), "Inbox (1)");
}

} // namespace
