#pragma once
// The colour ramp of a two-colour gradient: 256 entries from the first
// colour to the second, with a shift that moves one end toward the other and
// a rotation that folds the ramp so it runs out and back.

#include <array>
#include <cstdint>

// Each entry in the pixel layout of a 32-bit bitmap: blue in the low byte,
// then green and red; the top byte stays 0.
using TGradientColors = std::array<uint32_t, 256>;

// Shift and rotation are stored as signed bytes limited to -100..100: the
// low byte of the value read as a signed number, then clamped.
int8_t GradientPercent(int value);

// first and second are plain colours, 0x00BBGGRR. shift > 0 moves the first
// colour toward the second by shift percent, shift < 0 the second toward
// the first. rotation > 0 rises from the first colour to the second and
// falls back to the first at entry 255; rotation < 0 starts at the second,
// reaches the first and returns. Both in -100..100.
TGradientColors GradientColors(uint32_t first, uint32_t second, int shift, int rotation);

// A plain colour 0x00BBGGRR as a pixel of the table.
uint32_t GradientPixel(uint32_t color);
