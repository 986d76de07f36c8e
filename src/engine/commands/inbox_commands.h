#pragma once
// The inbox panel's changes to the inbox table (model/rules/inbox.h):
// ordering it for showing, reading one mail and deleting all mails.

#include <optional>
#include <string>

class StringTable;
struct TGameRun;

// Sets the header cells and puts the mails in date order, oldest first;
// mails of the same date keep their order. Rows without a date go after the
// mails, and the table always ends with one empty row, so the next mail
// never overwrites one. Dates are compared as dates ("1985, 03 - 4" before
// "1985, 03 - 11"); a date cell in another form goes after the dated mails.
void SortInboxForShowing(StringTable& inbox);

// The reading pane's text for the mail in the row: the "To" line (cut to 40
// characters), the "Received" line, a blank line and the body with each
// stored "##" as a line break. The mail is marked read and the unread count
// shown again. The header row, a row outside the table and a row without a
// date give nothing and change nothing.
std::optional<std::string> ReadInboxMail(TGameRun& run, int row, const std::string& playerName);

// With at least two mails, removes every mail and leaves the header and one
// empty row, then shows the unread count again; answers true. With fewer
// mails it changes nothing and answers false.
bool DeleteAllInboxMails(TGameRun& run);
