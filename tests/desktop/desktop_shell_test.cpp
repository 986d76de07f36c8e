// Pages of the desktop built on a shell of the test's own: a page reaches
// the desktop only through its shell, so its buttons that lead to another
// page ask the shell to open that page, and its opener shows its own panel
// after asking the shell to hide the others. Then the desktop's operations
// the program calls by name around a turn and before the end screen.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_shell.h"
#include "desktop/pages/hiring_page.h"
#include "desktop/pages/publisher_page.h"
#include "desktop/pages/staff_page.h"
#include "desktop_panels_fixture.h"
#include "engine/views/catch_up_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/timer.h"
#include "support/screen_driver.h"

namespace {

// The shell's own rows the three pages stand on: the navigation their links
// sit on, the page area with their panels, and the staff page's figure and
// marks.
std::vector<TControlSpec> ShellRows()
{
    // Built once and kept in static storage, so a name pointer handed to a row below stays valid
    // after the function returns.
    static const std::array<std::string, 20> markNames = [] {
        std::array<std::string, 20> names;
        // The numbers come in two runs with a gap: marks 0 to 9 give Image58 to Image67, and marks
        // 10 to 19 give Image78 to Image87.
        for (size_t mark = 0; mark < names.size(); ++mark)
            names[mark] = "Image" + std::to_string((mark < 10 ? 58 : 68) + mark);
        return names;
    }();
    // The third field names the parent. A parent's row stands before the rows placed on it, so
    // big_panel precedes the three page panels.
    std::vector<TControlSpec> rows = {
        {ckEZTexturePanel, "Con_navigation", "", 0, 0, 300, 560, "", kPlainStyle},
        {ckPanel, "big_panel", "", 312, 4, 704, 560, "", kPlainStyle},
        {ckPanel, "Panel_employees", "big_panel", 8, 18, 688, 534, "", kHiddenStyle},
        {ckPanel, "Panel_Hire_employees", "big_panel", 8, 18, 688, 534, "", kHiddenStyle},
        {ckPanel, "Panel_publisher", "big_panel", 8, 18, 688, 534, "", kHiddenStyle},
        {ckLabel, "Label305", "Panel_employees", 160, 272, 100, 18, "0", kPlainStyle},
    };
    for (const std::string& name : markNames)
        rows.push_back({ckImage, name.c_str(), "Panel_employees", 0, 0, 16, 16, "", kHiddenStyle});
    return rows;
}

// Stands in for the desktop: it builds the controls of three pages on a bare form, records which
// pages they ask to open and counts the requests to hide or refresh. OpenPage does not open
// anything, so a test sees the request itself and not its effect. The remaining operations do
// nothing.
class TRecordingShell : public TDesktopShell {
public:
    TRecordingShell() : form_("Form_shell", "Shell")
    {
        form_.resize(1024, 768);
        std::vector<TControlSpec> rows = ShellRows();
        // The pages' rows are appended after the shell's own, which hold the panels they stand on,
        // and the whole list is built in one call.
        for (const std::span<const TControlSpec> page :
             {TStaffPage::Layout(), THiringPage::Layout(), TPublisherPage::Layout()})
            rows.insert(rows.end(), page.begin(), page.end());
        BuildControls(static_cast<QWidget&>(form_), rows);
    }

    TForm& Form() override { return form_; }
    void RefreshDesktop() override { ++refreshes; }
    void OpenPage(TDesktopPage page) override { opened.push_back(page); }
    // Hides the panels as well as counting, because an opener shows its own panel after this call.
    // The search result is used unchecked, so the three names must match rows in ShellRows.
    void HideBigPanelPages() override
    {
        ++pagesHidden;
        for (const char* panel : {"Panel_employees", "Panel_Hire_employees", "Panel_publisher"})
            vxtest::FindControlOf(form_, panel)->hide();
    }
    void HideBigPanel() override {}
    void ShowBetweenTurnsCover() override {}
    void HideBetweenTurnsCover() override {}
    void UncoverAfterTurn(bool) override {}
    void StopScene() override {}
    void PlaySceneUpTo(int) override {}
    void PlayWarehouseScene() override {}
    void RefillStaffGrids() override {}
    void HideStatisticsViews() override {}
    // Fixed at false, so a page that asks finds no turn running.
    bool TurnRunning() const override { return false; }

    std::vector<TDesktopPage> opened;
    int refreshes = 0;
    int pagesHidden = 0;

private:
    TForm form_;
};

class DesktopShellPages : public ::testing::Test {
protected:
    // The form has to be shown before a test asks about a panel: in Qt a child is not visible
    // while its window is hidden.
    void SetUp() override { shell.Form().show(); }

    std::unique_ptr<TWorld> world = TWorld::Create();
    TRecordingShell shell;
    // The pages take references to the world and the shell, so both are declared before them: they
    // are built first and destroyed last. The shell's constructor has by then created the controls
    // that the pages work with.
    TStaffPage staff{*world, shell};
    THiringPage hiring{*world, shell};
    TPublisherPage publisher{*world, shell};
};

struct TPageLink {
    const char* opener; // the link that opens the page holding the button
    const char* panel;  // the page's panel
    const char* button;
    TDesktopPage leadsTo;
};

// Both ways between staff and hiring are covered, and the way from each of them to the publisher.
constexpr TPageLink kPageLinks[] = {
    {"URLtransparantLabel13", "Panel_employees", "BMPButtonbig3", TDesktopPage::Hiring},
    {"URLtransparantLabel13", "Panel_employees", "BMPButtonbig5", TDesktopPage::Publisher},
    {"URLtransparantLabel22", "Panel_Hire_employees", "BMPButtonbig2", TDesktopPage::Staff},
    {"URLtransparantLabel22", "Panel_Hire_employees", "BMPButtonbig4", TDesktopPage::Publisher},
};

TEST_F(DesktopShellPages, ButtonsLeadingToAnotherPageAskTheShellToOpenIt)
{
    for (const TPageLink& link : kPageLinks) {
        SCOPED_TRACE(link.button);
        // One shell serves the whole table, so the record is emptied and the hide count is
        // compared with its value before the click.
        shell.opened.clear();
        const int hiddenBefore = shell.pagesHidden;
        ASSERT_TRUE(vxtest::Click(shell.Form(), link.opener));
        EXPECT_EQ(shell.pagesHidden, hiddenBefore + 1);
        EXPECT_TRUE(vxtest::FindControlOf(shell.Form(), link.panel)->isVisible());
        ASSERT_TRUE(vxtest::Click(shell.Form(), link.button));
        // Comparing the whole vector also proves that the click asked once and for no second page.
        EXPECT_EQ(shell.opened, std::vector<TDesktopPage>{link.leadsTo});
    }
}

using DesktopOperations = DesktopPanels;

// The clocks and the panel are switched on first, so that finding them off afterwards is the work
// of QuietForEndScreen. The returned background is recognised by a colour put into Image14
// beforehand.
TEST_F(DesktopOperations, QuietForTheEndScreenStopsEveryClockAndGivesThePicture)
{
    const std::vector<TTimer*> clocks = {desktop->Timer1_old, desktop->Timer2_old, desktop->Timer2,
                                         desktop->Timer_Icons};
    for (TTimer* clock : clocks)
        clock->SetEnabled(true);
    desktop->DIBTimer1->SetEnabled(true);
    desktop->EZTexturePanel2->show();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    desktop->Image14->SetPicture(picture);

    const QImage background = desktop->QuietForEndScreen();
    for (const TTimer* clock : clocks)
        EXPECT_FALSE(clock->Enabled()) << clock->objectName().toStdString();
    EXPECT_FALSE(desktop->DIBTimer1->Enabled());
    EXPECT_FALSE(desktop->EZTexturePanel2->isVisible());
    EXPECT_EQ(background.pixel(3, 3), picture.pixel(3, 3));
}

TEST_F(DesktopOperations, ATurnHoldsTheTvAndClosesThePagesUntilItEnds)
{
    desktop->Timer_Icons->SetEnabled(true);
    desktop->Timer1_new->SetEnabled(true);
    // Off before the turn, so that finding it on shows TurnStarts starting it and not merely
    // leaving it running.
    desktop->Timer2->SetEnabled(false);
    // This closes the pages but leaves big_panel itself on screen; TurnStarts is what hides that.
    desktop->HideBigPanelPages();
    ASSERT_TRUE(desktop->big_panel->isVisible());

    desktop->TurnStarts();
    EXPECT_FALSE(desktop->Timer_Icons->Enabled());
    EXPECT_FALSE(desktop->Timer1_new->Enabled());
    EXPECT_TRUE(desktop->Timer2->Enabled()) << "the advisor's mouth runs through the turn";
    EXPECT_FALSE(desktop->big_panel->isVisible());

    // The icon clock was stopped by TurnStarts, so it runs here because TurnEnds started it again.
    desktop->TurnEnds();
    EXPECT_TRUE(desktop->Timer_Icons->Enabled());
}

// The label's text colour as 0x00BBGGRR.
uint32_t TextColourOf(const QLabel& label)
{
    const QColor colour = label.palette().color(QPalette::WindowText);
    // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
    return static_cast<uint32_t>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

// Follows the catch-up calls in their order: begin stops the clocks and shows the cover with a
// line, each further line replaces text and colour, end leaves the final line standing, and
// handing over to the player clears it.
TEST_F(DesktopOperations, ACatchUpCarriesItsLineOnTheCoverWhileTheClocksWait)
{
    const std::vector<TTimer*> held = {desktop->Timer1_old, desktop->Timer2_old};
    for (TTimer* clock : held)
        clock->SetEnabled(true);
    desktop->DIBTimer1->SetEnabled(true);
    // Hidden first, so that its being visible below proves that BeginCatchUp shows it.
    desktop->HideBetweenTurnsCover();

    desktop->BeginCatchUp({"Calculating 1980/1985..", 0xFFFFFF});
    for (const TTimer* clock : held)
        EXPECT_FALSE(clock->Enabled()) << clock->objectName().toStdString();
    EXPECT_FALSE(desktop->DIBTimer1->Enabled());
    EXPECT_TRUE(desktop->Con_Between_turns->isVisible());
    EXPECT_TRUE(desktop->Label140->isVisible());
    EXPECT_EQ(desktop->Label140->Caption(), "Calculating 1980/1985..");

    desktop->ShowCatchUpLine({"Calculating 1980/1985...", 0x808080});
    EXPECT_EQ(desktop->Label140->Caption(), "Calculating 1980/1985...");
    EXPECT_EQ(TextColourOf(*desktop->Label140), 0x808080u);

    desktop->EndCatchUp(FinalCatchUpLine());
    EXPECT_EQ(desktop->Label140->Caption(), "Finalizing. Please wait...");
    EXPECT_EQ(TextColourOf(*desktop->Label140), 0xFFFFFFu);
    EXPECT_TRUE(desktop->Timer2_old->Enabled()) << "the play-time clock runs again";
    // Unlike the play-time clock, this one is not started again when the catch-up ends.
    EXPECT_FALSE(desktop->DIBTimer1->Enabled());

    // Checked before the hand-over, so that the disabled state afterwards is known to come from
    // HandOverToPlayer.
    ASSERT_TRUE(desktop->dxButton1->isEnabled());
    desktop->HandOverToPlayer();
    EXPECT_EQ(desktop->Label140->Caption(), "");
    EXPECT_FALSE(desktop->dxButton1->isEnabled());
}

TEST_F(DesktopOperations, TheTipsComeFromTheirFileAndStayWhenItIsMissing)
{
    const std::string tips = appDir.file("tips.txt");
    // Written with carriage return and line feed; the lines compared below must come out without
    // either.
    vxtest::WriteTextFile(tips, "A game sells best in its genre's season.\r\nHire early.\r\n");
    TStrings& shown = desktop->KxRichEdit1->Lines();
    desktop->ShowTips(tips);
    ASSERT_GE(shown.Count(), 2);
    EXPECT_EQ(shown.Strings(0), "A game sells best in its genre's season.");
    EXPECT_EQ(shown.Strings(1), "Hire early.");

    // Kept to show that a missing file leaves the earlier tips in place instead of emptying the
    // box.
    const std::string before = shown.Text();
    desktop->ShowTips(appDir.file("missing.txt"));
    EXPECT_EQ(shown.Text(), before);
}

TEST_F(DesktopOperations, TheStartScreensCoverReachesPastTheWindowsEdges)
{
    desktop->CoverForStartScreen();
    EXPECT_EQ(desktop->Con_Between_turns->geometry(), QRect(0, 0, 1024, 800));
    // In Qt pos() is relative to the parent, so -32 puts the top of the picture 32 pixels above
    // its parent's edge.
    EXPECT_EQ(desktop->Image12->pos(), QPoint(0, -32));
}

TEST_F(DesktopOperations, LeavingTheProgramClosesTheDesktopWithoutTheStartScreen)
{
    bool closing = false;
    // LeaveProgram reports through this hook, and the flag shows that it was called.
    desktop->OnDesktopClosing = [&closing] { closing = true; };
    desktop->Timer1_old->SetEnabled(true);
    desktop->LeaveProgram();
    EXPECT_FALSE(desktop->Timer1_old->Enabled());
    EXPECT_TRUE(closing);
    EXPECT_FALSE(desktop->isVisible());
}

TEST_F(DesktopOperations, ALoadedGamesInboxFileGoesToTheHiddenGrid)
{
    // Three rows: the headings, one message and one left empty. The comparison of whole tables
    // below includes all three.
    StringTable saved(InboxColumnCount, 3);
    saved.SetRow(0, {"Recived", "Read", "Subject", ""});
    saved.SetRow(1, {"1985, 03 - 4", "NO", "Kept", "body"});
    // Set to a value that RestoreInbox must change: afterwards the visible grid has no fixed
    // column and one fixed row for its headings.
    desktop->InboxGrid->SetFixedCols(1);
    desktop->Inboxsavegrid->SetFixedRows(1);

    desktop->RestoreInbox(saved);
    EXPECT_EQ(desktop->Inboxsavegrid->Table(), saved);
    EXPECT_EQ(desktop->Inboxsavegrid->Cells(InboxSubjectColumn, 1), "Kept");
    EXPECT_EQ(desktop->InboxGrid->FixedCols(), 0);
    EXPECT_EQ(desktop->InboxGrid->FixedRows(), 1);
}

// The options panel's "Help" opens the knowledge page and its background box
// reaches the program through the desktop's own hook.
TEST_F(DesktopOperations, TheOptionsPanelsHelpAndBackgroundBoxAreWiredByTheDesktop)
{
    // Collects the argument of each call, so the comparison below checks both the value and that
    // the hook ran just once.
    std::vector<bool> changes;
    desktop->OnBackgroundModeChanged = [&changes](bool without) { changes.push_back(without); };
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    ASSERT_TRUE(vxtest::Click(*desktop, "DXchk_background"));
    EXPECT_EQ(changes, (std::vector<bool>{true}));

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton4"));
    EXPECT_TRUE(desktop->Panel_company_knowledge->isVisible());
}

} // namespace
