#pragma once
// What every control of the layer shares: the framework's mouse, key and
// focus events as std::function members, the hover state (mouse enter and
// leave) and mouse capture. TControl<QtWidget> adds them to a Qt widget, so
// standard widgets and our custom-painted controls raise the same events.
//
// Mouse capture: while a button is held, the control that took the press
// keeps receiving the moves and the release, wherever the mouse goes (Qt's
// implicit grab); MouseCapture() tells whether that is the case now.

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <functional>

class TPopupMenu;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = uint8_t;
enum TShiftBits : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// The click event alone, shared by controls and menu items so a test can ask
// any clickable component whether a handler is attached.
class TClickEvent {
public:
    virtual ~TClickEvent() = default;
    std::function<void()> OnClick;
    void Click()
    {
        if (OnClick)
            OnClick();
    }
};

// True when the component has an OnClick event and a handler on it.
bool HasClickHandler(const QObject& component);

// The Windows virtual-key code of a key (VK_RETURN 13, VK_LEFT 37, 'A' 65,
// ...); 0 for keys without one.
int VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

class TControlEvents : public TClickEvent {
public:
    std::function<void()> OnDblClick;
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    // Setting key to 0 swallows the key.
    std::function<void(int& key, TShiftState shift)> OnKeyDown;
    std::function<void(int& key, TShiftState shift)> OnKeyUp;
    std::function<void(char& key)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // Shown at the mouse when the right button is released over the control.
    TPopupMenu* PopupMenu = nullptr;

    bool MouseInControl() const { return mouseInside_; }
    bool MouseCapture() const { return heldButtons_ != Qt::NoButton; }

protected:
    // Each returns false when a handler swallowed the event, so the widget's
    // own handling is skipped.
    void MouseEntered();
    void MouseLeft();
    void MousePressed(QWidget& self, const QMouseEvent& event);
    void MouseMoved(QWidget& self, const QMouseEvent& event);
    void MouseReleased(QWidget& self, const QMouseEvent& event);
    void MouseDoubleClicked();
    // text: the typed text, which OnKeyPress may change.
    bool KeyPressed(const QKeyEvent& event, QString& text);
    bool KeyReleased(const QKeyEvent& event);

    // Controls without a click signal of their own (labels, images, panels,
    // custom-painted controls) click on a left release over the control;
    // standard widgets that signal their clicks turn this off.
    bool clickOnRelease_ = true;

private:
    bool mouseInside_ = false;
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};

template <typename Base> class TControl : public Base, public TControlEvents {
public:
    using Base::Base;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        Base::enterEvent(event);
        // Moves without a button reach OnMouseMove only with tracking on.
        this->setMouseTracking(true);
        MouseEntered();
    }
    void leaveEvent(QEvent* event) override
    {
        Base::leaveEvent(event);
        MouseLeft();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        Base::mousePressEvent(event);
        MousePressed(*this, *event);
        // A control handles its own mouse; the parent does not see it too.
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        Base::mouseMoveEvent(event);
        MouseMoved(*this, *event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Base::mouseReleaseEvent(event);
        MouseReleased(*this, *event);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        Base::mouseDoubleClickEvent(event);
        MouseDoubleClicked();
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QString text = event->text();
        if (!KeyPressed(*event, text))
            return;
        if (text == event->text()) {
            Base::keyPressEvent(event);
            return;
        }
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), text);
        Base::keyPressEvent(&changed);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (KeyReleased(*event))
            Base::keyReleaseEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        if (OnEnter)
            OnEnter();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        Base::focusOutEvent(event);
        if (OnExit)
            OnExit();
    }
};
