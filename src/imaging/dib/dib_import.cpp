// Importing pictures and masks from files into a DIB image.
#include <cstring>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_picture.h"
#include "imaging/dib/win_dib.h"

void TAbstractSuperDIB::ImportImage(const std::string& fileName)
{
    // Decoding comes first: a missing or damaged file leaves the image as it was.
    TDIBPicture picture;
    LoadDIBPicture(fileName, picture);
    // LoadDIBPicture rejects sides outside 1 to 65535 and pixel data that is not Width * Height *
    // 4 bytes, so the casts lose nothing.
    SetSize(static_cast<uint16_t>(picture.Width), static_cast<uint16_t>(picture.Height));
    TWinDIB drawn(static_cast<uint16_t>(picture.Width), static_cast<uint16_t>(picture.Height));
    std::memcpy(drawn.Bits(), picture.Pixels.data(), drawn.ByteCount());
    CopyPixelsFrom(*this, drawn);
    if (picture.Is32BitBitmap)
        SetMasked(true);
    else
        SetAlpha(255);
    NotifyChanged();
}

void TAbstractSuperDIB::ImportMask(const std::string& fileName)
{
    // StretchFrom divides by this image's sides, so a zero side has to be stopped before it is
    // called.
    if (width_ == 0 || height_ == 0)
        throw EDIBError("You cannot import a mask until you have an image.");
    TWinDIB mask;
    mask.ImportImage(fileName);
    TWinDIB stretched(width_, height_);
    stretched.StretchFrom(mask);
    if (bits_ != nullptr) {
        const size_t count = std::min(ByteCount(), AvailableBytes()) / 4;
        // A grey mask has equal colour bytes, so the first one (blue) of each stretched pixel
        // serves as alpha; the colours here stay.
        for (size_t i = 0; i < count; ++i)
            bits_[i * 4 + 3] = stretched.Bits()[i * 4];
    }
    NotifyChanged();
}
