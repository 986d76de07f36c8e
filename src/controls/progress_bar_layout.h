#pragma once
// The progress bar's geometry along and across the bar, its blocks and its
// filled length. No Qt.

#include <vector>

#include "controls/rounding.h"

enum class TQBarOrientation { boHorizontal, boVertical };

struct TQBarGeometry {
    int margin;    // twice the border unit
    int length;    // pixels along the bar inside the margin
    int minFill;   // the least filled length a positive position shows
    int thickness; // entries of a colour column across the bar
};

// length = outer length - margin; thickness = outer thickness - margin + 1.
TQBarGeometry QBarGeometry(TQBarOrientation orientation, int width, int height, int borderUnit);

// The border unit an orientation change gives: 2 for a bar thicker than 9
// pixels, else 1.
int QBarBorderUnit(int thickness);

struct TQBlockCell {
    bool IsBlock = false;
    int BlockEnd = 0;
    bool operator==(const TQBlockCell&) const = default;
};

// One cell per position 0..length (at least one). A horizontal bar's blocks
// run from position 3 to the right; a vertical bar's from length - 3 upward
// to the margin. Empty unless both sizes are positive.
std::vector<TQBlockCell> QBarBlocks(TQBarOrientation orientation, int length, int margin,
                                    int blockSize, int spaceSize);

struct TQBarFill {
    int fillPixels;
    double percent;
};

// The filled length for a position 1.. of a positive maximum: the position
// limited to the maximum, its share in percent, and the length rounded
// (halves to even), raised to minFill when between 0 and it, at most length.
TQBarFill QBarFill(int position, int maximum, int length, int minFill);
