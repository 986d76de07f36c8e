/*
 * Keeps the list of DIB file formats and reads and writes the 16-bit RSB bitmap. Loading unpacks
 * words, whose bit layout the header gives, into 4-byte pixels with blue first and alpha last;
 * saving packs such pixels into one of two fixed layouts. Both work on the image that DIB points
 * to, so a caller sets DIB before either call. Progress is told of each finished row.
 */
#include "imaging/dib/dib_format.h"

#include <cstring>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "model/text_helpers.h"

namespace {

// Read and written as raw memory, so the order and width of the fields are the header layout in
// the file; the assertion below holds it to seven 4-byte fields.
struct RsbHeader {
    int32_t version = 1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t redBits = 0;
    int32_t greenBits = 0;
    int32_t blueBits = 0;
    int32_t alphaBits = 0;
};
static_assert(sizeof(RsbHeader) == 28);

std::vector<std::unique_ptr<TAbstractDIBFormat>> MakeInitialFormats()
{
    std::vector<std::unique_ptr<TAbstractDIBFormat>> formats;
    formats.push_back(std::make_unique<TDIBRSBFormat>());
    return formats;
}

} // namespace

std::vector<std::unique_ptr<TAbstractDIBFormat>>& DIBFormats()
{
    // Built on the first call, so a RegisterDIBFormat call made while other statics are still
    // being initialized finds the list ready, with RSB at its head.
    static std::vector<std::unique_ptr<TAbstractDIBFormat>> formats = MakeInitialFormats();
    return formats;
}

void RegisterDIBFormat(std::unique_ptr<TAbstractDIBFormat> format)
{
    if (format)
        DIBFormats().push_back(std::move(format));
}

void TAbstractDIBFormat::Progress(int current, int total)
{
    if (!OnProgress)
        return;
    // The product is taken in 64 bits because current * 100 can overflow an int. A one-row image
    // passes a total of 0 and reports 100.
    OnProgress(this,
               total > 0 ? static_cast<int>(static_cast<int64_t>(current) * 100 / total) : 100);
}

bool TDIBRSBFormat::CanLoadExtension(const std::string& ext) const
{
    return SameTextIgnoringCase(ext, ".RSB");
}
bool TDIBRSBFormat::CanSaveExtension(const std::string& ext) const
{
    return SameTextIgnoringCase(ext, ".RSB");
}

void TDIBRSBFormat::GetSaveFilter(std::vector<std::string>& list) const
{
    list.push_back("Rogue spear bitmap (*.rsb)|*.rsb");
}

void TDIBRSBFormat::LoadFromStream(const std::string&, TDIBStream& stream)
{
    RsbHeader header;
    stream.ReadBuffer(&header, sizeof header);
    if (header.version != 1)
        throw EDIBFormatError("Only RSB version 1 is supported.");
    const int r = header.redBits, g = header.greenBits, b = header.blueBits, a = header.alphaBits;
    // Sizes and bit layout are checked, and the pixel words must all be in
    // the stream, before the image is touched.
    if (header.width < 1 || header.height < 1 || header.width > 0xFFFF || header.height > 0xFFFF)
        throw EDIBFormatError("Invalid RSB image size.");
    // b + g and b + g + r must reach 8, or greenShift and redShift below would be negative.
    if (r < 0 || r > 8 || g < 0 || g > 8 || b < 0 || b > 8 || a < 0 || a > 8 ||
        r + g + b + a > 16 || b + g < 8 || b + g + r < 8)
        throw EDIBFormatError("Unsupported RSB bit layout.");
    const uint64_t words = static_cast<uint64_t>(header.width) * header.height;
    // Checked before the buffer is allocated, so a header that claims a huge size with too little
    // data behind it fails without that memory being requested.
    if (stream.Remaining() < words * 2)
        throw EDIBReadError();
    std::vector<uint16_t> pixels(words);
    stream.ReadBuffer(pixels.data(), words * 2);

    TAbstractSuperDIB& dib = *DIB;
    dib.SetSize(static_cast<uint16_t>(header.width), static_cast<uint16_t>(header.height));
    const int blueShift = 8 - b;
    // Each shift brings a channel's top bit to bit 7, and the mask clears the neighbour's bits
    // below it. With 5-6-5, greenShift is 3, greenMask 252, redShift 8 and redMask 248, so the
    // word 0xFC00 gives red 248, green 128 and blue 0.
    const int greenShift = b + g - 8;
    const int redShift = b + g + r - 8;
    const auto greenMask = static_cast<uint8_t>(256 - (1 << (8 - g)));
    const auto redMask = static_cast<uint8_t>(256 - (1 << (8 - r)));
    const int alphaShift = r + g + b;
    // With 4 alpha bits the mask is 15, and a stored 8 becomes 8 * 255 / 15 = 136. With none the
    // mask is 0, which is why the loop tests a before dividing.
    const uint32_t alphaMask = (1u << a) - 1;
    for (int y = 0; y < header.height; ++y) {
        uint8_t* row = dib.ScanLine(y);
        for (int x = 0; x < header.width; ++x) {
            const uint16_t word = pixels[static_cast<size_t>(y) * header.width + x];
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>((word & 0xFF) << blueShift);
            p[1] = static_cast<uint8_t>((word >> greenShift) & greenMask);
            p[2] = static_cast<uint8_t>((word >> redShift) & redMask);
            // The alpha bits above the colour bits, scaled to a byte.
            p[3] = a > 0
                       ? static_cast<uint8_t>(((word >> alphaShift) & alphaMask) * 255 / alphaMask)
                       : 0;
        }
        Progress(y, header.height - 1);
    }
    dib.SetMasked(a > 0);
    dib.NotifyChanged();
}

void TDIBRSBFormat::SaveToStream(const std::string&, TDIBStream& stream)
{
    TAbstractSuperDIB& dib = *DIB;
    const bool masked = dib.Masked();
    RsbHeader header;
    header.width = dib.Width();
    header.height = dib.Height();
    // The low bits of each channel are dropped, so saving loses detail: an unmasked red of 255 is
    // stored as 31 and loads as 248.
    header.redBits = masked ? 4 : 5;
    header.greenBits = masked ? 4 : 6;
    header.blueBits = masked ? 4 : 5;
    header.alphaBits = masked ? 4 : 0;
    std::vector<uint16_t> words;
    if (dib.Bits() != nullptr) {
        words.reserve(static_cast<size_t>(header.width) * header.height);
        for (int y = 0; y < header.height; ++y) {
            const uint8_t* row = dib.ScanLine(y);
            for (int x = 0; x < header.width; ++x) {
                const uint8_t* p = row + x * 4;
                const unsigned bl = p[0], gr = p[1], rd = p[2], al = p[3];
                words.push_back(static_cast<uint16_t>(
                    masked ? ((al >> 4) << 12) | ((rd >> 4) << 8) | ((gr >> 4) << 4) | (bl >> 4)
                           : ((rd >> 3) << 11) | ((gr >> 2) << 5) | (bl >> 3)));
            }
            Progress(y, header.height - 1);
        }
    } else {
        header.width = header.height = 0;
    }
    // Written after the pixel loop because an image without pixels has its size set to 0 by 0
    // first.
    stream.Write(&header, sizeof header);
    stream.Write(words.data(), words.size() * 2);
}
