#pragma once
// TKxGIFAnimator: shows a TKxGIFImage and plays it frame by frame on a
// TKxTimer, composing each frame over the ones before it by their disposal
// methods and keeping the composed bitmap for the next frame.
//
// With AsyncDrawing the ticks run on the timer thread: it advances the
// frame and composes it into the frame cache under the control's lock, then
// hands the repaint, OnFrameChanged and a stop to the user-interface
// thread; it never touches the widget and never waits for the user-
// interface thread while it holds the lock.

#include <atomic>
#include <functional>
#include <memory>

#include "kxcontrols/widgets/kx_gif_image.h"
#include "kxcontrols/widgets/kx_image_control.h"
#include "kxcontrols/widgets/kx_timer.h"
#include "platform/layout.h"

class TKxGIFAnimator : public TKxImageControl {
    Q_OBJECT
public:
    explicit TKxGIFAnimator(QWidget* parent = nullptr);
    ~TKxGIFAnimator() override;

    bool Animate() const { return animate_; }
    void SetAnimate(bool on);
    bool AsyncDrawing() const { return asyncDrawing_; }
    void SetAsyncDrawing(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    int FrameIndex() const { return frameIndex_; }
    void SetFrameIndex(int index);
    TKxGIFImage& Image() { return image_; }
    void SetImage(const TKxGIFImage& image);
    TKxTimer& Timer() { return *timer_; }

    // How long the current frame stays: its delay within 50..10000 ms, or 0
    // (no ticks) for a still picture.
    uint32_t FrameDelay();
    // The timer's handler: shows the next frame.
    void TimerExpired();
    // A bitmap of the screen size showing frame index as a viewer sees it;
    // nullptr when the screen is larger than a picture this library makes.
    // transparentColor receives the colour the background was filled with
    // when the frame has one, else clNone.
    TBitmap* ComposeFrame(int index, TColor& transparentColor);
    // The largest size the control may take: the framework's CanAutoSize.
    bool CanAutoSize(int& newWidth, int& newHeight);

    std::function<void()> OnStart;
    std::function<void()> OnStop;
    std::function<void()> OnChange;
    std::function<void()> OnFrameChanged;

protected:
    void PaintPicture(TCanvas& canvas) override;
    bool ShowsParentBackground() override;
    void AdjustSize() override;

private:
    void ImageChanged();
    void StopAnimation();
    void DoStart();
    void DoStop();
    void DoChange();
    void DoFrameChanged();
    void ComposeOver(TBitmap& target, int first, int index);
    TColor BackgroundBrush(TColor& transparentColor);
    void TimerExpiredOnThread();

    bool animate_ = false;
    TKxGIFImage image_;
    TKxTimer* timer_;
    std::atomic<int> frameIndex_ = 0;
    bool stretch_ = false, loop_ = true, center_ = false, transparent_ = true;
    bool autoSize_ = true;
    std::unique_ptr<TBitmap> frameCache_;
    int cacheIndex_ = -1;
    TColor cacheTransparentColor_ = clNone;
    std::atomic<bool> asyncDrawing_ = false;
    bool destroying_ = false;
};

inline constexpr TControlKind ckKxGIFAnimator = ControlKindOf<TKxGIFAnimator>("TKxGIFAnimator");
