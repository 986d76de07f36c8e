// The row-blending routines. Each walks Rows rows of Cols pixels; a row is
// handled left to right with running pointers, then both pointers step back
// to the start of the next row down (which lies lower in memory, because
// rows are stored bottom-up). Colour mixing is done per byte in 16-bit
// arithmetic: ((s * o + d * (255 - o)) >> 8) + 1, which never passes 255.
#include <cstring>

#include "imaging/dib/abstract_super_dib.h"

namespace {

// Weighs source s against destination d by o, where 0 keeps d and 255 takes s. With s = 200, d =
// 100 and o = 128 the sum is 38300, the shift gives 149 and the result is 150. The added 1 makes
// up for dividing by 256 instead of 255: at o = 0 a d of 100 comes back as 100. Results run from 1
// to 255, so a 0 byte comes out as 1.
inline uint8_t Mix(unsigned s, unsigned d, unsigned o)
{
    return static_cast<uint8_t>(((s * o + d * (255 - o)) >> 8) + 1);
}

// memcpy lets a pixel be read as one 32-bit value without any demand on the pointer's alignment.
inline uint32_t Load(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void Store(uint8_t* p, uint32_t v)
{
    std::memcpy(p, &v, 4);
}

// Runs perPixel over every pixel of the rectangle.
template <typename PerPixel>
inline void WalkRows(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack, ptrdiff_t dstBack,
                     int cols, int rows, PerPixel perPixel)
{
    // After a row both pointers stand cols * 4 bytes past its start, so the back step must cover
    // that plus one full image row. For 4 pixels out of an image 10 wide it is 16 + 40 = 56 bytes,
    // which lands 40 bytes below the old row start.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            perPixel(src, dst);
            src += 4;
            dst += 4;
        }
        // No step back after the last row, because the pointer could then leave the front of the
        // pixel memory.
        if (row + 1 < rows) {
            src -= srcBack;
            dst -= dstBack;
        }
    }
}

} // namespace

void TAbstractSuperDIB::BlendCopy(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                  ptrdiff_t dstBack, int cols, int rows)
{
    for (int row = 0; row < rows; ++row) {
        // Copies all four bytes of each pixel; memmove also allows the two row spans to overlap.
        std::memmove(dst, src, static_cast<size_t>(cols) * 4);
        if (row + 1 < rows) {
            // The pointers stayed at the row start here, so the row length is added before the
            // back step is taken off.
            src += static_cast<ptrdiff_t>(cols) * 4 - srcBack;
            dst += static_cast<ptrdiff_t>(cols) * 4 - dstBack;
        }
    }
}

void TAbstractSuperDIB::BlendOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                     ptrdiff_t dstBack, int cols, int rows)
{
    // One weight for the whole rectangle; the fourth destination byte keeps its value.
    const unsigned o = opacity_;
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [o](const uint8_t* s, uint8_t* d) {
        d[0] = Mix(s[0], d[0], o);
        d[1] = Mix(s[1], d[1], o);
        d[2] = Mix(s[2], d[2], o);
    });
}

void TAbstractSuperDIB::BlendAlpha(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                   ptrdiff_t dstBack, int cols, int rows)
{
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [](const uint8_t* s, uint8_t* d) {
        // Each source pixel brings its own weight in its fourth byte, and the destination's fourth
        // byte is left alone.
        const unsigned a = s[3];
        d[0] = Mix(s[0], d[0], a);
        d[1] = Mix(s[1], d[1], a);
        d[2] = Mix(s[2], d[2], a);
    });
}

void TAbstractSuperDIB::BlendAlphaOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                          ptrdiff_t dstBack, int cols, int rows)
{
    const unsigned o = opacity_;
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [o](const uint8_t* s, uint8_t* d) {
        // Scales the pixel's alpha by the image opacity before mixing: 128 with opacity 128 gives
        // 64, and 255 with 255 gives 254.
        const unsigned a = (s[3] * o) >> 8;
        d[0] = Mix(s[0], d[0], a);
        d[1] = Mix(s[1], d[1], a);
        d[2] = Mix(s[2], d[2], a);
    });
}

void TAbstractSuperDIB::BlendTransparent(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                         ptrdiff_t dstBack, int cols, int rows)
{
    const uint32_t key = transparentColor_ & 0xFFFFFF;
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [key](const uint8_t* s, uint8_t* d) {
        // The fourth byte is masked off so that only the colour is compared with the key. The
        // masked value is also what gets stored, so a copied pixel has 0 there.
        uint32_t pixel = Load(s) & 0xFFFFFF;
        if (pixel != key)
            Store(d, pixel);
    });
}

void TAbstractSuperDIB::BlendTransparentOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                                ptrdiff_t dstBack, int cols, int rows)
{
    const uint32_t key = transparentColor_ & 0xFFFFFF;
    const unsigned o = opacity_;
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [key, o](const uint8_t* s, uint8_t* d) {
        // Key-coloured pixels leave the destination untouched; the others are mixed by opacity and
        // hand over their fourth byte unmixed.
        if ((Load(s) & 0xFFFFFF) == key)
            return;
        d[0] = Mix(s[0], d[0], o);
        d[1] = Mix(s[1], d[1], o);
        d[2] = Mix(s[2], d[2], o);
        d[3] = s[3];
    });
}

void TAbstractSuperDIB::CopyAlpha(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                  ptrdiff_t dstBack, int cols, int rows)
{
    WalkRows(src, dst, srcBack, dstBack, cols, rows,
             [](const uint8_t* s, uint8_t* d) { d[3] = s[3]; });
}

void TAbstractSuperDIB::CopyAlphaAsGray(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                        ptrdiff_t dstBack, int cols, int rows)
{
    WalkRows(src, dst, srcBack, dstBack, cols, rows, [](const uint8_t* s, uint8_t* d) {
        // Equal values in the three colour bytes make the alpha visible as a shade of gray.
        d[0] = s[3];
        d[1] = s[3];
        d[2] = s[3];
        d[3] = s[3];
    });
}
