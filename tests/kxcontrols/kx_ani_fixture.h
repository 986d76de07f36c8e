#pragma once
// Builds small icon, cursor and animated cursor files byte by byte, so the
// tests need no binary fixtures and can damage any field they like.

#include <cstdint>
#include <string>
#include <vector>

namespace kxfixture {

void Put16(std::string& out, uint16_t value);
void Put32(std::string& out, uint32_t value);

// A one-picture icon (type 1) or cursor (type 2) file image: a square of
// `side` pixels in `color` (0x00BBGGRR) with column 0 transparent, stored
// with `bits` bits per pixel (1, 4, 8 or 24; the palette holds black then
// the colour). The cursor's hot spot goes in the directory entry.
struct TIconSpec {
    int side = 4;
    int bits = 1;
    uint32_t color = 0x0000FF;
    uint16_t type = 1;
    uint16_t hotX = 0;
    uint16_t hotY = 0;
    // Written into the picture header instead of the real width when set.
    int32_t claimedWidth = 0;
};
std::string MakeIcon(const TIconSpec& spec);

// id, size, data and the pad byte of an odd size.
std::string Chunk(const std::string& id, const std::string& data);
std::string ChunkWithSize(const std::string& id, int32_t size, const std::string& data);
std::string List(const std::string& type, const std::string& chunks);
std::string Riff(const std::string& form, const std::string& chunks);

struct TAniHeaderSpec {
    uint32_t frames = 0;
    uint32_t steps = 0;
    uint32_t jifRate = 6;
    uint32_t flags = 1;
};
std::string AniHeader(const TAniHeaderSpec& spec);
std::string Int32Table(const std::vector<int32_t>& values);

// A complete file: header, optional rate table, the icons in a "fram"
// list, optional title and author.
struct TAniSpec {
    TAniHeaderSpec header;
    std::vector<std::string> icons;
    std::vector<int32_t> rates;
    std::string title;
    std::string author;
};
std::string MakeAni(const TAniSpec& spec);

} // namespace kxfixture
