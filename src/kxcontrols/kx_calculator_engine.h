#pragma once
// The pocket calculator's arithmetic and state, without any window: the
// display text, the pending operator with its first operand, the memory
// register and the error state. Keys arrive as characters ("0".."9", ".",
// "_" sign change, "+-*/", "%", "=" or Enter, "Q" square root, "R"
// reciprocal, backspace, "C" or Escape); the memory keys, OK and Cancel
// have operations of their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

enum TCalcState : uint8_t { stResult, stEntering, stError };

class TCalculatorEngine {
public:
    const std::string& DisplayString() const { return displayString_; }
    void SetDisplayString(const std::string& text);
    TCalcState Status() const { return status_; }
    void SetStatus(TCalcState status) { status_ = status; }
    char PendingOperator() const { return pendingOperator_; }
    void SetPendingOperator(char key) { pendingOperator_ = key; }
    double Operand() const { return operand_; }
    double Memory() const { return memory_; }

    uint8_t Precision = 15;
    bool BeepOnError = true;

    // The display shows the value in general format with Precision digits
    // (at least 2).
    void SetDisplay(double value);
    // The value on the display; 0 in the error state.
    double GetDisplay() const;

    void CalcKey(char key);
    void ClearCalc();

    // The memory keys act only while there is no error.
    void MemoryAdd();
    void MemoryStore();
    void MemoryRecall();
    void MemoryClear();
    // Confirms the display (fires OnOk); in the error state only beeps.
    void Ok();
    void Cancel();

    // Reads a pasted text after dropping the currency symbol; a text that
    // is not a number shows 0.
    void PasteText(const std::string& text, const std::string& currencySymbol);

    std::function<void()> OnError;
    std::function<void()> OnOk;
    std::function<void()> OnCancel;
    std::function<void()> OnResult;
    std::function<void()> OnTextChange;
    std::function<void()> OnDisplayChange;
    std::function<void()> OnMemoryChange;
    // Sees each key first and may change it (0 drops it).
    std::function<void(char& key)> OnCalcKey;
    std::function<void()> OnBeep;
    // Ctrl+C hands the display out; Ctrl+V asks for the text to paste.
    std::function<void(const std::string& text)> OnCopy;
    std::function<std::optional<std::string>()> OnPaste;

private:
    void Beep();
    void ShowError();
    void CheckFirst();
    void Operate(char key);
    void AppendDigit(char digit);
    void Backspace();
    bool MemoryKeysAct() const { return status_ == stResult || status_ == stEntering; }
    int DisplayLimit() const { return Precision < 2 ? 2 : Precision; }

    std::string displayString_ = "0";
    TCalcState status_ = stResult;
    char pendingOperator_ = 0;
    double operand_ = 0;
    double memory_ = 0;
};
