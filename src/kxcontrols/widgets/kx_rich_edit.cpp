/*
 * Gives a Qt text edit the line, selection and scrolling behaviour of the system rich edit.
 * Positions are document positions, with one for each paragraph end, while line numbers count
 * laid-out lines, wrapped ones included. The line methods therefore run EnsureLayout first and
 * walk the blocks, adding up their lines. Scrolling is expressed as the first visible line, which
 * is read before a resize or first show and restored after it. Colours and scroll bars are rebuilt
 * from stored settings whenever one of these changes, and document signals are passed on as
 * OnChange and OnSelectionChange.
 */
#include "kxcontrols/widgets/kx_rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <sstream>

#include "kxcontrols/kx_text_stream_reader.h"
#include "kxcontrols/widgets/kx_ole_object.h"
#include "platform/controls/popup_menu.h"
#include "platform/text_codec.h"

namespace {

// The rich edit reads a paragraph end as one CR.
std::string WithCrParagraphs(QString text)
{
    // Both replacements swap one character for one, so an offset in the text still matches the
    // document position it came from.
    text.replace(QChar::ParagraphSeparator, QChar('\r'));
    text.replace(QChar::LineSeparator, QChar('\v'));
    return FromQt(text);
}

} // namespace

TKxRichEdit::TKxRichEdit(QWidget* parent, const std::string& name)
    : TControl<QTextEdit>(parent), lines_(*this),
      selAttributes_(*this, TKxAttributeKind::Selection),
      defAttributes_(*this, TKxAttributeKind::Default),
      wordAttributes_(*this, TKxAttributeKind::Word), paragraph_(*this)
{
    setObjectName(ToQt(name));
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    resize(185, 89);
    ApplyScrollBars();
    ApplyPalette();
    SetBorderStyle(bsSingle);
    document()->setUndoRedoEnabled(undoLimit_ > 0);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // Links are refreshed before OnChange, so the handler runs after that work is done.
        ShowLinks();
        if (OnChange)
            OnChange();
    });
    // One user action can raise both signals; SelectionChanged filters out the repeat.
    connect(this, &QTextEdit::cursorPositionChanged, this, &TKxRichEdit::SelectionChanged);
    connect(this, &QTextEdit::selectionChanged, this, &TKxRichEdit::SelectionChanged);
}

TKxRichEdit::~TKxRichEdit()
{
    ReleaseClipboard();
    CloseAllObjects();
}

std::string TKxRichEdit::Text() const
{
    return NormalizeLineBreaks(TextOfRange(0, TextLength()));
}

int TKxRichEdit::TextLength() const
{
    // A document always holds a closing paragraph separator, which is not text: an empty one
    // counts 1 character and has length 0.
    return document()->characterCount() - 1;
}

void TKxRichEdit::Clear()
{
    // The objects are closed while the list still holds them; the modified flag is reset last,
    // since clearing the text is itself a change.
    CloseAllObjects();
    objects_.clear();
    clear();
    SetModified(false);
}

int TKxRichEdit::SelStart() const
{
    return textCursor().selectionStart();
}

int TKxRichEdit::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

std::string TKxRichEdit::SelText() const
{
    return TextOfRange(textCursor().selectionStart(), textCursor().selectionEnd());
}

// A negative end means the end of the text: in a text of 20, the range 5 to -1 selects 5 to 20.
// Other values are clamped. The end becomes the caret, so a start beyond it selects backwards.
void TKxRichEdit::SelectRange(int start, int end, bool scrollCaret)
{
    const int length = TextLength();
    if (end < 0)
        end = length;
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    // setTextCursor scrolls to the caret by itself, so the bars are saved here and put back when
    // no scrolling is wanted.
    const int x = horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();
    setTextCursor(cursor);
    if (scrollCaret) {
        ensureCursorVisible();
        return;
    }
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

// Copies at most bufSize bytes and writes no terminating zero, so the caller must rely on the
// returned count. A negative size counts as 0.
int TKxRichEdit::GetSelTextBuf(char* buffer, int bufSize) const
{
    const std::string text = SelText().substr(0, static_cast<size_t>(std::max(bufSize, 0)));
    text.copy(buffer, text.size());
    return static_cast<int>(text.size());
}

// Measured at the end of the selection: position 12 on a line that starts at 10 gives column 2.
QPoint TKxRichEdit::CaretPos() const
{
    const int end = textCursor().selectionEnd();
    const int line = LineFromChar(end);
    return {end - LineIndex(line), line};
}

std::string TKxRichEdit::TextOfRange(int start, int end) const
{
    const int length = TextLength();
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    return WithCrParagraphs(cursor.selectedText());
}

void TKxRichEdit::ReplaceSel(const std::string& text)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int undoable = undoLimit_ > 1 ? 1 : 0;
    // Asked before anything is touched, so a refusal leaves text and selection as they were.
    if (!MayChange({EM_REPLACESEL, undoable, 0, 0}, start, cursor.selectionEnd()))
        return;
    QString inserted = ToQt(NormalizeLineBreaks(text));
    // A break must be a single character, because the size of the inserted text is used below both
    // against the limit and as a count of positions.
    inserted.replace("\r\n", "\n");
    // The selected text is about to go, so it does not count: with a limit of 100, a length of 95
    // and 10 selected, 15 characters fit. A negative result is treated as 0.
    const int room = TextLimit() - (TextLength() - (cursor.selectionEnd() - start));
    inserted.truncate(std::max(room, 0));
    cursor.insertText(inserted);
    SelectRange(start, start + static_cast<int>(inserted.size()), true);
}

// Works on a cursor of its own, not the user's selection. It neither clamps the positions nor asks
// MayChange, so the caller must do both where needed, as ReplaceLineRange does for the permission.
void TKxRichEdit::ReplaceRange(int start, int end, const QString& text)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void TKxRichEdit::ReplaceLineRange(int start, int end, const QString& text)
{
    if (MayChange({EM_REPLACESEL, 0, 0, 0}, start, end))
        ReplaceRange(start, end, text);
}

QSize TKxRichEdit::ViewSize() const
{
    if (isVisible())
        return viewport()->size();
    // Before the first show the viewport has not been placed yet: its size
    // is what the frame and the scroll bars that are always shown leave.
    QSize size = contentsRect().size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.rwidth() -= bar;
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        size.rheight() -= bar;
    return size;
}

void TKxRichEdit::EnsureLayout() const
{
    // Until the widget is shown its wrap width is not settled, so the expected one is set here;
    // otherwise line counts asked for early would be based on the wrong width.
    if (wordWrap_ && !isVisible())
        document()->setTextWidth(ViewSize().width());
    // The layout works lazily; asking for the last block's place lays out
    // every block before it.
    document()->documentLayout()->blockBoundingRect(document()->lastBlock());
}

bool TKxRichEdit::FindLine(int line, QTextBlock& block, int& lineInBlock) const
{
    if (line < 0)
        return false;
    EnsureLayout();
    int first = 0;
    for (block = document()->begin(); block.isValid(); block = block.next()) {
        // A block without laid-out lines counts as one. LineCount and LineFromChar count the same
        // way, and the three must agree or line numbers would drift apart.
        const int count = std::max(block.layout()->lineCount(), 1);
        if (line < first + count) {
            lineInBlock = line - first;
            return true;
        }
        first += count;
    }
    return false;
}

int TKxRichEdit::LineCount() const
{
    EnsureLayout();
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += std::max(block.layout()->lineCount(), 1);
    return count;
}

// Line -1 stands for the line at the end of the selection; a line that does not exist gives -1.
int TKxRichEdit::LineIndex(int line) const
{
    if (line == -1)
        line = LineFromChar(textCursor().selectionEnd());
    QTextBlock block;
    int inBlock = 0;
    if (!FindLine(line, block, inBlock))
        return -1;
    const QTextLayout* layout = block.layout();
    // textStart counts from the start of the block, so the block's own position is added. A block
    // with no lines yet starts at its position.
    return block.position() + (layout->lineCount() ? layout->lineAt(inBlock).textStart() : 0);
}

int TKxRichEdit::LineLength(int line) const
{
    QTextBlock block;
    int inBlock = 0;
    if (!FindLine(line, block, inBlock) || block.layout()->lineCount() == 0)
        return 0;
    const QTextLine textLine = block.layout()->lineAt(inBlock);
    int length = textLine.textLength();
    // A soft line break belongs to its line's break, not to its text.
    const QString text = block.text();
    if (length > 0 && text.at(textLine.textStart() + length - 1) == QChar::LineSeparator)
        --length;
    return length;
}

int TKxRichEdit::LineFromChar(int position) const
{
    EnsureLayout();
    position = std::clamp(position, 0, TextLength());
    int first = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // The last block is taken whatever the position, so the search always ends with a line.
        if (block.contains(position) || !block.next().isValid()) {
            const int inBlock = position - block.position();
            return first + std::max(layout->lineForTextPosition(inBlock).lineNumber(), 0);
        }
        first += std::max(layout->lineCount(), 1);
    }
    return 0;
}

// Given in document coordinates, so it can be compared with the vertical scroll bar's value and
// assigned to it. A missing line gives 0.
int TKxRichEdit::LineTop(int line) const
{
    QTextBlock block;
    int inBlock = 0;
    if (!FindLine(line, block, inBlock))
        return 0;
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    const qreal lineY = block.layout()->lineCount() ? block.layout()->lineAt(inBlock).y() : 0;
    return static_cast<int>(blockRect.top() + lineY);
}

int TKxRichEdit::FirstVisibleLine() const
{
    const int top = verticalScrollBar()->value();
    // Unscrolled, the first line is shown, also while the text is being
    // laid out anew.
    if (top == 0)
        return 0;
    const int count = LineCount();
    for (int line = 0; line + 1 < count; ++line) {
        if (LineTop(line + 1) > top)
            return line;
    }
    return std::max(count - 1, 0);
}

void TKxRichEdit::LineScroll(int characters, int lines)
{
    EnsureLayout();
    const int target = std::clamp(FirstVisibleLine() + lines, 0, std::max(LineCount() - 1, 0));
    KeepFirstVisibleLine(target);
    if (!wordWrap_)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                        characters * fontMetrics().averageCharWidth());
}

// Room below the text, so that LineScroll can bring even the last line to
// the top as the system edit does.
void TKxRichEdit::ReserveScrollRoom()
{
    // The bar already reaches the last line's top, so no extra margin is needed.
    if (verticalScrollBar()->maximum() >= LineTop(LineCount() - 1))
        return;
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int room = ViewSize().height();
    // The margin is already one view high; setting it again would change the document for nothing.
    if (static_cast<int>(format.bottomMargin()) == room)
        return;
    format.setBottomMargin(room);
    root->setFrameFormat(format);
}

// The first line shown stays the first line shown when the size changes
// (also at the first show, which lays the text out again).
void TKxRichEdit::resizeEvent(QResizeEvent* event)
{
    // Must be read before the base class handles the new size, because wrapping again can move
    // every line.
    const int top = FirstVisibleLine();
    TControl<QTextEdit>::resizeEvent(event);
    KeepFirstVisibleLine(top);
    if (OnResizeRequest)
        OnResizeRequest(QRect(QPoint(0, 0), document()->size().toSize()));
}

// The text widget brings the caret into view at its first show; the rich
// edit keeps the lines it was scrolled to.
void TKxRichEdit::showEvent(QShowEvent* event)
{
    const int top = FirstVisibleLine();
    TControl<QTextEdit>::showEvent(event);
    KeepFirstVisibleLine(top);
}

void TKxRichEdit::KeepFirstVisibleLine(int line)
{
    // The top needs no extra room, so a text that was never scrolled keeps its bottom margin as it
    // was.
    if (line == 0) {
        verticalScrollBar()->setValue(0);
        return;
    }
    // Room comes first, because a scroll bar cuts any value down to its maximum.
    ReserveScrollRoom();
    verticalScrollBar()->setValue(LineTop(line));
}

void TKxRichEdit::SetWordWrap(bool on)
{
    wordWrap_ = on;
    setLineWrapMode(on ? WidgetWidth : NoWrap);
    // The horizontal bar depends on word wrap, so the policies are worked out again.
    ApplyScrollBars();
}

void TKxRichEdit::SetScrollBars(TScrollStyle style)
{
    scrollBars_ = style;
    ApplyScrollBars();
}

void TKxRichEdit::SetHideScrollBars(bool on)
{
    hideScrollBars_ = on;
    ApplyScrollBars();
}

// Scroll bars as the system edit shows them: a horizontal one only without
// word wrap; hidden while not needed unless HideScrollBars is off.
void TKxRichEdit::ApplyScrollBars()
{
    const Qt::ScrollBarPolicy shown =
        hideScrollBars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool horizontal = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && !wordWrap_;
    setVerticalScrollBarPolicy(vertical ? shown : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? shown : Qt::ScrollBarAlwaysOff);
}

void TKxRichEdit::SetBorderStyle(TControlBorderStyle style)
{
    borderStyle_ = style;
    setFrameStyle(style == bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TKxRichEdit::SetColor(TColor color)
{
    color_ = color;
    ApplyPalette();
}

void TKxRichEdit::SetHideSelection(bool on)
{
    hideSelection_ = on;
    ApplyPalette();
}

// The background is Color; a disabled pane keeps its text readable (the
// tips panes are disabled so that they take no clicks); with HideSelection
// the selection shows only while the control has the focus.
void TKxRichEdit::ApplyPalette()
{
    QPalette colors = palette();
    const QColor base = ToQColor(ColorToRGB(color_));
    const QColor text = ToQColor(ColorToRGB(clWindowText));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, base);
        colors.setColor(group, QPalette::Text, text);
    }
    // A hidden selection still exists; it is only painted in the normal background and text
    // colours. This depends on the focus, which is why both focus handlers call this method.
    const bool hidden = hideSelection_ && !hasFocus();
    const QColor highlight = ToQColor(ColorToRGB(clHighlight));
    const QColor highlightText = ToQColor(ColorToRGB(clHighlightText));
    colors.setColor(QPalette::Active, QPalette::Highlight, hidden ? base : highlight);
    colors.setColor(QPalette::Active, QPalette::HighlightedText, hidden ? text : highlightText);
    colors.setColor(QPalette::Inactive, QPalette::Highlight, hidden ? base : highlight);
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, hidden ? text : highlightText);
    colors.setColor(QPalette::Disabled, QPalette::Highlight, hidden ? base : highlight);
    colors.setColor(QPalette::Disabled, QPalette::HighlightedText, hidden ? text : highlightText);
    setPalette(colors);
}

void TKxRichEdit::focusInEvent(QFocusEvent* event)
{
    TControl<QTextEdit>::focusInEvent(event);
    ApplyPalette();
}

void TKxRichEdit::focusOutEvent(QFocusEvent* event)
{
    TControl<QTextEdit>::focusOutEvent(event);
    ApplyPalette();
}

void TKxRichEdit::changeEvent(QEvent* event)
{
    TControl<QTextEdit>::changeEvent(event);
    // Limited to this one event: setPalette itself sends a change event, so reacting to all of
    // them would lead back here again and again.
    if (event->type() == QEvent::EnabledChange)
        ApplyPalette();
}

// Switches mode by saving the text to memory, clearing the widget and loading it back. The new
// mode sets the stream format for both steps, so going to plain text drops the formatting.
void TKxRichEdit::SetPlainText(bool on)
{
    if (on == plainText_)
        return;
    std::ostringstream saved;
    const TRichStreamFormat format = lines_.StreamFormat;
    const TRichStreamModes modes = lines_.StreamMode;
    lines_.StreamFormat = on ? TRichStreamFormat::sfPlainText : TRichStreamFormat::sfRichText;
    lines_.StreamMode = 0;
    lines_.SaveToStream(saved);
    // Changed between saving and loading, so the text is written under the old mode and read under
    // the new one.
    plainText_ = on;
    clear();
    std::istringstream reload(saved.str());
    lines_.LoadFromStream(reload);
    // The stream settings belong to the caller and were only borrowed for the round trip.
    lines_.StreamFormat = format;
    lines_.StreamMode = modes;
}

void TKxRichEdit::SetUndoLimit(int value)
{
    // Zero or less turns undo off.
    undoLimit_ = std::max(value, 0);
    document()->setUndoRedoEnabled(undoLimit_ > 0);
}

void TKxRichEdit::SelectionChanged()
{
    const QTextCursor cursor = textCursor();
    const TKxCharRange now{cursor.selectionStart(), cursor.selectionEnd()};
    // Only the two ends are compared, so swapping caret and anchor over the same range is not
    // reported.
    if (now == lastSelection_)
        return;
    // Stored before the handler runs, so a signal raised from inside it for the same range is
    // ignored.
    lastSelection_ = now;
    if (OnSelectionChange)
        OnSelectionChange();
}
