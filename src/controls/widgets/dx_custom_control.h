#pragma once
// TdxCustomControl: the base of the dx controls, a control that paints
// itself completely (double buffered) from a small draw state: pointer over
// it, button or space held on it, focus. Each event runs a hook that
// descendants override; the base hooks keep the draw state and repaint when
// the event is in RedrawEvents.
//
// Keys the focused control leaves alone reach its form; there every dx
// control of the form is asked in turn whether the key is its accelerator
// (DialogChar) or a dialog key such as Enter or Escape (DialogKey).

#include <QWidget>
#include <string>

#include "controls/dx_random.h"
#include "controls/dx_types.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"

// The banner every dx control and component reports as its Version.
std::string DxVersionBanner();

class TdxCustomControl : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TdxCustomControl(QWidget* parent);
    ~TdxCustomControl() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TdxDrawState DrawState() const { return drawState_; }
    bool Clicking() const { return clicking_; }
    bool RedrawLocked() const { return redrawLocked_; }
    bool ActiveIsDxControl() const { return activeIsDxControl_; }
    TdxRedrawEvents RedrawEvents() const { return redrawEvents_; }

    // Handed to the parent form on each click; 0 keeps a modal form open.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    std::string Version() const { return DxVersionBanner(); }
    // The version is fixed; writing it changes nothing.
    void SetVersion(const std::string&) {}

    // The fill colour: the parent's until one is set.
    TColor Color() const;
    void SetColor(TColor color);
    // The parent's colour (the background of controls drawn over it).
    TColor ParentColor() const;

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
    // Enabled and visible: able to take the keyboard focus.
    bool CanFocus() const;

    // Invalidates the control unless RedrawLocked.
    virtual void Redraw();
    void LockRedraw() { redrawLocked_ = true; }
    void UnlockRedraw();

    // Re-reads the focus state after a change elsewhere on the form.
    void RefreshFocusState() { DoFocusChanged(); }

    // Hands ModalResult to the parent form, then fires OnClick.
    virtual void Click();

    // The accelerator test of the form's dialog-character pass: clicks and
    // answers true when key (with Alt, or while focused) is the caption's
    // accelerator.
    virtual bool DialogChar(const QString& key, TShiftState shift);
    // The form's dialog-key pass (Enter, Escape, ...); true when handled.
    virtual bool DialogKey(int virtualKey, TShiftState shift);

    // Paints the whole control onto the canvas; the base fills it with Color.
    virtual void Paint(TCanvas& canvas);

protected:
    virtual void DoBorderChanged();
    virtual void DoEnabledChanged();
    virtual void DoFocusChanged();
    virtual void DoMouseDown();
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoMouseMove(int x, int y);
    virtual void DoMouseUp();
    virtual void DoParentColorChanged();
    virtual void DoParentFontChanged();
    virtual void DoPositionChanged();
    virtual void DoResized();
    virtual void DoTextChanged();

    void AddDrawState(TdxDrawState bits) { drawState_ |= bits; }
    void RemoveDrawState(TdxDrawState bits) { drawState_ &= static_cast<TdxDrawState>(~bits); }
    bool Has(TdxDrawState bit) const { return (drawState_ & bit) != 0; }
    // Redraw when the event is among RedrawEvents.
    void RedrawOn(TdxRedrawEvent event);
    // Whether a second press in quick succession is a double click (true)
    // or another click.
    void SetDoubleClicks(bool on) { doubleClicks_ = on; }
    // The generator the gradient dither draws from.
    TdxRandom& DitherRandom() { return random_; }

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FocusMoved(QWidget* from, QWidget* to);
    void HandleRelease(const QMouseEvent& event);

    // Where the last mouse release happened, in screen coordinates.
    QPoint releasedAt_;
    QMetaObject::Connection focusWatch_;

    std::string caption_;
    bool clicking_ = false;
    TdxDrawState drawState_ = 0;
    bool redrawLocked_ = false;
    bool activeIsDxControl_ = false;
    int modalResult_ = 0;
    TdxRedrawEvents redrawEvents_ = kDefaultRedrawEvents;
    bool doubleClicks_ = true;
    TdxRandom random_;
};
