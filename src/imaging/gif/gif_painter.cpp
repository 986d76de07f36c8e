/*
 * Plays an image's frames on a canvas, either inside the caller's call or on a detached thread
 * whose painter deletes itself. The constructor looks at the disposal methods in use and creates
 * off-screen buffers when a frame must be taken away again. Execute runs the frame loop, which
 * waits, raises events and, on a worker thread, hands painting to the main thread. Stop, restart
 * and rate changes reach that loop through shared flags, with a wake event to cut threaded waits
 * short. DetachPainter cuts the ties to the image, and the loop ends when it finds none.
 */
#include "imaging/gif/gif_painter.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "imaging/gif/gif_sync.h"

namespace vxgif {

namespace {

// A steady clock keeps changes of the system time from stretching or cutting a wait.
int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TGIFPainter::TGIFPainter(TGIFPainter** backReference, TGIFDrawOptions options, const TRect& rect,
                         TGIFCanvas& canvas, TGIFImage* image)
    : image_(image), canvas_(&canvas), rect_(rect), options_(options),
      rate_(image ? image->AnimationRate() : 100), backReference_(backReference)
{
    if ((options & poThreaded) && (options & poAnimate) && image && image->FrameCount() > 1 &&
        rate_ >= 0)
        hasEvent_ = true;
    // The methods found across the frames decide on the buffers: without 2 or 3 each frame can go
    // straight to the canvas.
    std::set<int> disposals;
    if (image)
        for (auto& frame : image->Images())
            if (auto* gce = frame->GraphicControlExtension())
                disposals.insert(gce->Disposal());
    // Blanking goes through RestoreBackground, which works on composeBuffer_, so it needs the same
    // buffers as disposal 2.
    if (options & poBlankOnRepeat)
        disposals.insert(2);
    if (image && image->BackgroundColor != clNone)
        backgroundColor_ = ColorToRGB(image->BackgroundColor);
    else if (!image || image->GlobalColorMap().Count() == 0)
        backgroundColor_ = ColorToRGB(clWindow);
    else
        backgroundColor_ = image->Header().BackgroundColor();
    TRect full{0, 0, rect.Width(), rect.Height()};
    // Copied before the first frame is painted, while the canvas still shows what lies behind a
    // transparent image.
    if (disposals.count(2) && (options & poTransparent)) {
        backgroundCopy_ = std::make_unique<TGIFCanvas>(rect.Width(), rect.Height());
        backgroundCopy_->CopyRect(full, canvas, rect);
    }
    // composeBuffer_ holds the picture the next frame builds on. saveBuffer_ is a scratch copy for
    // frames with disposal 3, which must leave no trace in composeBuffer_.
    if (disposals.count(2) || disposals.count(3)) {
        composeBuffer_ = std::make_unique<TGIFCanvas>(rect.Width(), rect.Height());
        composeBuffer_->BrushColor = backgroundColor_;
        composeBuffer_->CopyRect(full, canvas, rect);
        saveBuffer_ = std::make_unique<TGIFCanvas>(rect.Width(), rect.Height());
        saveBuffer_->BrushColor = backgroundColor_;
    }
    if (backReference_)
        *backReference_ = this;
}

TGIFPainter::~TGIFPainter()
{
    // ThreadMain has already detached a threaded painter on the main thread before deleting it.
    if (!Threaded())
        DetachPainter();
}

// The detached thread deletes the painter when it ends, so the caller must not delete it too. A
// second call does nothing.
void TGIFPainter::StartPainter()
{
    if (!Threaded() || threadStarted_)
        return;
    threadStarted_ = true;
    thread_ = std::thread(&TGIFPainter::ThreadMain, this);
    thread_.detach();
}

void TGIFPainter::StopPainter()
{
    Terminate();
    if (!Threaded())
        return;
    if (hasEvent_)
        SetWakeEvent();
    Priority = tpNormal;
    // Deletion happens at the end of ThreadMain, so a painter that never ran is started now. With
    // the terminate flag set it skips the animation and goes on to clean-up.
    if (!threadStarted_)
        StartPainter();
}

void TGIFPainter::SetRate(int percent)
{
    percent = std::clamp(percent, 0, 1000);
    if (percent == rate_.load())
        return;
    rate_.store(percent);
    // With an event, the current wait is cut short. Without one, restart_ ends the current pass
    // and the animation begins again at frame 0.
    if (hasEvent_)
        SetWakeEvent();
    else
        restart_.store(true);
}

void TGIFPainter::SetWakeEvent()
{
    {
        std::lock_guard guard(eventLock_);
        // The flag outlives the notification, so a wake-up sent while nobody waits ends the next
        // wait at once.
        eventSet_ = true;
    }
    eventSignal_.notify_all();
}

// Returns true when woken and false on timeout; a negative time waits without limit. The predicate
// sends spurious wake-ups back to waiting.
bool TGIFPainter::WaitWakeUp(int64_t milliseconds)
{
    std::unique_lock guard(eventLock_);
    bool woken;
    if (milliseconds < 0)
        woken = (eventSignal_.wait(guard, [&] { return eventSet_; }), true);
    else
        woken = eventSignal_.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                      [&] { return eventSet_; });
    eventSet_ = false; // auto-reset
    return woken;
}

void TGIFPainter::ThreadMain()
{
    Execute();
    // The clean-up that touches the image runs on the main thread.
    try {
        Synchronize([this] { DetachPainter(); });
    } catch (...) {
    }
    // Must stay the last statement, since no member exists after it.
    delete this;
}

void TGIFPainter::RunUnthreaded(TGIFPainter* painter)
{
    painter->Execute();
    // The exception is copied out first because exception_ goes away with the painter; the caller
    // receives it after the deletion.
    std::exception_ptr kept = painter->exception_;
    delete painter;
    if (kept)
        std::rethrow_exception(kept);
}

void TGIFPainter::RunInMainThread(void (TGIFPainter::*method)())
{
    if (Terminated())
        return;
    if (Threaded())
        // Checked again on the main thread: a painter stopped there in the
        // meantime may no longer own its target.
        Synchronize([this, method] {
            if (!Terminated())
                (this->*method)();
        });
    else
        (this->*method)();
}

// A handler may stop the painter, so RunAnimation tests Terminated() again after the frame events.
void TGIFPainter::CallPaintEvent(const TNotifyEvent& event)
{
    if (!event || Terminated())
        return;
    if (Threaded())
        Synchronize([this, &event] {
            if (!Terminated())
                event(this);
        });
    else
        event(this);
}

void TGIFPainter::DetachPainter()
{
    if (image_) {
        std::lock_guard guard(image_->PainterLock());
        // If the slot already refers to another painter, it is left alone.
        if (backReference_ && *backReference_ == this)
            *backReference_ = nullptr;
        auto& list = image_->PainterList();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // A null image_ ends the frame loop, makes the painting methods return, and lets a second
        // call skip this block.
        image_ = nullptr;
    }
    composeBuffer_.reset();
    saveBuffer_.reset();
    backgroundCopy_.reset();
}

void TGIFPainter::Execute()
{
    try {
        RunAnimation();
    } catch (const std::exception&) {
        // The error is kept for RunUnthreaded to throw again.
        Terminate();
        exception_ = std::current_exception();
    }
}

// Three nested loops: the outer one runs once per restart, the middle one per repeat and the inner
// one per frame.
void TGIFPainter::RunAnimation()
{
    bool threaded = Threaded();
    restart_.store(true);
    while (restart_.load() && !Terminated()) {
        activeImage_.store(0);
        CallPaintEvent(OnAnimationStart);
        started_.store(false);
        restart_.store(false);
        int loops = 1, loopStart = 0;
        bool loopSeen = false;
        // Zero shows a threaded painter's first frame without a wait. An unthreaded one enters the
        // sleep loop even then, so messages are handled.
        int delay = threaded ? 0 : 1;
        previousDisposal_ = 1;
        int64_t lastTime = NowMs();
        int64_t previousWait = 0;
        do {
            activeImage_.store(loopStart);
            if (started_.load())
                CallPaintEvent(OnAnimationRepeat);
            while (!Terminated() && !restart_.load()) {
                if (!image_) {
                    Terminate();
                    break;
                }
                int index = activeImage_.load();
                if (index < 0 || index >= image_->FrameCount())
                    break;
                TGIFSubImage& frame = image_->Frame(index);
                if (frame.Empty())
                    break;
                if (delay > 0) {
                    // Called before the clock is read, so that the time it takes counts as
                    // elapsed.
                    frame.FrameBitmap();
                    int64_t now = NowMs();
                    int rate = rate_.load();
                    int64_t wait;
                    if (rate > 0) {
                        // Half of the last wait's lateness is taken off this one. If 100 ms were
                        // planned and 120 passed, overshoot is 10; a nominal 100 ms becomes 90,
                        // and a rate of 200 makes it 45.
                        int64_t overshoot = (now - lastTime - previousWait) / 2;
                        int64_t base = int64_t(delay) * DelayUnitMs - overshoot;
                        // A value outside int would be mangled by the cast for MulDiv, so a fixed
                        // wait replaces it and previousWait starts afresh.
                        if (base > INT32_MAX || base < INT32_MIN) {
                            wait = int64_t(MaxFrameDelay) * DelayUnitMs;
                            previousWait = 0;
                        } else {
                            wait = MulDiv(int(base), 100, rate);
                            previousWait = wait;
                        }
                    } else {
                        wait = threaded ? -1 : int64_t(MaxFrameDelay) * DelayUnitMs;
                    }
                    lastTime = now;
                    if (threaded) {
                        // A late frame yields zero or less and is shown at once. It must not reach
                        // WaitWakeUp, where a negative time waits without limit; that is meant for
                        // rate 0.
                        if (wait > 0 || rate == 0) {
                            if (WaitWakeUp(wait)) {
                                // The wait was cut short, so it must not serve as the measure for
                                // the next overshoot.
                                previousWait = 0;
                                lastTime = NowMs();
                            }
                        }
                    } else {
                        // At least 1 ms, so the loop below handles messages for each delayed
                        // frame. Slices of up to 100 ms keep it responsive to a stop or restart.
                        wait = std::max<int64_t>(wait, 1);
                        while (wait > 0 && !Terminated() && !restart_.load()) {
                            int64_t before = NowMs();
                            std::this_thread::sleep_for(
                                std::chrono::milliseconds(std::min<int64_t>(wait, 100)));
                            wait -= NowMs() - before;
                            if (!ProcessMessages())
                                Terminate();
                        }
                    }
                } else {
                    std::this_thread::yield();
                }
                if (Terminated())
                    break;
                CallPaintEvent(OnFrameShow);
                if (Terminated() || !image_)
                    break;
                disposal_ = 1;
                for (auto& extension : frame.Extensions()) {
                    if (auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(extension.get())) {
                        // The first loop extension met sets the count, and its frame becomes the
                        // start of later passes. A threaded painter turns 0 into -1, which never
                        // counts down to 0; an unthreaded one stops after the pass unless
                        // poRepeatForever is set.
                        if (!loopSeen) {
                            loopSeen = true;
                            loops = loop->Loops;
                            if ((loops == 0 || (options_ & poRepeatForever)) && threaded)
                                loops = -1;
                            loopStart = activeImage_.load();
                        }
                    } else if (auto* gce =
                                   dynamic_cast<TGIFGraphicControlExtension*>(extension.get())) {
                        disposal_ = gce->Disposal();
                    }
                }
                RunInMainThread(composeBuffer_ ? &TGIFPainter::PaintFrameBuffered
                                               : &TGIFPainter::PaintFrameDirect);
                previousDisposal_ = disposal_;
                if (Terminated())
                    break;
                // Used when the frame has no control extension or a delay of 0. The upper limit
                // further down applies to unthreaded painters, whose wait holds up the caller.
                delay = DefaultFrameDelay;
                if (auto* gce = frame.GraphicControlExtension(); gce && gce->Delay() > 0) {
                    delay = gce->Delay();
                    if (delay < MinFrameDelay)
                        delay = MinFrameDelay;
                    if (delay > MaxFrameDelay && !threaded)
                        delay = MaxFrameDelay;
                }
                int shown = activeImage_.load();
                CallPaintEvent(OnFrameShown);
                if (Terminated())
                    break;
                // If the OnFrameShown handler has moved activeImage_, its choice stands.
                if (activeImage_.load() == shown)
                    activeImage_.store(shown + 1);
                if (!(options_ & poAnimate))
                    break;
            }
            // A count of 3 gives three passes, this one included.
            if (loops > 0)
                --loops;
        } while ((options_ & poAnimate) && (options_ & poRepeat) &&
                 (loops != 0 || (options_ & poRepeatForever)) && !Terminated() && !restart_.load());
        if (Terminated())
            break;
    }
    activeImage_.store(-1);
    // Not raised for a terminated painter, because CallPaintEvent returns early.
    CallPaintEvent(OnAnimationEnd);
}

void TGIFPainter::PaintFrameDirect()
{
    if (!image_)
        return;
    int index = activeImage_.load();
    if (index >= 0 && index < image_->FrameCount())
        image_->Frame(index).PaintTo(*canvas_, rect_, options_ & poTransparent, options_ & poTiled);
    started_.store(true);
}

void TGIFPainter::PaintFrameBuffered()
{
    if ((options_ & poCheckCanvas) && !canvas_->HandleValid()) {
        Terminate();
        return;
    }
    if (!image_)
        return;
    int index = activeImage_.load();
    if (index < 0 || index >= image_->FrameCount())
        return;
    TGIFSubImage& frame = image_->Frame(index);
    bool blank = (options_ & poBlankOnRepeat) && index == 0;
    // Disposal methods 4..7 have no meaning of their own: drawn like 1.
    auto effective = [](int d) { return d >= 4 ? 1 : d; };
    int disposal = effective(disposal_), previous = effective(previousDisposal_);
    TGIFCanvas* target = composeBuffer_.get();
    TRect targetRect = composeBuffer_->ClientRect();
    bool copyToCanvas = true;
    // After a previous method of 0 or 1 the canvas matches composeBuffer_, so the frame is painted
    // straight onto the canvas. After 2 or 3 the canvas still shows a frame that should be gone,
    // so the picture is built in saveBuffer_ and copied over. Either way composeBuffer_ stays
    // without this frame.
    if (disposal == 3) {
        if (previous <= 1) {
            target = canvas_;
            targetRect = rect_;
            copyToCanvas = false;
        } else {
            target = saveBuffer_.get();
            targetRect = saveBuffer_->ClientRect();
        }
    }
    if (blank)
        RestoreBackground();
    if (target == saveBuffer_.get())
        saveBuffer_->CopyRect(targetRect, *composeBuffer_, composeBuffer_->ClientRect());
    frame.PaintTo(*target, targetRect, options_ & poTransparent, options_ & poTiled);
    if (copyToCanvas) {
        canvas_->CopyRect(rect_, *target, targetRect);
        canvas_->Changed();
    }
    // Cleans composeBuffer_ for the next frame; the canvas keeps showing this one until then.
    if (disposal == 2)
        RestoreBackground();
    started_.store(true);
}

void TGIFPainter::RestoreBackground()
{
    if (!image_ || !composeBuffer_)
        return;
    int index = activeImage_.load();
    if (index < 0 || index >= image_->FrameCount())
        return;
    TGIFSubImage& frame = image_->Frame(index);
    TRect full = composeBuffer_->ClientRect();
    bool tiled = options_ & poTiled;
    int stepX = image_->Width(), stepY = image_->Height();
    // Tiles are walked in the buffer's own coordinates, where the frame was
    // painted.
    auto eachTile = [&](auto&& fn) {
        // A step of zero would never leave the loops below.
        if (stepX <= 0 || stepY <= 0)
            return;
        // With an image 100 wide, a frame at Left() 10 and a buffer 250 wide, tiles start at 10,
        // 110 and 210.
        for (int top = frame.Top(); top < full.Bottom; top += stepY)
            for (int left = frame.Left(); left < full.Right; left += stepX)
                fn(TRect{left, top, left + frame.Width(), top + frame.Height()});
    };
    // backgroundCopy_ has the size and origin of composeBuffer_, so the same rectangle serves as
    // source and target.
    if ((options_ & poTransparent) && backgroundCopy_) {
        if (tiled)
            eachTile([&](const TRect& r) { composeBuffer_->CopyRect(r, *backgroundCopy_, r); });
        else {
            TRect r = frame.ScaledFrameRect(full);
            composeBuffer_->CopyRect(r, *backgroundCopy_, r);
        }
        return;
    }
    if (tiled && image_->Width() != frame.Width() && image_->Height() != frame.Height()) {
        TColor saved = composeBuffer_->BrushColor;
        composeBuffer_->BrushColor = image_->BackgroundColor;
        eachTile([&](const TRect& r) { composeBuffer_->FillRect(r); });
        composeBuffer_->BrushColor = saved;
    } else {
        composeBuffer_->FillRect(frame.ScaledFrameRect(full));
    }
}

} // namespace vxgif
