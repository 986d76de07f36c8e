/*
 * Presents a rich edit's character and paragraph formatting as plain values such as points, style
 * flags and colour numbers. Character getters go through Read; setters fill a format with just the
 * properties they change and hand it to Write, which targets the document's default font, the
 * selection or the word at the cursor. Paragraph access follows the same pattern on block formats,
 * with points turned into pixels by PixelsPerPoint. Nothing is cached: both classes hold the
 * control by reference, so it must outlive them.
 */
#include "kxcontrols/widgets/kx_text_attributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <algorithm>
#include <cmath>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"

namespace {

constexpr size_t kMaxFaceName = 32;
constexpr int kMaxTabs = 32;

// The cursor whose character format the attribute kind reads and writes.
QTextCursor CursorOf(const TKxRichEdit& control, TKxAttributeKind kind)
{
    // textCursor returns a copy, so selecting the word here leaves the user's visible selection
    // alone, while edits made through the copy still reach the document.
    QTextCursor cursor = control.textCursor();
    if (kind == TKxAttributeKind::Word)
        cursor.select(QTextCursor::WordUnderCursor);
    return cursor;
}

bool IsAutoColor(TColor color)
{
    return color == clWindowText || color == clDefault;
}

} // namespace

QTextCharFormat TKxTextAttributes::Read() const
{
    // The default kind has no text to look at; the format is built from the document font alone
    // and so carries no foreground.
    if (kind_ == TKxAttributeKind::Default) {
        QTextCharFormat format;
        format.setFont(control_.document()->defaultFont());
        return format;
    }
    QTextCursor cursor = CursorOf(control_, kind_);
    QTextCharFormat format = cursor.charFormat();
    // Properties the text leaves open come from the default font.
    QFont font = format.font().resolve(control_.document()->defaultFont());
    // SpecifiedOnly writes just the properties the text sets itself. Pitch depends on this to tell
    // text without a pitch of its own from text that is explicitly not fixed.
    format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return format;
}

void TKxTextAttributes::Write(const QTextCharFormat& change)
{
    // The default font is a QFont and cannot be merged with a format, so each property present in
    // the change is carried over by hand. A property added to a setter needs a branch here too, or
    // it has no effect on the default kind.
    if (kind_ == TKxAttributeKind::Default) {
        QFont font = control_.document()->defaultFont();
        const QFont changed = change.font();
        if (change.hasProperty(QTextFormat::FontFamilies))
            font.setFamilies(changed.families());
        if (change.hasProperty(QTextFormat::FontPointSize))
            font.setPointSizeF(changed.pointSizeF());
        // The weight is reduced to bold or not bold; finer weights are not carried over.
        if (change.hasProperty(QTextFormat::FontWeight))
            font.setBold(changed.bold());
        if (change.hasProperty(QTextFormat::FontItalic))
            font.setItalic(changed.italic());
        // Qt's setFontUnderline stores an underline style rather than the older underline flag, so
        // both properties have to be tested.
        if (change.hasProperty(QTextFormat::FontUnderline) ||
            change.hasProperty(QTextFormat::TextUnderlineStyle))
            font.setUnderline(changed.underline());
        if (change.hasProperty(QTextFormat::FontStrikeOut))
            font.setStrikeOut(changed.strikeOut());
        if (change.hasProperty(QTextFormat::FontFixedPitch))
            font.setFixedPitch(changed.fixedPitch());
        control_.document()->setDefaultFont(font);
        // A QFont has no colour, so the default text colour goes into the Text role of the
        // control's palette.
        if (change.hasProperty(QTextFormat::ForegroundBrush)) {
            QPalette colors = control_.palette();
            colors.setColor(QPalette::Text, change.foreground().color());
            control_.setPalette(colors);
        }
        return;
    }
    QTextCursor cursor = CursorOf(control_, kind_);
    cursor.mergeCharFormat(change);
    // With no selection the merge above changes only the cursor copy. The control's own typing
    // format is changed here, so that text typed next takes the new attributes.
    if (kind_ == TKxAttributeKind::Selection && !cursor.hasSelection())
        control_.mergeCurrentCharFormat(change);
}

TColor TKxTextAttributes::Color() const
{
    const QTextCharFormat format = Read();
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || kind_ == TKxAttributeKind::Default)
        return clWindowText;
    // TColor keeps red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
    const QColor c = format.foreground().color();
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void TKxTextAttributes::SetColor(TColor color)
{
    QTextCharFormat change;
    if (IsAutoColor(color))
        change.setForeground(ToQColor(ColorToRGB(clWindowText)));
    else
        change.setForeground(ToQColor(ColorToRGB(color)));
    Write(change);
    // A merge can add or overwrite properties but not remove one, so the foreground is dropped by
    // setting a format that lacks it. Text without a foreground reads as clWindowText in Color.
    // The default kind keeps the palette colour written above.
    if (IsAutoColor(color) && kind_ != TKxAttributeKind::Default) {
        QTextCursor cursor = CursorOf(control_, kind_);
        QTextCharFormat cleared = cursor.charFormat();
        cleared.clearForeground();
        cursor.setCharFormat(cleared);
    }
}

std::string TKxTextAttributes::Name() const
{
    return FromQt(Read().font().family()).substr(0, kMaxFaceName);
}

void TKxTextAttributes::SetName(const std::string& name)
{
    QTextCharFormat change;
    // The name is cut before it is mapped, so MapFontFamily sees at most 32 char elements; Name
    // then reports the mapped family, cut to the same limit.
    change.setFontFamilies({MapFontFamily(name.substr(0, kMaxFaceName))});
    Write(change);
}

TFontStyles TKxTextAttributes::Style() const
{
    const QFont font = Read().font();
    // QFont::bold is true for any weight above Medium, so a semi-bold text also reports fsBold.
    return (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
           (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
}

// Writes all four properties, so a flag missing from the set switches its style off: fsBold |
// fsUnderline also clears italic and strike-out.
void TKxTextAttributes::SetStyle(TFontStyles style)
{
    QTextCharFormat change;
    change.setFontWeight((style & fsBold) ? QFont::Bold : QFont::Normal);
    change.setFontItalic((style & fsItalic) != 0);
    change.setFontUnderline((style & fsUnderline) != 0);
    change.setFontStrikeOut((style & fsStrikeOut) != 0);
    Write(change);
}

int TKxTextAttributes::Size() const
{
    // Halves round away from zero, so 10.5 points reads as 11. A font sized in pixels has no point
    // size and gives -1.
    return static_cast<int>(std::lround(Read().font().pointSizeF()));
}

void TKxTextAttributes::SetSize(int points)
{
    QTextCharFormat change;
    change.setFontPointSize(points);
    Write(change);
}

TFontPitch TKxTextAttributes::Pitch() const
{
    const QTextCharFormat format = Read();
    if (!format.hasProperty(QTextFormat::FontFixedPitch))
        return fpDefault;
    return format.fontFixedPitch() ? fpFixed : fpVariable;
}

void TKxTextAttributes::SetPitch(TFontPitch pitch)
{
    QTextCharFormat change;
    // fpDefault and fpVariable both store an explicit "not fixed", so Pitch reports fpVariable
    // after either.
    change.setFontFixedPitch(pitch == fpFixed);
    Write(change);
}

void TKxTextAttributes::Assign(const TKxTextAttributes& source)
{
    // Each side goes through its own kind, so a default font can be assigned to a selection and
    // the reverse. Being a merge, it leaves properties the source lacks as they were in the
    // target.
    Write(source.Read());
}

QTextBlockFormat TKxParaAttributes::Read() const
{
    // Reads the paragraph holding the cursor position, even when the selection spans several.
    return control_.textCursor().blockFormat();
}

void TKxParaAttributes::Write(const QTextBlockFormat& change)
{
    // The merge reaches every paragraph the selection touches and keeps the properties not named
    // in the change.
    control_.textCursor().mergeBlockFormat(change);
}

double TKxParaAttributes::PixelsPerPoint() const
{
    // At 96 dots per inch this is 96 / 72 = 1.333, so 10 points become 13.33 pixels.
    return control_.logicalDpiX() / 72.0;
}

TKxAlignment TKxParaAttributes::Alignment() const
{
    const Qt::Alignment alignment = Read().alignment();
    if (alignment & Qt::AlignRight)
        return TKxAlignment::taRightJustify;
    if (alignment & Qt::AlignHCenter)
        return TKxAlignment::taCenter;
    if (alignment & Qt::AlignJustify)
        return TKxAlignment::taJustify;
    return TKxAlignment::taLeftJustify;
}

void TKxParaAttributes::SetAlignment(TKxAlignment alignment)
{
    // Indexed by the value of TKxAlignment, so the order must match the enum. AlignAbsolute keeps
    // left and right from being swapped in right-to-left paragraphs.
    static const Qt::Alignment kQt[] = {Qt::AlignLeft | Qt::AlignAbsolute,
                                        Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignHCenter,
                                        Qt::AlignJustify};
    QTextBlockFormat change;
    change.setAlignment(kQt[static_cast<int>(alignment)]);
    Write(change);
}

int TKxParaAttributes::Numbering() const
{
    const QTextList* list = control_.textCursor().currentList();
    if (!list)
        return 0;
    switch (list->format().style()) {
    case QTextListFormat::ListDecimal:
        return 2;
    case QTextListFormat::ListLowerAlpha:
        return 3;
    case QTextListFormat::ListUpperAlpha:
        return 4;
    case QTextListFormat::ListLowerRoman:
        return 5;
    case QTextListFormat::ListUpperRoman:
        return 6;
    // Discs, and list styles without a number of their own such as circles and squares, count as
    // bullets.
    default:
        return 1;
    }
}

void TKxParaAttributes::SetNumbering(int numbering)
{
    static const QTextListFormat::Style kStyles[] = {
        QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
        QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
    QTextCursor cursor = control_.textCursor();
    if (numbering == 0) {
        // Only the paragraph at the cursor position leaves the list; its other items stay
        // numbered.
        if (QTextList* list = cursor.currentList())
            list->remove(cursor.block());
        SetLeftIndent(0);
        return;
    }
    if (LeftIndent() < 10)
        SetLeftIndent(10);
    QTextListFormat format;
    // Out-of-range values are clamped: 9 becomes 6 and picks upper roman, -1 becomes 1 and picks
    // the disc.
    format.setStyle(kStyles[std::clamp(numbering, 1, 6) - 1]);
    // A Qt list format starts with an indent of one step, which would be added to the paragraph's
    // margin; zero leaves the indent to SetLeftIndent.
    format.setIndent(0);
    // Inside an existing list the format is changed for the whole list, so its other items change
    // style as well.
    if (QTextList* list = cursor.currentList())
        list->setFormat(format);
    else
        cursor.createList(format);
}

// The system edit gives the first line's indent and the other lines' offset
// from it; the text block has a left margin and the first line's indent
// relative to it: margin = first + offset, indent = -offset.
int TKxParaAttributes::FirstIndent() const
{
    const QTextBlockFormat format = Read();
    return static_cast<int>(
        std::lround((format.leftMargin() + format.textIndent()) / PixelsPerPoint()));
}

void TKxParaAttributes::SetFirstIndent(int points)
{
    // The offset is read first because both block properties depend on it. With an offset of 10,
    // setting 20 at 96 dots per inch gives a margin of 40 pixels and a text indent of -13.33;
    // FirstIndent reads back 20.
    const int offset = LeftIndent();
    QTextBlockFormat change;
    change.setLeftMargin((points + offset) * PixelsPerPoint());
    change.setTextIndent(-offset * PixelsPerPoint());
    Write(change);
}

int TKxParaAttributes::LeftIndent() const
{
    return static_cast<int>(std::lround(-Read().textIndent() / PixelsPerPoint()));
}

void TKxParaAttributes::SetLeftIndent(int points)
{
    // The first line must stay where it is while the other lines move, so its indent is read
    // before the margin is rewritten. The value comes from the cursor's paragraph and is applied
    // to every selected one.
    const int first = FirstIndent();
    QTextBlockFormat change;
    change.setLeftMargin((first + points) * PixelsPerPoint());
    change.setTextIndent(-points * PixelsPerPoint());
    Write(change);
}

int TKxParaAttributes::RightIndent() const
{
    return static_cast<int>(std::lround(Read().rightMargin() / PixelsPerPoint()));
}

void TKxParaAttributes::SetRightIndent(int points)
{
    QTextBlockFormat change;
    change.setRightMargin(points * PixelsPerPoint());
    Write(change);
}

int TKxParaAttributes::TabCount() const
{
    return static_cast<int>(Read().tabPositions().size());
}

int TKxParaAttributes::Tab(int index) const
{
    const QList<QTextOption::Tab> tabs = Read().tabPositions();
    if (index < 0 || index >= tabs.size())
        return 0;
    return static_cast<int>(std::lround(tabs[index].position / PixelsPerPoint()));
}

// Setting a tab past the last one set fills the stops between with zero,
// so the tab count always covers the index written.
void TKxParaAttributes::SetTab(int index, int points)
{
    if (index < 0 || index >= kMaxTabs)
        return;
    // The stops form a single block property, so the whole list is read, changed and written back.
    // With stops at 36 and 72, SetTab(4, 180) appends three entries and sets the last, giving a
    // count of 5.
    QList<QTextOption::Tab> tabs = Read().tabPositions();
    while (tabs.size() <= index)
        tabs.append(QTextOption::Tab(0, QTextOption::LeftTab));
    tabs[index].position = points * PixelsPerPoint();
    QTextBlockFormat change;
    change.setTabPositions(tabs);
    Write(change);
}
