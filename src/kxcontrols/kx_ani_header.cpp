/*
 * Decodes the header's nine consecutive 32-bit little-endian fields into a TAniHeader, after a
 * single length check that covers all the reads.
 */
#include "kxcontrols/kx_ani_header.h"

#include <string>

#include "kxcontrols/kx_read_error.h"
#include "kxcontrols/kx_riff_reader.h"

TAniHeader ParseAniHeader(std::string_view chunk)
{
    if (chunk.size() < AniHeaderSize)
        throw EReadError("Animated cursor header too short: " + std::to_string(chunk.size()) +
                         " of 36 bytes");
    // Fields are numbered from 0, four bytes each: field(8) reads bytes 32 to 35, the last of the
    // 36.
    auto field = [&](int index) { return static_cast<uint32_t>(ReadInt32LE(chunk, index * 4u)); };
    TAniHeader header;
    header.cbSize = field(0);
    header.cFrames = field(1);
    header.cSteps = field(2);
    header.cx = field(3);
    header.cy = field(4);
    header.cBitCount = field(5);
    header.cPlanes = field(6);
    header.JifRate = field(7);
    header.flags = field(8);
    return header;
}
