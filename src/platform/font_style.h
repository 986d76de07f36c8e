#pragma once
// The font style bits, shared by the canvas's font and the layout rows.

#include <cstdint>

enum TFontStyleBits : uint8_t {
    fsNone = 0,
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// A set of TFontStyleBits.
using TFontStyles = unsigned;
