// The picture library's JPEG decoder does the decoding; this file only turns
// its 32-bit bottom-up pixels into a 24-bit bitmap and its errors into the
// graphics errors of the window layer.
#include "platform/jpeg_decoder.h"

#include <cstring>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_picture.h"
#include "model/file_helpers.h"
#include "platform/bitmap.h"
#include "platform/graphics_errors.h"

void LoadJpegFromBytes(const std::string& bytes, TBitmap& bitmap)
{
    TDIBPicture picture;
    try {
        DecodeJpegFile(bytes, picture);
    } catch (const EDIBPictureError& error) {
        throw EInvalidGraphic(std::string("JPEG image is not valid: ") + error.what());
    }
    TBitmap decoded(picture.Width, picture.Height, pf24bit);
    const size_t sourceStride = static_cast<size_t>(picture.Width) * 4;
    for (int y = 0; y < picture.Height; ++y) {
        const uint8_t* source =
            picture.Pixels.data() + static_cast<size_t>(picture.Height - 1 - y) * sourceStride;
        uint8_t* target = decoded.ScanLine(y);
        for (int x = 0; x < picture.Width; ++x, source += 4, target += 3)
            std::memcpy(target, source, 3);
    }
    const bool transparent = bitmap.Transparent;
    bitmap.Assign(decoded);
    bitmap.Transparent = transparent;
}

void LoadJpegFromFile(const std::string& fileName, TBitmap& bitmap)
{
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw EFOpenError("Cannot open file \"" + fileName + "\".");
    LoadJpegFromBytes(bytes, bitmap);
}
