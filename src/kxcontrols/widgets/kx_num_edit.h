#pragma once
// TCustomNumEdit: an edit holding a number with a range. Focused, it edits
// plain digits (with at most DecimalPlaces decimals, no thousands unless
// FormatOnEditing); unfocused, it shows the value in DisplayFormat with the
// Alignment given. Typed keys that would not leave a number are refused
// with a beep; Escape puts the value back. TCurrencyEdit is the published
// money field: no button, and a default format with thousands, two decimals
// and the currency symbol ("$,0.00;-$,0.00" with the fixed English
// settings).
//
// CreatePopupCalculator gives the edit a calculator drop-down on its button.

#include <optional>
#include <string>

#include "kxcontrols/widgets/kx_combo_edit.h"
#include "platform/layout.h"

class TCustomNumEdit : public TCustomComboEdit {
    Q_OBJECT
public:
    explicit TCustomNumEdit(QWidget* parent, const std::string& name = {});
    ~TCustomNumEdit() override;

    // Reading parses the editing text first (an unparsable text reads as
    // MinValue); writing clamps to the range.
    double Value();
    void SetValue(double value);
    double MinValue() const { return minValue_; }
    void SetMinValue(double value);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value);
    unsigned DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(unsigned places);
    bool BeepOnError() const { return beepOnError_; }
    void SetBeepOnError(bool on);
    bool CheckOnExit = false;
    bool ZeroEmpty() const { return zeroEmpty_; }
    void SetZeroEmpty(bool on);
    bool FormatOnEditing() const { return formatOnEditing_; }
    void SetFormatOnEditing(bool on);
    std::string DisplayFormat() const;
    void SetDisplayFormat(const std::string& format);
    // Stored with the form only when it differs from the default.
    bool DisplayFormatStored() const { return displayFormat_.has_value(); }
    // Alignment of the unfocused text.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool EditFocused() const { return editFocused_; }

    // Sets the value from a text; a text that is not a number raises
    // std::invalid_argument.
    void SetText(const std::string& text);
    // The unfocused text of the value.
    std::string FormatText() const;
    void Clear() { TCustomComboEdit::SetText(""); }
    void Reset();
    // Checks the range now as leaving does with CheckOnExit (raises
    // std::range_error).
    void CheckRange();

    // Gives the edit a calculator drop-down, opened by its button.
    void CreatePopupCalculator();

protected:
    virtual std::string DefaultDisplayFormat() const;
    virtual void EditFormat();
    virtual bool AcceptsKey(char key) const;
    virtual void UpdatePopup();
    QImage DefaultGlyph() override;
    void AcceptValue(const std::string& value) override;
    void KeyPress(char& key) override;
    void Change() override;
    void Paste() override;
    void ReformatEditText();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double CheckValue(double value, bool raise) const;
    void UpdateData();
    double ParsedText() const;
    void SetFocused(bool focused);
    void Beep() const;

    TAlignment alignment_ = taRightJustify;
    bool editFocused_ = false;
    double numValue_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    unsigned decimalPlaces_ = 2;
    bool beepOnError_ = true;
    bool zeroEmpty_ = true;
    bool formatOnEditing_ = false;
    bool formatting_ = false;
    std::optional<std::string> displayFormat_;
};

class TCurrencyEdit : public TCustomNumEdit {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* parent, const std::string& name = {});

protected:
    std::string DefaultDisplayFormat() const override;
};

inline constexpr TControlKind ckCurrencyEdit = ControlKindOf<TCurrencyEdit>("TCurrencyEdit");
