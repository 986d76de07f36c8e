#pragma once
// The 36-byte header ("anih" chunk) of an animated cursor file.

#include <cstdint>
#include <string_view>

struct TAniHeader {
    uint32_t cbSize = 0;
    uint32_t cFrames = 0;
    uint32_t cSteps = 0;
    uint32_t cx = 0;
    uint32_t cy = 0;
    uint32_t cBitCount = 0;
    uint32_t cPlanes = 0;
    uint32_t JifRate = 0;
    uint32_t flags = 0;
    bool operator==(const TAniHeader&) const = default;
};

inline constexpr size_t AniHeaderSize = 36;
// Flag bit 0: the frames are icon resources (not raw bitmaps).
inline constexpr uint32_t AniFlagIcon = 1;

// The header from the chunk's bytes. A chunk shorter than the header is
// refused with an EReadError naming how short it is; bytes beyond the
// header are ignored.
TAniHeader ParseAniHeader(std::string_view chunk);
