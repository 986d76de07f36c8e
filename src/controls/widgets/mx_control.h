#pragma once
// TMxCustomScrollControl and TMxControl: the base of the Mx controls, a
// custom-painted control that owns painted scroll bars, draws a two-pixel
// frame (black, then its Color) and handles the mouse on its vertical bar:
// a press on an arrow or the track steps at once, and after 300 ms repeats
// every 50 ms until the button is released, wherever the pointer is.

#include <QTimer>
#include <QWidget>
#include <memory>

#include "controls/widgets/mx_scroll_bar.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"

class TMxCustomScrollControl : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TMxCustomScrollControl(QWidget* parent, Qt::WindowFlags flags = {});

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // Pixels the content moves for a position change of a bar.
    virtual int HorzScrollDelta(int oldPosition, int newPosition);
    virtual int VertScrollDelta(int oldPosition, int newPosition);
    virtual void BeforeScroll(TMxScrollBarKind kind);
    virtual void AfterScroll(TMxScrollBarKind kind);
    // Moves the content inside the clip rectangle of the bar's direction.
    virtual void ScrollContent(TMxCustomScrollBar& bar, int dx, int dy);

    // Paints the whole control onto the canvas.
    virtual void Paint(TCanvas& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

    TRect horzClip_;
    TRect vertClip_;

private:
    TColor color_ = clBtnFace;
};

class TMxControl : public TMxCustomScrollControl {
    Q_OBJECT
public:
    explicit TMxControl(QWidget* parent, Qt::WindowFlags flags = {});
    ~TMxControl() override;

    TMxVertScrollBar& VertScrollBar() { return *vertBar_; }
    TMxVertScrollBar& HorzScrollBar() { return *horzBar_; }
    TMxScrollAction ScrollAction() const { return action_; }
    QTimer& DelayTimer() { return delayTimer_; }
    QTimer& RepeatTimer() { return repeatTimer_; }

    int ContentHeight() const { return height() - 4; }
    int ContentWidth() const;
    TRect ContentRect() const;
    TRect VertBarStrip() const;

    // The delay switches the repeat on; the repeat repeats the action.
    void DelayTick();
    void RepeatTick();

    void Paint(TCanvas& canvas) override;
    virtual void DrawBorder(TCanvas& canvas);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The bar's part of a press, move and release at a client point.
    void BarMouseDown(TPoint at);
    void BarMouseMove(TPoint at);
    void BarMouseUp();

private:
    void StartAction(TMxScrollAction action);

    QTimer delayTimer_;
    std::unique_ptr<TMxVertScrollBar> horzBar_;
    QTimer repeatTimer_;
    std::unique_ptr<TMxVertScrollBar> vertBar_;
    TMxScrollAction action_ = saNone;
};
