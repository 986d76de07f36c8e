/*
 * Supplies what the scenes build clips from: a palette that hands out indices, a seeded number
 * generator, a looping bounce and padded scores. Scenes register their colours first and then draw
 * with the returned indices.
 */
#include "retro_clip.h"

#include <QColor>
#include <cstdio>
#include <stdexcept>

namespace vxassets {

TRetroPalette::TRetroPalette(int hueShift) : hueShift_(hueShift), colours_{0x000000} {}

uint8_t TRetroPalette::Add(uint32_t rgb)
{
    for (size_t i = 0; i < colours_.size(); ++i)
        if (colours_[i] == rgb)
            return uint8_t(i);
    if (colours_.size() >= kRetroMaxColours)
        throw std::runtime_error("retro clip palette holds more than 32 colours");
    colours_.push_back(rgb);
    return uint8_t(colours_.size() - 1);
}

uint8_t TRetroPalette::Tint(uint32_t rgb)
{
    QColor colour = QColor::fromRgb(rgb);
    // Greys have hue -1 in Qt and stay unshifted. Adding 360 keeps the sum from going negative for
    // shifts down to -360.
    if (hueShift_ != 0 && colour.hsvHue() >= 0)
        colour.setHsv((colour.hsvHue() + hueShift_ + 360) % 360, colour.hsvSaturation(),
                      colour.value());
    return Add(colour.rgb() & 0xFFFFFFu);
}

uint32_t TRetroRandom::Next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 16);
}

int PingPong(int step, int period, int span)
{
    // With period 8 and span 12, step 6 is position 6, mirrored to 2, giving 2 * 12 / 4 = 6. A
    // period below 2 gives 0.
    const int half = period / 2;
    const int position = ((step % period) + period) % period;
    const int rising = position <= half ? position : period - position;
    return half == 0 ? 0 : rising * span / half;
}

std::string ScoreText(int score, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, score);
    return text;
}

} // namespace vxassets
