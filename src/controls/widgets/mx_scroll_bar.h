#pragma once
// TMxCustomScrollBar and TMxVertScrollBar: a scroll bar that is no window of
// its own but painted by its owning control on the owner's canvas, with
// arrow buttons, track and thumb, hot and pressed states and its own hit
// testing. A position change scrolls the owner's content.

#include "controls/mx_scroll_arithmetic.h"
#include "platform/canvas.h"

class TMxCustomScrollControl;

enum TMxScrollBarKind { sbHorizontal, sbVertical };

class TMxCustomScrollBar {
public:
    explicit TMxCustomScrollBar(TMxCustomScrollControl& owner);
    virtual ~TMxCustomScrollBar() = default;
    TMxCustomScrollBar(const TMxCustomScrollBar&) = delete;
    TMxCustomScrollBar& operator=(const TMxCustomScrollBar&) = delete;

    TMxScrollBarKind Kind() const { return kind_; }
    void SetKind(TMxScrollBarKind kind) { kind_ = kind; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int step) { largeChange_ = step; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMax(int value);
    int PageSize() const { return pageSize_; }
    void SetPageSize(int value);
    int Position() const { return position_; }
    void SetPosition(int value);
    void MoveBy(int delta) { SetPosition(position_ + delta); }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool HideWhenNotNeeded() const { return hideWhenNotNeeded_; }
    void SetHideWhenNotNeeded(bool on) { hideWhenNotNeeded_ = on; }
    // While silent, or inside BeginUpdate/EndUpdate, position changes do
    // not scroll the owner.
    void SetSilent(bool on) { silent_ = on; }
    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate() { --updateDepth_; }

    virtual void SetVisible(bool on) { visible_ = on; }
    virtual void Changed() {}
    // A page move, when there is a range.
    virtual void PageDown();
    virtual void PageUp();

protected:
    TMxCustomScrollControl& owner_;

private:
    bool hideWhenNotNeeded_ = true;
    bool silent_ = false;
    bool enabled_ = true;
    TMxScrollBarKind kind_ = sbHorizontal;
    int largeChange_ = 1;
    int max_ = 0;
    int min_ = 0;
    int previousPosition_ = 0;
    int pageSize_ = 1;
    int position_ = 0;
    int updateDepth_ = 0;
    bool visible_ = false;
};

// Hot: the pointer is over the part; pressed: the part is held down.
struct TMxPartState {
    bool hot = false;
    bool pressed = false;
};

class TMxVertScrollBar : public TMxCustomScrollBar {
public:
    explicit TMxVertScrollBar(TMxCustomScrollControl& owner);

    // The owner repaints all of its content on every change.
    void Changed() override;
    void PageDown() override { SetPosition(Position() + LargeChange()); }
    void PageUp() override { SetPosition(Position() - LargeChange()); }

    // Hot tracking of the buttons and thumb, and the drag of a held thumb.
    void MouseMoveAt(int x, int y);
    // Clears every hot flag, repainting the parts that were hot.
    void ClearHot();
    // Clears every pressed flag.
    void ClearPressed();
    void PaintBar(TCanvas& canvas);

    // The system's vertical scroll-bar arrow width.
    static int ButtonSize() { return 16; }
    TRect BarRect() const { return bounds_; }
    TRect LocalRect() const { return Rect(0, 0, bounds_.Width(), bounds_.Height()); }
    void SetBarBounds(int left, int top, int width, int height);
    TMxVertBarParts Parts() const;

    TMxPartState& UpState() { return up_; }
    TMxPartState& DownState() { return down_; }
    TMxPartState& ThumbState() { return thumb_; }

private:
    void DrawTrack(TCanvas& canvas, const TRect& rect, bool pressed);
    void DrawArrow(TCanvas& canvas, const TRect& rect, int which);
    void DrawThumb(TCanvas& canvas, const TRect& rect);
    void TrackHot(TMxPartState& state, const TRect& rect, TPoint at);

    TMxPartState up_;
    TMxPartState down_;
    TMxPartState thumb_;
    TRect bounds_;
};
