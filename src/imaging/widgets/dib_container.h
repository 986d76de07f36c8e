#pragma once
// TCustomDIBContainer: a panel that owns a full-size 32-bit back buffer. On
// every paint it fills the buffer with its background, lets each windowless
// DIB control compose itself into it in z-order, draws an optional border
// under or over the controls, and copies the repainted rectangle to the
// screen in one blit. It also keeps the keyboard focus for its DIB controls:
// the active one receives the keys the container gets, and Tab walks the DIB
// tab order followed by the container's windowed children.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_types.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TAbstractSuperDIB;
class TCustomDIBControl;
class TDIBBorder;
class TWinDIB;

enum class TBorderDrawPosition { bdOverControls, bdUnderControls };

// Sender, and the back buffer being painted.
using TDIBPaintEvent = std::function<void(QObject* sender, TAbstractSuperDIB& dib)>;

class TCustomDIBContainer : public TControl<QWidget>, public TDIBComponent {
    Q_OBJECT
public:
    explicit TCustomDIBContainer(QWidget* parent, const std::string& name = {});
    ~TCustomDIBContainer() override;

    void SetBounds(int left, int top, int width, int height);
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    // --- buffer and painting
    TWinDIB& BackBuffer() { return *backBuffer_; }
    TWinDIB& ScratchDIB() { return *scratchDIB_; }
    // The rectangle being repainted, client coordinates.
    const TDIBRect& DirtyRect() const { return dirtyRect_; }
    bool RepaintPending() const { return repaintPending_; }
    TDIBBorder* DIBBorder() const { return border_; }
    virtual void SetDIBBorder(TDIBBorder* value);
    TBorderDrawPosition BorderDrawPosition() const { return borderPosition_; }
    void SetBorderDrawPosition(TBorderDrawPosition value);
    // The client rectangle less the border's edges.
    TDIBRect AdjustedClientRect() const;

    TDIBPaintEvent BeforePaint;
    TDIBPaintEvent AfterPaint;
    std::function<void()> OnActiveControlChange;

    // --- active control and tab order
    // A DIB control or a windowed child; nullptr when none.
    QWidget* ActiveDIBControl() const { return active_; }
    virtual void SetActiveDIBControl(QWidget* control);
    const std::vector<TCustomDIBControl*>& DIBTabList() const { return tabList_; }
    int DIBTabIndexOf(const QWidget* control) const;
    void SetDIBTabIndex(TCustomDIBControl* control, int index);
    // A DIB control leaves the container: out of the tab list, and no
    // longer the active control.
    void DIBControlRemoved(TCustomDIBControl* control);
    virtual void RebuildDIBTabOrder();
    // DIB controls by their tab index; windowed children after all of them;
    // -1 for anything else.
    int TabPosition(const QWidget* control) const;
    TCustomDIBControl* FindNextDIBControl(const QWidget* control, bool forward) const;
    QWidget* FirstTabControl() const;
    QWidget* LastTabControl() const;
    QWidget* NextTabControl() const;
    QWidget* PriorTabControl() const;
    // True when the new active control lies further on (before) in the order.
    bool SelectNextDIBControl();
    bool SelectPriorDIBControl();

    void Loaded() override;

protected:
    // --- virtual hooks
    virtual void DoAfterPaint();
    virtual void DoBeforePaint();
    // The background: fills the dirty rectangle with Color.
    virtual void Paint();
    void PaintBuffer();
    void PaintDIBControls();
    void DrawBorder();

    void Notification(TDIBComponent* component, TDIBOperation operation) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool ActiveControlWantsKey(int key) const;
    // Forwards a key to the active DIB control; true when it took it.
    bool ForwardKey(const QKeyEvent& event, bool down);
    bool HandleTab(bool backward);
    bool HandleAccelerator(const QKeyEvent& event);
    std::vector<QWidget*> WindowedTabChildren() const;
    void FocusChanged(QWidget* now);
    void Blit(const TDIBRect& rect);
    void ResizeBuffer();

    QPointer<QWidget> active_;
    bool inSetActive_ = false;
    bool tabbing_ = false;
    bool repaintPending_ = false;
    std::vector<TCustomDIBControl*> tabList_;
    std::unique_ptr<TWinDIB> scratchDIB_;
    std::unique_ptr<TWinDIB> backBuffer_;
    TDIBBorder* border_ = nullptr;
    TDIBRect dirtyRect_;
    TBorderDrawPosition borderPosition_ = TBorderDrawPosition::bdOverControls;
    TColor color_ = clBtnFace;
};

class TDIBContainer : public TCustomDIBContainer {
    Q_OBJECT
public:
    using TCustomDIBContainer::TCustomDIBContainer;
};

inline constexpr TControlKind ckDIBContainer = ControlKindOf<TDIBContainer>("TDIBContainer");
