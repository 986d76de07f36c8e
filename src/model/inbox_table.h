#pragma once
// The inbox's table: the mails the game sends the player live in one table
// for the whole run; the desktop's inbox grid only shows it, and a saved game
// keeps it in its inbox file. Row 0 is the header; column 0 the date, 1 the
// read mark ("NO" = unread), 2 the subject, 3 the body with each line break
// stored as "##". The table always ends with one empty row, into which the
// next mail is written. The run owns the table, so its layout stands here on
// its own; writing mails is a rule over the run (model/rules/inbox.h).

#include <cstdint>

#include "model/string_table.h"

constexpr int InboxColumnCount = 4;
constexpr int InboxDateColumn = 0;
constexpr int InboxReadColumn = 1;
constexpr int InboxSubjectColumn = 2;
constexpr int InboxBodyColumn = 3;

// The inbox with no mail: the header row and the empty row.
StringTable EmptyInbox();

// The number of rows below the header whose read mark is exactly "NO".
int32_t CountUnreadMails(const StringTable& inbox);
