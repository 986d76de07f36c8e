/*
 * Builds a complete BMP in memory: the picture is brought to 24-bit RGB, the 54 bytes of headers
 * are written field by field, and the rows follow from the bottom up.
 */
#include "bmp_encoder.h"

#include <cstdint>

namespace vxassets {
namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string EncodeBmp(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const uint32_t width = static_cast<uint32_t>(rgb.width());
    const uint32_t height = static_cast<uint32_t>(rgb.height());
    // A 78-pixel row has 234 bytes and is stored as 236; at 96 pixels the 288 bytes already fit.
    const uint32_t stride = (width * 3 + 3) & ~3u; // rows padded to 4 bytes
    const uint32_t headerSize = 14 + 40;
    const uint32_t imageSize = stride * height;

    std::string out;
    out.reserve(headerSize + imageSize);
    out += "BM";
    PutLittleEndian(out, headerSize + imageSize, 4);
    PutLittleEndian(out, 0, 4); // reserved
    // Where the pixels begin: right after the two headers.
    PutLittleEndian(out, headerSize, 4);
    PutLittleEndian(out, 40, 4); // info header size
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4); // positive: rows bottom-up
    PutLittleEndian(out, 1, 2);      // planes
    PutLittleEndian(out, 24, 2);     // bits per pixel
    PutLittleEndian(out, 0, 4);      // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 2835, 4); // 72 dots per inch
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4); // no palette
    PutLittleEndian(out, 0, 4);

    // y is signed so that the count down can pass 0 and end the loop.
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        // Asked for per row, as QImage pads its own rows too.
        const uchar* row = rgb.constScanLine(y);
        for (uint32_t x = 0; x < width; ++x) {
            out += static_cast<char>(row[x * 3 + 2]); // B, G, R
            out += static_cast<char>(row[x * 3 + 1]);
            out += static_cast<char>(row[x * 3 + 0]);
        }
        out.append(stride - width * 3, '\0');
    }
    return out;
}

} // namespace vxassets
