#pragma once
// TKxRichEdit: a multi-line rich text edit. Its text is read and changed as
// Lines, the control's own wrapped lines; the selection, the character
// formats of the selection, the default text and the word at the selection,
// and the paragraph format are its properties. LineScroll scrolls it by
// lines, so a tips pane can show a chosen paragraph at its top. It can hold
// embedded objects (TKxOleObject) and print its contents.

#include <QMimeData>
#include <QPointer>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kxcontrols/kx_rich_text.h"
#include "platform/control_styles.h"
#include "kxcontrols/widgets/kx_rich_edit_strings.h"
#include "kxcontrols/widgets/kx_text_attributes.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class QDialog;
class QMimeData;
class QPrinter;
class TKxOleObject;
class TMenuItem;
class TPopupMenu;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Stream and line errors of the control.
class EKxRichEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TKxCharRange {
    int start = -1;
    int end = -1;
    bool operator==(const TKxCharRange&) const = default;
};

// The messages of the system edit that may change protected text; a
// protect handler finds the one that asked in TKxProtectMessage::Msg.
inline constexpr int EM_REPLACESEL = 0x00C2;   // ReplaceSel and the line edits of Lines
inline constexpr int WM_KEYDOWN = 0x0100;      // a deleting key; WParam its virtual key
inline constexpr int WM_CHAR = 0x0102;         // a typed character; WParam its code
inline constexpr int WM_IME_COMPOSITION = 0x010F;
inline constexpr int WM_CUT = 0x0300;
inline constexpr int WM_PASTE = 0x0302;        // a paste or a drop
inline constexpr int WM_CLEAR = 0x0303;        // the selection deleted
inline constexpr int EM_STREAMIN = 0x0449;     // loading into the selection; WParam the flags

// The edit that would change protected text: the message and its
// parameters; Result is 0, as the system edit's notification gives it.
struct TKxProtectMessage {
    int Msg = 0;
    int WParam = 0;
    int LParam = 0;
    int Result = 0;
};

// The control's events. Each handler that decides sets the bool it is
// given; the control sets its starting value.
using TRichEditProtectChange = std::function<void(int startPos, int endPos, bool& allowChange)>;
using TRichEditProtectChangeEx = std::function<void(const TKxProtectMessage& message,
                                                    int startPos, int endPos, bool& allowChange)>;
using TRichEditSaveClipboard =
    std::function<void(int numObjects, int numChars, bool& saveClipboard)>;
using TRichEditURLClickEvent = std::function<void(const std::string& urlText, TMouseButton button)>;
using TRichEditFindErrorEvent = std::function<void(const std::string& findText)>;
using TRichEditFindCloseEvent = std::function<void(QDialog& dialog)>;
using TRichEditResizeEvent = std::function<void(const QRect& requested)>;

class TKxRichEdit : public TControl<QTextEdit> {
    Q_OBJECT
public:
    explicit TKxRichEdit(QWidget* parent, const std::string& name = {});
    ~TKxRichEdit() override;

    TKxRichEditStrings& Lines() { return lines_; }
    TKxTextAttributes& SelAttributes() { return selAttributes_; }
    TKxTextAttributes& DefAttributes() { return defAttributes_; }
    TKxTextAttributes& WordAttributes() { return wordAttributes_; }
    TKxParaAttributes& Paragraph() { return paragraph_; }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // The whole text; paragraphs end in CR LF, the last one in nothing.
    std::string Text() const;
    int TextLength() const;
    void Clear();

    // Selection, in characters; a paragraph end counts one.
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    // Moves the caret without scrolling.
    void SetSelStart(int value) { SelectRange(value, value, false); }
    // Selects from the current start and scrolls the caret into view.
    void SetSelLength(int value) { SelectRange(SelStart(), SelStart() + value, true); }
    // end -1 runs to the end of the text.
    void SelectRange(int start, int end, bool scrollCaret);
    // Copies the selected text, cut to bufSize characters; returns its length.
    int GetSelTextBuf(char* buffer, int bufSize) const;
    // Column and line of the selection's end.
    QPoint CaretPos() const;
    std::string TextOfRange(int start, int end) const;
    // Replaces the selection; the text inserted is then selected and the
    // caret scrolled into view. Refused, changing nothing, when it would
    // change protected text that ProtectChange does not allow.
    void ReplaceSel(const std::string& text);

    // The edit commands of the context menu and the keyboard; those that
    // change text ask about protected text first. A read-only control
    // changes nothing.
    void CutToClipboard();
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard();
    void ClearSelection();
    void SelectAll() { selectAll(); }
    void Undo() { undo(); }

    // The control's own lines (paragraph lines wrapped at its width).
    int LineCount() const;
    // The first character of the line; -1 asks for the caret's line; -1
    // for a line that does not exist.
    int LineIndex(int line) const;
    int LineLength(int line) const;
    int LineFromChar(int position) const;
    int FirstVisibleLine() const;
    // Scrolls by lines (and, without word wrap, by characters); the first
    // line shown stays between the first and the last line.
    void LineScroll(int characters, int lines);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    bool HideScrollBars() const { return hideScrollBars_; }
    void SetHideScrollBars(bool on);
    TControlBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TControlBorderStyle style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool on);
    // 0: the largest text, 16777215 characters.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value) { maxLength_ = value; }
    int TextLimit() const { return maxLength_ == 0 ? 16777215 : maxLength_; }
    bool Modified() const { return document()->isModified(); }
    void SetModified(bool on) { document()->setModified(on); }
    bool PlainText() const { return plainText_; }
    // Switching keeps the text; plain text drops its character formats.
    void SetPlainText(bool on);
    int UndoLimit() const { return undoLimit_; }
    void SetUndoLimit(int value);
    bool WordSelection() const { return wordSelection_; }
    void SetWordSelection(bool on) { wordSelection_ = on; }

    // Object support (used with TKxOleObject).
    bool AllowObjects = true;
    bool AllowInPlace = true;
    bool AutoVerbMenu = true;
    bool AutoURLDetect = true;
    bool SelectionBar = true;
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // The host names last given to the objects: the application's name and
    // the document's (the title, or the application's name without one).
    std::pair<std::string, std::string> HostNames() const { return hostNames_; }

    // Inserts the object at the selection; the control owns it from then.
    void InsertObject(std::unique_ptr<TKxOleObject> object);
    int ObjectCount() const;
    // The object at the index, in text order.
    TKxOleObject* Objects(int index) const;
    // The object when the selection is exactly one object, else none.
    TKxOleObject* SelectedObject() const;
    // Closes every object without saving, from the last to the first,
    // leaving in-place activation first; their characters stay.
    void CloseAllObjects();
    // The popup menu for a right click: the control's PopupMenu, joined by
    // the selected object's verbs when AutoVerbMenu is on.
    TPopupMenu* GetPopupMenu();
    // The menu of a right click or the menu key: GetPopupMenu, or without
    // one the edit menu (Undo, Cut, Copy, Paste, Delete, Select All).
    void ShowContextMenu(const QPoint& screenPoint);
    // The properties dialog of the selected object (none while it is in
    // place active); true when it was closed with OK.
    bool ShowObjectProperties();

    // Prints the whole text, page by page, under the caption; returns the
    // number of pages (an empty control prints one empty page).
    virtual int PrintDocument(const std::string& caption, QPrinter& printer);

    // Protected text: edits that would change it (typing, the edit menu's
    // and the keyboard's cut, paste and delete, drops, ReplaceSel, the line
    // edits of Lines and loading into the selection) are put to
    // ProtectChange first and refused unless a handler allows them.
    // Replacing the whole text (Clear, Lines.Assign, loading) starts anew
    // and asks nothing. Text typed where the caret takes a protected format
    // is protected too.
    void SetProtected(int start, int end, bool on);
    bool IsProtected(int position) const;

    // The web addresses in the text while AutoURLDetect is on ("http:",
    // "https:", "ftp:", "mailto:", "file:", "news:" or "www." up to the next
    // blank), in text order; they show underlined in blue.
    std::vector<TKxCharRange> LinkRanges() const;
    // The link holding the character, or (-1, -1).
    TKxCharRange LinkAt(int position) const;

    std::function<void()> OnChange;
    std::function<void()> OnSelectionChange;
    TRichEditResizeEvent OnResizeRequest;
    TRichEditFindErrorEvent OnTextNotFound;
    // Wins over OnProtectChange when both are assigned.
    TRichEditProtectChangeEx OnProtectChangeEx;
    TRichEditProtectChange OnProtectChange;
    // Asked when the control goes while the clipboard still holds what it
    // copied or cut; answering false empties the clipboard.
    TRichEditSaveClipboard OnSaveClipboard;
    TRichEditURLClickEvent OnURLClick;
    TRichEditFindCloseEvent OnCloseFindDialog;

    // Hooks for a find dialog working on the control.
    virtual void DoTextNotFound(const std::string& findText);
    virtual void DoCloseFindDialog(QDialog& dialog);

protected:
    // Whether the change of the range may go ahead: OnProtectChangeEx when
    // assigned, else OnProtectChange; with neither it may not.
    virtual bool ProtectChange(TKxProtectMessage& message, int startPos, int endPos);
    // Whether the clipboard keeps the control's data; true unless
    // OnSaveClipboard says otherwise.
    virtual bool SaveClipboard(int numObjects, int numChars);
    virtual void LinkClicked(const std::string& text, TMouseButton button);

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TKxRichEditStrings;
    friend class TKxTextAttributes;
    friend class TKxParaAttributes;

    // Lays the text out at the control's width now, also before it is shown.
    void EnsureLayout() const;
    QSize ViewSize() const;
    // The block and the line inside it of a control line; false past the end.
    bool FindLine(int line, QTextBlock& block, int& lineInBlock) const;
    int LineTop(int line) const;
    void ReplaceRange(int start, int end, const QString& text);
    // ReplaceRange for the line edits of Lines: refused, changing nothing,
    // when it would change protected text that ProtectChange does not allow.
    void ReplaceLineRange(int start, int end, const QString& text);
    void LoadText(const std::string& bytes, uint32_t flags);
    std::string SaveText(uint32_t flags) const;
    void InsertDocument(QTextCursor& cursor, const TKxRichDocument& document);
    TKxRichDocument ToRichDocument(int start, int end) const;
    void ApplyPalette();
    void ApplyScrollBars();
    void ReserveScrollRoom();
    // Scrolls so that the line is the first one shown.
    void KeepFirstVisibleLine(int line);
    void AnnounceHostNames();
    void SelectionChanged();
    // The range the edit would change, and whether it touches protected
    // text; an empty range is an insertion at its start.
    bool TouchesProtected(int start, int end) const;
    // Asks ProtectChange when the range touches protected text; false when
    // the edit is refused.
    bool MayChange(TKxProtectMessage message, int start, int end);
    bool MayChangeSelection(int msg);
    TPopupMenu& BuildEditMenu();
    void ShowLinks();
    // Asks whether the clipboard keeps what the control put there.
    void ReleaseClipboard();
    TMenuItem* AddPropertiesItem(TPopupMenu& menu, TKxOleObject& object);

    TKxRichEditStrings lines_;
    TKxTextAttributes selAttributes_;
    TKxTextAttributes defAttributes_;
    TKxTextAttributes wordAttributes_;
    TKxParaAttributes paragraph_;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssBoth;
    bool hideScrollBars_ = true;
    TControlBorderStyle borderStyle_ = bsSingle;
    TColor color_ = clWindow;
    bool hideSelection_ = true;
    int maxLength_ = 0;
    bool plainText_ = false;
    int undoLimit_ = 100;
    bool wordSelection_ = true;
    std::string title_;
    std::pair<std::string, std::string> hostNames_;
    std::vector<std::unique_ptr<TKxOleObject>> objects_;
    std::unique_ptr<TPopupMenu> verbMenu_;
    std::unique_ptr<TPopupMenu> editMenu_;
    std::vector<QPointer<TMenuItem>> joinedItems_;
    TKxCharRange lastSelection_;
    TKxCharRange linkPressRange_;
    TMouseButton linkPressButton_ = mbLeft;
    // What the control last put on the clipboard (the clipboard owns it).
    mutable QPointer<QMimeData> clipboardData_;
    mutable int clipboardChars_ = 0;
    mutable int clipboardObjects_ = 0;
};

// Width 185 and height 89 until the row gives its bounds.
inline constexpr TControlKind ckKxRichEdit = ControlKindOf<TKxRichEdit>("TKxRichEdit");
