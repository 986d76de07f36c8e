// The rich edit's protected text, web links, clipboard question and find
// hooks.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/controls/popup_menu.h"

namespace {

// Marks protected characters in their character format (UserProperty + 1
// marks embedded objects).
constexpr int ProtectedProperty = QTextFormat::UserProperty + 2;

const char* const LinkStarts[] = {"http:", "https:", "ftp:", "mailto:", "file:", "news:", "www."};

bool StartsLink(const QString& word)
{
    for (const char* start : LinkStarts)
        if (word.startsWith(QLatin1String(start), Qt::CaseInsensitive) &&
            word.size() > static_cast<qsizetype>(std::char_traits<char>::length(start)))
            return true;
    return false;
}

// Ends a word in the link search. An embedded object counts as blank, so a link stops in front of
// an object that touches it.
bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
           c == QChar::ObjectReplacementCharacter;
}

TMouseButton ButtonOf(Qt::MouseButton button)
{
    return button == Qt::RightButton ? mbRight : button == Qt::MiddleButton ? mbMiddle : mbLeft;
}

} // namespace

// Merges the single property into the range, so fonts and colours stay as they were. Positions are
// clamped to the text; an end of -1 therefore becomes 0 and does not mean the end of the text, as
// it does in SelectRange.
void TKxRichEdit::SetProtected(int start, int end, bool on)
{
    const int length = TextLength();
    QTextCursor cursor(document());
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setProperty(ProtectedProperty, on);
    cursor.mergeCharFormat(format);
}

bool TKxRichEdit::IsProtected(int position) const
{
    if (position < 0 || position >= TextLength())
        return false;
    // The format of a character is the cursor's just after it.
    QTextCursor cursor(document());
    // For position 4 the cursor is set to 5, where charFormat() reports character 4. If character
    // 4 is a paragraph end, 5 is the start of the next block, and the test below answers false.
    cursor.setPosition(position + 1);
    if (cursor.atBlockStart())
        return false; // a paragraph end carries no character format
    return cursor.charFormat().boolProperty(ProtectedProperty);
}

// The range is half open. IsProtected answers false for positions outside the text, so the loop
// needs no clamping of its own.
bool TKxRichEdit::TouchesProtected(int start, int end) const
{
    if (start == end) {
        // Inserted text takes the caret's format there.
        QTextCursor cursor(document());
        // Within a paragraph the format comes from the character before the caret. With characters
        // 3 to 5 protected, inserting at 6 counts as protected, but inserting at 3 takes the
        // format of character 2 and does not.
        cursor.setPosition(std::clamp(start, 0, TextLength()));
        return cursor.charFormat().boolProperty(ProtectedProperty);
    }
    for (int position = start; position < end; ++position)
        if (IsProtected(position))
            return true;
    return false;
}

bool TKxRichEdit::ProtectChange(TKxProtectMessage& message, int startPos, int endPos)
{
    // Starts as a refusal, so a handler that leaves the bool alone refuses the edit too.
    bool allowChange = false;
    if (OnProtectChangeEx)
        OnProtectChangeEx(message, startPos, endPos, allowChange);
    else if (OnProtectChange)
        OnProtectChange(startPos, endPos, allowChange);
    return allowChange;
}

// The handlers are asked only once protected text is known to be touched; other edits pass without
// any event. The message is a copy, so what an override writes into it does not reach the caller.
bool TKxRichEdit::MayChange(TKxProtectMessage message, int start, int end)
{
    return !TouchesProtected(start, end) || ProtectChange(message, start, end);
}

// An empty selection is judged as an insertion at the caret. Cutting and clearing rule that case
// out beforehand, so it arises here for pasting.
bool TKxRichEdit::MayChangeSelection(int msg)
{
    const QTextCursor cursor = textCursor();
    return MayChange({msg, 0, 0, 0}, cursor.selectionStart(), cursor.selectionEnd());
}

namespace {

// The message the system edit would get for a key: WM_CHAR for one that
// types (Backspace and Return included), WM_KEYDOWN for one that deletes,
// WM_CUT for cutting, 0 for a key that changes no text. Paste asks when it
// inserts; undo and redo restore what was there.
int ProtectMessageOfKey(QKeyEvent* event)
{
    // The order of the tests matters because one key can match several. Shift+Delete is a usual
    // cut shortcut and also has Key_Delete, so cutting must be recognised before the deleting
    // keys.
    if (event == QKeySequence::Cut)
        return WM_CUT;
    // Asking for a paste here as well would put the same question twice, since the base handler
    // goes on to insertFromMimeData.
    if (event == QKeySequence::Paste || event == QKeySequence::Undo || event == QKeySequence::Redo)
        return 0;
    // Ctrl+Backspace, where it deletes a word, must be caught here, before the plain Backspace
    // test below would report it as WM_CHAR.
    if (event == QKeySequence::DeleteStartOfWord || event == QKeySequence::DeleteEndOfWord ||
        event == QKeySequence::DeleteEndOfLine || event == QKeySequence::Delete ||
        event->key() == Qt::Key_Delete)
        return WM_KEYDOWN;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        return WM_CHAR;
    // Ctrl with a letter can give a control character as text, which is not printable and so
    // yields 0. Tab is not printable either but does change the text, hence its own test.
    const QString text = event->text();
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QChar('\t')) ? WM_CHAR : 0;
}

int CharCodeOfKey(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    }
}

} // namespace

// Works out which range the key is about to change, asks about it, and lets the base class do the
// edit only when that is allowed. In a read-only control every key goes straight to the base
// class, with no question.
void TKxRichEdit::keyPressEvent(QKeyEvent* event)
{
    const int msg = isReadOnly() ? 0 : ProtectMessageOfKey(event);
    if (msg == 0) {
        TControl<QTextEdit>::keyPressEvent(event);
        return;
    }
    const QTextCursor cursor = textCursor();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    // Without a selection a deleting key takes the character or word
    // beside the caret.
    const auto extend = [&](QTextCursor::MoveOperation move) {
        // An existing selection is what gets deleted, so the range stays as it is.
        if (start != end)
            return;
        // The move is made on a copy, so asking does not shift the control's caret. Backward moves
        // leave the position before the anchor, hence min and max: from caret 7, a word start at 2
        // gives the range 2 to 7.
        QTextCursor moved = cursor;
        moved.movePosition(move, QTextCursor::KeepAnchor);
        start = std::min(moved.anchor(), moved.position());
        end = std::max(moved.anchor(), moved.position());
    };
    // The word deletions come before plain Backspace because they may share its key. Typed
    // characters and Return match no branch and keep the selection or the caret as their range.
    if (event == QKeySequence::DeleteStartOfWord)
        extend(QTextCursor::PreviousWord);
    else if (event == QKeySequence::DeleteEndOfWord)
        extend(QTextCursor::NextWord);
    else if (event == QKeySequence::DeleteEndOfLine)
        extend(QTextCursor::EndOfBlock);
    else if (event->key() == Qt::Key_Backspace)
        extend(QTextCursor::PreviousCharacter);
    else if (msg == WM_KEYDOWN)
        extend(QTextCursor::NextCharacter);
    // Cutting nothing changes nothing; without this exit the empty range would be judged as an
    // insertion and might raise a needless question.
    if (msg == WM_CUT && start == end) {
        TControl<QTextEdit>::keyPressEvent(event);
        return;
    }
    const int wParam = msg == WM_CHAR ? CharCodeOfKey(*event) : VirtualKeyOf(event->key());
    if (!MayChange({msg, msg == WM_CUT ? 0 : wParam, 0, 0}, start, end)) {
        // Accepting the refused key keeps it from travelling on to the parent widget.
        event->accept();
        return;
    }
    TControl<QTextEdit>::keyPressEvent(event);
}

void TKxRichEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QTextCursor cursor = textCursor();
    // Composition text that is still being edited is not yet in the document, so the question
    // waits for a commit or a replacement.
    if (!isReadOnly() && (!event->commitString().isEmpty() || event->replacementLength() > 0)) {
        int start = cursor.selectionStart();
        int end = cursor.selectionEnd();
        if (event->replacementLength() > 0) {
            // The replacement start is relative to the caret: caret 10, start -3 and length 3 give
            // the range 7 to 10.
            start = cursor.position() + event->replacementStart();
            end = start + event->replacementLength();
        }
        if (!MayChange({WM_IME_COMPOSITION, 0, 0, 0}, start, end)) {
            event->accept();
            return;
        }
    }
    TControl<QTextEdit>::inputMethodEvent(event);
}

// Pastes from the menu and the keyboard and drops all arrive here, so this one check covers them.
void TKxRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (!MayChangeSelection(WM_PASTE))
        return;
    TControl<QTextEdit>::insertFromMimeData(source);
}

void TKxRichEdit::CutToClipboard()
{
    // The question comes last, so a handler hears only of cuts that would really remove something.
    if (isReadOnly() || !textCursor().hasSelection() || !MayChangeSelection(WM_CUT))
        return;
    cut();
}

void TKxRichEdit::PasteFromClipboard()
{
    if (!isReadOnly())
        paste(); // asks in insertFromMimeData
}

void TKxRichEdit::ClearSelection()
{
    if (isReadOnly() || !textCursor().hasSelection() || !MayChangeSelection(WM_CLEAR))
        return;
    // textCursor() returns a copy, but removing through it edits the control's own document. The
    // clipboard is not touched.
    textCursor().removeSelectedText();
}

// Remembers what was handed out so that ReleaseClipboard can recognise it later. In the selected
// text a paragraph end and an object are one character each: "ab", a paragraph end, "c" and an
// object count as 5 characters and 1 object.
QMimeData* TKxRichEdit::createMimeDataFromSelection() const
{
    QMimeData* data = TControl<QTextEdit>::createMimeDataFromSelection();
    const QString copied = textCursor().selectedText();
    clipboardData_ = data;
    clipboardChars_ = static_cast<int>(copied.size());
    clipboardObjects_ = static_cast<int>(copied.count(QChar::ObjectReplacementCharacter));
    return data;
}

bool TKxRichEdit::SaveClipboard(int numObjects, int numChars)
{
    // Starts as true, the reverse of ProtectChange: without a handler the data stays.
    bool saveClipboard = true;
    if (OnSaveClipboard)
        OnSaveClipboard(numObjects, numChars, saveClipboard);
    return saveClipboard;
}

void TKxRichEdit::ReleaseClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Compares the data object itself, not its contents. Once the clipboard has dropped the object
    // the QPointer is null, and whatever another program or control put there is left alone.
    if (!clipboard || clipboardData_.isNull() || clipboard->mimeData() != clipboardData_.data())
        return;
    if (!SaveClipboard(clipboardObjects_, clipboardChars_))
        clipboard->clear();
}

// Scans the whole document on each call and keeps nothing, so the ranges match the current text.
std::vector<TKxCharRange> TKxRichEdit::LinkRanges() const
{
    std::vector<TKxCharRange> links;
    if (!AutoURLDetect)
        return links;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype i = 0;
        while (i < text.size()) {
            while (i < text.size() && IsBlank(text.at(i)))
                ++i;
            qsizetype j = i;
            while (j < text.size() && !IsBlank(text.at(j)))
                ++j;
            if (j > i && StartsLink(text.mid(i, j - i)))
                links.push_back({block.position() + static_cast<int>(i),
                                 block.position() + static_cast<int>(j)});
            i = j;
        }
    }
    return links;
}

TKxCharRange TKxRichEdit::LinkAt(int position) const
{
    for (const TKxCharRange& link : LinkRanges())
        if (position >= link.start && position < link.end)
            return link;
    return {};
}

// Links are painted as extra selections, so finding them changes neither
// the text's formats nor its undo steps.
void TKxRichEdit::ShowLinks()
{
    QList<QTextEdit::ExtraSelection> shown;
    for (const TKxCharRange& link : LinkRanges()) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(link.start);
        selection.cursor.setPosition(link.end, QTextCursor::KeepAnchor);
        selection.format.setForeground(QColor(0, 0, 255));
        selection.format.setFontUnderline(true);
        shown.push_back(selection);
    }
    // An empty list must still be set when links were shown before, or their marks would stay.
    // Setting replaces all extra selections of the control, so any added elsewhere are lost.
    if (!shown.isEmpty() || !extraSelections().isEmpty())
        setExtraSelections(shown);
}

void TKxRichEdit::LinkClicked(const std::string& text, TMouseButton button)
{
    if (OnURLClick)
        OnURLClick(text, button);
}

// A link is clicked when the same button goes down and up on it.
void TKxRichEdit::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        const TKxCharRange link = LinkAt(cursorForPosition(event->position().toPoint()).position());
        if (link.start >= 0) {
            linkPressRange_ = link;
            linkPressButton_ = ButtonOf(button);
        }
    }
    TControl<QTextEdit>::mousePressEvent(event);
}

void TKxRichEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        const TKxCharRange link = LinkAt(cursorForPosition(event->position().toPoint()).position());
        if (link.start >= 0) {
            // The press is copied and cleared before LinkClicked runs, so a handler finds no press
            // still pending. Both ends of the range must match, so an edit that moves or resizes
            // the link in between cancels the click.
            const TKxCharRange pressed = linkPressRange_;
            const bool same = linkPressButton_ == ButtonOf(button) && link == pressed;
            linkPressRange_ = {};
            if (same)
                LinkClicked(TextOfRange(link.start, link.end), ButtonOf(button));
        }
    }
    if (button != Qt::RightButton) {
        TControl<QTextEdit>::mouseReleaseEvent(event);
        return;
    }
    // The right release shows the context menu, which is GetPopupMenu's
    // choice rather than PopupMenu alone.
    TPopupMenu* const ownMenu = std::exchange(PopupMenu, nullptr);
    // PopupMenu is empty during the base handling and is put back before ShowContextMenu, whose
    // GetPopupMenu needs it.
    TControl<QTextEdit>::mouseReleaseEvent(event);
    PopupMenu = ownMenu;
    // Releasing outside the viewport, or under another context menu policy, shows no menu. A
    // link's click event has already run by then.
    if (contextMenuPolicy() == Qt::DefaultContextMenu &&
        viewport()->rect().contains(event->position().toPoint()))
        ShowContextMenu(event->globalPosition().toPoint());
}

// A mouse's context menu comes with the right button's release, as on
// every control; the menu key shows it at the caret.
void TKxRichEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        ShowContextMenu(viewport()->mapToGlobal(cursorRect().center()));
}

void TKxRichEdit::ShowContextMenu(const QPoint& screenPoint)
{
    TPopupMenu* menu = GetPopupMenu();
    if (!menu)
        menu = &BuildEditMenu();
    menu->SetPopupComponent(this);
    menu->Popup(screenPoint.x(), screenPoint.y());
}

TPopupMenu& TKxRichEdit::BuildEditMenu()
{
    // Built anew each time, because the enabled states below are fixed at this moment. The member
    // owns the menu, so the returned reference holds until the next build replaces it.
    editMenu_ = std::make_unique<TPopupMenu>(nullptr);
    TPopupMenu& menu = *editMenu_;
    const bool editable = !isReadOnly();
    const bool selected = textCursor().hasSelection();
    menu.Add("&Undo", [this] { Undo(); })->SetEnabled(editable && document()->isUndoAvailable());
    menu.Add("-");
    menu.Add("Cu&t", [this] { CutToClipboard(); })->SetEnabled(editable && selected);
    menu.Add("&Copy", [this] { CopyToClipboard(); })->SetEnabled(selected);
    menu.Add("&Paste", [this] { PasteFromClipboard(); })->SetEnabled(editable && canPaste());
    menu.Add("&Delete", [this] { ClearSelection(); })->SetEnabled(editable && selected);
    menu.Add("-");
    menu.Add("Select &All", [this] { SelectAll(); })->SetEnabled(TextLength() > 0);
    return menu;
}

void TKxRichEdit::DoTextNotFound(const std::string& findText)
{
    if (OnTextNotFound)
        OnTextNotFound(findText);
}

void TKxRichEdit::DoCloseFindDialog(QDialog& dialog)
{
    if (OnCloseFindDialog)
        OnCloseFindDialog(dialog);
}
