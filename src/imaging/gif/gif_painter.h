#pragma once
// TGIFPainter plays the frames of a TGIFImage onto a canvas rectangle:
// it waits each frame's delay scaled by the animation rate, composes frames
// by their disposal method and transparency, repeats passes as the loop
// extension says and fires five events. Threaded, it runs on its own thread
// and hands every canvas operation and event to the main thread
// (Synchronize); unthreaded, the whole animation runs inside the call that
// created it, pumping queued calls while it waits.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "imaging/gif/gif_image.h"

namespace vxgif {

class TGIFPainter {
public:
    TGIFPainter(TGIFPainter** backReference, TGIFDrawOptions options, const TRect& rect,
                TGIFCanvas& canvas, TGIFImage* image);
    ~TGIFPainter();
    TGIFPainter(const TGIFPainter&) = delete;
    TGIFPainter& operator=(const TGIFPainter&) = delete;

    void StartPainter();
    void StopPainter();
    void SetRate(int percent);
    void Execute();
    // Runs an unthreaded painter's animation and frees it.
    static void RunUnthreaded(TGIFPainter* painter);

    bool Threaded() const { return (options_ & poThreaded) != 0; }
    bool Terminated() const { return terminated_.load(); }
    void Terminate() { terminated_.store(true); }
    bool Suspended() const { return !threadStarted_; }
    bool Started() const { return started_.load(); }
    TGIFCanvas* Canvas() const { return canvas_; }
    const TRect& PaintRect() const { return rect_; }
    TGIFDrawOptions Options() const { return options_; }
    int Rate() const { return rate_.load(); }
    int ActiveImage() const { return activeImage_.load(); }
    void SetActiveImage(int index) { activeImage_.store(index); }
    TThreadPriority Priority = tpNormal;
    void ClearImage() { image_ = nullptr; }

    TNotifyEvent OnAnimationStart, OnFrameShow, OnFrameShown, OnAnimationRepeat, OnAnimationEnd;

    // What ended the animation, if anything did (kept, not thrown from a
    // painter thread where no one could catch it).
    std::exception_ptr KeptException() const { return exception_; }

private:
    void ThreadMain();
    void RunInMainThread(void (TGIFPainter::*method)());
    void CallPaintEvent(const TNotifyEvent& event);
    void DetachPainter();
    void PaintFrameDirect();
    void PaintFrameBuffered();
    void RestoreBackground();
    void RunAnimation();
    bool WaitWakeUp(int64_t milliseconds);
    void SetWakeEvent();

    TGIFImage* image_;
    TGIFCanvas* canvas_;
    TRect rect_;
    TGIFDrawOptions options_;
    std::atomic<int> rate_;
    std::atomic<int> activeImage_{-1};
    int disposal_ = 0, previousDisposal_ = 0;
    std::unique_ptr<TGIFCanvas> composeBuffer_, saveBuffer_, backgroundCopy_;
    TColor backgroundColor_ = 0;
    std::atomic<bool> restart_{false};
    std::atomic<bool> started_{false};
    TGIFPainter** backReference_;
    bool hasEvent_ = false;
    std::mutex eventLock_;
    std::condition_variable eventSignal_;
    bool eventSet_ = false;
    std::exception_ptr exception_;
    std::atomic<bool> terminated_{false};
    bool threadStarted_ = false;
    std::thread thread_;
};

} // namespace vxgif
