/*
 * Writes mails into the run's inbox table and reports how many are unread. The table keeps its
 * header in row 0 and an empty row at the end; a new mail fills that last row and another empty
 * one is added after it. The unread count is taken from the table on every report, so no separate
 * counter has to be kept in step.
 */
#include "model/rules/inbox.h"

#include <cstdio>

#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/news_rules.h"
#include "model/text_helpers.h"
#include "model/turn_observer.h"

namespace {

std::string StoredBody(const std::string& body)
{
    std::string stored = body;
    // Each line break becomes "##", so "a\r\nb" is stored as "a##b". The search can resume at the
    // same place because the replacement holds no line break.
    for (size_t at = stored.find("\r\n"); at != std::string::npos; at = stored.find("\r\n", at))
        stored.replace(at, 2, "##");
    return stored;
}

} // namespace

std::string InboxDateText(int32_t year, int32_t week)
{
    // The year printed is the Monday's own: week 1 of 2020 gives "2019, 12 - 30".
    const TCalendarDate monday = IsoWeekMonday(year, week);
    char month[8];
    std::snprintf(month, sizeof month, "%02d", static_cast<int>(monday.Month));
    const std::string text =
        std::to_string(monday.Year) + ", " + month + " - " + std::to_string(monday.Day);
    return RemoveEveryChar(RemoveEveryChar(text, '('), ')');
}

void AddInboxMail(TGameRun& run, const std::string& subject, const std::string& body)
{
    if (run.CatchingUp())
        return;
    StringTable& inbox = run.Inbox;
    // A table without its empty last row (a damaged inbox file) gets one, so
    // the header is never overwritten.
    if (inbox.RowCount() < 2)
        inbox.SetRowCount(2);
    if (inbox.ColCount() < InboxColumnCount)
        inbox.SetColCount(InboxColumnCount);
    const int row = inbox.RowCount() - 1;
    inbox.SetCell(InboxDateColumn, row, InboxDateText(run.CurrentYear, run.CurrentWeek));
    inbox.SetCell(InboxReadColumn, row, "NO");
    inbox.SetCell(InboxSubjectColumn, row, subject);
    inbox.SetCell(InboxBodyColumn, row, StoredBody(body));
    // Restores the empty last row; without it the next mail would overwrite this one.
    inbox.SetRowCount(inbox.RowCount() + 1);
}

void UpdateInboxCounter(const TGameRun& run)
{
    const int32_t count = CountUnreadMails(run.Inbox);
    const std::string number = std::to_string(count);
    CurrentTurnObserver().Line(TTurnLine::Inbox, "Inbox messages :" + number);
    if (run.CurrentWeek == 1 && count > 0 && !run.CatchingUp()) {
        ShowNotice(run, "Unread Mail", "You have " + number + " unread mail(s) in your inbox",
                   2000);
        if (!run.FastForward)
            CurrentTurnObserver().Pause(TTurnPause::AfterUnreadMail);
    }
}
