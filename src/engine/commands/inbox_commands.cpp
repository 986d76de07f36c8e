/*
 * Treats a text grid as the mailbox: row 0 is the header, and a filled date cell is what makes a
 * row a mail. Sorting copies the rows out, orders them by a key built from the date cell and
 * writes them back below the header. Reading and deleting work on the same grid inside the run
 * state, and both update the inbox counter once the cells have changed.
 */
#include "engine/commands/inbox_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "model/rules/inbox.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

constexpr size_t HeaderWidth = 40;

// Year, month, day of a date cell "yyyy, mm - d"; nullopt for anything else.
std::optional<std::array<int, 3>> InboxDate(const std::string& text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    char tail = 0;
    // The final %c catches trailing text: "1985, 03 - 4" fills three fields and passes, while
    // "1985, 03 - 4x" fills four and gives nullopt.
    if (std::sscanf(text.c_str(), "%d, %d - %d%c", &year, &month, &day, &tail) != 3)
        return std::nullopt;
    return std::array<int, 3>{year, month, day};
}

// Where a row goes: dated mails by date, then mails with an unreadable
// date, then rows without a date.
struct TSortKey {
    int group;
    std::array<int, 3> date;
    // Members compare in declaration order, so the group decides before the date. Groups 1 and 2
    // carry an all-zero date, so their rows tie and a stable sort keeps their order.
    auto operator<=>(const TSortKey&) const = default;
};

TSortKey SortKeyOf(const std::string& dateCell)
{
    if (dateCell.empty())
        return {2, {}};
    if (const auto date = InboxDate(dateCell))
        return {0, *date};
    return {1, {}};
}

bool RowIsEmpty(const StringTable& inbox, int row)
{
    for (int col = 0; col < inbox.ColCount(); ++col)
        if (!inbox.Cell(col, row).empty())
            return false;
    return true;
}

std::string LineBreaksOf(std::string body)
{
    // The replacement holds no "#", so the loop ends; "###" becomes one line break followed by
    // "#".
    for (size_t at = body.find("##"); at != std::string::npos; at = body.find("##"))
        body.replace(at, 2, "\r\n");
    return body;
}

int MailCount(const StringTable& inbox)
{
    int count = 0;
    for (int row = 1; row < inbox.RowCount(); ++row)
        if (!inbox.Cell(InboxDateColumn, row).empty())
            ++count;
    return count;
}

} // namespace

void SortInboxForShowing(StringTable& inbox)
{
    // Widening comes first because the header cells and the sort key need these columns to exist.
    if (inbox.ColCount() < InboxColumnCount)
        inbox.SetColCount(InboxColumnCount);
    if (inbox.RowCount() < 1)
        inbox.SetRowCount(1);
    inbox.SetCell(InboxDateColumn, 0, "Recived");
    inbox.SetCell(InboxReadColumn, 0, "Read");
    inbox.SetCell(InboxSubjectColumn, 0, "Subject");

    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row < inbox.RowCount(); ++row)
        rows.push_back(inbox.Row(row));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return SortKeyOf(a[InboxDateColumn]) < SortKeyOf(b[InboxDateColumn]);
    });
    for (size_t i = 0; i < rows.size(); ++i)
        inbox.SetRow(static_cast<int>(i) + 1, rows[i]);
    // A last row that is already empty is reused, so repeated sorting does not make the table
    // grow.
    if (inbox.RowCount() < 2 || !RowIsEmpty(inbox, inbox.RowCount() - 1))
        inbox.SetRowCount(inbox.RowCount() + 1);
}

std::optional<std::string> ReadInboxMail(TGameRun& run, int row, const std::string& playerName)
{
    StringTable& inbox = run.Inbox;
    if (row <= 0 || row >= inbox.RowCount() || inbox.Cell(InboxDateColumn, row).empty())
        return std::nullopt;
    // The label takes 10 characters, which leaves 30 for the name.
    const std::string to = ("To      : " + playerName).substr(0, HeaderWidth);
    const std::string text = to + "\r\nReceived : " + inbox.Cell(InboxDateColumn, row) +
                             "\r\n\r\n" + LineBreaksOf(inbox.Cell(InboxBodyColumn, row));
    // Marked before the counter update, so that the update finds this mail already read.
    inbox.SetCell(InboxReadColumn, row, "YES");
    UpdateInboxCounter(run);
    return text;
}

bool DeleteAllInboxMails(TGameRun& run)
{
    StringTable& inbox = run.Inbox;
    if (MailCount(inbox) < 2)
        return false;
    // Deleting row 1 moves the next row up into its place. The loop stops at the header and one
    // row, which is then blanked.
    while (inbox.RowCount() > 2)
        DeleteGridRow(inbox, 1);
    for (int col = 0; col < inbox.ColCount(); ++col)
        inbox.SetCell(col, 1, "");
    UpdateInboxCounter(run);
    return true;
}
