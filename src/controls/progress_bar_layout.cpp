/*
 * Turns a progress bar's outer size, block sizes and position into the numbers painting needs.
 * QBarGeometry derives the margin, length and least fill that QBarBlocks and QBarFill take as
 * parameters. No state is shared, so each result depends on its arguments alone.
 */
#include "controls/progress_bar_layout.h"

#include <algorithm>
#include <cmath>

TQBarGeometry QBarGeometry(TQBarOrientation orientation, int width, int height, int borderUnit)
{
    const bool horizontal = orientation == TQBarOrientation::boHorizontal;
    const int margin = 2 * borderUnit;
    const int along = horizontal ? width : height;
    const int across = horizontal ? height : width;
    // A horizontal 100 x 20 bar with border unit 2 gives margin 4, length 96, minFill 5 and
    // thickness 17.
    return {margin, along - margin, margin + 1, across - margin + 1};
}

int QBarBorderUnit(int thickness)
{
    return thickness > 9 ? 2 : 1;
}

namespace {

std::vector<TQBlockCell> HorizontalBlocks(int length, int blockSize, int spaceSize)
{
    std::vector<TQBlockCell> cells(static_cast<size_t>(std::max(length + 1, 1)));
    int start = 3;
    int end = std::min(start + blockSize - 1, length);
    for (int i = 1; i <= length; ++i) {
        cells[i] = {i >= start && i <= end, end};
        if (i == end) {
            // With length 20, block size 4 and space 2 the blocks are 3..6, 9..12 and 15..18; a
            // gap cell between two blocks carries the end of the next one.
            start = end + spaceSize + 1;
            end = std::min(start + blockSize - 1, length);
        }
    }
    return cells;
}

std::vector<TQBlockCell> VerticalBlocks(int length, int margin, int blockSize, int spaceSize)
{
    std::vector<TQBlockCell> cells(static_cast<size_t>(std::max(length + 1, 1)));
    int start = length - 3;
    int end = std::max(start - blockSize + 1, margin);
    // The test for j >= 0 keeps a negative margin from indexing before the vector.
    for (int j = length; j >= margin && j >= 0; --j) {
        cells[j] = {j <= start && j >= end, end};
        if (j == end) {
            start = end - spaceSize - 1;
            end = std::max(start - blockSize + 1, margin);
        }
    }
    return cells;
}

} // namespace

std::vector<TQBlockCell> QBarBlocks(TQBarOrientation orientation, int length, int margin,
                                    int blockSize, int spaceSize)
{
    if (blockSize <= 0 || spaceSize <= 0)
        return {};
    if (orientation == TQBarOrientation::boHorizontal)
        return HorizontalBlocks(length, blockSize, spaceSize);
    return VerticalBlocks(length, margin, blockSize, spaceSize);
}


TQBarFill QBarFill(int position, int maximum, int length, int minFill)
{
    const int limited = std::min(position, maximum);
    const double percent = limited * 100.0 / maximum;
    const double pixels = length * percent / 100;
    // A length of 2 with minFill 5 becomes 5, while 0 stays 0; the limit below matters when
    // minFill exceeds length.
    int fill = pixels > 0 && pixels < minFill ? minFill : RoundHalfEven(pixels);
    return {std::min(fill, length), percent};
}
