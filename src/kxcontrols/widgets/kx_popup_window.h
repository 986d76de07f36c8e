#pragma once
// TPopupWindow: the base of a combo edit's drop-down window. A borderless
// tool window with a one-pixel frame that shows beside its edit without
// taking the activation or the focus from the form, so the edit keeps the
// keyboard while the window is open. Values pass as text: an empty text is
// "no value".

#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/control.h"

class TCustomComboEdit;

class TPopupWindow : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TPopupWindow(TCustomComboEdit& editor);

    TCustomComboEdit& Editor() const { return editor_; }

    virtual std::string GetValue() = 0;
    virtual void SetValue(const std::string& value) = 0;
    // Fires OnCloseUp.
    virtual void CloseUp(bool accept);
    // What the edit shows while the window is open; empty: its own text.
    virtual std::string GetPopupText() { return {}; }
    // The keys the edit passes on while the window is open.
    virtual void KeyPress(char& key);

    // Repaints the edit's text area at once, so it shows GetPopupText.
    void InvalidateEditor();

    std::function<void(TPopupWindow& sender, bool accept)> OnCloseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window never keeps the activation: it goes back to the edit's.
    bool event(QEvent* event) override;

private:
    // A left release inside the window accepts, outside cancels.
    void PopupMouseUp(TMouseButton button, int x, int y);

    TCustomComboEdit& editor_;
};

// Shows the window at the screen point on top of the others, without
// activating it.
void ShowPopupWindow(QWidget& window, QPoint screenPoint);
void HidePopupWindow(QWidget& window);
