#pragma once
// TMxSmallButton and its two painted kinds: the small button at the right
// edge of a button edit. TMxExecuteButton is a 21-pixel push button,
// TDropDownButton a 16-pixel drop-down arrow.

#include <QWidget>
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"

class TMxCustomButtonEdit;

class TMxSmallButton : public QWidget {
    Q_OBJECT
public:
    TMxSmallButton(TMxCustomButtonEdit& edit, int buttonWidth);

    bool Pressed() const { return pressed_; }
    void SetPressed(bool on);
    bool Hot() const { return hot_; }
    void SetHot(bool on);
    TMxCustomButtonEdit& Edit() const { return edit_; }
    int ButtonWidth() const { return buttonWidth_; }

    std::function<void()> OnButtonDown;
    std::function<void()> OnButtonUp;

protected:
    virtual void Paint(TCanvas& canvas) = 0;
    // Whether the owning edit is enabled.
    bool EditEnabled() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    std::string caption_;
    TBitmap graphic_;

private:
    TMxCustomButtonEdit& edit_;
    int buttonWidth_;
    bool pressed_ = false;
    bool hot_ = false;
};

class TMxExecuteButton : public TMxSmallButton {
    Q_OBJECT
public:
    explicit TMxExecuteButton(TMxCustomButtonEdit& edit) : TMxSmallButton(edit, 21) {}

protected:
    void Paint(TCanvas& canvas) override;
};

class TDropDownButton : public TMxSmallButton {
    Q_OBJECT
public:
    explicit TDropDownButton(TMxCustomButtonEdit& edit) : TMxSmallButton(edit, 16) {}

protected:
    void Paint(TCanvas& canvas) override;
};
