/*
 * Keeps the angle, scale and fit settings of a picture control and applies them at paint time to a
 * private copy of the linked picture. The setters store their value, then resize the control,
 * repaint it or both; the published properties go through the same setters, so a loaded template
 * has the same side effects as code. CanAutoSize computes the size and AdjustSize applies it.
 */
#include "imaging/widgets/dib_image_control.h"

#include "imaging/dib/dib_image_control_geometry.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/dib/win_dib.h"

TCustomDIBImage::TCustomDIBImage(QWidget* owner, const std::string& name)
    : TCustomDIBTemplateControl(owner, name)
{
    // The order matters: RegisterTemplateProperty checks each name against the published
    // properties, so these must be added first. Opacity is already there from the base
    // constructor.
    indexMain_ = &CreatePublishedLink("IndexMain");
    PublishImageProperties();
    for (const char* property : {"Angle", "AutoSize", "Center", "Opacity", "Scale", "Stretch"})
        RegisterTemplateProperty(property);
}

void TCustomDIBImage::PublishImageProperties()
{
    TDIBPublishedProperties& p = PublishedProperties();
    p.Add(OrdinalProperty(
        "Angle", "TAngle", [this] { return angle_; },
        [this](int64_t v) { SetAngle(static_cast<int>(v)); }));
    p.Add(BooleanProperty(
        "AutoSize", [this] { return autoSize_; }, [this](bool v) { SetAutoSize(v); }));
    p.Add(BooleanProperty(
        "Center", [this] { return center_; }, [this](bool v) { SetCenter(v); }));
    p.Add(FloatProperty(
        "Scale", [this] { return scale_; }, [this](long double v) { SetScale(v); }));
    p.Add(BooleanProperty(
        "Stretch", [this] { return stretch_; }, [this](bool v) { SetStretch(v); }));
}

void TCustomDIBImage::SetAngle(int value)
{
    angle_ = NormalizeAngle(value);
    if (autoSize_)
        AdjustSize();
    Invalidate();
}

void TCustomDIBImage::SetAutoSize(bool value)
{
    if (value == autoSize_)
        return;
    autoSize_ = value;
    if (autoSize_)
        AdjustSize();
}

void TCustomDIBImage::SetCenter(bool value)
{
    if (value == center_)
        return;
    center_ = value;
    if (autoSize_)
        AdjustSize();
    Invalidate();
}

void TCustomDIBImage::SetScale(long double value)
{
    scale_ = value;
    // PaintContent would replace this scale with the stretch factors if Stretch stayed on. Passing
    // false leaves autoSize_ alone, so the test below still sees the caller's choice.
    SetStretch(false);
    if (autoSize_)
        AdjustSize();
    Invalidate();
}

void TCustomDIBImage::SetStretch(bool value)
{
    stretch_ = value;
    // The two exclude each other: AutoSize takes the control's size from the picture, Stretch the
    // picture's size from the control. The field is cleared directly, so the control keeps its
    // present size.
    if (value)
        autoSize_ = false;
    Invalidate();
}

bool TCustomDIBImage::CanAutoSize(int& width, int& height)
{
    TAbstractSuperDIB* dib = nullptr;
    // On failure width and height stay as the caller passed them.
    if (!indexMain_->IsValid() || !indexMain_->GetImage(dib) || dib == nullptr)
        return false;
    TDIBPoint size = DIBImageAutoSize(dib->Width(), dib->Height(), scale_, angle_);
    width = size.X;
    height = size.Y;
    return true;
}

void TCustomDIBImage::AdjustSize()
{
    int w = width(), h = height();
    if (CanAutoSize(w, h))
        SetBounds(x(), y(), w, h);
}

void TCustomDIBImage::ImageChanged(int, uint8_t)
{
    if (autoSize_)
        AdjustSize();
    else
        Invalidate();
}

void TCustomDIBImage::PaintContent()
{
    // The base content comes first and is all that shows when there is no picture.
    TCustomDIBControl::PaintContent();
    TAbstractSuperDIB* source = nullptr;
    TWinDIB* target = PaintDIB();
    if (target == nullptr || !indexMain_->GetImage(source) || source == nullptr)
        return;
    // Draw through a light copy that shares the list's pixels: setting the
    // angle and scales on the list's own image would notify every link to
    // it, this control included, and each paint would ask for the next.
    std::unique_ptr<TMemoryDIB> dib = TMemoryDIB::CreateCopy(*source);
    // The copy is changed several times below, and none of these changes may call a handler.
    dib->OnChange = nullptr;
    dib->SetAutoSize(true);
    dib->SetAngle(angle_);
    dib->SetScale(scale_);
    if (stretch_) {
        // Set after SetScale, so that the stretch factors, one for each direction, win over the
        // uniform scale.
        TDIBPoint scales = DIBImageStretchScales(width(), height(), dib->Width(), dib->Height());
        dib->SetScaleX(scales.X);
        dib->SetScaleY(scales.Y);
    }
    // Computed last, because it reads back the size and scales the copy ended up with.
    TDIBPoint offset =
        DIBImageContentOffset(width(), height(), dib->Width(), dib->Height(), dib->ScaleX(),
                              dib->ScaleY(), angle_, center_, autoSize_);
    dib->DrawDIB(offset.X, offset.Y, dib->Width(), dib->Height(), *target, 0, 0);
}
