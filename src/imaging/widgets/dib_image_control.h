#pragma once
// TDIBImage: a windowless control that shows one picture of a DIB image
// list, rotated by Angle, scaled by Scale, stretched to the control or
// centred in it, and blended into its container at Opacity.

#include <string>

#include "imaging/widgets/dib_template_control.h"
#include "platform/layout.h"

class TCustomDIBImage : public TCustomDIBTemplateControl {
    Q_OBJECT
public:
    explicit TCustomDIBImage(QWidget* owner, const std::string& name = {});

    std::string ClassName() const override { return "TCustomDIBImage"; }

    int Angle() const { return angle_; }
    void SetAngle(int value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    // Percent in both directions; setting it turns Stretch off.
    long double Scale() const { return scale_; }
    void SetScale(long double value);
    // Fits the picture to the control; turning it on turns AutoSize off.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    TDIBImageLink& IndexMain() { return *indexMain_; }

    // The size for the picture scaled and rotated; False without a picture.
    bool CanAutoSize(int& width, int& height);
    void AdjustSize();

protected:
    void ImageChanged(int index, uint8_t kind) override;
    void PaintContent() override;

private:
    void PublishImageProperties();
    int angle_ = 0;
    bool autoSize_ = false;
    bool center_ = false;
    TDIBImageLink* indexMain_ = nullptr;
    long double scale_ = 100;
    bool stretch_ = false;
};

class TDIBImage : public TCustomDIBImage {
    Q_OBJECT
public:
    explicit TDIBImage(QWidget* owner, const std::string& name = {}) : TCustomDIBImage(owner, name)
    {
    }
    std::string ClassName() const override { return "TDIBImage"; }
};

inline constexpr TControlKind ckDIBImage = ControlKindOf<TDIBImage>("TDIBImage");
