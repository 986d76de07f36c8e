/*
 * Copies an icon or cursor resource as icon bytes and gathers the highest colour count and a hot
 * spot from its directory. Other types, or chunks too short for the header, return without bytes.
 */
#include "kxcontrols/kx_icon_resource.h"

#include <algorithm>

#include "kxcontrols/kx_riff_reader.h"

namespace {

constexpr uint16_t ResourceIcon = 1;
constexpr uint16_t ResourceCursor = 2;
constexpr size_t DirectoryHeader = 6;
constexpr size_t DirectoryEntry = 16;
// biBitCount inside a picture's BITMAPINFOHEADER.
constexpr size_t BitCountOffset = 14;

} // namespace

int ColorsOfBitCount(int bitCount)
{
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

TIconResource ParseIconResource(std::string_view chunk)
{
    TIconResource resource;
    if (chunk.size() < DirectoryHeader)
        return resource;
    const uint16_t type = ReadUInt16LE(chunk, 2);
    resource.isIcon = type == ResourceIcon;
    if (type != ResourceIcon && type != ResourceCursor)
        return resource;
    resource.bytes = std::string(chunk);
    // Only the copy's type field changes, so a cursor reads as an icon; the parsing below uses the
    // untouched chunk.
    resource.bytes[2] = static_cast<char>(ResourceIcon);
    resource.bytes[3] = 0;
    const size_t count = ReadUInt16LE(chunk, 4);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = DirectoryHeader + i * DirectoryEntry;
        // A directory cut short ends the loop and keeps what earlier entries gave.
        if (entry + DirectoryEntry > chunk.size())
            break;
        const auto offset = static_cast<uint32_t>(ReadInt32LE(chunk, entry + 12));
        // The subtraction cannot wrap, as a complete entry means at least 22 bytes.
        if (offset <= chunk.size() - BitCountOffset - 2) {
            const int bits = ReadUInt16LE(chunk, offset + BitCountOffset);
            resource.colors = std::max(resource.colors, ColorsOfBitCount(bits));
        }
        // The last entry read wins. In an icon these fields hold planes and bit count instead.
        resource.hotX = ReadUInt16LE(chunk, entry + 4);
        resource.hotY = ReadUInt16LE(chunk, entry + 6);
    }
    return resource;
}
