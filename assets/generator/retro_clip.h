#pragma once
// A retro TV clip before it becomes a GIF: a small palette whose index 0 is
// black, the frames at the clip's low resolution and the delay between them.
// Scenes draw clips from a few parameters so that one scene kind gives
// several distinct clips.

#include <cstdint>
#include <string>
#include <vector>

#include "pixel_canvas.h"

namespace vxassets {

constexpr int kRetroWidth = 192;
constexpr int kRetroHeight = 100;
constexpr int kRetroMaxColours = 32;

// Colours as 0xRRGGBB. Index 0 is always black: the TV paints its
// background with colour 0.
class TRetroPalette {
public:
    // hueShift turns the hue of every colour added with Tint.
    explicit TRetroPalette(int hueShift = 0);

    // The index of the colour, added when new. Throws past 32 colours.
    uint8_t Add(uint32_t rgb);
    uint8_t Tint(uint32_t rgb);
    const std::vector<uint32_t>& Colours() const { return colours_; }

private:
    int hueShift_;
    std::vector<uint32_t> colours_;
};

struct TRetroClip {
    explicit TRetroClip(int hueShift) : palette(hueShift) {}
    TRetroPalette palette;
    std::vector<TPixelCanvas> frames;
    int delay = 8; // hundredths of a second
};

// What varies between clips of one scene kind.
struct TSceneParams {
    uint32_t seed;
    int hueShift;   // degrees
    int frameCount; // 8..24
    int delay;      // hundredths, 6..12
    int variant;    // layout choice, 0..2
};

// A small deterministic generator (the same numbers on every platform).
class TRetroRandom {
public:
    explicit TRetroRandom(uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next();
    // A number in [low, high].
    int Range(int low, int high) { return low + int(Next() % uint32_t(high - low + 1)); }

private:
    uint64_t state_;
};

// Goes 0 -> span -> 0 over period steps, repeating: a bounce that loops.
int PingPong(int step, int period, int span);

// The frame numbers of a clip as a fraction of the loop, for motion that
// joins up when the clip starts again.
inline double Phase(int frame, int frameCount)
{
    return double(frame) / frameCount;
}

// A score padded with zeros ("004250").
std::string ScoreText(int score, int digits = 6);

} // namespace vxassets
