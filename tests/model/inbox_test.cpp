/*
 * Checks how mail enters a run's inbox table and how unread mail is reported. The table keeps a
 * header in row 0 and one blank row at the end; AddInboxMail fills the blank row and appends a new
 * one, so the first mail lands in row 1. Its date comes from the year and week of the run passed
 * in. UpdateInboxCounter then counts the unread rows, writes the turn window line and, in week 1,
 * may announce them through the installed scripted player.
 */
#include "app/program_world.h"
#include "model/rules/inbox.h"

#include <gtest/gtest.h>

#include "shared_rules_fixture.h"

namespace {

class InboxTest : public SharedRulesTest {
protected:
    // Writes the table directly so that a test can choose the read mark, which AddInboxMail sets
    // to "NO". It fills the last row before growing the table, which keeps the blank row at the
    // end.
    void AddRow(const std::string& readMark)
    {
        StringTable& inbox = world.Run.Inbox;
        const int row = inbox.RowCount() - 1;
        inbox.SetCell(InboxDateColumn, row, "2000, 01 - 3");
        inbox.SetCell(InboxReadColumn, row, readMark);
        inbox.SetRowCount(inbox.RowCount() + 1);
    }
};

TEST_F(InboxTest, MailGoesIntoTheEmptyLastRowAndAddsANewOne)
{
    world.Run.CurrentYear = 1980;
    world.Run.CurrentWeek = 1;
    AddInboxMail(world.Run, "Hello", "first line\r\nsecond line");
    const StringTable& inbox = world.Run.Inbox;
    // An empty inbox has two rows, header and blank; one mail makes three.
    ASSERT_EQ(inbox.RowCount(), 3);
    // ISO week 1 of 1980 starts on Monday 31 December 1979, so the mail carries the year before
    // CurrentYear.
    EXPECT_EQ(inbox.Cell(InboxDateColumn, 1), "1979, 12 - 31");
    EXPECT_EQ(inbox.Cell(InboxReadColumn, 1), "NO");
    EXPECT_EQ(inbox.Cell(InboxSubjectColumn, 1), "Hello");
    EXPECT_EQ(inbox.Cell(InboxBodyColumn, 1), "first line##second line");
    for (int col = 0; col < InboxColumnCount; ++col)
        EXPECT_EQ(inbox.Cell(col, 2), "") << col;
    EXPECT_EQ(inbox.Cell(InboxDateColumn, 0), "Recived");
}

TEST_F(InboxTest, MailGoesIntoTheGivenGameDatedByItsClock)
{
    // This has to be a copy: a reference would compare the program's inbox with itself at the end.
    const StringTable programInbox = World().Run.Inbox;
    world.Run.CurrentYear = 2010;
    world.Run.CurrentWeek = 10;
    AddInboxMail(world.Run, "s", "b");
    EXPECT_EQ(world.Run.Inbox.Cell(InboxDateColumn, 1), "2010, 03 - 8");
    EXPECT_EQ(world.Run.Inbox.Cell(InboxSubjectColumn, 1), "s");
    EXPECT_TRUE(World().Run.Inbox == programInbox);
}

TEST_F(InboxTest, BodyLineBreaksBecomeMarkers)
{
    struct Case {
        const char* body;
        const char* stored;
    };
    const Case cases[] = {
        {"a\r\nb", "a##b"}, {"a\r\n\r\nb", "a####b"},
        {"\r\n", "##"},     {"a\nb\rc", "a\nb\rc"}, // only the pair is a line break
        {"", ""},
    };
    for (const Case& c : cases) {
        world.Run.Inbox = EmptyInbox();
        AddInboxMail(world.Run, "s", c.body);
        EXPECT_EQ(world.Run.Inbox.Cell(InboxBodyColumn, 1), c.stored) << c.body;
    }
}

TEST_F(InboxTest, MailDateIsPaddedMonthAndPlainDay)
{
    EXPECT_EQ(InboxDateText(2010, 10), "2010, 03 - 8");
    EXPECT_EQ(InboxDateText(2015, 52), "2015, 12 - 21");
}

TEST_F(InboxTest, NoMailInCatchUp)
{
    // Catch-up makes AddInboxMail return without a trace, so the table keeps its two starting
    // rows.
    world.Run.Phase = TGamePhase::CatchUp;
    AddInboxMail(world.Run, "s", "b");
    EXPECT_EQ(world.Run.Inbox.RowCount(), 2);
    EXPECT_EQ(world.Run.Inbox.Cell(InboxSubjectColumn, 1), "");
}

TEST_F(InboxTest, InboxWithoutItsEmptyRowKeepsItsHeader)
{
    // With one row left, the last row is the header, and filling it would overwrite the column
    // titles.
    world.Run.Inbox.SetRowCount(1);
    AddInboxMail(world.Run, "s", "b");
    EXPECT_EQ(world.Run.Inbox.Cell(InboxDateColumn, 0), "Recived");
    EXPECT_EQ(world.Run.Inbox.Cell(InboxSubjectColumn, 1), "s");
    EXPECT_EQ(world.Run.Inbox.RowCount(), 3);
}

TEST_F(InboxTest, CounterCountsExactlyNoAndShowsTheTurnWindowLine)
{
    // Any week but the first, so that the counter line is written without an announcement.
    world.Run.CurrentWeek = 7;
    AddRow("NO");
    AddRow("YES");
    AddRow("NO");
    AddRow("no");
    AddRow("NO");
    // Only the exact text "NO" counts: "YES", "no" and the blank last row are passed over.
    EXPECT_EQ(CountUnreadMails(world.Run.Inbox), 3);
    UpdateInboxCounter(world.Run);
    EXPECT_EQ(player.LastLine(TTurnLine::Inbox), "Inbox messages :3");
    EXPECT_EQ(player.Count("ShowNotice"), 0);
}

TEST_F(InboxTest, WeekOneAnnouncementRules)
{
    struct Case {
        int32_t week;
        bool unread;
        uint8_t catchUp;
        uint8_t fastForward;
        int notices;
        int turnNews;
        int pauses; // after the notice
    };
    // A notice needs week 1, unread mail, and neither catch-up nor fast forward. Fast forward
    // turns it into one news line without a pause.
    const Case cases[] = {
        {1, true, 0, 0, 1, 0, 1}, {1, false, 0, 0, 0, 0, 0}, {2, true, 0, 0, 0, 0, 0},
        {1, true, 1, 0, 0, 0, 0}, {1, true, 0, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        world.Run.Inbox = EmptyInbox();
        TScriptedPlayer fresh;
        InstallScriptedPlayer(&fresh);
        if (c.unread)
            AddRow("NO");
        world.Run.CurrentWeek = c.week;
        world.Run.Phase = c.catchUp ? TGamePhase::CatchUp : TGamePhase::Playing;
        world.Run.FastForward = c.fastForward;
        UpdateInboxCounter(world.Run);
        EXPECT_EQ(fresh.Count("ShowNotice"), c.notices) << "week " << c.week;
        EXPECT_EQ(fresh.lines[TTurnLine::News].size(), size_t(c.turnNews)) << "week " << c.week;
        EXPECT_EQ(fresh.pauses,
                  std::vector<TTurnPause>(size_t(c.pauses), TTurnPause::AfterUnreadMail))
            << "week " << c.week;
        EXPECT_EQ(fresh.LastLine(TTurnLine::Inbox),
                  c.unread ? "Inbox messages :1" : "Inbox messages :0");
        if (c.notices == 1) {
            EXPECT_EQ(fresh.Events().back().caption, "Unread Mail");
            EXPECT_EQ(fresh.Events().back().text, "You have 1 unread mail(s) in your inbox");
        }
        // The fresh player is destroyed at the end of this pass, so the fixture's player has to be
        // installed again first.
        InstallScriptedPlayer(&player);
    }
}

TEST_F(InboxTest, NoUnreadMailShowsZeroOnTheTurnWindow)
{
    AddRow("YES");
    UpdateInboxCounter(world.Run);
    EXPECT_EQ(player.LastLine(TTurnLine::Inbox), "Inbox messages :0");
}

} // namespace
