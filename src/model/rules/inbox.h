#pragma once
// The inbox's rules over the run: dating and writing a mail into the run's
// inbox table (model/inbox_table.h) and reporting its unread count.

#include <cstdint>
#include <string>

#include "model/inbox_table.h"

struct TGameRun;

// "yyyy, mm - d" of the Monday of the week, as mails are dated.
std::string InboxDateText(int32_t year, int32_t week);

// Appends a mail to the run's inbox, dated with its current week, unread.
// Nothing happens in catch-up mode.
void AddInboxMail(TGameRun& run, const std::string& subject, const std::string& body);

// Reports the unread count of the run's inbox as the turn's inbox line and,
// in week 1 outside catch-up mode, announces unread mail with a notice (and
// the turn's pause after it unless fast forward runs). The desktop's counter
// is part of its status view and follows with the next desktop refresh.
void UpdateInboxCounter(const TGameRun& run);
