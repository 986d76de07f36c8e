/*
 * Links the calculator pad to the combo edit's drop-down. The edit's text goes in through
 * SetValue, keys reach the pad through KeyPress, each display change repaints the edit, and a
 * result closes the window as accepted.
 */
#include "kxcontrols/widgets/kx_popup_calculator.h"

#include <algorithm>

#include "kxcontrols/kx_format_float.h"
#include "kxcontrols/kx_number_text.h"
#include "kxcontrols/widgets/kx_beep.h"

TPopupCalculator::TPopupCalculator(TCustomComboEdit& editor) : TPopupWindow(editor)
{
    resize(104, 127);
    setFont(CalcFont());
    calcPanel_ = new TLocCalculator(this);
    // Inside the window's one-pixel frame.
    calcPanel_->SetBounds(1, 1, width() - 2, height() - 2);
    calcPanel_->SetBevelOuter(bvRaised);
    calcPanel_->Engine().Precision = 15;
    calcPanel_->OnTextChange = [this] { InvalidateEditor(); };
    calcPanel_->OnResult = [this] { PopupResult(); };
}

std::string TPopupCalculator::GetValue()
{
    TCalculatorEngine& engine = calcPanel_->Engine();
    // An engine in error yields the empty text, which means "no value".
    if (engine.Status() == stError) {
        if (engine.BeepOnError)
            KxBeep();
        return {};
    }
    engine.SetDisplay(engine.GetDisplay());
    return FloatToStr(engine.GetDisplay());
}

void TPopupCalculator::SetValue(const std::string& value)
{
    TCalculatorEngine& engine = calcPanel_->Engine();
    double number = 0;
    // Empty or unreadable text starts the calculator at 0.
    if (!value.empty() && !TextToFloat(NormalizeNumberText(value), number))
        number = 0;
    engine.SetDisplay(number);
    engine.SetStatus(stResult);
    engine.SetPendingOperator('=');
}

std::string TPopupCalculator::GetPopupText()
{
    return calcPanel_->DisplayString();
}

void TPopupCalculator::KeyPress(char& key)
{
    calcPanel_->CalcKeyPress(key);
    TPopupWindow::KeyPress(key);
}

void TPopupCalculator::PopupResult()
{
    TCalculatorEngine& engine = calcPanel_->Engine();
    // An error keeps the window open, so it is not accepted as a value.
    if (engine.Status() == stError)
        return;
    engine.SetDisplay(engine.GetDisplay());
    CloseUp(true);
}

void SetupPopupCalculator(TPopupWindow* window, int precision, bool beepOnError)
{
    auto* calculator = dynamic_cast<TPopupCalculator*>(window);
    if (!calculator || !calculator->CalcPanel())
        return;
    TCalculatorEngine& engine = calculator->CalcPanel()->Engine();
    // Clamped before the cast because the field holds one byte: 0 becomes 2 and 300 becomes 255,
    // where a bare cast would give 44.
    engine.Precision = static_cast<uint8_t>(std::clamp(precision, 2, 255));
    engine.BeepOnError = beepOnError;
}
