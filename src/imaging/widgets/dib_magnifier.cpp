/*
 * Draws a lens in three layers: a copy of the background is scaled and rotated into a view, the
 * view is drawn back over the target, and the frame picture goes on top. The setters store a value
 * and invalidate, so the work is done in PaintContent. The frame and the mask come from two
 * separate links, and either may be without a picture.
 */
#include "imaging/widgets/dib_magnifier.h"

#include "imaging/dib/dib_image_control_geometry.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/dib/win_dib.h"

TCustomDIBMagnifier::TCustomDIBMagnifier(QWidget* owner, const std::string& name)
    : TCustomDIBTemplateControl(owner, name)
{
    // Links and properties are published before the names are registered below, since registration
    // checks each name against the published ones.
    indexMain_ = &CreatePublishedLink("IndexMain");
    indexMagnifyMask_ = &CreatePublishedLink("IndexMagnifyMask");
    TDIBPublishedProperties& p = PublishedProperties();
    p.Add(OrdinalProperty(
        "Angle", "TAngle", [this] { return angle_; },
        [this](int64_t v) { SetAngle(static_cast<int>(v)); }));
    p.Add(OrdinalProperty(
        "MagnifyOpacity", "Byte", [this] { return magnifyOpacity_; },
        [this](int64_t v) { SetMagnifyOpacity(static_cast<uint8_t>(v)); }));
    p.Add(FloatProperty(
        "Scale", [this] { return scale_; }, [this](long double v) { SetScale(v); }));
    // Templates carry AutoSize for every control; the magnifier takes it
    // over from an image's template like the framework's own AutoSize.
    for (const char* property : {"Angle", "MagnifyOpacity", "Scale"})
        RegisterTemplateProperty(property);
}

void TCustomDIBMagnifier::SetAngle(int value)
{
    angle_ = NormalizeAngle(value);
    Invalidate();
}

void TCustomDIBMagnifier::SetMagnifyOpacity(uint8_t value)
{
    magnifyOpacity_ = value;
    Invalidate();
}

void TCustomDIBMagnifier::SetScale(long double value)
{
    scale_ = value;
    Invalidate();
}

bool TCustomDIBMagnifier::CanAutoSize(int& width, int& height)
{
    TAbstractSuperDIB* dib = nullptr;
    // Without a frame picture the caller's width and height stay untouched; the mask's size plays
    // no part.
    if (!indexMain_->GetImage(dib) || dib == nullptr)
        return false;
    width = dib->Width();
    height = dib->Height();
    return true;
}

void TCustomDIBMagnifier::AffectsRect(TDIBRect& rect)
{
    rect = MagnifierAffectedRect(rect, BoundsRect());
}

void TCustomDIBMagnifier::ImageChanged(int, uint8_t)
{
    Invalidate();
}

void TCustomDIBMagnifier::PaintContent()
{
    TCustomDIBControl::PaintContent();
    TWinDIB* target = PaintDIB();
    if (target == nullptr || width() <= 0 || height() <= 0)
        return;
    const int w = width(), h = height();
    // The bitmaps take 16-bit sizes. The clamp turns 70000 into 65535, where a bare cast would
    // wrap it to 4464.
    const auto bw = static_cast<uint16_t>(std::min(w, 0xFFFF));
    const auto bh = static_cast<uint16_t>(std::min(h, 0xFFFF));
    // The background beneath the lens, scaled and rotated into the view.
    TMemoryDIB copy(bw, bh);
    TMemoryDIB view(bw, bh);
    // Taken before the view and the frame are drawn, so that the lens does not magnify its own
    // picture. A second bitmap is needed because the scaled drawing reads from one and writes to
    // the other.
    target->DrawUnscaledCopy(0, 0, bw, bh, copy, 0, 0);
    copy.SetScale(scale_);
    copy.SetAngle(angle_);
    copy.DrawDIB(0, 0, w, h, view, 0, 0);
    TAbstractSuperDIB* mask = nullptr;
    if (indexMagnifyMask_->GetImage(mask) && mask != nullptr) {
        // Alpha is cleared first, so that coverage comes from the mask alone and spots it does not
        // reach stay transparent.
        view.SetAlpha(0);
        mask->DrawAlphaOnly(0, 0, w, h, view, 0, 0);
        view.SetMasked(true);
    } else {
        // Without a mask picture the view is drawn as a full rectangle.
        view.SetMasked(false);
    }
    // Applies to the magnified view only; the frame below is drawn without the lens's opacity,
    // scale or angle.
    view.SetOpacity(magnifyOpacity_);
    view.DrawDIB(0, 0, w, h, *target, 0, 0);
    TAbstractSuperDIB* frame = nullptr;
    if (indexMain_->GetImage(frame) && frame != nullptr)
        frame->DrawDIB(0, 0, w, h, *target, 0, 0);
}
