// The inbox panel's commands on a small inbox table: the order for showing,
// reading a mail and deleting all mails.

#include "app/program_world.h"
#include "engine/commands/inbox_commands.h"
#include "engine/views/desktop_status_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"
#include "model/game_ui.h"
#include "model/rules/inbox.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// Builds small inbox tables by hand, runs the sort, read and delete commands on them, and compares
// the cells and the text that comes back. A table holds the header in row 0, the mails from row 1
// and a blank row at the end, and the helpers below keep to that layout. The fixture resets the
// shared world and installs a scripted player, which records the inbox line that reading and
// deleting send out. Most commands run on a local game run; the test that adds mails after sorting
// uses the shared world.
struct Mail {
    std::string date;
    std::string read;
    std::string subject;
    std::string body;
};

// The header, the mails and the empty row the next mail goes into (unless
// left out).
StringTable InboxOf(const std::vector<Mail>& mails, bool emptyRow = true)
{
    // One row for the header and one for the blank row: three mails make 5 rows, or 4 without the
    // blank one. Row 0 is left with empty cells, so a test that needs captions there must write
    // them or call code that does.
    StringTable inbox(InboxColumnCount, static_cast<int>(mails.size()) + (emptyRow ? 2 : 1));
    for (size_t i = 0; i < mails.size(); ++i)
        inbox.SetRow(static_cast<int>(i) + 1,
                     {mails[i].date, mails[i].read, mails[i].subject, mails[i].body});
    return inbox;
}

// Row 0 is skipped but the blank last row is kept, which is why the expected lists end in an empty
// string.
std::vector<std::string> Column(const StringTable& inbox, int col)
{
    std::vector<std::string> cells;
    for (int row = 1; row < inbox.RowCount(); ++row)
        cells.push_back(inbox.Cell(col, row));
    return cells;
}

class InboxCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        World().Run.CurrentYear = 1985;
        World().Run.CurrentWeek = 20;
        InstallScriptedPlayer(&player);
    }
    void TearDown() override
    {
        // The player is a member of this fixture, so it is uninstalled before the fixture is
        // destroyed.
        InstallScriptedPlayer(nullptr);
        World().Reset();
    }
    TScriptedPlayer player; // the GameUi and the turn\'s observer
};

// Sorting for showing: the header on top, the mails in calendar order (the
// rows moved whole), unreadable dates after the dated mails and one empty
// row last, also where the inbox had none.
TEST_F(InboxCommands, SortPutsDatesInCalendarOrderAndKeepsTheEmptyRowLast)
{
    struct SortCase {
        const char* what;
        std::vector<Mail> mails;
        bool emptyRow;
        std::vector<std::string> subjects;
        std::vector<std::string> read;
    };
    // The days carry no leading zero, so comparing the dates as text would put "03 - 11" before
    // "03 - 4". The two mails of March 4 must also keep their order, "Fourth" before "Fourth
    // again". Their read marks differ, which shows whether the whole row moved.
    const SortCase cases[] = {
        {"dates of two years and a shared day",
         {{"1985, 03 - 11", "NO", "Eleventh", ""},
          {"1984, 12 - 31", "YES", "Last year", ""},
          {"1985, 03 - 4", "NO", "Fourth", ""},
          {"1985, 10 - 7", "NO", "October", ""},
          {"1985, 03 - 4", "YES", "Fourth again", ""}},
         true,
         {"Last year", "Fourth", "Fourth again", "Eleventh", "October", ""},
         {"YES", "NO", "YES", "NO", "NO", ""}},
        {"an inbox without its empty row",
         {{"1985, 03 - 11", "NO", "B", ""}, {"1985, 03 - 4", "NO", "A", ""}},
         false,
         {"A", "B", ""},
         {"NO", "NO", ""}},
        {"an unreadable date",
         {{"someday", "NO", "Odd", ""}, {"1985, 03 - 4", "YES", "A", ""}},
         true,
         {"A", "Odd", ""},
         {"YES", "NO", ""}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        StringTable inbox = InboxOf(c.mails, c.emptyRow);
        SortInboxForShowing(inbox);
        EXPECT_EQ(Column(inbox, InboxSubjectColumn), c.subjects);
        EXPECT_EQ(Column(inbox, InboxReadColumn), c.read);
        // InboxOf left this row blank, so the captions come from the sort itself. The spelling is
        // part of the expected data.
        EXPECT_EQ(inbox.Row(0), (std::vector<std::string>{"Recived", "Read", "Subject", ""}));
    }
}

// A new mail is written into the blank last row, so sorting must leave that row at the end. Adding
// week 11 before week 10 forces the sort to swap the two mails; a blank row sorted to the top
// would make "Newest" land in the wrong place.
TEST_F(InboxCommands, ANewMailAfterSortingNeverOverwritesAMail)
{
    StringTable& inbox = World().Run.Inbox;
    World().Run.Inbox = EmptyInbox();
    World().Run.CurrentWeek = 11;
    AddInboxMail(World().Run, "Week eleven", "b");
    World().Run.CurrentWeek = 10;
    AddInboxMail(World().Run, "Week ten", "a");
    SortInboxForShowing(inbox);
    EXPECT_EQ(Column(inbox, InboxSubjectColumn),
              (std::vector<std::string>{"Week ten", "Week eleven", ""}));
    AddInboxMail(World().Run, "Newest", "c");
    EXPECT_EQ(Column(inbox, InboxSubjectColumn),
              (std::vector<std::string>{"Week ten", "Week eleven", "Newest", ""}));
}

struct BodyCase {
    const char* stored;
    const char* shown;
};

// Deriving from InboxCommands gives each parameter the same world reset and scripted player as the
// plain tests.
class ReadingBodies : public InboxCommands, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(ReadingBodies, ShowLineBreaksWhereTheMarkersWere)
{
    TGameRun run;
    run.Inbox = InboxOf({{"1985, 03 - 4", "NO", "Subject", GetParam().stored}});
    const auto text = ReadInboxMail(run, 1, "Ada");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text,
              std::string("To      : Ada\r\nReceived : 1985, 03 - 4\r\n\r\n") + GetParam().shown);
}

// Markers are taken in pairs from the left: four signs give two line breaks, while three give one
// break and leave the last sign in the text.
INSTANTIATE_TEST_SUITE_P(Markers, ReadingBodies,
                         ::testing::Values(BodyCase{"Hello##World", "Hello\r\nWorld"},
                                           BodyCase{"Hello####World", "Hello\r\n\r\nWorld"},
                                           BodyCase{"Three###marks", "Three\r\n#marks"},
                                           BodyCase{"##", "\r\n"},
                                           BodyCase{"No marker", "No marker"}, BodyCase{"", ""}));

TEST_F(InboxCommands, ReadingMarksTheMailReadAndShowsTheNewCount)
{
    TGameRun run;
    StringTable& inbox = run.Inbox;
    inbox = InboxOf({{"1985, 03 - 4", "NO", "A", "x"}, {"1985, 03 - 11", "NO", "B", "y"}});
    ASSERT_TRUE(ReadInboxMail(run, 2, "Ada"));
    // Only the row that was read changes, and the blank row gets no mark. One "NO" is left, so the
    // turn line, the label and the counter all show 1.
    EXPECT_EQ(Column(inbox, InboxReadColumn), (std::vector<std::string>{"NO", "YES", ""}));
    EXPECT_EQ(player.LastLine(TTurnLine::Inbox), "Inbox messages :1");
    const TInboxCounterView counter = InboxCounterView(inbox);
    EXPECT_EQ(counter.InboxLabel, "Inbox (1)");
    EXPECT_EQ(counter.URLtransparantLabel54, "1 unread mails");
}

TEST_F(InboxCommands, TheToLineIsCutAtFortyCharacters)
{
    TGameRun run;
    run.Inbox = InboxOf({{"1985, 03 - 4", "NO", "A", "body"}});
    // The caption "To      : " takes 10 of the 40 characters, so 30 of the 35 letters remain. The
    // limit covers the whole line and not the name alone.
    const std::string longName(35, 'n');
    const auto text = ReadInboxMail(run, 1, longName);
    ASSERT_TRUE(text.has_value());
    const std::string firstLine = text->substr(0, text->find("\r\n"));
    EXPECT_EQ(firstLine, "To      : " + std::string(30, 'n'));
    EXPECT_EQ(firstLine.size(), 40u);
}

TEST_F(InboxCommands, TheHeaderAnEmptyRowOrARowOutsideReadNothingAndMarkNothing)
{
    TGameRun run;
    run.Inbox = InboxOf({{"1985, 03 - 4", "NO", "A", "x"}});
    const StringTable before = run.Inbox;
    // With one mail the table has rows 0 to 2: 0 is the header, 2 the blank row, and 3 and -1 lie
    // outside the table. Comparing the whole table would also reveal a changed read mark.
    for (int row : {0, 2, 3, -1}) {
        EXPECT_FALSE(ReadInboxMail(run, row, "Ada").has_value()) << "row " << row;
        EXPECT_EQ(run.Inbox, before) << "row " << row;
    }
    EXPECT_TRUE(player.lines[TTurnLine::Inbox].empty());
}

TEST_F(InboxCommands, DeletingThreeMailsLeavesTheHeaderAndOneEmptyRow)
{
    TGameRun run;
    StringTable& inbox = run.Inbox;
    inbox = InboxOf({{"1985, 03 - 4", "NO", "A", "x"},
                     {"1985, 03 - 11", "YES", "B", "y"},
                     {"1985, 03 - 18", "NO", "C", "z"}});
    // InboxOf leaves the header blank, so it is filled here to make the check after the deletion
    // meaningful.
    inbox.SetRow(0, {"Recived", "Read", "Subject", ""});
    EXPECT_TRUE(DeleteAllInboxMails(run));
    ASSERT_EQ(inbox.RowCount(), 2);
    EXPECT_EQ(inbox.Row(0), (std::vector<std::string>{"Recived", "Read", "Subject", ""}));
    EXPECT_EQ(inbox.Row(1), (std::vector<std::string>(InboxColumnCount)));
    EXPECT_EQ(player.LastLine(TTurnLine::Inbox), "Inbox messages :0");
    const TInboxCounterView counter = InboxCounterView(inbox);
    EXPECT_EQ(counter.URLtransparantLabel54, "No new mails");
    EXPECT_FALSE(counter.URLtransparantLabel54Enabled);
    // The next mail goes below the header.
    AddInboxMail(run, "After", "body");
    EXPECT_EQ(inbox.Cell(InboxSubjectColumn, 1), "After");
}

// An empty inbox and a single mail are both refused: the result is false, the table stays equal to
// its copy and no inbox line is sent.
TEST_F(InboxCommands, DeletingAllowsOnlyTwoOrMoreMails)
{
    for (const std::vector<Mail>& mails :
         {std::vector<Mail>{}, std::vector<Mail>{{"1985, 03 - 4", "NO", "Only", "x"}}}) {
        TGameRun run;
        run.Inbox = InboxOf(mails);
        const StringTable before = run.Inbox;
        EXPECT_FALSE(DeleteAllInboxMails(run));
        EXPECT_EQ(run.Inbox, before);
    }
    EXPECT_TRUE(player.lines[TTurnLine::Inbox].empty());
}

} // namespace
