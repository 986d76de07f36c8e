/*
 * Steps a rotating news caption with a tick counter in the caller's state, and derives a warning
 * line's blink colour from a tick count the caller passes in.
 */
#include "engine/views/news_ticker_state.h"

void NewsTickerTick(TNewsTickerState& state, const std::vector<std::string>& lines)
{
    ++state.LabelTag;
    if (lines.empty()) {
        state.NewsLabel.clear();
        return;
    }
    if (state.LineIndex < 0 || static_cast<size_t>(state.LineIndex) >= lines.size())
        state.LineIndex = 0;
    state.NewsLabel = lines[static_cast<size_t>(state.LineIndex)];
    if (state.LabelTag > TickerFadeTicks)
        state.LabelColour = TickerSilver;
    // The new index and the white are set on tick 101, but NewsLabel takes the new line on the
    // following tick.
    if (state.LabelTag > TickerLineTicks) {
        state.LabelTag = 0;
        state.LineIndex = (state.LineIndex + 1) % static_cast<int32_t>(lines.size());
        state.LabelColour = TickerWhite;
    }
}

uint32_t WarningBlinkColour(int32_t labelTag, bool hasCaption, uint32_t colour)
{
    if (!hasCaption)
        return WarningCyan;
    if (labelTag % 50 == 0)
        return colour == WarningCyan ? WarningYellow : colour;
    if (labelTag % 8 == 0)
        return colour == WarningYellow ? WarningCyan : colour;
    return colour;
}
