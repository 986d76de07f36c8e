// Moving the rich edit's text to and from its streamed forms: plain text
// (Windows-1252 or UTF-16) and rich text.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "kxcontrols/kx_text_stream_reader.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"

namespace {

// Unset values are left out of the Qt format instead of being given a default: an empty face, a
// size of 0 and the automatic colour then follow the document. Bold, italic, underline and
// strike-out are stated either way.
QTextCharFormat ToQtFormat(const TKxCharFormat& format)
{
    QTextCharFormat qt;
    if (!format.face.empty())
        qt.setFontFamilies({MapFontFamily(format.face)});
    // Sizes are counted in half points, so 21 becomes 10.5 points.
    if (format.halfPoints > 0)
        qt.setFontPointSize(format.halfPoints / 2.0);
    if (!format.autoColor)
        qt.setForeground(ToQColor(format.color));
    qt.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qt.setFontItalic(format.italic);
    qt.setFontUnderline(format.underline);
    qt.setFontStrikeOut(format.strikeOut);
    return qt;
}

TKxCharFormat FromQtFormat(const QTextCharFormat& qt)
{
    TKxCharFormat format;
    // Only the first family survives, and it is the name MapFontFamily gave on the way in, not
    // necessarily the one first read.
    if (qt.hasProperty(QTextFormat::FontFamilies))
        format.face = FromQt(qt.fontFamilies().toStringList().value(0));
    // Adding 0.5 rounds to the nearest half point: 10.5 points gives 21.5, cut to 21.
    if (qt.hasProperty(QTextFormat::FontPointSize))
        format.halfPoints = static_cast<int>(qt.fontPointSize() * 2 + 0.5);
    if (qt.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = qt.foreground().color();
        format.autoColor = false;
        // Red takes the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
        format.color = static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
    // Weight is reduced to a yes or no: anything heavier than bold comes back as bold, and
    // demi-bold as normal.
    format.bold = qt.fontWeight() >= QFont::Bold;
    format.italic = qt.fontItalic();
    format.underline = qt.fontUnderline();
    format.strikeOut = qt.fontStrikeOut();
    return format;
}

Qt::Alignment ToQtAlignment(TKxParaAlignment alignment)
{
    switch (alignment) {
    case TKxParaAlignment::Right:
        return Qt::AlignRight;
    case TKxParaAlignment::Center:
        return Qt::AlignHCenter;
    case TKxParaAlignment::Justify:
        return Qt::AlignJustify;
    case TKxParaAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

TKxParaAlignment FromQtAlignment(Qt::Alignment alignment)
{
    // The alignment is a set of flags that may also hold a vertical part, so single bits are
    // tested. With none of the three set, the paragraph counts as left aligned.
    if (alignment & Qt::AlignRight)
        return TKxParaAlignment::Right;
    if (alignment & Qt::AlignHCenter)
        return TKxParaAlignment::Center;
    if (alignment & Qt::AlignJustify)
        return TKxParaAlignment::Justify;
    return TKxParaAlignment::Left;
}

QString PlainTextOf(const std::string& bytes, uint32_t flags)
{
    QString text;
    // Two bytes make one UTF-16 unit, and an odd last byte is dropped: 7 bytes give 3 units.
    if (flags & SF_UNICODE)
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size() / 2));
    else
        text = ToQt(bytes);
    // The pairs must go first. Were lone carriage returns replaced before them, "a\r\nb" would end
    // up with two breaks instead of one.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

// A plain-text control keeps only the characters of rich text.
QString TextOfRich(const TKxRichDocument& rich)
{
    QStringList paragraphs;
    for (const TKxRichParagraph& paragraph : rich.paragraphs) {
        QString text;
        for (const TKxTextRun& run : paragraph.runs)
            text += ToQt(run.text);
        // A vertical tab is a line break inside a paragraph, so it becomes a line separator and
        // does not start a new block as the joining "\n" does.
        paragraphs << text.replace('\v', QChar::LineSeparator);
    }
    return paragraphs.join('\n');
}

} // namespace

void TKxRichEdit::LoadText(const std::string& bytes, uint32_t flags)
{
    TKxRichDocument rich;
    // Parsing comes before any change, so data that throws leaves the text as it was;
    // LoadFromStream relies on this when it tries a second format.
    if (IsRichTextFlags(flags))
        rich = ParseRichText(bytes); // throws for data that is not rich text
    QTextCursor cursor = textCursor();
    // Loading the whole text starts anew; loading into the selection edits
    // it and asks about protected text there.
    if (!(flags & SFF_SELECTION))
        cursor.select(QTextCursor::Document);
    else if (!MayChange({EM_STREAMIN, static_cast<int>(flags), 0, 0}, cursor.selectionStart(),
                        cursor.selectionEnd()))
        return;
    // The edit block makes the removal and the insertion one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (IsRichTextFlags(flags) && !plainText_)
        InsertDocument(cursor, rich);
    else if (IsRichTextFlags(flags))
        cursor.insertText(TextOfRich(rich));
    else
        cursor.insertText(PlainTextOf(bytes, flags));
    cursor.endEditBlock();
}

void TKxRichEdit::InsertDocument(QTextCursor& cursor, const TKxRichDocument& document)
{
    for (size_t p = 0; p < document.paragraphs.size(); ++p) {
        const TKxRichParagraph& paragraph = document.paragraphs[p];
        // The first paragraph continues the block the cursor is in, and only later ones open a
        // block. Two paragraphs thus add one break, not two.
        if (p > 0)
            cursor.insertBlock();
        // Starting from the current block format changes the alignment alone and keeps its other
        // settings.
        QTextBlockFormat block = cursor.blockFormat();
        block.setAlignment(ToQtAlignment(paragraph.alignment));
        cursor.setBlockFormat(block);
        for (const TKxTextRun& run : paragraph.runs) {
            QString text = ToQt(run.text);
            text.replace('\v', QChar::LineSeparator);
            cursor.insertText(text, ToQtFormat(run.format));
        }
    }
}

// Covers the characters from start up to but not including end, one paragraph for each block
// touched.
TKxRichDocument TKxRichEdit::ToRichDocument(int start, int end) const
{
    TKxRichDocument rich;
    for (QTextBlock block = document()->findBlock(start); block.isValid(); block = block.next()) {
        // A block that begins exactly at end is still taken, as an empty paragraph, so that the
        // break before it is kept. For "ab\ncd" with the range 0 to 3, the result is "ab" and an
        // empty paragraph.
        if (block.position() > end)
            break;
        TKxRichParagraph paragraph;
        paragraph.alignment = FromQtAlignment(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the range: one at position 4 with length 6, saved from 6 to
            // 20, gives 6 to 10, so mid(2, 4) is taken.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to)
                continue;
            QString text = fragment.text().mid(from - fragment.position(), to - from);
            // Undoes the replacement made by InsertDocument, so line breaks inside a paragraph
            // survive saving and loading.
            text.replace(QChar::LineSeparator, '\v');
            paragraph.runs.push_back({FromQt(text), FromQtFormat(fragment.charFormat())});
        }
        rich.paragraphs.push_back(paragraph);
    }
    return rich;
}

std::string TKxRichEdit::SaveText(uint32_t flags) const
{
    const QTextCursor cursor = textCursor();
    const bool selection = (flags & SFF_SELECTION) != 0;
    const int start = selection ? cursor.selectionStart() : 0;
    const int end = selection ? cursor.selectionEnd() : TextLength();
    if (IsRichTextFlags(flags))
        return WriteRichText(ToRichDocument(start, end));
    const std::string text = NormalizeLineBreaks(TextOfRange(start, end));
    if (!(flags & SF_UNICODE))
        return text;
    const QString wide = ToQt(text);
    // The size counts UTF-16 units, each two bytes, and no terminator is written: five letters
    // give 10 bytes.
    return std::string(reinterpret_cast<const char*>(wide.utf16()),
                       static_cast<size_t>(wide.size()) * 2);
}
