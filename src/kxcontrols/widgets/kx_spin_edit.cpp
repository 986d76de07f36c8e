/*
 * Keeps a number as the text of a line edit and steps it from keys or an attached button. Keys and
 * both button kinds end in StepUp or StepDown, which share Step: it parses the text, adds the
 * increment, clamps, writes the result back and reports one change. changing_ mutes OnChange while
 * Step writes. Typed keys pass a chain of handlers and filters before the line edit sees them.
 * Layout runs in a fixed order: the button is created, then placed by ResizeButton, and
 * SetEditRect then reserves its width in the text margin.
 */
#include "kxcontrols/widgets/kx_spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <cmath>

#include "kxcontrols/widgets/kx_spin_button.h"
#include "kxcontrols/widgets/kx_up_down.h"
#include "platform/services.h"
#include "platform/text_codec.h"

namespace {

Qt::Alignment SpinTextAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool SameIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TKxSpinEdit::TKxSpinEdit(QWidget* parent, const std::string& name) : TControl<QLineEdit>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    setText("0");
    setAlignment(SpinTextAlignment(alignment_));
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    RecreateButton();
}

TKxSpinEdit::~TKxSpinEdit()
{
    changing_ = true;
}

std::string TKxSpinEdit::Text() const
{
    return FromQt(text());
}

void TKxSpinEdit::SetText(const std::string& text)
{
    setText(ToQt(text));
}

// Parsed afresh on each call; minValue_ is what text that does not parse yields.
long double TKxSpinEdit::Value() const
{
    return ParseSpinValue(Text(), valueType_, minValue_);
}

// With bounds 0 and 10, 12 is written as 10; with both bounds 0, the default, it stays 12.
void TKxSpinEdit::SetValue(long double value)
{
    const long double checked = CheckSpinValue(value, minValue_, maxValue_);
    SetText(FormatSpinValue(checked, valueType_, decimal_));
}

void TKxSpinEdit::SetDecimal(int decimals)
{
    if (decimals == decimal_)
        return;
    decimal_ = decimals;
    // Digits dropped by a smaller count are gone for good, because the number is stored nowhere
    // but in the text.
    SetValue(Value());
}

void TKxSpinEdit::SetValueType(TValueType type)
{
    if (type == valueType_)
        return;
    // The text is read under the new type: a float text read as an integer
    // falls back to MinValue.
    valueType_ = type;
    SetValue(Value());
    if (type != vtFloat) {
        // An increment of 0.25 rounds to 0, which would make steps do nothing, so it becomes 1.
        increment_ = static_cast<long double>(RoundSpinValue(increment_));
        if (increment_ == 0)
            increment_ = 1;
    }
}

void TKxSpinEdit::SetArrowKeys(bool on)
{
    arrowKeys_ = on;
    ResizeButton();
}

void TKxSpinEdit::SetButtonKind(TSpinButtonKind kind)
{
    if (kind == buttonKind_)
        return;
    buttonKind_ = kind;
    RecreateButton();
    ResizeButton();
    SetEditRect();
}

void TKxSpinEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    setAlignment(SpinTextAlignment(alignment));
}

void TKxSpinEdit::SetCtl3D(bool on)
{
    ctl3D_ = on;
    ResizeButton();
    SetEditRect();
}

void TKxSpinEdit::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    setFrame(style != TBorderStyle::bsNone);
    ResizeButton();
    SetEditRect();
}

void TKxSpinEdit::Change()
{
    if (!changing_ && OnChange)
        OnChange();
}

void TKxSpinEdit::Beep()
{
    MessageBeep();
}

// The final callback runs even if the number could not move: at a maximum of 10, a step up leaves
// the text alone and skips OnChange but still calls OnTopClick. A read-only edit beeps and calls
// neither.
void TKxSpinEdit::Step(long double by, const std::function<void()>& after)
{
    if (isReadOnly()) {
        Beep();
        return;
    }
    const QString before = text();
    changing_ = true;
    // Resets the flag if SetValue throws; otherwise OnChange would stay muted.
    struct Done {
        bool& changing;
        ~Done() { changing = false; }
    } done{changing_};
    SetValue(Value() + by);
    // Cleared before the comparison, since Change does nothing while the flag is set.
    changing_ = false;
    // Hexadecimal digits that differ just in case are the same number, so they do not count as a
    // change.
    if (!SameIgnoringCase(text(), before)) {
        // setText clears the modified flag, so a step has to set it again.
        setModified(true);
        Change();
    }
    if (after)
        after();
}

void TKxSpinEdit::StepUp()
{
    Step(increment_, OnTopClick);
}

void TKxSpinEdit::StepDown()
{
    Step(-increment_, OnBottomClick);
}

bool TKxSpinEdit::AcceptsChar(char c) const
{
    return SpinAcceptsChar(c, Text(), valueType_, editorEnabled_);
}

bool TKxSpinEdit::PassesEditing(const QKeyEvent& event) const
{
    const bool cutOrPaste = event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut);
    return !cutOrPaste || (editorEnabled_ && !isReadOnly());
}

// Enter and Escape go on to the form, where default and cancel buttons
// answer them.
void TKxSpinEdit::SendDialogKey(const QKeyEvent& event)
{
    QWidget* form = window();
    // An edit that is its own window would otherwise send the key back to itself without end.
    if (form == this)
        return;
    QKeyEvent dialogKey(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
    QCoreApplication::sendEvent(form, &dialogKey);
}

// The order matters: OnKeyDown may cancel a key by zeroing it, then the arrows step, then cut and
// paste are checked, and last come the character filter and OnKeyPress. Keys without text, such as
// Home, skip the filter and go straight to the line edit.
void TKxSpinEdit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    int key = VirtualKeyOf(event->key());
    if (OnKeyDown && key != 0) {
        OnKeyDown(key, ShiftStateOf(event->modifiers()));
        if (key == 0)
            return;
    }
    if (arrowKeys_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->key() == Qt::Key_Up ? StepUp() : StepDown();
        return;
    }
    if (!PassesEditing(*event))
        return;
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].unicode() < 127;
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char c = static_cast<char>(typed[0].unicode());
    if (!AcceptsChar(c)) {
        Beep();
        return;
    }
    if (OnKeyPress) {
        OnKeyPress(c);
        if (c == '\0')
            return;
    }
    // Tested after OnKeyPress, so a handler can swallow Enter or Escape before the form gets it.
    if (c == '\r' || c == '\x1b') {
        SendDialogKey(*event);
        return;
    }
    if (c == typed[0].unicode()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // OnKeyPress replaced the character, so a new event carries it with the same key and
    // modifiers.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(c)));
    QLineEdit::keyPressEvent(&changed);
}

void TKxSpinEdit::focusInEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusInEvent(event);
    // While the left button is down the focus came from a click, and selecting everything would
    // undo the caret position it chose.
    if (autoSelect_ && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TKxSpinEdit::focusOutEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusOutEvent(event);
    const long double value = Value();
    // Text is rewritten just when its number is out of range: with bounds 1 and 10, a typed 50
    // becomes 10, while 007 stays as typed.
    if (CheckSpinValue(value, minValue_, maxValue_) != value)
        SetValue(value);
}

void TKxSpinEdit::changeEvent(QEvent* event)
{
    TControl<QLineEdit>::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ResizeButton();
        SetEditRect();
    }
}

int TKxSpinEdit::GetMinHeight() const
{
    constexpr int borderHeight = 1;
    return fontMetrics().height() + 4 * borderHeight + 1;
}

void TKxSpinEdit::resizeEvent(QResizeEvent* event)
{
    TControl<QLineEdit>::resizeEvent(event);
    if (height() < GetMinHeight()) {
        // The corrected size brings a resize event of its own, and that one does the layout.
        resize(width(), GetMinHeight());
        return;
    }
    ResizeButton();
    SetEditRect();
}

void TKxSpinEdit::RecreateButton()
{
    delete upDown_;
    delete buttonWindow_; // deletes the spin button with it
    // ResizeButton and ButtonWidth tell the kinds apart by which pointer is set, so the old ones
    // must be null before the new button is made.
    upDown_ = nullptr;
    buttonWindow_ = nullptr;
    spinButton_ = nullptr;
    if (buttonKind_ == bkStandard) {
        upDown_ = new TKxUpDown(this);
        upDown_->OnClick = [this](TUDBtnType button) {
            // The diagonal button moves the focus itself through SetFocusControl; for the arrow
            // pair it is done here.
            if (focusPolicy() & Qt::TabFocus && isEnabled())
                setFocus(Qt::MouseFocusReason);
            button == btNext ? StepUp() : StepDown();
        };
        upDown_->show();
    } else {
        buttonWindow_ = new QWidget(this);
        spinButton_ = new TKxSpinButton(buttonWindow_);
        spinButton_->SetFocusControl(this);
        spinButton_->OnTopClick = [this] { StepUp(); };
        spinButton_->OnBottomClick = [this] { StepDown(); };
        buttonWindow_->show();
        spinButton_->show();
    }
    ResizeButton();
    SetEditRect();
}

int TKxSpinEdit::FrameWidth() const
{
    if (borderStyle_ == TBorderStyle::bsNone)
        return 0;
    return ctl3D_ ? 2 : 1;
}

// For an edit of 100 by 24 with a 3D frame of 2, the diagonal button is 21 square at x 77 and ends
// at 98, where the frame begins. Without a border it is 24 square at x 76 and fills the right end.
void TKxSpinEdit::ResizeButton()
{
    const int w = width(), h = height(), frame = FrameWidth();
    if (upDown_) {
        upDown_->setGeometry(w - frame - DefaultButtonWidth(), frame, DefaultButtonWidth(),
                             h - 2 * frame);
        return;
    }
    if (!buttonWindow_)
        return;
    // The window system places the button in the client area, inside the
    // frame; here the frame is part of the widget.
    QRect box = ctl3D_ && borderStyle_ == TBorderStyle::bsSingle
                    ? QRect(w - h - 1 + frame, -1 + frame, h - 3, h - 3)
                    : QRect(w - h + frame, frame, h, h);
    buttonWindow_->setGeometry(box);
    spinButton_->setGeometry(0, 0, box.width(), box.height());
}

int TKxSpinEdit::ButtonWidth() const
{
    if (upDown_)
        return upDown_->width();
    if (spinButton_)
        return spinButton_->width();
    return DefaultButtonWidth();
}

// Call it after ResizeButton, as it reads the button's current width; the extra 2 pixels keep the
// text off the button.
void TKxSpinEdit::SetEditRect()
{
    setTextMargins(0, 0, ButtonWidth() + 2, 0);
}
