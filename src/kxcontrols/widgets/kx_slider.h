#pragma once
// TKxSlider: a slider drawn from bitmaps. A ruler image is stretched to the
// control's length by repeating its middle, a thumb image (optionally with
// a second, pressed or disabled, state beside the first) moves along it,
// and tick marks may stand beneath. The value runs from MinValue to
// MaxValue; the user drags the thumb, holds the mouse on the ruler to step
// by Increment (again every 400 ms while held) or uses Home, End and the
// arrow keys of the slider's axis. OnChange reports every change of the
// value, OnChanged the end of each user action; writing Value fires only
// OnChange, so an OnChanged handler may set another slider without
// re-entering.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kxcontrols/kx_slider_geometry.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/controls/frame_3d.h"
#include "platform/layout.h"

class TTimer;

enum TSliderOption : uint8_t {
    soShowFocus = 1,
    soShowPoints = 2,
    soSmooth = 4,
    soThumbOpaque = 8,
    soRulerOpaque = 16,
};
using TSliderOptions = uint8_t;

// The pictures, by index: horizontal thumb, horizontal ruler, vertical
// thumb, vertical ruler.
enum TKxSliderImage { kiHThumb = 0, kiHRuler = 1, kiVThumb = 2, kiVRuler = 3 };

class TKxCustomSlider : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TKxCustomSlider(QWidget* parent, const std::string& name = {});
    ~TKxCustomSlider() override;

    // Lays out at once: a hidden widget hears of a new size only when shown.
    void SetBounds(int left, int top, int width, int height);

    int Value() const { return value_; }
    // Clamped to the range; fires OnChange when the stored value changes.
    void SetValue(int value);
    int MinValue() const { return range_.minValue; }
    int MaxValue() const { return range_.maxValue; }
    // A minimum not below the maximum is ignored.
    void SetMinValue(int value) { ApplyRange(value, range_.maxValue); }
    void SetMaxValue(int value) { ApplyRange(range_.minValue, value); }
    int Increment() const { return range_.increment; }
    // Raises std::out_of_range outside 1 .. MaxValue - MinValue.
    void SetIncrement(int value);

    TSliderOrientation Orientation() const { return orientation_; }
    // Also swaps width and height.
    void SetOrientation(TSliderOrientation orientation);
    TSliderOptions Options() const { return options_; }
    void SetOptions(TSliderOptions options);
    TBevelCut BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TBevelCut style);
    int EdgeSize() const { return edgeSize_; }
    // Accepted only when twice the size is below the ruler image's length.
    void SetEdgeSize(int size);
    int NumThumbStates() const { return numThumbStates_; }
    void SetNumThumbStates(int states);

    TColor Color() const;
    void SetColor(TColor color);

    const TBitmap& Picture(TKxSliderImage index) const { return *pictures_[index]; }
    // Copies the bitmap in as a user image; nullptr goes back to the
    // library's default, which also drops the opaque option of that kind.
    void AssignPicture(TKxSliderImage index, const TBitmap* bitmap);
    // Bit i set: image i is the user's.
    uint8_t UserImages() const { return userImages_; }

    // Draws the default tick marks on the control while it paints; meant
    // for OnDrawPoints handlers.
    void PaintDefaultTicks(int step, int tickLength, int endTickLength);

    // The layout of the moment.
    TRect ThumbBox() const { return thumbBox_; }
    TPoint RulerCorner() const { return rulerCorner_; }
    TRect TickArea() const { return tickArea_; }
    const TBitmap& BuiltRuler() const { return builtRuler_; }
    int TravelLength() const { return Track().travel; }
    bool ThumbPressed() const { return thumbPressed_; }
    // The ruler press repeat; nullptr before the first press on the ruler.
    TTimer* StepTimer() const { return stepTimer_.get(); }

    std::function<void()> OnChange;
    std::function<void()> OnChanged;
    std::function<void()> OnDrawPoints;

protected:
    // Descendants may refuse changes by the user.
    virtual bool CanChangeValue() { return true; }
    // The client area less the bevel.
    virtual TRect SliderRect() const;
    virtual int CurrentValue() const { return value_; }
    virtual void RebuildLayout();
    virtual void RangeUpdated() {}
    virtual void ThumbMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void ThumbMouseMove(TShiftState shift, int x, int y);
    virtual void ThumbMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void ValueChanged();
    virtual void UserChangeDone();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Paint(TCanvas& canvas);
    void PaintThumb(TCanvas& canvas, TPoint position, bool down);
    void PaintTicks(TCanvas& canvas, int step, int tickLength, int endTickLength);
    void TileRuler();
    TKxSliderFrame Frame() const;
    TKxSliderTrack Track() const;
    TSize ThumbSize() const;
    const TBitmap& ThumbImage() const;
    const TBitmap& RulerImage() const;
    void ApplyRange(int minValue, int maxValue);
    void MoveThumb(int position);
    TRect RulerHitBox() const;
    TKxSliderStep HitTestRuler(TPoint point) const;
    void RulerStep();
    void EndRulerHold();
    void StepBy(TKxSliderStep step);
    void FocusChanged(bool focused);

    std::array<std::unique_ptr<TBitmap>, 4> pictures_;
    uint8_t userImages_ = 0;
    int edgeSize_ = 2;
    TBitmap builtRuler_;
    TPoint rulerCorner_;
    TRect thumbBox_;
    bool thumbPressed_ = false;
    int numThumbStates_ = 2;
    TRect tickArea_;
    TSliderOrientation orientation_ = soHorizontal;
    TSliderOptions options_ = soShowFocus | soShowPoints | soSmooth;
    TBevelCut bevelStyle_ = bvNone;
    int bevelThickness_ = 1;
    TKxSliderRange range_;
    int value_ = 0;
    int grabOffset_ = 0;
    bool hasFocus_ = false;
    bool thumbDragging_ = false;
    bool rulerHeld_ = false;
    TPoint pointerPos_;
    TKxSliderStep heldSide_ = ksNone;
    std::unique_ptr<TTimer> stepTimer_;
    bool creating_ = true;
    // The canvas of the paint in progress, for PaintDefaultTicks.
    TCanvas* paintCanvas_ = nullptr;
};

class TKxSlider : public TKxCustomSlider {
    Q_OBJECT
public:
    using TKxCustomSlider::TKxCustomSlider;
};

inline constexpr TControlKind ckKxSlider = ControlKindOf<TKxSlider>("TKxSlider");
