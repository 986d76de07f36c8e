#pragma once
// TPopupCalculator: a drop-down window holding the small calculator pad.
// It takes the edit's text as its starting value, shows its display in the
// edit while open, and closes (accepting) on "=", Enter or "%".

#include "kxcontrols/widgets/kx_calculator_panel.h"
#include "kxcontrols/widgets/kx_popup_window.h"

class TPopupCalculator : public TPopupWindow {
    Q_OBJECT
public:
    explicit TPopupCalculator(TCustomComboEdit& editor);

    TLocCalculator* CalcPanel() const { return calcPanel_; }

    std::string GetValue() override;
    void SetValue(const std::string& value) override;
    std::string GetPopupText() override;
    void KeyPress(char& key) override;

private:
    void PopupResult();

    TLocCalculator* calcPanel_ = nullptr;
};

// Gives a pop-up calculator its precision (at least 2) and beep setting;
// other windows are left alone.
void SetupPopupCalculator(TPopupWindow* window, int precision, bool beepOnError);
