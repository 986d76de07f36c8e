/*
 * Runs a pocket calculator whose display text is also its current operand. Keys go through
 * CalcKey: digits edit the text, and an operator first finishes the pending one, then waits with
 * the result as its left operand. The status tells whether the text is being typed, is a result
 * that the next digit replaces, or is an error. Typing fires OnTextChange only, while SetDisplay
 * also fires OnDisplayChange when the text changes.
 */
#include "kxcontrols/kx_calculator_engine.h"

#include <cctype>
#include <cmath>

#include "kxcontrols/kx_format_float.h"
#include "model/text_helpers.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;

} // namespace

void TCalculatorEngine::SetDisplayString(const std::string& text)
{
    if (text == displayString_)
        return;
    displayString_ = text;
    if (OnTextChange)
        OnTextChange();
}

void TCalculatorEngine::SetDisplay(double value)
{
    // Compared as formatted text, so two values that look alike at the display limit count as no
    // change.
    const std::string text = FloatToStrGeneral(value, DisplayLimit());
    if (text == displayString_)
        return;
    SetDisplayString(text);
    if (OnDisplayChange)
        OnDisplayChange();
}

double TCalculatorEngine::GetDisplay() const
{
    // Neither an error nor text that is not a number raises anything here; both read as 0.
    if (status_ == stError)
        return 0;
    double value = 0;
    return TextToFloat(TrimChars(displayString_, kBlanksAndTabs), value) ? value : 0;
}

void TCalculatorEngine::Beep()
{
    if (BeepOnError && OnBeep)
        OnBeep();
}

void TCalculatorEngine::ShowError()
{
    // The status is set before the text, so an OnTextChange handler already sees the error state.
    status_ = stError;
    SetDisplayString("Error");
    Beep();
    if (OnError)
        OnError();
}

void TCalculatorEngine::CheckFirst()
{
    // After a result, typing starts afresh from "0"; in the middle of an entry this does nothing.
    if (status_ != stResult)
        return;
    status_ = stEntering;
    SetDisplayString("0");
}

void TCalculatorEngine::ClearCalc()
{
    status_ = stResult;
    SetDisplay(0);
    pendingOperator_ = '=';
}

// Works strictly from left to right: after a clear, 2 + 3 * 4 = gives 20, because the * key first
// completes 2 + 3. An operator pressed straight after another only replaces it, since the status
// is no longer stEntering.
void TCalculatorEngine::Operate(char key)
{
    if (status_ == stEntering) {
        status_ = stResult;
        double r = GetDisplay();
        if (key == '%') {
            if (pendingOperator_ == '*' || pendingOperator_ == '/')
                r /= 100;
            else if (pendingOperator_ == '+' || pendingOperator_ == '-')
                r = operand_ * r / 100;
        }
        switch (pendingOperator_) {
        case '*':
            SetDisplay(operand_ * r);
            break;
        case '+':
            SetDisplay(operand_ + r);
            break;
        case '-':
            SetDisplay(operand_ - r);
            break;
        case '/':
            if (r == 0)
                ShowError();
            else
                SetDisplay(operand_ / r);
            break;
        default:
            break;
        }
    }
    pendingOperator_ = key;
    // After a division by zero this is 0, as GetDisplay returns 0 in the error state.
    operand_ = GetDisplay();
    if ((key == kEnter || key == '%' || key == '=') && OnResult)
        OnResult();
}

void TCalculatorEngine::AppendDigit(char digit)
{
    CheckFirst();
    std::string text = displayString_ == "0" ? "" : displayString_;
    // A number shown with an exponent takes no more digits, and there is no beep.
    if (text.find('E') != std::string::npos) {
        SetDisplayString(text);
        return;
    }
    // The minus sign does not use up a place, but a decimal separator does. With a limit of 10,
    // "-123456789" still takes one more digit.
    const size_t limit = DisplayLimit() + (text.find('-') != std::string::npos ? 1 : 0);
    if (text.size() < limit)
        text += digit;
    else
        Beep();
    SetDisplayString(text);
}

void TCalculatorEngine::Backspace()
{
    CheckFirst();
    const std::string& text = displayString_;
    // The last digit gives way to "0", so "-5" becomes "0" and no bare minus sign is left.
    if (text.size() == 1 || (text.size() == 2 && text[0] == '-'))
        SetDisplayString("0");
    else if (!text.empty())
        SetDisplayString(text.substr(0, text.size() - 1));
}

void TCalculatorEngine::CalcKey(char key)
{
    // The cast matters because std::toupper is undefined for negative char values.
    key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // In the error state only C gets through, not even Escape; OnCalcKey still fires, with 0.
    if (status_ == stError && key != 'C')
        key = 0;
    if (OnCalcKey)
        OnCalcKey(key);
    switch (key) {
    case ',':
    case '.':
        // After a result, the separator starts a new number from "0".
        CheckFirst();
        if (displayString_.find(KxDecimalSeparator) == std::string::npos)
            SetDisplayString(displayString_ + KxDecimalSeparator);
        break;
    case kCtrlC:
        if (OnCopy)
            OnCopy(displayString_);
        break;
    case kCtrlV:
        if (OnPaste)
            if (const auto text = OnPaste())
                PasteText(*text, KxEnglishCurrency.Symbol);
        break;
    case kBackspace:
        Backspace();
        break;
    case kEnter:
    case '%':
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
        Operate(key);
        break;
    case kEscape:
    case 'C':
        ClearCalc();
        break;
    case 'Q':
        if (!MemoryKeysAct())
            break;
        status_ = stResult;
        if (GetDisplay() >= 0)
            SetDisplay(std::sqrt(GetDisplay()));
        else
            ShowError();
        break;
    case 'R':
        if (!MemoryKeysAct())
            break;
        status_ = stResult;
        if (GetDisplay() != 0)
            SetDisplay(1 / GetDisplay());
        else
            ShowError();
        break;
    case '_':
        SetDisplay(-GetDisplay());
        break;
    default:
        if (key >= '0' && key <= '9')
            AppendDigit(key);
        break;
    }
}

void TCalculatorEngine::MemoryAdd()
{
    if (!MemoryKeysAct())
        return;
    status_ = stResult;
    memory_ += GetDisplay();
    if (OnMemoryChange)
        OnMemoryChange();
}

void TCalculatorEngine::MemoryStore()
{
    if (!MemoryKeysAct())
        return;
    status_ = stResult;
    memory_ = GetDisplay();
    if (OnMemoryChange)
        OnMemoryChange();
}

void TCalculatorEngine::MemoryRecall()
{
    if (!MemoryKeysAct())
        return;
    status_ = stResult;
    // Turns the status back to stEntering, so the recalled value counts as typed and joins the
    // pending operation: 5 + with 3 recalled and = gives 8.
    CheckFirst();
    SetDisplay(memory_);
}

void TCalculatorEngine::MemoryClear()
{
    // Unlike the other memory methods, this one neither asks MemoryKeysAct nor changes the status.
    memory_ = 0;
    if (OnMemoryChange)
        OnMemoryChange();
}

void TCalculatorEngine::Ok()
{
    if (status_ == stError) {
        Beep();
        return;
    }
    // Puts the typed text into the display's number format before OnOk, so its handler finds the
    // final form.
    SetDisplay(GetDisplay());
    if (OnOk)
        OnOk();
}

void TCalculatorEngine::Cancel()
{
    if (OnCancel)
        OnCancel();
}

void TCalculatorEngine::PasteText(const std::string& text, const std::string& currencySymbol)
{
    std::string cleaned = text;
    // An empty symbol would be found at position 0 forever, so it skips the loop. Otherwise each
    // occurrence is removed, not just a leading one.
    if (!currencySymbol.empty())
        for (size_t at; (at = cleaned.find(currencySymbol)) != std::string::npos;)
            cleaned.erase(at, currencySymbol.size());
    double value = 0;
    if (TextToFloat(TrimChars(cleaned, kBlanksAndTabs), value))
        SetDisplay(value);
    else
        SetDisplayString("0");
}
