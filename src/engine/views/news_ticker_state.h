#pragma once
// The news ticker of the desktop's top bar, one 30 ms tick at a time: which
// line it shows and in which colour, and the blink of the warning line that
// runs on the same clock. Colours are 0x00BBGGRR values.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t TickerWhite = 0xFFFFFF;
inline constexpr uint32_t TickerSilver = 0xC0C0C0;
inline constexpr uint32_t WarningCyan = 0xFFFF00;
inline constexpr uint32_t WarningYellow = 0x00FFFF;

// Ticks a line stays white before it fades to silver, and the tick count a
// line passes before the next one comes (so each line shows for 101 ticks).
inline constexpr int32_t TickerFadeTicks = 10;
inline constexpr int32_t TickerLineTicks = 100;

struct TNewsTickerState {
    int32_t LabelTag = 0;  // NewsLabel.Tag: ticks of the current line
    int32_t LineIndex = 0; // Newsmemo.Tag: the line being shown
    std::string NewsLabel; // the caption shown
    uint32_t LabelColour = TickerWhite;
};

// One tick: counts it and shows the current line (nothing without lines).
// A line index past the end of the lines (they were replaced by fewer)
// starts again at the first line.
void NewsTickerTick(TNewsTickerState& state, const std::vector<std::string>& lines);

// The warning line's colour after a tick with the ticker's new tag: an empty
// line is cyan; otherwise cyan turns yellow on multiples of 50 and yellow
// turns cyan on the other multiples of 8. Any other colour stays.
uint32_t WarningBlinkColour(int32_t labelTag, bool hasCaption, uint32_t colour);
