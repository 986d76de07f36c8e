/*
 * Edits a number as text, with a calculator as its drop-down. numValue_ holds the number clamped
 * to the range; EditFormat writes it into the edit's text and UpdateData reads the text back into
 * it. With the focus the user sees that plain text, and without it paintEvent draws the value in
 * the display format and leaves the text alone. Leaving the field checks and stores the text
 * before the focused state is given up, and a failure keeps the user in the field.
 */
#include "kxcontrols/widgets/kx_num_edit.h"

#include <QPainter>
#include <stdexcept>

#include "kxcontrols/kx_number_text.h"
#include "kxcontrols/widgets/kx_beep.h"
#include "kxcontrols/widgets/kx_button_glyphs.h"
#include "kxcontrols/widgets/kx_popup_calculator.h"
#include "platform/text_codec.h"

namespace {

constexpr char kEscapeKey = 27;
// The calculator keeps as many significant digits as a double shows.
constexpr int kCalculatorPrecision = 15;

} // namespace

TCustomNumEdit::TCustomNumEdit(QWidget* parent, const std::string& name)
    : TCustomComboEdit(parent, name)
{
    TCustomComboEdit::SetText("");
    SetEditAlignment(taLeftJustify);
    DefNumGlyphs = 2;
    EditFormat();
    SetGlyphKind(bgDefault);
    SetButtonWidthNow(20, true);
}

TCustomNumEdit::~TCustomNumEdit()
{
    // The close-up handler holds a pointer to this edit, so it is removed first. The popup is then
    // detached before it is deleted, so the edit never holds a dangling pointer.
    if (TPopupWindow* popup = Popup()) {
        popup->OnCloseUp = nullptr;
        SetPopup(nullptr);
        delete popup;
    }
}

QImage TCustomNumEdit::DefaultGlyph()
{
    return CalculatorEditGlyph();
}

std::string TCustomNumEdit::DefaultDisplayFormat() const
{
    return NumEditDisplayFormat;
}

std::string TCustomNumEdit::DisplayFormat() const
{
    // An unset format follows DefaultDisplayFormat(), which a derived class may override. Setting
    // the default text again goes back to unset instead of storing a copy.
    return displayFormat_.value_or(DefaultDisplayFormat());
}

void TCustomNumEdit::SetDisplayFormat(const std::string& format)
{
    if (format == DisplayFormat())
        return;
    if (format == DefaultDisplayFormat())
        displayFormat_.reset();
    else
        displayFormat_ = format;
    update();
    EditFormat();
}

void TCustomNumEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TCustomNumEdit::SetBeepOnError(bool on)
{
    if (on == beepOnError_)
        return;
    beepOnError_ = on;
    UpdatePopup();
}

void TCustomNumEdit::SetDecimalPlaces(unsigned places)
{
    if (places == decimalPlaces_)
        return;
    decimalPlaces_ = places;
    EditFormat();
    update();
}

void TCustomNumEdit::SetZeroEmpty(bool on)
{
    if (on == zeroEmpty_)
        return;
    zeroEmpty_ = on;
    EditFormat();
}

void TCustomNumEdit::SetMinValue(double value)
{
    if (value == minValue_)
        return;
    minValue_ = value;
    // Value() reads the edit's text first, so typing not yet stored is taken in and then held to
    // the new limit.
    SetValue(Value());
}

void TCustomNumEdit::SetMaxValue(double value)
{
    if (value == maxValue_)
        return;
    maxValue_ = value;
    SetValue(Value());
}

// With raise, a value that clamping would change throws range_error; without it the clamped value
// is returned quietly.
double TCustomNumEdit::CheckValue(double value, bool raise) const
{
    const double result = ClampToRange(value, minValue_, maxValue_);
    if (raise && result != value)
        throw std::range_error(
            RangeErrorMessage(static_cast<int>(decimalPlaces_), minValue_, maxValue_));
    return result;
}

double TCustomNumEdit::ParsedText() const
{
    const std::string text = NormalizeNumberText(Text());
    double value = 0;
    if (!TextToFloat(text, value))
        throw std::invalid_argument("'" + text + "' is not a valid floating point value");
    return value;
}

void TCustomNumEdit::UpdateData()
{
    // If the text cannot be read, ParsedText throws before the assignment and the old value stays.
    numValue_ = CheckValue(ParsedText(), false);
}

// Not a plain getter: it stores what the text says now, or the minimum if the text is no number.
// The text itself is not rewritten.
double TCustomNumEdit::Value()
{
    try {
        UpdateData();
    } catch (const std::invalid_argument&) {
        numValue_ = minValue_;
    }
    return numValue_;
}

void TCustomNumEdit::SetValue(double value)
{
    numValue_ = CheckValue(value, false);
    EditFormat();
    update();
}

void TCustomNumEdit::SetText(const std::string& text)
{
    const std::string normal = NormalizeNumberText(text);
    double value = 0;
    // Unlike Value(), unreadable text is an error here, thrown before the value or the text has
    // changed.
    if (!TextToFloat(normal, value))
        throw std::invalid_argument("'" + text + "' is not a valid floating point value");
    SetValue(value);
}

void TCustomNumEdit::CheckRange()
{
    if (CheckOnExit)
        CheckValue(ParsedText(), true);
}

void TCustomNumEdit::EditFormat()
{
    // The base's SetText is named because this class's own ends in SetValue, which calls
    // EditFormat again without end.
    TCustomComboEdit::SetText(EditingText(numValue_, decimalPlaces_, zeroEmpty_));
}

std::string TCustomNumEdit::FormatText() const
{
    return FormatDisplayValue(DisplayFormat(), numValue_);
}

void TCustomNumEdit::UpdatePopup()
{
    SetupPopupCalculator(Popup(), kCalculatorPrecision, beepOnError_);
}

void TCustomNumEdit::CreatePopupCalculator()
{
    // The calculator is made once and kept for later drops. UpdatePopup comes after SetPopup
    // because it finds the calculator through Popup().
    if (Popup())
        return;
    auto* calculator = new TPopupCalculator(*this);
    calculator->OnCloseUp = [this](TPopupWindow&, bool accept) { PopupCloseUp(accept); };
    SetPopup(calculator);
    UpdatePopup();
}

void TCustomNumEdit::Reset()
{
    EditFormat();
    SelectAllIfDirect();
}

void TCustomNumEdit::AcceptValue(const std::string& value)
{
    TCustomComboEdit::AcceptValue(value);
}

void TCustomNumEdit::SetFocused(bool focused)
{
    if (focused == editFocused_)
        return;
    editFocused_ = focused;
    update();
    // Change() returns at once while this flag is set, so rewriting the text is not reported as an
    // edit by the user.
    formatting_ = true;
    EditFormat();
    formatting_ = false;
}

void TCustomNumEdit::SetFormatOnEditing(bool on)
{
    if (on == formatOnEditing_)
        return;
    formatOnEditing_ = on;
    SetEditAlignment(on ? alignment_ : taLeftJustify);
    if (!HasFocus())
        return;
    if (on) {
        ReformatEditText();
        return;
    }
    // Takes the value out of the formatted text before EditFormat writes it back in plain form.
    try {
        UpdateData();
    } catch (const std::invalid_argument&) {
        numValue_ = minValue_;
    }
    EditFormat();
}

void TCustomNumEdit::ReformatEditText()
{
    formatting_ = true;
    std::string text = Text();
    const int oldLength = static_cast<int>(text.size());
    // An empty text or a lone minus sign is a number just being started, so it is not normalised.
    const bool empty = text.empty() || text == "-";
    const int oldStart = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!empty)
        text = NormalizeNumberText(text);
    text = InsertThousands(text, DisplayFormat().find(',') != std::string::npos);
    TCustomComboEdit::SetText(text);
    if (hasFocus())
        setCursorPosition(static_cast<int>(text.size()) + oldStart - oldLength);
    formatting_ = false;
}

void TCustomNumEdit::Change()
{
    if (formatting_)
        return;
    if (formatOnEditing_ && HasFocus())
        ReformatEditText();
    TCustomComboEdit::Change();
}

bool TCustomNumEdit::AcceptsKey(char key) const
{
    std::string typed = Text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(FromQt(selectedText()).size()) : 0;
    // Builds the text as it would stand after the key: with the 2 of "125" selected, a 7 gives
    // "175". Without a selection the length is 0 and the key is inserted.
    typed.replace(static_cast<size_t>(start), static_cast<size_t>(length), 1, key);
    return AcceptsNumberText(typed, decimalPlaces_, minValue_, maxValue_);
}

void TCustomNumEdit::Beep() const
{
    if (beepOnError_)
        KxBeep();
}

void TCustomNumEdit::KeyPress(char& key)
{
    // With the calculator open its keys go there, and setting the key to 0 keeps it out of the
    // edit.
    if (IsPopupShown() && IsCalculatorKey(key)) {
        Popup()->KeyPress(key);
        key = 0;
        return;
    }
    // Either mark can be typed as the decimal separator, except the one that serves as the
    // thousand separator.
    if ((key == ',' || key == '.') && key != KxThousandSeparator)
        key = KxDecimalSeparator;
    TCustomComboEdit::KeyPress(key);
    // Characters below 32, such as backspace, are not tested as number text.
    if (key >= 32 && !AcceptsKey(key)) {
        key = 0;
        Beep();
    } else if (key == kEscapeKey) {
        // The key still reaches the form afterwards, for its cancel button.
        Reset();
    }
}

void TCustomNumEdit::Paste()
{
    const std::string remembered = Text();
    try {
        TCustomComboEdit::Paste();
        // Serves as the test of the pasted text: unreadable text throws and the remembered text
        // returns. A number outside the range does not throw; its stored value is clamped.
        UpdateData();
    } catch (const std::exception&) {
        TCustomComboEdit::SetText(remembered);
        SelectAllIfDirect();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        Beep();
    }
}

void TCustomNumEdit::focusInEvent(QFocusEvent* event)
{
    // The plain text is written from the value first, and only then are the thousands put in.
    SetFocused(true);
    if (formatOnEditing_)
        ReformatEditText();
    TCustomComboEdit::focusInEvent(event);
}

void TCustomNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Moving into the edit's own popup does not count as leaving, so nothing is checked or
    // reported yet.
    if (FocusGoesToPopup(*event))
        return;
    FocusLost();
    try {
        // The range is checked before UpdateData, which would clamp without a word. On a failure
        // numValue_ keeps its old value, and OnExit is not called.
        CheckRange();
        UpdateData();
    } catch (const std::exception&) {
        // The edit keeps the focus; the application reports the error.
        SelectAllIfDirect();
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        throw;
    }
    // Rewrites the text from the stored value, so a number that was clamped on leaving shows as
    // clamped when next edited.
    SetFocused(false);
    setCursorPosition(0);
    if (OnExit)
        OnExit();
}

void TCustomNumEdit::paintEvent(QPaintEvent* event)
{
    const bool popupShown = IsPopupShown();
    if (hasFocus() && !popupShown) {
        TCustomComboEdit::paintEvent(event);
        return;
    }
    // An open calculator's text takes the place of the value, even while the edit has the focus.
    const std::string text = popupShown ? Popup()->GetPopupText() : FormatText();
    QPainter painter(this);
    PaintEditText(painter, text, alignment_);
    PaintBorder(painter);
}

TCurrencyEdit::TCurrencyEdit(QWidget* parent, const std::string& name)
    : TCustomNumEdit(parent, name)
{
    // Runs after the base constructor and replaces the button width of 20 set there.
    SetButtonWidthNow(0, true);
}

std::string TCurrencyEdit::DefaultDisplayFormat() const
{
    // Takes effect without being stored, since DisplayFormat() asks for the default on each call
    // while no format is set.
    return CurrencyDisplayFormat(KxEnglishCurrency);
}
