#pragma once
// TEditButton: the button at a combo edit's right edge. A press while the
// edit's drop-down window is open only closes the window (accepting its
// value); the click that follows that press does nothing.

#include "kxcontrols/widgets/kx_key_button.h"

class TCustomComboEdit;

class TEditButton : public TKxKeyButton {
    Q_OBJECT
public:
    TEditButton(TCustomComboEdit& editor, QWidget* host);
    ~TEditButton() override;

    void Click() override;

protected:
    void Paint(QPainter& painter) override;
    void MouseDown(TMouseButton button) override;

private:
    TCustomComboEdit& editor_;
    bool NoAction = false;
};
