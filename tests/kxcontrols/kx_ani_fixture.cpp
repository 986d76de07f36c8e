/*
 * Assembles icon, cursor and RIFF animated cursor files in string buffers, with numbers in
 * little-endian order whatever the host uses. Put16 is the base of the number writing, and Put32
 * splits its value into two calls of it. MakeIcon puts a directory in front of one DIB picture,
 * and MakeAni nests finished images in chunks and lists. Building runs from the inside out,
 * because a chunk's size comes from data that must already be complete.
 */
#include "kx_ani_fixture.h"

namespace kxfixture {

void Put16(std::string& out, uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

namespace {

size_t RowBytes(int width, int bits)
{
    // DIB rows end on a 32-bit boundary, so the bit count is rounded up to whole words. Four
    // pixels at 24 bits are 96 bits, or 12 bytes; four pixels at 1 bit still take 4 bytes.
    return ((static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32) * 4;
}

std::string Picture(const TIconSpec& spec)
{
    const int side = spec.side;
    std::string pic;
    Put32(pic, 40);
    Put32(pic, static_cast<uint32_t>(spec.claimedWidth ? spec.claimedWidth : side));
    // An icon's picture header counts the colour rows and the mask rows together, so a side of 4
    // is stored as 8.
    Put32(pic, static_cast<uint32_t>(side * 2));
    Put16(pic, 1);
    Put16(pic, static_cast<uint16_t>(spec.bits));
    // Fills the header up to the 40 bytes announced in its first field, since 16 are written so
    // far. The zero colour count means a full palette, which is why the palette below is padded to
    // its full length.
    pic.append(24, '\0');
    // Swaps red and blue so that Put32's low byte first order yields B, G, R, 0. Red 0x0000FF
    // becomes 0xFF0000 and is written as 00 00 FF 00.
    const uint32_t bgr =
        ((spec.color & 0xFF) << 16) | (spec.color & 0xFF00) | ((spec.color >> 16) & 0xFF);
    if (spec.bits <= 8) {
        Put32(pic, 0);   // black
        Put32(pic, bgr); // the colour, as B, G, R, 0
        pic.append(((1u << spec.bits) - 2) * 4, '\0');
    }
    for (int y = 0; y < side; ++y) {
        std::string row(RowBytes(side, spec.bits), '\0');
        for (int x = 0; x < side; ++x) {
            switch (spec.bits) {
            case 1:
                // The highest bit is the leftmost pixel: x = 0 sets 0x80 and x = 7 sets 0x01.
                row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
                break;
            case 4:
                // The left pixel of a pair sits in the high nibble.
                row[static_cast<size_t>(x / 2)] |= static_cast<char>(x % 2 ? 0x01 : 0x10);
                break;
            case 8:
                row[static_cast<size_t>(x)] = 1;
                break;
            default:
                row[static_cast<size_t>(x * 3)] = static_cast<char>(bgr & 0xFF);
                row[static_cast<size_t>(x * 3 + 1)] = static_cast<char>((bgr >> 8) & 0xFF);
                row[static_cast<size_t>(x * 3 + 2)] = static_cast<char>(bgr >> 16);
            }
        }
        pic += row;
    }
    for (int y = 0; y < side; ++y) {
        std::string row(RowBytes(side, 1), '\0');
        row[0] = static_cast<char>(0x80); // column 0 transparent
        pic += row;
    }
    return pic;
}

} // namespace

std::string MakeIcon(const TIconSpec& spec)
{
    const std::string pic = Picture(spec);
    std::string out;
    Put16(out, 0);
    Put16(out, spec.type);
    Put16(out, 1);
    out += static_cast<char>(spec.side);
    out += static_cast<char>(spec.side);
    // The count is one byte, so 256 colours wrap to 0: 1 bit gives 2, 4 bits give 16 and 8 bits
    // give 0.
    out += static_cast<char>(spec.bits <= 8 ? (1 << spec.bits) & 0xFF : 0);
    out += '\0';
    // These two directory fields depend on the type: an icon has planes and bit depth where a
    // cursor has its hot spot.
    Put16(out, spec.type == 2 ? spec.hotX : 1);
    Put16(out, spec.type == 2 ? spec.hotY : static_cast<uint16_t>(spec.bits));
    Put32(out, static_cast<uint32_t>(pic.size()));
    // The picture starts after the 6-byte directory header and one 16-byte entry.
    Put32(out, 22);
    return out + pic;
}

std::string ChunkWithSize(const std::string& id, int32_t size, const std::string& data)
{
    std::string out = id;
    // The size is written as given and not compared with the data, while the pad byte below
    // follows the real data length.
    Put32(out, static_cast<uint32_t>(size));
    out += data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

std::string Chunk(const std::string& id, const std::string& data)
{
    return ChunkWithSize(id, static_cast<int32_t>(data.size()), data);
}

std::string List(const std::string& type, const std::string& chunks)
{
    return Chunk("LIST", type + chunks);
}

std::string Riff(const std::string& form, const std::string& chunks)
{
    return Chunk("RIFF", form + chunks);
}

std::string AniHeader(const TAniHeaderSpec& spec)
{
    std::string out;
    // Nine values of four bytes make 36, the size that the first one states.
    for (uint32_t v : {36u, spec.frames, spec.steps, 0u, 0u, 0u, 0u, spec.jifRate, spec.flags})
        Put32(out, v);
    return out;
}

std::string Int32Table(const std::vector<int32_t>& values)
{
    std::string out;
    for (int32_t v : values)
        Put32(out, static_cast<uint32_t>(v));
    return out;
}

std::string MakeAni(const TAniSpec& spec)
{
    std::string chunks = Chunk("anih", AniHeader(spec.header));
    if (!spec.rates.empty())
        chunks += Chunk("rate", Int32Table(spec.rates));
    std::string info;
    // The terminating zero is part of the chunk data and counts in its size, so a title of three
    // letters gives a size of 4.
    if (!spec.title.empty())
        info += Chunk("INAM", spec.title + '\0');
    if (!spec.author.empty())
        info += Chunk("IART", spec.author + '\0');
    if (!info.empty())
        chunks += List("INFO", info);
    std::string icons;
    // The header's frame count is not derived from this list; a caller who wants them to agree
    // sets both.
    for (const std::string& icon : spec.icons)
        icons += Chunk("icon", icon);
    chunks += List("fram", icons);
    return Riff("ACON", chunks);
}

} // namespace kxfixture
