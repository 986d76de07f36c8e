#pragma once
// TKxSpinButton: a square button split by its diagonal into an upper-left
// "top" part and a lower-right "bottom" part, each with an arrow glyph.
// Pressing a part fires OnTopClick or OnBottomClick at once; while the
// press stays on that part the click repeats, first after 400 ms and then
// every 100 ms. Sliding onto the other part pauses the repeat and shows
// nothing pressed; sliding back resumes it.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "kxcontrols/kx_spin_button_geometry.h"
#include "platform/bitmap.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TTimer;

class TKxSpinButton : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TKxSpinButton(QWidget* parent, const std::string& name = {});
    ~TKxSpinButton() override;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    const TBitmap& UpGlyph() const { return upGlyph_; }
    const TBitmap& DownGlyph() const { return downGlyph_; }
    // Copies the glyph in; nullptr brings back the library's arrow. Its
    // bottom-left pixel's colour draws as the button face.
    void SetUpGlyph(const TBitmap* glyph);
    void SetDownGlyph(const TBitmap* glyph);

    // Takes the focus when the button is pressed (a spin edit's own edit).
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control) { focusControl_ = control; }

    TSpinButtonDownPart DownPart() const { return downPart_; }
    // The repeat of a held press; nullptr before the first press.
    TTimer* RepeatTimer() const { return repeatTimer_.get(); }

    std::function<void()> OnTopClick;
    std::function<void()> OnBottomClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void GlyphChanged();
    void DrawAllSpinFaces();
    void DrawSpinFace(TBitmap& face, TSpinButtonDownPart part);
    void TopClick();
    void BottomClick();
    void ClickOf(TSpinButtonDownPart part);
    void RepeatTimerTick();
    void SetDownPart(TSpinButtonDownPart part);

    TSpinButtonDownPart downPart_ = dpNone;
    TBitmap upGlyph_;
    TBitmap downGlyph_;
    bool dragging_ = false;
    bool rebuildFaces_ = false;
    TBitmap topDownFace_;
    TBitmap bottomDownFace_;
    std::unique_ptr<TTimer> repeatTimer_;
    TBitmap notDownFace_;
    TSpinButtonDownPart lastDownPart_ = dpNone;
    QPointer<QWidget> focusControl_;
};

inline constexpr TControlKind ckKxSpinButton = ControlKindOf<TKxSpinButton>("TKxSpinButton");
