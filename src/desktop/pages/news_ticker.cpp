/*
 * Runs the headline ticker and draws the two desktop icons. SetLines puts the lines into a hidden
 * memo and Start enables the timer; each tick hands state_ and the lines to NewsTickerTick, then
 * copies the resulting caption and colour to the visible label and updates the warning line. Stop
 * also empties the memo, so SetLines has to be called again before the ticker has lines to show.
 */
#include "desktop/pages/news_ticker.h"

#include <QPainter>

#include "desktop/desktop_shell.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

namespace {

// No elapsed time is passed to NewsTickerTick, so this interval sets the pace: a headline of about
// three seconds takes some 100 ticks.
constexpr int TickMs = 30;
constexpr TColor StripColour = 0x00301810;
constexpr TControlStyle kTickerLine{"Arial", 10, fsBold, clWhite};

// The timer's row starts disabled, so nothing ticks before Start.
constexpr TControlSpec kTickerLayout[] = {
    // kind    name              parent            left top  w    h   caption style
    {ckEZTexturePanel, "Con_newsticker", "", 312, 4, 704, 26, "", {.color = StripColour}},
    {ckLabel, "NewsLabel", "Con_newsticker", 8, 4, 688, 18, "", kTickerLine,
     Member<&TNewsTicker::NewsLabel>},
    {ckMemo, "Newsmemo", "", 0, 0, 10, 10, "", {.hidden = true}, Member<&TNewsTicker::Newsmemo>},
    {ckTimer,
     "NewsTimer",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TNewsTicker::NewsTimer>,
     On<&TTimer::OnTimer, &TNewsTicker::NewsTimerTimer>},
    // The icons of the lower left.
    {ckEZTexturePanel, "Con_desk_icons", "", 160, 564, 144, 52, "", {.color = StripColour}},
    {ckImage,
     "Image68",
     "Con_desk_icons",
     6,
     6,
     40,
     40,
     "",
     {.hint = "News"},
     Member<&TNewsTicker::Image68>},
    {ckImage,
     "Image69",
     "Con_desk_icons",
     52,
     6,
     40,
     40,
     "",
     {.hint = "Milestones"},
     Member<&TNewsTicker::Image69>},
};

// A folded newspaper: a page with a headline bar and text lines.
QImage NewsIcon()
{
    QImage icon(40, 40, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted.
    icon.fill(Qt::transparent);
    QPainter paint(&icon);
    paint.setPen(QPen(QColor(40, 40, 40), 1));
    paint.setBrush(QColor(236, 236, 228));
    paint.drawRect(4, 5, 31, 30);
    paint.fillRect(7, 8, 25, 6, QColor(160, 20, 20));
    // Gives four rows, at y = 17, 21, 25 and 29, in two columns.
    for (int y = 17; y <= 31; y += 4) {
        paint.fillRect(7, y, 11, 2, QColor(90, 90, 90));
        paint.fillRect(21, y, 11, 2, QColor(90, 90, 90));
    }
    return icon;
}

// A trophy cup on its base.
QImage MilestonesIcon()
{
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter paint(&icon);
    paint.setRenderHint(QPainter::Antialiasing);
    const QColor gold(232, 184, 40);
    paint.setPen(QPen(gold.darker(160), 1));
    paint.setBrush(gold);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so this is
    // the lower half of the ellipse. Its flat edge lies at y = -6 + 14 = 8 and its bottom at 22,
    // where the stem begins.
    paint.drawChord(QRect(9, -6, 22, 28), 180 * 16, 180 * 16);
    paint.drawRect(18, 22, 4, 7);
    paint.drawRect(11, 29, 18, 6);
    paint.setBrush(Qt::NoBrush);
    paint.setPen(QPen(gold, 3));
    paint.drawArc(QRect(4, 9, 9, 9), 90 * 16, 180 * 16);
    paint.drawArc(QRect(27, 9, 9, 9), 270 * 16, 180 * 16);
    return icon;
}

} // namespace

std::span<const TControlSpec> TNewsTicker::Layout()
{
    return kTickerLayout;
}

TNewsTicker::TNewsTicker(TDesktopShell& shell) : shell_(shell)
{
    BindRows(*this, shell.Form(), Layout());
    // The hidden memo only holds the ticker's lines; wrapped at its 10
    // pixels, every line would be laid out letter by letter each turn.
    Newsmemo->SetWordWrap(false);
    Image68->SetPicture(NewsIcon());
    Image69->SetPicture(MilestonesIcon());
    for (TImage* icon : {Image68, Image69}) {
        icon->SetTransparent(true);
        icon->setCursor(Qt::PointingHandCursor);
    }
    NewsLabel->setCursor(Qt::PointingHandCursor);
    NewsTimer->SetInterval(TickMs);
}

void TNewsTicker::Refresh(const TWorld& /*world*/) {}

void TNewsTicker::SetLines(const std::vector<std::string>& lines)
{
    // Replaces the old lines but leaves state_ alone, so the next tick goes on from what the last
    // one left there.
    Newsmemo->Lines().Assign(lines);
}

void TNewsTicker::Start()
{
    NewsTimer->SetEnabled(true);
}

void TNewsTicker::Stop()
{
    NewsTimer->SetEnabled(false);
    // With the timer off no tick rewrites the caption, so it is cleared by hand.
    NewsLabel->SetCaption("");
    Newsmemo->Lines().Clear();
}

void TNewsTicker::NewsTimerTimer()
{
    // The lines are read anew on each tick, so a SetLines call while running takes effect at the
    // next one. The steps below use state_ as this call leaves it.
    NewsTickerTick(state_, Newsmemo->Lines().ToVector());
    BlinkWarningLine();
    NewsLabel->SetCaption(state_.NewsLabel);
    NewsLabel->SetFontColor(state_.LabelColour);
}

// The warning line belongs to the market part; until it exists there is
// nothing to blink.
void TNewsTicker::BlinkWarningLine()
{
    // Looked up on each tick instead of being stored, so the label may be created later. The cast
    // gives null for a missing control as well as for one of another type.
    auto* warning = qobject_cast<TLabel*>(FindControl(shell_.Form(), "URLtransparantLabel57"));
    if (!warning)
        return;
    // The label's own palette holds the current blink colour; no member here keeps a copy of it.
    const TColor colour = ColorFromQRgb(warning->palette().color(QPalette::WindowText).rgb());
    const TColor blinked = WarningBlinkColour(state_.LabelTag, !warning->Caption().empty(), colour);
    if (blinked != colour)
        warning->SetFontColor(blinked);
}
