/*
 * Builds the empty inbox table and counts unread mails by matching the read mark exactly.
 */
#include "model/inbox_table.h"

StringTable EmptyInbox()
{
    StringTable inbox(InboxColumnCount, 2);
    inbox.SetCell(InboxDateColumn, 0, "Recived");
    inbox.SetCell(InboxReadColumn, 0, "Read");
    inbox.SetCell(InboxSubjectColumn, 0, "Subject");
    return inbox;
}

int32_t CountUnreadMails(const StringTable& inbox)
{
    int32_t count = 0;
    // Starting at row 1 skips the header; the empty last row holds no "NO", so it adds nothing.
    for (int row = 1; row < inbox.RowCount(); ++row)
        if (inbox.Cell(InboxReadColumn, row) == "NO")
            ++count;
    return count;
}
