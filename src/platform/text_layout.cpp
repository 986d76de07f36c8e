/*
 * Splits a text into lines under DT_ flags and draws them. Lines strips the "&" prefixes first,
 * then cuts the text into paragraphs, wraps them and finishes each line in AddLine, carrying the
 * underlined position along as an index. Wrapping, shortening and drawing all measure through
 * Advance, so a line should be drawn with the metrics and flags it was laid out with, and the
 * painter's font must match those metrics.
 */
#include "platform/text_layout.h"

#include <QPainter>

#include "platform/canvas.h"

namespace {

constexpr int kTabChars = 8;
const QString kEllipsis = QStringLiteral("...");

bool IsBreak(QChar c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TTextLayout::TTextLayout(const QFontMetrics& metrics, unsigned flags)
    : metrics_(metrics), flags_(flags)
{
}

// "a&&b&c" becomes "a&bc" with underline 3: the doubled "&" gives a plain one, and the single one
// marks the length reached so far. With several marks the last one counts; -1 means none.
TTextLayout::Visible TTextLayout::StripPrefixes(const QString& text) const
{
    if (flags_ & DT_NOPREFIX)
        return {text, -1};
    Visible visible;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            visible.text += text[i];
            continue;
        }
        if (++i >= text.size())
            break; // a lone "&" at the end shows nothing
        if (text[i] != '&')
            visible.underline = static_cast<int>(visible.text.size());
        visible.text += text[i];
    }
    return visible;
}

std::vector<TTextLine> TTextLayout::Lines(const QString& text, int width) const
{
    Visible visible = StripPrefixes(text);
    std::vector<TTextLine> lines;
    if (flags_ & DT_SINGLELINE) {
        // Each break becomes one space, so "\r\n" gives two. The length stays the same, which
        // keeps the underline index right.
        for (QChar& c : visible.text)
            if (IsBreak(c))
                c = ' ';
        AddLine(lines, visible, 0, static_cast<int>(visible.text.size()), width);
        return lines;
    }
    const int size = static_cast<int>(visible.text.size());
    int start = 0;
    // An empty text never enters the loop and gives no lines, whereas the single-line case gives
    // one empty line.
    while (start < size) {
        int end = start;
        while (end < size && !IsBreak(visible.text[end]))
            ++end;
        AddParagraph(lines, visible, start, end, width);
        // "\r\n" counts as one break; without this step it would open an extra empty line.
        if (end < size && visible.text[end] == '\r' && end + 1 < size &&
            visible.text[end + 1] == '\n')
            ++end;
        start = end + 1;
        // "a\n" leaves start at 2, equal to size, and gets its empty second line here. A text
        // without a final break leaves start at size + 1.
        if (start == size && IsBreak(visible.text[size - 1]))
            AddLine(lines, visible, start, 0, width); // a final line break opens an empty line
    }
    return lines;
}

void TTextLayout::AddParagraph(std::vector<TTextLine>& lines, const Visible& visible, int start,
                               int end, int width) const
{
    // An empty paragraph needs its line added here, as the wrapping loop would add none and the
    // blank line would vanish.
    if (!(flags_ & DT_WORDBREAK) || start == end) {
        AddLine(lines, visible, start, end - start, width);
        return;
    }
    while (start < end) {
        const int lineEnd = NextBreak(visible.text, start, end, width);
        // Spaces at the wrap are dropped from the end of this line and the start of the next, so
        // they add no width. NextBreak returns a position past start, so the loop ends.
        int trimmed = lineEnd;
        while (trimmed > start && visible.text[trimmed - 1] == ' ')
            --trimmed;
        AddLine(lines, visible, start, trimmed - start, width);
        start = lineEnd;
        while (start < end && visible.text[start] == ' ')
            ++start;
    }
}

// The end of the longest run of whole words from start that fits the
// width; a single word wider than the box stands alone on its line.
int TTextLayout::NextBreak(const QString& text, int start, int end, int width) const
{
    int best = -1;
    int i = start;
    while (i < end) {
        while (i < end && text[i] == ' ')
            ++i;
        while (i < end && text[i] != ' ')
            ++i;
        // The first word is accepted unmeasured, which guarantees progress. For "aa bb cc" in a
        // width that holds only "aa bb", best goes to 2, then 5; the run up to 8 is too wide, so 5
        // is returned.
        if (best >= 0 && Advance(text.mid(start, i - start)) > width)
            break;
        best = i;
    }
    return best < 0 ? end : best;
}

void TTextLayout::AddLine(std::vector<TTextLine>& lines, const Visible& visible, int start,
                          int length, int width) const
{
    TTextLine line{visible.text.mid(start, length), -1};
    // Moves the index from the whole text to this line: underline 6 in a line starting at 4
    // becomes 2. Other lines keep -1.
    if (visible.underline >= start && visible.underline < start + length)
        line.underline = visible.underline - start;
    if ((flags_ & DT_END_ELLIPSIS) && Advance(line.text) > width) {
        line.text = Ellipsised(line.text, width);
        // The text now ends in the dots, so an index at or past the kept part would underline a
        // dot. With 5 characters kept, the length is 8 and an underline at 5 is dropped.
        if (line.underline >= line.text.size() - kEllipsis.size())
            line.underline = -1;
    }
    lines.push_back(line);
}

// May return the dots alone, even when they are wider than the box.
QString TTextLayout::Ellipsised(const QString& line, int width) const
{
    QString kept = line;
    while (!kept.isEmpty() && Advance(kept + kEllipsis) > width)
        kept.chop(1);
    return kept + kEllipsis;
}

int TTextLayout::Advance(const QString& line) const
{
    if (!(flags_ & DT_EXPANDTABS) || !line.contains('\t'))
        return metrics_.horizontalAdvance(line);
    const int tabWidth = kTabChars * metrics_.averageCharWidth();
    int x = 0;
    const QStringList parts = line.split('\t');
    for (int i = 0; i < parts.size(); ++i) {
        x += metrics_.horizontalAdvance(parts[i]);
        // Moves to the next tab stop, counted from the line's start and always past x: with stops
        // every 48 pixels, 10 goes to 48 and 48 goes to 96.
        if (i + 1 < parts.size())
            x = (x / tabWidth + 1) * tabWidth;
    }
    return x;
}

void TTextLayout::DrawLine(QPainter& painter, int x, int top, const TTextLine& line) const
{
    const int baseline = top + metrics_.ascent();
    if ((flags_ & DT_EXPANDTABS) && line.text.contains('\t')) {
        const QStringList parts = line.text.split('\t');
        QString drawn;
        for (int i = 0; i < parts.size(); ++i) {
            // The tab is put back after each part, so measuring what has been drawn so far lands
            // on the stop where the next part begins.
            painter.drawText(x + Advance(drawn), baseline, parts[i]);
            drawn += parts[i] + '\t';
        }
    } else {
        painter.drawText(x, baseline, line.text);
    }
    if (line.underline < 0)
        return;
    // The underline spans the difference between the widths up to and including its character. It
    // is at least one pixel thick and takes the pen's colour, as the text does.
    const int from = x + Advance(line.text.left(line.underline));
    const int to = x + Advance(line.text.left(line.underline + 1));
    painter.fillRect(from, baseline + metrics_.underlinePos(), to - from,
                     std::max(1, metrics_.lineWidth()), painter.pen().color());
}
