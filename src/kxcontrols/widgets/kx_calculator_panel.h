#pragma once
// The calculator as controls. TCalcButton is one key; TCalculatorPanel
// holds the keys of a layout (plNormal: 240 x 129 with memory keys, OK and
// Cancel; plPopup: 98 x 124, the small pad) around a TCalculatorEngine, and
// shows the memory mark in plNormal. The display is elsewhere: the linked
// control's text, or the edit under a pop-up calculator.

#include <QPointer>
#include <functional>
#include <string>

#include "kxcontrols/kx_calculator_engine.h"
#include "kxcontrols/kx_calculator_keys.h"
#include "kxcontrols/widgets/kx_key_button.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"

class TCalcButton : public TKxKeyButton {
    Q_OBJECT
public:
    TCalcButton(QWidget* parent, int kind);
    int Kind() const { return kind_; }
    // Kind - 1 for the keys 1..22 (their index in CalcKeyString), else -1.
    int Tag() const { return tag_; }

private:
    int kind_;
    int tag_;
};

class TCalculatorPanel : public TPanel {
    Q_OBJECT
public:
    TCalculatorPanel(QWidget* parent, TCalcPanelLayout layout);

    TCalculatorEngine& Engine() { return engine_; }
    const std::string& DisplayString() const { return engine_.DisplayString(); }
    TCalcState Status() const { return engine_.Status(); }
    TCalcPanelLayout Layout() const { return layout_; }

    void CalcKey(char key) { engine_.CalcKey(key); }
    // A key typed on the keyboard: its button is clicked (showing the
    // press) when the layout has it, else the key goes to CalcKey.
    void CalcKeyPress(char& key);
    // What a click on the key of this kind does.
    void CalcButtonClick(int kind);
    TCalcButton* FindButton(char key) const;
    TCalcButton* ButtonOfKind(int kind) const;

    TPanel* MemoryPanel() const { return memoryPanel_; }
    TLabel* MemoryLabel() const { return memoryLabel_; }
    // A control with a text property ("text") that mirrors the display.
    void SetLinkedControl(QWidget* control);
    // 3-D keys (bsNew) or flat ones (bsWin31), and the memory mark's frame.
    void SetCtl3D(bool on);

    std::function<void()> OnError;
    std::function<void()> OnOk;
    std::function<void()> OnCancel;
    std::function<void()> OnResult;
    std::function<void()> OnTextChange;
    std::function<void()> OnDisplayChange;
    std::function<void(char& key)> OnCalcKey;

protected:
    virtual void TextChanged();

private:
    void CreateCalcButton(int kind);
    void CreateMemoryMark();
    void UpdateMemoryLabel();
    void ConnectEngine();

    TCalculatorEngine engine_;
    TCalcPanelLayout layout_;
    TPanel* memoryPanel_ = nullptr;
    TLabel* memoryLabel_ = nullptr;
    QPointer<QWidget> linkedControl_;
};

// The small pad inside a pop-up calculator: it never takes the focus (the
// edit keeps it) but its keys take the mouse.
class TLocCalculator : public TCalculatorPanel {
    Q_OBJECT
public:
    explicit TLocCalculator(QWidget* parent);
};

// The calculator's font: the message font, bold.
QFont CalcFont();
