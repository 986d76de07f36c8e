#pragma once
// TCubeSpin: a panel showing a cube turned by three whole-degree angles, as
// a wireframe or as faces filled by their slant, and spinning by itself on a
// timer when Continuous. It paints nothing of a panel (no caption, no bevel).
//
// A window is never erased, so what was drawn stays until drawn over: the
// cube keeps the picture of its client area in a bitmap that every drawing
// goes to and every paint shows. Double buffering draws into a second
// bitmap first and copies it whole; without cdoErase either keeps earlier
// frames under the new one.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "imaging/dib/cube_spin_geometry.h"
#include "platform/bitmap.h"
#include "platform/controls/panel.h"
#include "platform/layout.h"
#include "platform/timer.h"

class TCanvas;

class TCubeSpin : public TPanel {
    Q_OBJECT
public:
    explicit TCubeSpin(QWidget* parent, const std::string& name = {});
    ~TCubeSpin() override;

    // The background; the panel's Color.
    TColor Color() const;

    int XSpin() const { return xSpin_; }
    int YSpin() const { return ySpin_; }
    int ZSpin() const { return zSpin_; }
    void SetXSpin(int angle);
    void SetYSpin(int angle);
    void SetZSpin(int angle);
    // Stores each angle in 0..359, repaints and fires OnSpin, unless all
    // three are the current angles already.
    void SetSpin(int x, int y, int z);

    TCubeDispOpts Options() const { return options_; }
    // Faces always come with cdoHide.
    void SetOptions(TCubeDispOpts options);

    bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);
    int SpinInc() const { return spinInc_; }
    void SetSpinInc(int degrees) { spinInc_ = degrees; }
    bool XSpinOn() const { return xSpinOn_; }
    void SetXSpinOn(bool on) { xSpinOn_ = on; }
    bool YSpinOn() const { return ySpinOn_; }
    void SetYSpinOn(bool on) { ySpinOn_ = on; }
    bool ZSpinOn() const { return zSpinOn_; }
    void SetZSpinOn(bool on) { zSpinOn_ = on; }

    // One step of the spin: while Continuous, SpinInc more on every axis
    // that is switched on. The spin timer calls it.
    void SpinStep();
    // The timer of a continuous spin; nullptr otherwise.
    TTimer* SpinTimer() const { return timer_.get(); }

    const TCubeGeometry& Geometry() const { return geometry_; }

    std::function<void()> OnSpin;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildModel();
    void Render();
    void DrawWireframe(TCanvas& canvas) const;
    void DrawFaces(TCanvas& canvas) const;

    TCubeGeometry geometry_;
    int xSpin_ = 0;
    int ySpin_ = 0;
    int zSpin_ = 0;
    TCubeDispOpts options_{cdoErase, cdoHide, cdoDblBuf, cdoFaces, cdoShade, cdoColor};
    bool continuous_ = false;
    int spinInc_ = 5;
    bool xSpinOn_ = true;
    bool ySpinOn_ = false;
    bool zSpinOn_ = true;
    bool eraseOnce_ = true;
    TBitmap window_{0, 0, pf32bit};
    std::unique_ptr<TBitmap> memory_;
    std::unique_ptr<TTimer> timer_;
};

inline constexpr TControlKind ckCubeSpin = ControlKindOf<TCubeSpin>("TCubeSpin");
