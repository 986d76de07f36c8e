/*
 * Keeps a button at the right end of a line edit and runs the drop-down window from opening to
 * closing. Opening hands the text to the window and can block typing; closing reads the window's
 * value, restores the typing state and, if accepted, writes the value back as text. Keys pass the
 * key-down handlers first and the character handlers second, and either stage can swallow a key by
 * setting it to 0. Border, size and button width changes meet in UpdateButtonBounds, which also
 * resets the text margins.
 */
#include "kxcontrols/widgets/kx_combo_edit.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "kxcontrols/widgets/kx_button_glyphs.h"
#include "kxcontrols/widgets/kx_edit_button.h"
#include "kxcontrols/widgets/kx_popup_window.h"
#include "platform/controls/frame_3d.h"
#include "platform/text_codec.h"

namespace {

constexpr int kHostWidth = 21;
constexpr int kHostHeight = 17;
// The classic width of a vertical scroll bar, the drop-down button's width.
constexpr int kScrollBarWidth = 16;
// The edit's own left margin inside its client area.
constexpr int kEditLeftMargin = 1;
constexpr char kEnter = 13;
constexpr char kEscape = 27;

Qt::Alignment QtAlignmentOf(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify:
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

TKxTextAlign TextAlignOf(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return kxRight;
    case taCenter:
        return kxCenter;
    case taLeftJustify:
    default:
        return kxLeft;
    }
}

} // namespace

// The mask keeps the key out of the shift bits. Alt+Down, virtual key 0x28, gives 0x28 | 0x8000 =
// 0x8028, the default ClickKey.
TShortCut ShortCutOf(int virtualKey, TShiftState shift)
{
    TShortCut shortCut = static_cast<TShortCut>(virtualKey & 0xFF);
    if (shift & ssShift)
        shortCut |= 0x2000;
    if (shift & ssCtrl)
        shortCut |= 0x4000;
    if (shift & ssAlt)
        shortCut |= 0x8000;
    return shortCut;
}

TCustomComboEdit::TCustomComboEdit(QWidget* parent, const std::string& name)
    : TControl<QLineEdit>(parent)
{
    setObjectName(ToQt(name));
    setFrame(false);
    clickOnRelease_ = false;
    // The host and the button are created before the sizing calls below, because
    // UpdateButtonBounds uses both.
    buttonHost_ = new QWidget(this);
    buttonHost_->resize(kHostWidth, kHostHeight);
    editButton_ = new TEditButton(*this, buttonHost_);
    editButton_->setGeometry(0, 0, kHostWidth, kHostHeight);
    editButton_->OnClick = [this] { EditButtonClick(); };
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    resize(width(), 21);
    ApplyPalette();
    UpdateButtonBounds();
}

TCustomComboEdit::~TCustomComboEdit()
{
    // The button is a child widget and is deleted by the base destructor, after this class's part
    // is gone. Clearing the handler keeps it from calling back into that part.
    editButton_->OnClick = nullptr;
}

std::string TCustomComboEdit::Text() const
{
    return FromQt(text());
}

void TCustomComboEdit::SetText(const std::string& text)
{
    setText(ToQt(text));
}

int TCustomComboEdit::ButtonWidth() const
{
    return editButton_->width();
}

void TCustomComboEdit::SetButtonWidth(int width)
{
    SetButtonWidthNow(width, false);
}

void TCustomComboEdit::SetButtonWidthNow(int width, bool creating)
{
    if (width == ButtonWidth())
        return;
    // A width of 0 or 1 hides the button altogether, and SetEditRect then gives its space to the
    // text.
    buttonHost_->setVisible(width > 1);
    if (creating) {
        buttonHost_->resize(width, buttonHost_->height());
        editButton_->resize(width, editButton_->height());
        UpdateButtonBounds();
    } else if (width < ClientRect().width()) {
        editButton_->resize(width, editButton_->height());
        UpdateButtonBounds();
    }
    // The ellipsis picture is drawn to fit the button's width, so it has to be made again.
    RecreateGlyph();
}

QImage TCustomComboEdit::Glyph() const
{
    return editButton_->Glyph();
}

void TCustomComboEdit::SetGlyph(const QImage& glyph)
{
    editButton_->SetGlyph(glyph);
    // Marking the picture as custom makes RecreateGlyph leave it alone when the width changes
    // later.
    glyphKind_ = bgCustom;
}

int TCustomComboEdit::NumGlyphs() const
{
    return editButton_->NumGlyphs();
}

void TCustomComboEdit::SetNumGlyphs(int count)
{
    // The count is used for custom pictures only. The arrow and the ellipsis are single images,
    // and the default picture has its count in DefNumGlyphs.
    switch (glyphKind_) {
    case bgDropDown:
    case bgEllipsis:
        editButton_->SetNumGlyphs(1);
        break;
    case bgDefault:
        editButton_->SetNumGlyphs(DefNumGlyphs);
        break;
    case bgCustom:
        editButton_->SetNumGlyphs(count);
        break;
    }
}

void TCustomComboEdit::SetGlyphKind(TGlyphKind kind)
{
    if (kind == glyphKind_)
        return;
    glyphKind_ = kind;
    RecreateGlyph();
    const QImage glyph = editButton_->Glyph();
    // The button may grow to fit one image plus 6 pixels but does not shrink. A picture 40 wide
    // holding 2 images needs 40 / 2 + 6 = 26, so a 21 pixel button becomes 26; one 28 wide needs
    // 20, so the button stays at 21.
    if (kind == bgDefault && !glyph.isNull())
        SetButtonWidth(std::max(glyph.width() / NumGlyphs() + 6, ButtonWidth()));
    else if (kind == bgDropDown)
        SetButtonWidth(kScrollBarWidth);
}

void TCustomComboEdit::RecreateGlyph()
{
    switch (glyphKind_) {
    case bgDefault:
        editButton_->SetGlyph(DefaultGlyph());
        editButton_->SetNumGlyphs(DefNumGlyphs);
        break;
    case bgDropDown:
        editButton_->SetGlyph(DropDownArrowGlyph());
        editButton_->SetNumGlyphs(1);
        break;
    case bgEllipsis:
        editButton_->SetGlyph(EllipsisGlyph(ButtonWidth()));
        editButton_->SetNumGlyphs(1);
        break;
    case bgCustom:
        break;
    }
}

void TCustomComboEdit::SetReadOnly(bool on)
{
    if (on == EditReadOnly)
        return;
    EditReadOnly = on;
    // The line edit's own flag combines two settings, read-only and no direct input. EditReadOnly
    // holds the first alone, so an edit without direct input can still open its window and accept
    // a value.
    setReadOnly(on || !directInput_);
}

void TCustomComboEdit::SetDirectInput(bool on)
{
    // This runs even when the setting is unchanged: PopupCloseUp passes the current value back in
    // to undo the lock that ShowPopup put on typing.
    setReadOnly(!on || EditReadOnly);
    directInput_ = on;
}

void TCustomComboEdit::SetEditAlignment(TAlignment alignment)
{
    editAlignment_ = alignment;
    setAlignment(QtAlignmentOf(alignment));
}

void TCustomComboEdit::SetColor(TColor color)
{
    color_ = color;
    ApplyPalette();
}

void TCustomComboEdit::SetFontColor(TColor color)
{
    fontColor_ = color;
    ApplyPalette();
}

void TCustomComboEdit::SetBorderStyle(TKxBorderStyle border)
{
    borderStyle_ = border;
    UpdateButtonBounds();
    update();
}

void TCustomComboEdit::SetCtl3D(bool on)
{
    ctl3D_ = on;
    UpdateButtonBounds();
    update();
}

void TCustomComboEdit::ApplyPalette()
{
    QPalette colors = palette();
    // Active and inactive groups get the same colours, so the edit looks the same when its window
    // loses activation. Disabled text is gray whatever the font colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, ToQColor(color_));
        colors.setColor(group, QPalette::Window, ToQColor(color_));
        colors.setColor(group, QPalette::Text,
                        ToQColor(group == QPalette::Disabled ? clGrayText : fontColor_));
    }
    setPalette(colors);
}

bool TCustomComboEdit::IsPopupShown() const
{
    // Asks the window itself, whereas popupVisible_ is set after the window is shown and cleared
    // at the very end of closing.
    return popup_ && popup_->isVisible();
}

QRect TCustomComboEdit::ClientRect() const
{
    const int border = EditBorderWidth(borderStyle_, ctl3D_);
    return rect().adjusted(border, border, -border, -border);
}

int TCustomComboEdit::GetTextHeight() const
{
    // The smaller of the application's font and the edit's font counts, so a large font in the
    // edit alone does not raise the minimum height.
    return std::min(QFontMetrics(QApplication::font()).height(), QFontMetrics(font()).height());
}

int TCustomComboEdit::GetMinHeight() const
{
    return GetTextHeight() + 4 + 1;
}

TKxSpot TCustomComboEdit::GetEditMargins() const
{
    // The inset is 0 without a border, 1 with the 3-D look and 2 when flat. With the edit's own
    // left margin of 1, the results are {1, 0}, {2, 1} and {3, 2}.
    const int inset = borderStyle_ == bsNone ? 0 : (ctl3D_ ? 1 : 2);
    return {kEditLeftMargin + inset, inset};
}

void TCustomComboEdit::UpdateButtonBounds()
{
    const TKxBox box = EditButtonBox(width(), height(), ButtonWidth(), borderStyle_, ctl3D_);
    // The host must have its new width before SetEditRect runs, as the right text margin is
    // computed from it.
    buttonHost_->setGeometry(box.Left, box.Top, box.Width, box.Height);
    editButton_->setGeometry(0, 0, ButtonWidth(), box.Height);
    SetEditRect();
}

void TCustomComboEdit::SetEditRect()
{
    const int border = EditBorderWidth(borderStyle_, ctl3D_);
    // Visibility is tested relative to the edit, so the button's space is reserved even before the
    // edit itself is on screen.
    const int hostWidth = buttonHost_->isVisibleTo(this) ? buttonHost_->width() : 0;
    // The right margin keeps text from running under the button: a border of 2 and a host of 21
    // give 2 + 21 + 2 = 25.
    setTextMargins(border, border, border + hostWidth + 2, border);
}

void TCustomComboEdit::EditButtonClick()
{
    // AlwaysEnable lets the button of a read-only edit work, so OnButtonClick still fires, but
    // ShowPopup refuses to open the window.
    if (!EditReadOnly || AlwaysEnable)
        ButtonClick();
}

void TCustomComboEdit::ButtonClick()
{
    if (OnButtonClick)
        OnButtonClick();
    if (!popup_)
        return;
    if (popupVisible_)
        PopupCloseUp(true);
    else
        ShowPopup(true);
}

void TCustomComboEdit::ShowPopup(bool disableEdit)
{
    if (!popup_ || ReadOnly() || popupVisible_)
        return;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const QRect desktop = screen()->geometry();
    const TKxSpot at = PopupOrigin({corner.x(), corner.y(), width(), height()}, popup_->width(),
                                   popup_->height(), desktop.width(), desktop.height(), PopupAlign);
    // The window gets the text before it is shown, so it opens on the current value.
    SetPopupValue(Text());
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    MovePopup(QPoint(at.X, at.Y));
    popupVisible_ = true;
    // This locks only the line edit's own flag. EditReadOnly stays as it was, so EditCanModify
    // still allows the chosen value to be written on closing.
    if (disableEdit)
        setReadOnly(true);
}

void TCustomComboEdit::MovePopup(QPoint screenPoint)
{
    ShowPopupWindow(*popup_, screenPoint);
}

void TCustomComboEdit::ClosePopup()
{
    HidePopupWindow(*popup_);
}

void TCustomComboEdit::PopupCloseUp(bool accept)
{
    if (!IsPopupShown())
        return;
    // A mouse grab held by any widget of the application is released first, so the mouse is not
    // left captured once the window is hidden.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The value is read while the window is still open, before a ClosePopup override can change
    // its state.
    const std::string value = PopupValue();
    ClosePopup();
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    SetDirectInput(directInput_);
    update();
    // The window is hidden by now, so the text change made by AcceptValue goes through Change to
    // OnChange rather than to PopupChange. A descendant can still reject the value in AcceptPopup.
    if (accept && AcceptPopup(value) && EditCanModify()) {
        AcceptValue(value);
        if (hasFocus_)
            selectAll();
    }
    // Cleared last, so an OnChange handler that runs during acceptance cannot open the window
    // again through ShowPopup.
    popupVisible_ = false;
}

void TCustomComboEdit::AcceptValue(const std::string& value)
{
    // Accepting the value already shown neither fires OnChange nor sets Modified.
    if (Text() == value)
        return;
    SetText(value);
    Modified = true;
}

void TCustomComboEdit::SetPopupValue(const std::string& value)
{
    if (popup_)
        popup_->SetValue(value);
}

std::string TCustomComboEdit::PopupValue()
{
    return popup_ ? popup_->GetValue() : std::string();
}

void TCustomComboEdit::Change()
{
    // While the window is open, text changes go to PopupChange, which does nothing by default, and
    // OnChange stays silent.
    if (IsPopupShown())
        PopupChange();
    else
        DoChange();
}

void TCustomComboEdit::DoChange()
{
    if (OnChange)
        OnChange();
}

void TCustomComboEdit::SelectAllIfDirect()
{
    if (directInput_)
        selectAll();
}

void TCustomComboEdit::Paste()
{
    if (directInput_ && !ReadOnly())
        QLineEdit::paste();
}

void TCustomComboEdit::Cut()
{
    if (directInput_ && !ReadOnly())
        QLineEdit::cut();
}

void TCustomComboEdit::KeyDown(int& key, TShiftState shift)
{
    // Setting the key to 0 tells keyPressEvent that it was used, so the edit does not see it as
    // well. With a button width of 0 the shortcut is left to the edit.
    if (ShortCutOf(key, shift) == ClickKey && ButtonWidth() > 0) {
        EditButtonClick();
        key = 0;
    }
}

void TCustomComboEdit::KeyPress(char& key)
{
    // Enter and Escape are consumed only while the window is open; otherwise they pass on to the
    // edit as ordinary keys.
    if ((key == kEnter || key == kEscape) && IsPopupShown()) {
        PopupCloseUp(key == kEnter);
        key = 0;
    }
}

void TCustomComboEdit::keyPressEvent(QKeyEvent* event)
{
    int key = VirtualKeyOf(event->key());
    const TShiftState shift = ShiftStateOf(event->modifiers());
    // Keys without a virtual-key code (punctuation) skip KeyDown.
    if (key != 0) {
        if (OnKeyDown)
            OnKeyDown(key, shift);
        // OnKeyDown runs first and can set the key to 0, which skips KeyDown and ends the event.
        if (key != 0)
            KeyDown(key, shift);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    // Paste and cut are caught here so that they go through the virtual methods and their direct
    // input check, not straight to the line edit.
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return;
    }
    if (TypedKey(*event))
        QLineEdit::keyPressEvent(event);
}

bool TCustomComboEdit::TypedKey(QKeyEvent& event)
{
    const QString text = event.text();
    // Only a single ASCII character is offered to the handlers. Keys without text, such as arrows,
    // and letters beyond ASCII go to the line edit unfiltered.
    if (text.size() != 1 || text[0].unicode() > 0x7F)
        return true;
    char key = static_cast<char>(text[0].unicode());
    if (OnKeyPress)
        OnKeyPress(key);
    if (key != 0)
        KeyPress(key);
    if (key == 0) {
        event.accept();
        return false;
    }
    if (key == static_cast<char>(text[0].unicode()))
        return true;
    // A handler replaced the character, for example a comma with a point, so a new event carries
    // the replacement. Returning false keeps the caller from also passing on the original.
    QKeyEvent changed(event.type(), event.key(), event.modifiers(), QString(QChar(key)));
    QLineEdit::keyPressEvent(&changed);
    return false;
}

void TCustomComboEdit::mousePressEvent(QMouseEvent* event)
{
    if (popup_ && event->button() == Qt::LeftButton) {
        if (isEnabled() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        // hasFocus_ is set by focusInEvent, so if the edit did not get the focus the click is
        // dropped here.
        if (!hasFocus_)
            return;
        if (IsPopupShown())
            PopupCloseUp(false);
    }
    TControl<QLineEdit>::mousePressEvent(event);
}

void TCustomComboEdit::focusInEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusInEvent(event);
    hasFocus_ = true;
    // Focus gained by a click selects nothing, so the click can place the cursor.
    if (AutoSelect && event->reason() != Qt::MouseFocusReason && !IsPopupShown())
        SelectAllIfDirect();
}

void TCustomComboEdit::focusOutEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusOutEvent(event);
    if (!FocusGoesToPopup(*event))
        FocusLost();
}

bool TCustomComboEdit::FocusGoesToPopup(const QFocusEvent& event) const
{
    return event.reason() == Qt::ActiveWindowFocusReason && IsPopupShown() &&
           QApplication::activeWindow() == popup_;
}

void TCustomComboEdit::FocusLost()
{
    hasFocus_ = false;
    PopupCloseUp(false);
}

void TCustomComboEdit::resizeEvent(QResizeEvent* event)
{
    TControl<QLineEdit>::resizeEvent(event);
    // The inner resize brings its own resize event, which places the button, so nothing is
    // computed for the height that was too small.
    if (height() < GetMinHeight()) {
        resize(width(), GetMinHeight());
        return;
    }
    UpdateButtonBounds();
}

void TCustomComboEdit::changeEvent(QEvent* event)
{
    TControl<QLineEdit>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        editButton_->setEnabled(isEnabled());
    else if (event->type() == QEvent::FontChange)
        SetEditRect();
}

void TCustomComboEdit::paintEvent(QPaintEvent* event)
{
    TControl<QLineEdit>::paintEvent(event);
    QPainter painter(this);
    // The border is drawn after the base class has painted, so it lies on top; the line edit's own
    // frame was switched off in the constructor.
    PaintBorder(painter);
}

void TCustomComboEdit::PaintBorder(QPainter& painter)
{
    QRect frame = rect();
    if (borderStyle_ == bsNone)
        return;
    if (!ctl3D_) {
        Frame3D(painter, frame, ToQColor(clWindowFrame), ToQColor(clWindowFrame), 1);
        return;
    }
    Frame3D(painter, frame, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
    Frame3D(painter, frame, ToQColor(cl3DDkShadow), ToQColor(cl3DLight), 1);
}

void TCustomComboEdit::PaintEditText(QPainter& painter, const std::string& text,
                                     TAlignment alignment)
{
    const QRect client = ClientRect();
    painter.fillRect(rect(), ToQColor(color_));
    painter.setFont(font());
    // On a background of clGrayText the disabled text keeps its font colour, as gray on gray would
    // be invisible.
    const bool gray = !isEnabled() && color_ != clGrayText;
    painter.setPen(ToQColor(gray ? clGrayText : fontColor_));
    const QString shown = ToQt(text);
    const int textWidth =
        QFontMetrics(font()).horizontalAdvance(shown) + (ButtonWidth() > 0 ? 1 : 0);
    const TKxSpot margins = GetEditMargins();
    const int buttonWidth = buttonHost_->isVisibleTo(this) ? ButtonWidth() : 0;
    const int left = EditTextLeft(client.width(), buttonWidth, textWidth, margins.X,
                                  TextAlignOf(alignment), IsPopupShown());
    painter.save();
    painter.setClipRect(client);
    // The alignment is already contained in the left offset, so the text is drawn from the left.
    // The rectangle is four client widths wide to give long text room, and the clip cuts it off at
    // the client edge.
    painter.drawText(
        QRect(client.left() + left, client.top() + margins.Y, client.width() * 4, client.height()),
        Qt::AlignLeft | Qt::AlignTop, shown);
    painter.restore();
}
