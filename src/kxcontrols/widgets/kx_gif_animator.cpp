/*
 * Plays a GIF by advancing a frame index on timer ticks and composing the visible picture into a
 * cached bitmap. Changes to the image arrive through its OnChange, which drops the cache and takes
 * over the image's frame index. A tick moves the index, sets the next interval and repaints;
 * PaintPicture then asks ComposeFrame for the bitmap and places it in the control. Index, cache
 * and image are worked on under the control's lock, which must be recursive because ComposeFrame
 * takes it again while its callers hold it.
 */
#include "kxcontrols/widgets/kx_gif_animator.h"

#include <QPointer>
#include <algorithm>

#include "kxcontrols/kx_gif_lzw.h"
#include "platform/ui_thread.h"

using kxgif::dmRestoreBackground;
using kxgif::dmRestorePrevious;

namespace {

TRect FrameRect(TGIFFrame& frame)
{
    return Rect(frame.OriginX, frame.OriginY, frame.OriginX + frame.Width(),
                frame.OriginY + frame.Height());
}

} // namespace

TKxGIFAnimator::TKxGIFAnimator(QWidget* parent)
    : TKxImageControl(parent), timer_(new TKxTimer(this))
{
    image_.OnChange = [this] { ImageChanged(); };
}

TKxGIFAnimator::~TKxGIFAnimator()
{
    destroying_ = true;
    // Cleared before SetAnimate, which would otherwise call OnStop from a control that is being
    // destroyed.
    OnStart = OnStop = OnChange = OnFrameChanged = nullptr;
    SetAnimate(false);
    // The timer's thread ends before the image and cache it may be drawing.
    delete timer_;
    timer_ = nullptr;
    image_.OnChange = nullptr;
}

void TKxGIFAnimator::SetAnimate(bool on)
{
    if (on == animate_)
        return;
    if (on) {
        timer_->SetOnTimer([this](TKxTimer*) { TimerExpired(); });
        timer_->SetEnabled(true);
        // Read back from the timer, so the flag stays false if the timer did not become enabled.
        animate_ = timer_->Enabled();
        DoStart();
        return;
    }
    timer_->SetEnabled(false);
    timer_->SetOnTimer(nullptr);
    animate_ = false;
    DoStop();
    PictureChanged();
}

void TKxGIFAnimator::SetAsyncDrawing(bool on)
{
    if (on == asyncDrawing_)
        return;
    std::lock_guard lock(*this);
    timer_->SetSyncEvent(!on);
    asyncDrawing_ = on;
}

void TKxGIFAnimator::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustSize();
}

void TKxGIFAnimator::SetCenter(bool on)
{
    if (on == center_)
        return;
    {
        // The inner block releases the lock before PictureChanged runs.
        std::lock_guard lock(*this);
        center_ = on;
    }
    PictureChanged();
}

void TKxGIFAnimator::SetStretch(bool on)
{
    if (on == stretch_)
        return;
    {
        std::lock_guard lock(*this);
        stretch_ = on;
    }
    PictureChanged();
}

void TKxGIFAnimator::SetTransparent(bool on)
{
    if (on == transparent_)
        return;
    {
        std::lock_guard lock(*this);
        transparent_ = on;
        // The cached bitmap's transparency follows the setting.
        frameCache_.reset();
        cacheIndex_ = -1;
    }
    PictureChanged();
}

void TKxGIFAnimator::SetFrameIndex(int index)
{
    // Indexes outside the image are ignored, so an empty image accepts none.
    if (index == frameIndex_ || index < 0 || index >= image_.Count())
        return;
    {
        std::lock_guard lock(*this);
        frameIndex_ = index;
        timer_->SetInterval(FrameDelay());
    }
    DoFrameChanged();
    PictureChanged();
}

void TKxGIFAnimator::SetImage(const TKxGIFImage& image)
{
    std::lock_guard lock(*this);
    // The image's OnChange leads to ImageChanged, which resets cache and index; nothing more is
    // needed here.
    image_.Assign(&image);
}

void TKxGIFAnimator::ImageChanged()
{
    {
        std::lock_guard lock(*this);
        cacheIndex_ = -1;
        frameCache_.reset();
        cacheTransparentColor_ = clNone;
        frameIndex_ = image_.FrameIndex();
        if (frameIndex_ >= 0 && image_.Count() > 0)
            timer_->SetInterval(FrameDelay());
    }
    PictureChanged();
    DoChange();
}

void TKxGIFAnimator::AdjustSize()
{
    if (autoSize_ && !image_.Empty())
        SetBounds(x(), y(), image_.ScreenWidth(), image_.ScreenHeight());
}

bool TKxGIFAnimator::CanAutoSize(int& newWidth, int& newHeight)
{
    // An empty image leaves both sizes as the caller passed them.
    if (image_.Empty())
        return true;
    newWidth = image_.ScreenWidth();
    newHeight = image_.ScreenHeight();
    return true;
}

uint32_t TKxGIFAnimator::FrameDelay()
{
    const int index = frameIndex_;
    if (index < 0 || index >= image_.Count() || image_.Count() < 2)
        return 0;
    // A delay of 0 or 20 becomes 50, and 20000 becomes 10000.
    return std::clamp<uint32_t>(image_.Frames(index).Delay, 50, 10000);
}

void TKxGIFAnimator::DoStart()
{
    if (OnStart)
        OnStart();
}

void TKxGIFAnimator::DoStop()
{
    if (OnStop)
        OnStop();
}

void TKxGIFAnimator::DoChange()
{
    if (OnChange)
        OnChange();
}

void TKxGIFAnimator::DoFrameChanged()
{
    if (OnFrameChanged)
        OnFrameChanged();
}

void TKxGIFAnimator::StopAnimation()
{
    SetAnimate(false);
}

void TKxGIFAnimator::TimerExpired()
{
    if (!Visible() || image_.Count() < 2 || !parentWidget())
        return;
    if (asyncDrawing_ && !IsUiThread()) {
        TimerExpiredOnThread();
        return;
    }
    {
        std::lock_guard lock(*this);
        // Wraps after the last frame: three frames run 0, 1, 2, 0.
        frameIndex_ = frameIndex_ < image_.Count() - 1 ? frameIndex_ + 1 : 0;
        // Sets the interval on leaving the block, even when the handler or the paint throws.
        // Declared after the lock, it runs while the lock is still held. The range is checked
        // again because an OnFrameChanged handler may have changed the index or the image.
        struct NextDelay {
            TKxGIFAnimator& self;
            ~NextDelay()
            {
                if (self.frameIndex_ >= 0 && self.frameIndex_ < self.image_.Count())
                    self.timer_->SetInterval(self.FrameDelay());
            }
        } nextDelay{*this};
        DoFrameChanged();
        PaintNow();
    }
    // Without looping the run ends on the wrap to frame 0, after that frame has been painted.
    if (!loop_ && frameIndex_ == 0)
        StopAnimation();
}

void TKxGIFAnimator::TimerExpiredOnThread()
{
    int shown;
    {
        std::lock_guard lock(*this);
        frameIndex_ = frameIndex_ < image_.Count() - 1 ? frameIndex_ + 1 : 0;
        // Kept in a local because frameIndex_ may change once the lock is released, and the stop
        // test below must concern this tick's frame.
        shown = frameIndex_;
        TColor transparentColor = clNone;
        ComposeFrame(shown, transparentColor);
        timer_->SetInterval(FrameDelay());
    }
    if (OnFrameChanged)
        timer_->CallSynchronized([this] { DoFrameChanged(); });
    PaintNow();
    if (!loop_ && shown == 0)
        timer_->CallSynchronized([this] { StopAnimation(); });
}

bool TKxGIFAnimator::ShowsParentBackground()
{
    return image_.Transparent() || image_.Empty();
}

TColor TKxGIFAnimator::BackgroundBrush(TColor& transparentColor)
{
    const int own = image_.FrameIndex();
    // The frame's transparent colour comes first, then the image's background colour, then the
    // window colour. Only this first case sets transparentColor; the others leave the caller's
    // value.
    if (own >= 0 && own < image_.Count() && image_.Frames(own).TransparentColor != clNone) {
        transparentColor = image_.Frames(own).TransparentColor;
        return transparentColor;
    }
    if (image_.BackgroundColor() != clNone && image_.Transparent())
        return image_.BackgroundColor();
    return clWindow;
}

void TKxGIFAnimator::ComposeOver(TBitmap& target, int first, int index)
{
    TCanvas& canvas = target.Canvas();
    // Replays the frames before index; the caller draws index itself. A frame to be restored to
    // background clears its rectangle instead of being drawn, except the first, where the canvas
    // is freshly filled. One restored to previous leaves no trace.
    for (int i = first; i < index; ++i) {
        TGIFFrame& frame = image_.Frames(i);
        switch (frame.Disposal) {
        case dmRestoreBackground:
            if (i != first)
                canvas.FillRect(FrameRect(frame));
            break;
        case dmRestorePrevious:
            break;
        default:
            frame.DrawFrame(canvas, FrameRect(frame), true);
        }
    }
}

TBitmap* TKxGIFAnimator::ComposeFrame(int index, TColor& transparentColor)
{
    std::lock_guard lock(*this);
    index = std::min(index, image_.Count() - 1);
    const int screenW = image_.ScreenWidth(), screenH = image_.ScreenHeight();
    // Multiplied in 64 bits so that a huge screen can't overflow past the limit. An empty image
    // arrives here with index -1.
    if (index < 0 || int64_t(screenW) * screenH > kxgif::MaxKxPixels)
        return nullptr;
    // The cache can be extended only by the very next frame: holding 3, it serves 4, but 6 is
    // rebuilt. After a restore-to-previous frame it can't be used, as it no longer has the pixels
    // that lay beneath.
    const bool reuse = frameCache_ && cacheIndex_ >= 0 && cacheIndex_ == index - 1 &&
                       image_.Frames(cacheIndex_).Disposal != dmRestorePrevious;
    // Stays out of frameCache_ until drawing has succeeded; a throw leaves the cache empty, which
    // rules out reuse.
    std::unique_ptr<TBitmap> fresh;
    TBitmap* bitmap = frameCache_.get();
    if (reuse) {
        transparentColor = cacheTransparentColor_;
    } else {
        frameCache_.reset();
        fresh = std::make_unique<TBitmap>(screenW, screenH, pf32bit);
        bitmap = fresh.get();
    }
    TCanvas& canvas = bitmap->Canvas();
    canvas.Lock();
    // Declared after fresh so that a throw unlocks the canvas before the bitmap is destroyed.
    struct Unlock {
        TCanvas& canvas;
        ~Unlock() { canvas.Unlock(); }
    } unlock{canvas};
    if (reuse) {
        TGIFFrame& cached = image_.Frames(cacheIndex_);
        if (cached.Disposal == dmRestoreBackground)
            canvas.FillRect(FrameRect(cached));
    } else {
        canvas.Brush.Color = BackgroundBrush(transparentColor);
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(Rect(0, 0, screenW, screenH));
        // Steps back to the nearest screen-sized frame that hides what came before, or to frame 0.
        // For index 5 with such a frame at 3, frames 3 and 4 are replayed and 5 is drawn on top.
        int first = std::max(0, index);
        while (first > 0) {
            TGIFFrame& frame = image_.Frames(first);
            const bool covers = frame.Width() == screenW && frame.Height() == screenH;
            if (covers && (frame.TransparentColor == clNone ||
                           (frame.Disposal == dmRestoreBackground && first < index)))
                break;
            --first;
        }
        ComposeOver(*bitmap, first, index);
    }
    TGIFFrame& shown = image_.Frames(index);
    shown.DrawFrame(canvas, FrameRect(shown), true);
    if (!reuse && transparentColor != clNone && transparent_) {
        bitmap->SetTransparentColor(transparentColor);
        bitmap->Transparent = true;
    }
    if (fresh)
        frameCache_ = std::move(fresh);
    cacheIndex_ = index;
    cacheTransparentColor_ = transparentColor;
    return frameCache_.get();
}

void TKxGIFAnimator::PaintPicture(TCanvas& canvas)
{
    std::lock_guard lock(*this);
    if (image_.Empty() || image_.ScreenWidth() < 1 || image_.ScreenHeight() < 1)
        return;
    TColor transparentColor = clNone;
    TBitmap* bitmap = ComposeFrame(frameIndex_, transparentColor);
    if (!bitmap)
        return;
    bitmap->Canvas().Lock();
    TRect dest = Rect(0, 0, bitmap->Width(), bitmap->Height());
    if (stretch_) {
        dest = Rect(0, 0, width(), height());
    } else if (center_) {
        // A 40-pixel bitmap in a 100-pixel control starts at 30; a 140-pixel one starts at -20 and
        // loses both edges equally.
        const int left = (width() - bitmap->Width()) / 2;
        const int top = (height() - bitmap->Height()) / 2;
        dest = Rect(left, top, left + bitmap->Width(), top + bitmap->Height());
    }
    const bool wasTransparent = bitmap->Transparent;
    bitmap->Transparent = transparentColor != clNone && transparent_;
    canvas.StretchDraw(dest, *bitmap);
    bitmap->Transparent = wasTransparent;
    bitmap->Canvas().Unlock();
}
