#pragma once
// TKxImageControl: a windowless picture control that may be painted from
// more than one thread. It owns a re-entrant lock that every change of what
// it shows takes, paints through one locked pass (Qt's backing store gives
// the double buffer), and can ask for an immediate repaint from any thread:
// on the user-interface thread it repaints at once, from another thread the
// repaint is queued to the user-interface thread, so no other thread ever
// touches the widget.

#include <QWidget>
#include <mutex>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/controls/control.h"

class TKxImageControl : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TKxImageControl(QWidget* parent = nullptr);

    void LockDrawing() { drawingLock_.lock(); }
    void UnlockDrawing() { drawingLock_.unlock(); }
    // The same lock for std::lock_guard.
    void lock() { LockDrawing(); }
    void unlock() { UnlockDrawing(); }

    // With ParentColor (the default) the parent's background colour.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool on);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
    void PaintNow();
    void PictureChanged();
    // The control's own Visible (not that of the form it is on).
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;

protected:
    // Draws the picture over the filled background.
    virtual void PaintPicture(TCanvas& canvas) = 0;
    // True where the picture lets what lies behind the control show.
    virtual bool ShowsParentBackground() { return false; }
    virtual void AdjustSize() {}
    bool Drawing() const { return drawing_; }
    void paintEvent(QPaintEvent* event) override;

private:
    std::recursive_mutex drawingLock_;
    bool drawing_ = false;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};
