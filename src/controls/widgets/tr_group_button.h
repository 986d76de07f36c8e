#pragma once
// TTrGroupButton: one button of a TCustomTrRadioGroup, made, placed and
// freed by the group. A player's click or space selects its line unless the
// group's CanModify says no; OnKeyPress and OnKeyDown of the group see the
// keys typed on the button after the button has.

#include "controls/widgets/tr_radio_button.h"

class TCustomTrRadioGroup;

class TTrGroupButton : public TTrRadioButton {
    Q_OBJECT
public:
    explicit TTrGroupButton(TCustomTrRadioGroup& group);
    ~TTrGroupButton() override;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clicked();

    TCustomTrRadioGroup& group_;
    bool inClick_ = false;
};
