#pragma once
// TKxSpinEdit: an edit holding an integer, floating-point or hexadecimal
// number, with a spin button at its right (the diagonal TKxSpinButton, or
// the platform's arrow pair as bkStandard) and Up and Down keys as
// steppers. The text is the only store of the number: Value is read from
// it and written into it formatted. MinValue and MaxValue (equal: no
// bounds) apply when a value is written, stepped or when the edit loses
// the focus, not while typing, and setting them leaves the text alone.

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <string>

#include "kxcontrols/kx_spin_value.h"
#include "platform/alignment.h"
#include "platform/controls/control.h"
#include "platform/form.h"
#include "platform/layout.h"

class TKxSpinButton;
class TKxUpDown;

enum TSpinButtonKind { bkStandard, bkDiagonal };

class TKxSpinEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TKxSpinEdit(QWidget* parent, const std::string& name = {});
    ~TKxSpinEdit() override;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::string Text() const;
    void SetText(const std::string& text);

    long double Value() const;
    // Clamped to the range and formatted by ValueType.
    void SetValue(long double value);
    long double MinValue() const { return minValue_; }
    void SetMinValue(long double value) { minValue_ = value; }
    long double MaxValue() const { return maxValue_; }
    void SetMaxValue(long double value) { maxValue_ = value; }
    long double Increment() const { return increment_; }
    void SetIncrement(long double value) { increment_ = value; }
    int Decimal() const { return decimal_; }
    void SetDecimal(int decimals);
    TValueType ValueType() const { return valueType_; }
    // Re-reads the text under the new type; the integer types round the
    // increment, to at least 1.
    void SetValueType(TValueType type);
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool on) { editorEnabled_ = on; }
    bool ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(bool on);
    TSpinButtonKind ButtonKind() const { return buttonKind_; }
    void SetButtonKind(TSpinButtonKind kind);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool on) { autoSelect_ = on; }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // The diagonal button, or nullptr with the standard kind.
    TKxSpinButton* SpinButton() const { return spinButton_; }
    TKxUpDown* UpDown() const { return upDown_; }
    int ButtonWidth() const;
    // The font's height plus the border, the least height the edit keeps.
    int GetMinHeight() const;

    // A step as the button and the arrow keys take it.
    virtual void StepUp();
    virtual void StepDown();
    virtual bool AcceptsChar(char c) const;

    std::function<void()> OnChange;
    std::function<void()> OnTopClick;
    std::function<void()> OnBottomClick;

protected:
    // A refused key or a step on a read-only edit.
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Change();
    void Step(long double by, const std::function<void()>& after);
    void RecreateButton();
    void ResizeButton();
    void SetEditRect();
    // The edit's frame: where the window system's client area starts.
    int FrameWidth() const;
    bool PassesEditing(const QKeyEvent& event) const;
    void SendDialogKey(const QKeyEvent& event);

    TAlignment alignment_ = taLeftJustify;
    long double minValue_ = 0;
    long double maxValue_ = 0;
    long double increment_ = 1;
    int decimal_ = 2;
    bool changing_ = false;
    bool editorEnabled_ = true;
    TValueType valueType_ = vtInteger;
    TKxSpinButton* spinButton_ = nullptr;
    QWidget* buttonWindow_ = nullptr;
    bool arrowKeys_ = true;
    TSpinButtonKind buttonKind_ = bkDiagonal;
    TKxUpDown* upDown_ = nullptr;
    bool autoSelect_ = true;
    bool ctl3D_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

inline constexpr TControlKind ckKxSpinEdit = ControlKindOf<TKxSpinEdit>("TKxSpinEdit");
