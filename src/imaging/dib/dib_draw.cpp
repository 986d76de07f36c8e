// Drawing one DIB image into another: the untransformed fast path, the
// rotated and scaled path through a temporary image, the inverse-mapping
// renderer and the size of a rotated box.
#include <array>
#include <cmath>
#include <cstring>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/rtl_math.h"
#include "imaging/dib/win_dib.h"

namespace {

constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;

// Sines and cosines for whole degrees, scaled by 256 so that they can be used as integers. The 90
// tables hold the values for the angle plus 90 degrees. For 30 degrees sin is 128, cos is 222,
// sin90 is 222 and cos90 is -128.
struct TrigTables {
    std::array<int32_t, 360> sin{}, cos{}, sin90{}, cos90{};
    TrigTables()
    {
        for (int a = 0; a < 360; ++a) {
            long double r = a * kPiExtended / 180;
            sin[a] = static_cast<int32_t>(dib_rtl::Round(std::sin(r) * 256));
            cos[a] = static_cast<int32_t>(dib_rtl::Round(std::cos(r) * 256));
            sin90[a] = static_cast<int32_t>(dib_rtl::Round(std::sin(r + kPiExtended / 2) * 256));
            cos90[a] = static_cast<int32_t>(dib_rtl::Round(std::cos(r + kPiExtended / 2) * 256));
        }
    }
};

const TrigTables& Tables()
{
    // Built on first use, which lets code that runs during static initialisation rely on it.
    static const TrigTables tables;
    return tables;
}

// Restores the drawing settings of an image that a Draw... variant changed.
class SavedDrawSettings {
public:
    // Holds references to the live settings along with copies of their values, so the object must
    // not outlive the image.
    SavedDrawSettings(TDIBBlendRoutine& routine, TAngle& angle, long double& scaleX,
                      long double& scaleY)
        : routineRef_(routine), angleRef_(angle), scaleXRef_(scaleX), scaleYRef_(scaleY),
          routine_(routine), angle_(angle), scaleX_(scaleX), scaleY_(scaleY)
    {
    }
    // Runs on every way out of the drawing method, including an exception, so a temporary change
    // never stays on the image.
    ~SavedDrawSettings()
    {
        routineRef_ = routine_;
        angleRef_ = angle_;
        scaleXRef_ = scaleX_;
        scaleYRef_ = scaleY_;
    }
    SavedDrawSettings(const SavedDrawSettings&) = delete;
    SavedDrawSettings& operator=(const SavedDrawSettings&) = delete;

private:
    TDIBBlendRoutine& routineRef_;
    TAngle& angleRef_;
    long double& scaleXRef_;
    long double& scaleYRef_;
    TDIBBlendRoutine routine_;
    TAngle angle_;
    long double scaleX_, scaleY_;
};

} // namespace

// These pointers are filled during static initialisation of this file; the arrays behind them last
// as long as the program.
const int32_t* const SinTable = Tables().sin.data();
const int32_t* const CosTable = Tables().cos.data();
const int32_t* const Sin90Table = Tables().sin90.data();
const int32_t* const Cos90Table = Tables().cos90.data();

void TAbstractSuperDIB::DrawDIB(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                                uint16_t srcX, uint16_t srcY)
{
    // Scales are percentages, so 100 means unchanged. The transformed path renders the whole image
    // and makes no use of srcX and srcY.
    if (angle_ == 0 && scaleX_ == 100 && scaleY_ == 100)
        DrawFast(x, y, width, height, dest, srcX, srcY);
    else
        DrawTransformed(x, y, width, height, dest);
}

void TAbstractSuperDIB::DrawFast(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                                 int srcX, int srcY)
{
    const TDIBRect& clip = dest.clipRect_;
    // Cutting at the left or top must move the source start by the same amount. With x = -5, width
    // 20 and Left 0, the width becomes 15 and srcX grows by 5.
    if (x < clip.Left) {
        int d = clip.Left - x;
        width -= d;
        srcX += d;
        x = clip.Left;
    }
    if (y < clip.Top) {
        int d = clip.Top - y;
        height -= d;
        srcY += d;
        y = clip.Top;
    }
    // The clip rectangle's Right and Bottom are inclusive here, hence the 1 in both places. With x
    // = 90, width 20 and Right 99, 10 columns remain.
    if (x + width - 1 > clip.Right)
        width = clip.Right - x + 1;
    if (y + height - 1 > clip.Bottom)
        height = clip.Bottom - y + 1;
    // Limits the size to what the source still has after its start, which may have moved in the
    // clipping above.
    width = std::min(width, static_cast<int>(width_) - srcX);
    height = std::min(height, static_cast<int>(height_) - srcY);
    if (width <= 0 || height <= 0 || x >= dest.width_ || y >= dest.height_)
        return;
    width = std::min(width, static_cast<int>(dest.width_) - x);
    height = std::min(height, static_cast<int>(dest.height_) - y);
    // A clip rectangle left over from another size can still lie outside;
    // never address pixels left of or above either image.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || srcX < 0 || srcY < 0)
        return;
    // The blend routines check nothing themselves, so both images must have their full pixel
    // memory before any pointer is formed.
    if (bits_ == nullptr || dest.bits_ == nullptr || blendRoutine_.Method == nullptr ||
        AvailableBytes() < ByteCount() || dest.AvailableBytes() < dest.ByteCount())
        return;

    // Both pointers start at the top row of the rectangle, from which the routines walk down
    // through memory.
    const uint8_t* src = ScanLine(srcY) + static_cast<size_t>(srcX) * 4;
    uint8_t* dst = dest.ScanLine(y) + static_cast<size_t>(x) * 4;
    // The back step covers the pixels just walked plus one whole row of that image, so each image
    // needs its own value.
    ptrdiff_t srcBack = static_cast<ptrdiff_t>(width) * 4 + static_cast<ptrdiff_t>(width_) * 4;
    ptrdiff_t dstBack = static_cast<ptrdiff_t>(width) * 4 + static_cast<ptrdiff_t>(dest.width_) * 4;
    // The routine reads opacity and key colour from the object it is bound to, which need not be
    // the image supplying the pixels. Without a bound object this image is used.
    TAbstractSuperDIB* bound = blendRoutine_.Object != nullptr ? blendRoutine_.Object : this;
    (bound->*blendRoutine_.Method)(src, dst, srcBack, dstBack, width, height);
    dest.NotifyChanged();
}

void TAbstractSuperDIB::DrawTransformed(int x, int y, int width, int height,
                                        TAbstractSuperDIB& dest)
{
    // With autoSize_ the given box is treated as the size before turning and scaling, and is
    // enlarged to hold the result.
    if (autoSize_) {
        TDIBPoint size;
        RotatedSize(static_cast<uint16_t>(width), static_cast<uint16_t>(height), angle_, scaleX_,
                    scaleY_, size);
        width = size.X;
        height = size.Y;
    }
    // Checked before the casts to 16 bits, which would otherwise cut the size down silently.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return;
    TWinDIB temporary(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    temporary.SetMasked(masked_);
    temporary.SetOpacity(opacity_);
    temporary.SetTransparent(transparent_);
    temporary.SetTransparentMode(TTransparentMode::tmFixed);
    // The key colour is taken from this image and fixed, so the temporary does not have to
    // determine one from its own rendered pixels.
    temporary.SetTransparentColor(GetTransparentColor());
    RenderTransformed(temporary);
    if (transparent_) {
        temporary.SetTransparent(true);
        temporary.SetTransparentMode(TTransparentMode::tmFixed);
        temporary.SetTransparentColor(GetTransparentColor());
    }
    // Copies the bound object along with the method, so a routine bound to this image still uses
    // this image's settings on the temporary's pixels.
    temporary.SetBlendRoutine(blendRoutine_);
    temporary.DrawDIB(x, y, temporary.Width(), temporary.Height(), dest, 0, 0);
}

void TAbstractSuperDIB::DrawWithRoutine(TDIBBlendMethod method, int x, int y, int width, int height,
                                        TAbstractSuperDIB& dest, uint16_t srcX, uint16_t srcY)
{
    // Only the routine changes for this call; angle and scale still apply, so a turned image also
    // has its alpha drawn turned.
    SavedDrawSettings saved(blendRoutine_, angle_, scaleX_, scaleY_);
    blendRoutine_ = {method, this};
    DrawDIB(x, y, width, height, dest, srcX, srcY);
}

void TAbstractSuperDIB::DrawUnscaledCopy(int x, int y, int width, int height,
                                         TAbstractSuperDIB& dest, uint16_t srcX, uint16_t srcY)
{
    SavedDrawSettings saved(blendRoutine_, angle_, scaleX_, scaleY_);
    blendRoutine_ = {&TAbstractSuperDIB::BlendCopy, this};
    // Neutral angle and scales make DrawDIB take the fast path, whatever the image is set to.
    angle_ = 0;
    scaleX_ = 100;
    scaleY_ = 100;
    DrawDIB(x, y, width, height, dest, srcX, srcY);
}

void TAbstractSuperDIB::DrawAlphaOnly(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                                      uint16_t srcX, uint16_t srcY)
{
    DrawWithRoutine(&TAbstractSuperDIB::CopyAlpha, x, y, width, height, dest, srcX, srcY);
}

void TAbstractSuperDIB::DrawAlphaAsGray(int x, int y, int width, int height,
                                        TAbstractSuperDIB& dest, uint16_t srcX, uint16_t srcY)
{
    DrawWithRoutine(&TAbstractSuperDIB::CopyAlphaAsGray, x, y, width, height, dest, srcX, srcY);
}

void TAbstractSuperDIB::RotatedSize(uint16_t width, uint16_t height, uint16_t angle,
                                    long double scaleX, long double scaleY, TDIBPoint& size)
{
    // The angle and the scaled sizes are rounded to double precision, the
    // sums are formed in extended precision: a cosine of 90 degrees is then
    // a tiny positive number and the ceiling goes one up, as it always did.
    const double r = static_cast<double>(-static_cast<long double>(angle) * kPiExtended / 180);
    const double sw = static_cast<double>(width * scaleX / 100);
    const double sh = static_cast<double>(height * scaleY / 100);
    const long double c = std::cos(static_cast<long double>(r));
    const long double s = std::sin(static_cast<long double>(r));
    // Width and height of the upright box around the turned rectangle: each side is the sum of
    // both scaled sides projected on that axis. The absolute values make it hold in every
    // quadrant.
    int64_t x = dib_rtl::Ceil(std::fabs(c * sw) + std::fabs(s * sh));
    int64_t y = dib_rtl::Ceil(std::fabs(s * sw) + std::fabs(c * sh));
    // Odd sizes go up to the next even one, so that halving them in RenderTransformed gives an
    // exact middle. An image of 101 x 50 at angle 0 and scale 100 gives 102 x 50.
    x += x % 2;
    y += y % 2;
    size.X = static_cast<int32_t>(x);
    size.Y = static_cast<int32_t>(y);
}

// Goes through the destination pixel by pixel and works out which source pixel lands there, so the
// result has no holes. Positions are measured from the centre of each image in 1/256 pixel, and
// the nearest position toward the centre is taken without interpolation.
void TAbstractSuperDIB::RenderTransformed(TAbstractSuperDIB& dest)
{
    // Fills whatever the turned source does not cover: zero alpha for a masked image, the stored
    // key colour otherwise.
    const uint32_t background = masked_ ? 0 : transparentColor_;
    const long double sx = scaleX_ / 100;
    const long double sy = scaleY_ / 100;
    const int sw = width_, sh = height_;
    const int dw = dest.width_, dh = dest.height_;
    // Prevents division by zero below; the destination is then left as it is.
    if (sw * sx == 0 || sh * sy == 0 || bits_ == nullptr || dest.bits_ == nullptr)
        return;
    // Through the accessor, so the tables exist even before static
    // initialisation of this file has run.
    const TrigTables& tables = Tables();
    // The tables have 360 entries, so a larger angle is wrapped first.
    const int a = angle_ % 360;
    // Source steps for one destination column (dxx, dyx) and one row (dxy, dyy). The source size
    // cancels out, leaving the table value divided by the scale. At angle 0 and scale 200, dxx is
    // 256 / 2 = 128, half a source pixel per column.
    const int64_t dxx = dib_rtl::Round(static_cast<long double>(tables.cos[a] * sw) / (sw * sx));
    const int64_t dyx = dib_rtl::Round(static_cast<long double>(tables.sin[a] * sh) / (sh * sy));
    const int64_t dxy = dib_rtl::Round(static_cast<long double>(tables.cos90[a] * sw) / (sw * sx));
    const int64_t dyy = dib_rtl::Round(static_cast<long double>(tables.sin90[a] * sh) / (sh * sy));
    const int hw = sw / 2, hh = sh / 2;
    // Source position of the destination's first pixel, found by going half the width and half the
    // height back from the centre. With dxx = 128, dxy = 0 and dw = 200 it is -12800, which is 50
    // source pixels left of the centre.
    int64_t uRow = -dxx * (dw / 2) - (dh / 2) * dxy;
    int64_t vRow = -dyx * (dw / 2) - (dh / 2) * dyy;
    // Both images are walked from the start of their memory, so they share the bottom-up row order
    // and no row has to be flipped.
    const uint8_t* source = bits_;
    uint8_t* out = dest.bits_;
    for (int row = 0; row < dh; ++row) {
        int64_t u = uRow, v = vRow;
        for (int col = 0; col < dw; ++col) {
            // Division truncates toward zero, so -255 to 255 all fall on the centre pixel.
            const int64_t i = u / 256;
            const int64_t j = v / 256;
            uint32_t pixel = background;
            // The strict limits keep the index inside the source: with sw = 100, i runs from -49
            // to 49 and the column from 1 to 99.
            if (-hw < i && i < hw && -hh < j && j < hh)
                std::memcpy(&pixel, source + ((hh + j) * sw + (hw + i)) * 4, 4);
            std::memcpy(out, &pixel, 4);
            out += 4;
            u += dxx;
            v += dyx;
        }
        // Each row starts from its own running position, not from where the last column ended.
        uRow += dxy;
        vRow += dyy;
    }
    dest.NotifyChanged();
}
