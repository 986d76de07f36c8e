/*
 * Does the integer arithmetic of a segmented bar and keeps no state. A segment's number and the
 * count give a percentage, which decides its zone and, with the position, whether it is dark; its
 * rectangle comes from the number and the sizes.
 */
#include "controls/led_bar_segments.h"

int LedSegmentCount(int length, int barSize)
{
    if (barSize <= 0 || length < 2)
        return 0;
    return (length - 2) / barSize;
}

int LedSegmentPercent(int segment, int count)
{
    return count > 0 ? segment * 100 / count : 0;
}

TLedZone LedSegmentZone(int percent, int lowToMidPos, int midToHiPos)
{
    // With limits 40 and 20, percentages below 60 are low, 60 to 79 mid and 80 up high.
    if (percent < 100 - lowToMidPos)
        return TLedZone::Low;
    if (percent < 100 - midToHiPos)
        return TLedZone::Mid;
    return TLedZone::High;
}

bool LedSegmentDark(int percent, int position, int maxValue)
{
    if (position <= 0)
        return true;
    if (maxValue > 0 && position < maxValue && int64_t{position} * 100 / maxValue < percent)
        return true;
    return position < percent;
}

uint32_t LedDarkColor(uint32_t color)
{
    // Each channel is isolated before it is halved, so no bit slips into its neighbour.
    const uint32_t red = (color & 0xFF) >> 1;
    const uint32_t green = ((color >> 8) & 0xFF) >> 1;
    const uint32_t blue = ((color >> 16) & 0xFF) >> 1;
    return red | (green << 8) | (blue << 16);
}

TLedRect LedSegmentRect(TLedOrientation orientation, int segment, int barSize, int width,
                        int height)
{
    // A height of 100 and barSize 10 put segment 1 at 90 to 98 and segment 2 at 80 to 88.
    if (orientation == TLedOrientation::Vertical)
        return {2, height - barSize * segment, width - 2, height - barSize * (segment - 1) - 2};
    return {barSize * (segment - 1) + 2, 2, barSize * segment, height - 2};
}

bool LedLowToMidAccepted(int value, int midToHiPos)
{
    return value < 100 && value > midToHiPos;
}

bool LedMidToHiAccepted(int value, int lowToMidPos)
{
    return value <= 100 && value < lowToMidPos;
}

bool LedBarSizeAccepted(int value, int length)
{
    return value > 2 && value < length - 4;
}
