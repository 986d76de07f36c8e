#pragma once
// TKxUpDown: the platform's arrow pair as a spin edit's standard button.
// It rests at 0 between -1 and 1; each arrow click reports next or
// previous and goes back to 0, so it never sticks at a limit. Its width
// stays the default button width.

#include "platform/controls/up_down.h"

class TKxUpDown : public TUpDown {
    Q_OBJECT
public:
    explicit TKxUpDown(QWidget* parent, const std::string& name = {});
    ~TKxUpDown() override;

    // Every arrow click, next or previous. It replaces the platform
    // control's own OnClick, which the up-down uses to reset itself.
    std::function<void(TUDBtnType button)> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScrollMessage();

    bool changing_ = false;
};

// The width of a standard spin button: the scroll bar width, at most 15.
int DefaultButtonWidth();
