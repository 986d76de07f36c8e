// Settings, sizing, sharing, change notification and pixel access of the
// DIB image.
#include "imaging/dib/abstract_super_dib.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "imaging/dib/dib_errors.h"

// The remainder keeps the sign of the angle, so a negative one needs a full turn added: -90 stays
// -90 and becomes 270, while -360 gives 0.
int NormalizeAngle(int angle)
{
    angle %= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

TAbstractSuperDIB::TAbstractSuperDIB()
{
    // The routine SelectBlendRoutine would pick for the settings below: full opacity, no mask, no
    // colour key.
    blendRoutine_ = {&TAbstractSuperDIB::BlendCopy, this};
    ownsPixels_ = true;
    // Plain settings only: ResetDefaults would notify through virtual calls,
    // which a constructor must not make.
    angle_ = 0;
    masked_ = false;
    opacity_ = 255;
    scaleX_ = 100;
    scaleY_ = 100;
    transparent_ = false;
}

TAbstractSuperDIB::~TAbstractSuperDIB() = default;

// For derived constructors, since SetSize reaches AllocPixels, which is pure virtual in this
// class. The clip edges passed are one too large on purpose of simplicity; SetClipRect brings them
// back to the last column and row.
void TAbstractSuperDIB::InitSize(uint16_t width, uint16_t height)
{
    SetSize(width, height);
    SetClipRect({0, 0, width, height});
}

void TAbstractSuperDIB::InitCopy(const TAbstractSuperDIB& source)
{
    angle_ = 0;
    masked_ = false;
    opacity_ = 0;
    scaleX_ = 0;
    scaleY_ = 0;
    blendRoutine_ = {};
    // Cleared before AssignFromDIB, so that its ReleaseImage finds nothing to free.
    ownsPixels_ = false;
    AssignFromDIB(source);
}

void TAbstractSuperDIB::ResetDefaults()
{
    angle_ = 0;
    masked_ = false;
    opacity_ = 255;
    scaleX_ = 100;
    scaleY_ = 100;
    transparent_ = false;
}

void TAbstractSuperDIB::SetAngle(int value)
{
    // The angle is normalized before the comparison, so setting 360 on an image at 0 sends no
    // notification.
    AssignAndNotify(angle_, static_cast<TAngle>(NormalizeAngle(value)));
}

void TAbstractSuperDIB::SetAutoSize(bool value)
{
    AssignAndNotify(autoSize_, value);
}

void TAbstractSuperDIB::SetMasked(bool value)
{
    AssignAndNotify(masked_, value);
}

void TAbstractSuperDIB::SetOpacity(uint8_t value)
{
    AssignAndNotify(opacity_, value);
}

void TAbstractSuperDIB::SetScale(long double value)
{
    // Both axes are compared and set together, so a change of the two sends one notification
    // instead of two.
    if (value == scaleX_ && value == scaleY_)
        return;
    scaleX_ = value;
    scaleY_ = value;
    NotifyChanged();
}

void TAbstractSuperDIB::SetScaleX(long double value)
{
    AssignAndNotify(scaleX_, value);
}

void TAbstractSuperDIB::SetScaleY(long double value)
{
    AssignAndNotify(scaleY_, value);
}

void TAbstractSuperDIB::SetTransparent(bool value)
{
    AssignAndNotify(transparent_, value);
}

TDIBColor TAbstractSuperDIB::GetTransparentColor() const
{
    if (transparentMode_ == TTransparentMode::tmFixed || bits_ == nullptr)
        return PixelToColor(transparentColor_);
    // Rows are stored bottom-up, so the first four bytes are the bottom-left pixel.
    uint32_t first;
    std::memcpy(&first, bits_, 4);
    return PixelToColor(first);
}

void TAbstractSuperDIB::SetTransparentColor(TDIBColor value)
{
    // Compares with the stored key, not with GetTransparentColor, which in tmAuto may report a
    // pixel instead.
    if (value == PixelToColor(transparentColor_))
        return;
    transparentColor_ = ColorToPixel(value);
    NotifyChanged();
}

void TAbstractSuperDIB::SetTransparentMode(TTransparentMode value)
{
    AssignAndNotify(transparentMode_, value);
}

// Edges are inclusive. Swapping comes first so that each clamp meets the proper side: on a width
// of 100, Left 120 and Right -5 become -5 to 120 and then 0 to 99. No change notification is sent.
void TAbstractSuperDIB::SetClipRect(const TDIBRect& rect)
{
    clipRect_ = rect;
    if (clipRect_.Left > clipRect_.Right)
        std::swap(clipRect_.Left, clipRect_.Right);
    if (clipRect_.Top > clipRect_.Bottom)
        std::swap(clipRect_.Top, clipRect_.Bottom);
    if (clipRect_.Right >= width_)
        clipRect_.Right = width_ - 1;
    if (clipRect_.Left < 0)
        clipRect_.Left = 0;
    if (clipRect_.Bottom >= height_)
        clipRect_.Bottom = height_ - 1;
    if (clipRect_.Top < 0)
        clipRect_.Top = 0;
}

void TAbstractSuperDIB::SetSize(uint16_t width, uint16_t height)
{
    if (width == width_ && height == height_)
        return;
    // Must run while the size fields still describe the old block, because ByteCount is computed
    // from them.
    ReleaseImage();
    width_ = width == 0 ? 1 : width;
    height_ = height == 0 ? 1 : height;
    // A sharing image keeps its pointer only while the new size fits the shared block: with 400
    // shared bytes, 5 x 20 still fits, but 11 x 10 needs 440 and drops the pixels.
    if (!ownsPixels_ && bits_ != nullptr && ByteCount() > sharedBytes_)
        bits_ = nullptr;
    AllocateImage();
}

size_t TAbstractSuperDIB::AvailableBytes() const
{
    if (bits_ == nullptr)
        return 0;
    // A sharing image may have been made smaller than its block, so the lesser of the two counts
    // is what it can pass on.
    return ownsPixels_ ? ByteCount() : std::min(sharedBytes_, ByteCount());
}

void TAbstractSuperDIB::AllocateImage()
{
    if (ownsPixels_)
        AllocPixels();
    // Every reallocation resets the clip rectangle to the whole image, for sharing images too, so
    // a custom one must be set again after a resize.
    clipRect_ = {0, 0, width_ - 1, height_ - 1};
}

void TAbstractSuperDIB::ReleaseImage()
{
    if (ownsPixels_ && bits_ != nullptr)
        FreePixels();
}

// BeginUpdate holds back only OnChange; the blend routine is reselected at once, so drawing inside
// an update already follows the new settings.
void TAbstractSuperDIB::NotifyChanged()
{
    SelectBlendRoutine();
    if (updateCount_ == 0 && OnChange)
        OnChange(this);
}

// The mask takes precedence over the colour key when both are set. Any opacity below 255,
// including 0, selects a routine from the opacity group.
void TAbstractSuperDIB::SelectBlendRoutine()
{
    TDIBBlendMethod method;
    if (opacity_ == 255) {
        if (masked_)
            method = &TAbstractSuperDIB::BlendAlpha;
        else if (transparent_)
            method = &TAbstractSuperDIB::BlendTransparent;
        else
            method = &TAbstractSuperDIB::BlendCopy;
    } else {
        if (masked_)
            method = &TAbstractSuperDIB::BlendAlphaOpacity;
        else if (transparent_)
            method = &TAbstractSuperDIB::BlendTransparentOpacity;
        else
            method = &TAbstractSuperDIB::BlendOpacity;
    }
    blendRoutine_ = {method, this};
}

void TAbstractSuperDIB::EndUpdate()
{
    if (updateCount_ == 0)
        throw EDIBError("EndUpdate without BeginUpdate");
    // Only the outermost of nested updates notifies, and it does so even when nothing was changed
    // in between.
    if (--updateCount_ == 0)
        NotifyChanged();
}

void TAbstractSuperDIB::AssignTo(TDIBPersistent& dest) const
{
    auto* target = dynamic_cast<TAbstractSuperDIB*>(&dest);
    if (target == nullptr) {
        TDIBPersistent::AssignTo(dest);
        return;
    }
    // Pixels go first, as this call also resizes the target; AssignDIBTo leaves the size of an
    // owning target alone.
    CopyPixelsFrom(*target, *this);
    AssignDIBTo(*target);
    // The copied blend routine still names this image as its object; the notification reselects it
    // and binds it to the target.
    target->NotifyChanged();
}

void TAbstractSuperDIB::CopyPixelsFrom(TAbstractSuperDIB& dest, const TAbstractSuperDIB& source)
{
    dest.SetSize(source.width_, source.height_);
    // A sharing destination keeps its own size fields until AssignDIBTo, so
    // copy only what both images hold.
    if (dest.bits_ != nullptr && source.bits_ != nullptr && dest.bits_ != source.bits_ &&
        dest.width_ == source.width_ && dest.height_ == source.height_)
        std::memcpy(dest.bits_, source.bits_, source.ByteCount());
    dest.NotifyChanged();
}

// Copies settings and the OnChange handler, but neither pixels, clip rectangle nor update count.
void TAbstractSuperDIB::AssignDIBTo(TDIBPersistent& dest) const
{
    auto* target = dynamic_cast<TAbstractSuperDIB*>(&dest);
    if (target == nullptr)
        throw EDIBError("Cannot assign a TAbstractDIB to a " + dest.ClassName());
    target->angle_ = angle_;
    target->autoSize_ = autoSize_;
    target->masked_ = masked_;
    target->opacity_ = opacity_;
    target->scaleX_ = scaleX_;
    target->scaleY_ = scaleY_;
    target->transparent_ = transparent_;
    target->transparentColor_ = transparentColor_;
    target->transparentMode_ = transparentMode_;
    target->OnChange = OnChange;
    target->blendRoutine_ = blendRoutine_;
    // An owning target keeps its size, which has to match the block it allocated; only a sharing
    // one takes over the source's dimensions.
    if (!target->ownsPixels_) {
        target->width_ = width_;
        target->height_ = height_;
        // A shared block smaller than the new size is no longer shown.
        if (target->bits_ != nullptr && target->ByteCount() > target->sharedBytes_)
            target->bits_ = nullptr;
    }
}

// The order matters. Own pixels are freed while ownsPixels_ still says they are owned, or they
// would leak; the flag is then cleared so that AssignDIBTo copies the size too. The pointer comes
// last, as AssignDIBTo may clear the old one. The source's block is borrowed, so it must outlive
// its use here.
void TAbstractSuperDIB::AssignFromDIB(const TAbstractSuperDIB& source)
{
    ReleaseImage();
    ownsPixels_ = false;
    source.AssignDIBTo(*this);
    bits_ = source.bits_;
    sharedBytes_ = source.AvailableBytes();
}

uint8_t* TAbstractSuperDIB::ScanLine(int y) const
{
    // Turns a y counted from the top into a bottom-up memory row: in an image 10 wide and 4 high,
    // y 0 is row 3, at byte 120, and y 3 is at byte 0.
    return bits_ + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
}

uint32_t TAbstractSuperDIB::PixelAt(int x, int y) const
{
    uint32_t pixel;
    std::memcpy(&pixel, ScanLine(y) + static_cast<size_t>(x) * 4, 4);
    return pixel;
}
