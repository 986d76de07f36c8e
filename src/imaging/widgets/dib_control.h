#pragma once
// TCustomDIBControl: a control without a window surface of its own. It lives
// on a DIB container and, instead of drawing on the screen, composes itself
// into the container's 32-bit back buffer, blended at its Opacity. The
// widget itself paints nothing; it carries the bounds, name, visibility and
// the mouse routing (its mask follows the shape a TShapeableDIB reports), so
// layout tables and the screen driver reach it like any control. Keys come
// from the container, which keeps the keyboard focus for its DIB controls
// and forwards keys to the active one.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_types.h"
#include "imaging/widgets/dib_control_message.h"
#include "platform/controls/control.h"

class TCanvas;
class TControlList;
class TCustomDIBContainer;
class TCustomDIBImageList;
class TDIBFeatures;
struct TDIBRegion;
class TDIBImageLink;
class TDIBStream;
class TDIBTimer;
class TPopupMenu;
class TWinDIB;

class TCustomDIBControl : public TControl<QWidget>, public TDIBComponent {
    Q_OBJECT
public:
    // Owner: a DIB container, or a widget that has one among its children (the
    // first such container becomes the parent). Raises EDIBControlError for
    // no owner or no container; no control is left behind.
    explicit TCustomDIBControl(QWidget* owner, const std::string& name = {});
    ~TCustomDIBControl() override;

    virtual std::string ClassName() const { return "TCustomDIBControl"; }

    // Moves the control to a container, or to the first container among the
    // parent's children; nullptr takes it off. Raises EDIBControlError when
    // there is none.
    void SetParent(QWidget* parent);
    TCustomDIBContainer* Container() const;

    // --- bounds
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    // Moves every Children control by the same offset; a pure move keeps
    // InvalidateTime.
    virtual void SetBounds(int left, int top, int width, int height);
    // Repaints the control's area of the container; unless the control is
    // only moving, stamps InvalidateTime.
    virtual void Invalidate();
    // Milliseconds since start of the last Invalidate that was not a pure
    // move; strictly increasing, so two changes never share a stamp.
    uint32_t InvalidateTime() const { return invalidateTime_; }
    bool MovingOnly() const { return movingOnly_; }

    // --- published properties
    uint8_t Opacity() const { return opacity_; }
    void SetOpacity(uint8_t value);
    char Accelerator = '\0';
    TCustomDIBImageList* DIBImageList() const { return imageList_; }
    void SetDIBImageList(TCustomDIBImageList* value);
    TDIBFeatures& DIBFeatures() { return *features_; }
    TControlList& Children() { return *children_; }
    // Index in the container's DIB tab list, -1 when not listed.
    int DIBTabOrder() const;
    void SetDIBTabOrder(int value);
    int StoredDIBTabOrder() const { return storedTabOrder_; }
    TWantedKeys WantedKeys = wkArrows;
    bool AutoRepeat() const { return autoRepeat_; }
    void SetAutoRepeat(bool value) { autoRepeat_ = value; }
    uint32_t RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(uint32_t value) { repeatInterval_ = value; }
    TDIBTimer& RepeatTimer() { return *repeatTimer_; }

    // --- events (OnEnter, OnExit, OnMouseEnter, OnMouseLeave and the key
    // events come from TControlEvents)
    std::function<void()> OnPaintStart;
    std::function<void()> OnPaintEnd;
    std::function<void()> OnPaint;

    // --- state
    bool Focused() const { return focused_; }
    bool Hovering() const { return hovering_; }
    bool MouseInside() const { return inside_; }
    bool IsActive() const { return focused_ || hovering_; }
    TShiftState ShiftState() const { return shift_; }
    int LastMouseX() const { return lastX_; }
    int LastMouseY() const { return lastY_; }

    // --- painting
    // The DIB the control paints into; the container lends its scratch DIB.
    TWinDIB* PaintDIB() const { return paintDIB_; }
    void SetPaintDIB(TWinDIB* dib) { paintDIB_ = dib; }
    // The platform canvas on PaintDIB, while the control has one to paint
    // into. Outside a paint there is none: raises std::logic_error.
    TCanvas& Canvas();
    // The control's half of the container's paint: copies the background
    // under it into PaintDIB, paints, and blends PaintDIB into the buffer.
    void PaintInto(TWinDIB& backBuffer);

    // --- messages
    // Offers the message to the features, then handles it.
    void Perform(TDIBMessage& message);
    // 1 when the point (control coordinates) belongs to the control.
    bool HitTest(int x, int y);
    // WM_GETDLGCODE.
    int DlgCode() const { return DlgCodeOf(WantedKeys); }
    // Makes the control the container's active control.
    void TakeFocus();
    // Asks the features for the control's shape, so a shape feature rebuilds
    // a stale shape; the container calls it after each composition.
    void RefreshHitShape();
    // The widget's mouse-sensitive area (control coordinates); nullptr for
    // the whole control. Clicks elsewhere reach what lies beneath.
    void SetHitRegion(const TDIBRegion* region);
    virtual void Click();

    // --- pop-up menu
    // The control's own PopupMenu; without one the menu shared by every DIB
    // control, refilled by ClearPopupItems and AddPopupItems, when it then
    // has items; nullptr otherwise. A right click pops it up.
    TPopupMenu* GetPopupMenu();
    static TPopupMenu& SharedPopupMenu();
    virtual void ClearPopupItems(TPopupMenu& menu);
    // Descendants add the items of their own menu here.
    virtual void AddPopupItems(TPopupMenu& /*menu*/) {}

    // --- image links and templates
    // A link owned by the control on its DIBImageList; its changes reach
    // ImageChanged.
    TDIBImageLink& CreateImageLink();
    const std::vector<std::string>& TemplateProperties() const { return templateProperties_; }
    void RegisterTemplateProperty(const std::string& name);

    void Loaded() override;

    // --- virtual hooks
    virtual void DoPaintEnd();
    // A descendant may enlarge the container's dirty rectangle.
    virtual void AffectsRect(TDIBRect& rect);
    virtual void DoPaintStart();
    virtual void DoActivate() {}
    virtual void DoDeactivate() {}
    virtual void DoEnter();
    virtual void DoExit();
    virtual bool DoKeyDown(TDIBMessage& message);
    virtual bool DoKeyPress(TDIBMessage& message);
    virtual bool DoKeyUp(TDIBMessage& message);
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void ImageChanged(int index, uint8_t kind);
    virtual bool HandlesShortCut(TDIBMessage& message);
    // The content alone, into PaintDIB: fires OnPaint; descendants draw.
    virtual void PaintContent();
    virtual void StopAutoRepeat() { stopRepeat_ = true; }
    // Filled in by the template module for controls that have templates.
    virtual void LoadFromTemplate(TDIBStream& stream);
    virtual void SaveAsTemplate(TDIBStream& stream);

protected:
    void Notification(TDIBComponent* component, TDIBOperation operation) override;
    // Milliseconds of the steady clock that stamps InvalidateTime, counted
    // from the program's first stamp; a test control pins it to reach any
    // stamp it needs.
    virtual uint32_t InvalidateClock() const;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a key-down or key-up handler; true when it swallowed the key.
    bool RunKeyHandler(const std::function<void(int& key, TShiftState shift)>& handler,
                       TDIBMessage& message);
    void PopUpSharedMenu(const QPoint& screen);
    // Shows a message to the features (not while designing), then routes
    // it; false when either ended it there.
    bool Routed(TDIBMessage& message);
    // Routes a message after the features saw it; false when it ended there.
    bool PreProcess(TDIBMessage& message);
    void DefaultHandler(TDIBMessage& message);
    void HandleDialogChar(TDIBMessage& message);
    void RepeatTimerTick();
    void MoveChildren(int dx, int dy);
    void ForgetChild(QObject* child);
    static QWidget* ContainerParentOf(QWidget* owner);

    std::vector<std::unique_ptr<TDIBImageLink>> imageLinks_;
    std::vector<std::string> templateProperties_;
    TWinDIB* paintDIB_ = nullptr;
    uint32_t invalidateTime_ = 0;
    bool stopRepeat_ = false;
    bool inSetBounds_ = false;
    bool focused_ = false;
    bool inside_ = false;
    bool hovering_ = false;
    std::unique_ptr<TControlList> children_;
    TCustomDIBImageList* imageList_ = nullptr;
    std::unique_ptr<TDIBFeatures> features_;
    bool autoRepeat_ = false;
    uint32_t repeatInterval_ = 250;
    int lastX_ = 0, lastY_ = 0;
    TShiftState shift_ = 0;
    std::unique_ptr<TDIBTimer> repeatTimer_;
    TDIBMessage repeatMessage_;
    uint8_t opacity_ = 255;
    bool movingOnly_ = false;
    uint8_t heldButtons_ = 0;
    int storedTabOrder_ = -1;
};
