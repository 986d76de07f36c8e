#pragma once
// TDIBMagnifier: a windowless lens that shows what lies beneath it in its
// container, scaled and rotated, optionally cut out by the alpha of a mask
// picture and framed by a main picture on top.

#include <string>

#include "imaging/widgets/dib_template_control.h"
#include "platform/layout.h"

class TCustomDIBMagnifier : public TCustomDIBTemplateControl {
    Q_OBJECT
public:
    explicit TCustomDIBMagnifier(QWidget* owner, const std::string& name = {});

    std::string ClassName() const override { return "TCustomDIBMagnifier"; }

    int Angle() const { return angle_; }
    void SetAngle(int value);
    uint8_t MagnifyOpacity() const { return magnifyOpacity_; }
    void SetMagnifyOpacity(uint8_t value);
    long double Scale() const { return scale_; }
    void SetScale(long double value);
    TDIBImageLink& IndexMain() { return *indexMain_; }
    TDIBImageLink& IndexMagnifyMask() { return *indexMagnifyMask_; }

    // The frame picture's size; False without one.
    bool CanAutoSize(int& width, int& height);
    // A change beneath the lens repaints the whole lens.
    void AffectsRect(TDIBRect& rect) override;

protected:
    void ImageChanged(int index, uint8_t kind) override;
    void PaintContent() override;

private:
    int angle_ = 0;
    uint8_t magnifyOpacity_ = 255;
    long double scale_ = 200;
    TDIBImageLink* indexMain_ = nullptr;
    TDIBImageLink* indexMagnifyMask_ = nullptr;
};

class TDIBMagnifier : public TCustomDIBMagnifier {
    Q_OBJECT
public:
    explicit TDIBMagnifier(QWidget* owner, const std::string& name = {})
        : TCustomDIBMagnifier(owner, name)
    {
    }
    std::string ClassName() const override { return "TDIBMagnifier"; }
};

inline constexpr TControlKind ckDIBMagnifier = ControlKindOf<TDIBMagnifier>("TDIBMagnifier");
