#pragma once
// The LED bar's segments: how many fit, which zone colours each one, which
// are dark for a position, and where each is drawn. No Qt here.

#include <cstdint>

enum class TLedOrientation { Horizontal, Vertical };

enum class TLedZone { Low, Mid, High };

struct TLedRect {
    int left, top, right, bottom; // right and bottom excluded
    bool operator==(const TLedRect&) const = default;
};

// (length - 2) div barSize, where length is the height of a vertical bar
// and the width of a horizontal one; 0 when nothing fits.
int LedSegmentCount(int length, int barSize);

// The share of the bar (1..100) that segment i of count reaches.
int LedSegmentPercent(int segment, int count);

// The zone of a segment reaching percent p: low below 100 - lowToMid, high
// from 100 - midToHi on, mid between.
TLedZone LedSegmentZone(int percent, int lowToMidPos, int midToHiPos);

// Whether the segment reaching percent p is dark. Below the maximum the
// position is scaled to a percentage; at or above it the raw position is
// compared. A position of 0 or below darkens every segment, and a maximum of
// 0 or below has no scale, so only the raw comparison applies: no division by
// zero and no lit segment for a negative position.
bool LedSegmentDark(int percent, int position, int maxValue);

// A dark segment shows its colour with red, green and blue halved.
uint32_t LedDarkColor(uint32_t color);

// Segment i (from 1) counted from the bottom or the left: barSize - 2 pixels
// long with 2-pixel gaps.
TLedRect LedSegmentRect(TLedOrientation orientation, int segment, int barSize, int width,
                        int height);

// The zone limits a setter accepts: lowToMid below 100 and above midToHi;
// midToHi at most 100 and below lowToMid. A bar size above 2 and below the
// bar's length less 4.
bool LedLowToMidAccepted(int value, int midToHiPos);
bool LedMidToHiAccepted(int value, int lowToMidPos);
bool LedBarSizeAccepted(int value, int length);
