#pragma once
// The inbox: the mails the game sends the player. The mails live in one
// table for the whole run; the desktop's inbox grid only shows it, and a
// saved game keeps it in its inbox file. Row 0 is the header; column 0 the
// date, 1 the read mark ("NO" = unread), 2 the subject, 3 the body with each
// line break stored as "##". The table always ends with one empty row, into
// which the next mail is written.

#include <cstdint>
#include <string>

#include "model/string_table.h"

struct TGameRun;

constexpr int InboxColumnCount = 4;
constexpr int InboxDateColumn = 0;
constexpr int InboxReadColumn = 1;
constexpr int InboxSubjectColumn = 2;
constexpr int InboxBodyColumn = 3;

// The inbox with no mail: the header row and the empty row.
StringTable EmptyInbox();

// "yyyy, mm - d" of the Monday of the week, as mails are dated.
std::string InboxDateText(int32_t year, int32_t week);

// Appends a mail to the run's inbox, dated with its current week, unread.
// Nothing happens in catch-up mode.
void AddInboxMail(TGameRun& run, const std::string& subject, const std::string& body);

// The number of rows below the header whose read mark is exactly "NO".
int32_t CountUnreadMails(const StringTable& inbox);

// Reports the unread count of the run's inbox as the turn's inbox line and,
// in week 1 outside catch-up mode, announces unread mail with a notice (and
// the turn's pause after it unless fast forward runs). The desktop's counter
// is part of its status view and follows with the next desktop refresh.
void UpdateInboxCounter(const TGameRun& run);
