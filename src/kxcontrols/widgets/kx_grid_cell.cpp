/*
 * Works out a cell's pixel rectangle, builds the cell in a temporary bitmap and assigns that to
 * the destination, reading a bitmap pixel by pixel but drawing an icon shifted over a silver fill.
 */
#include "kxcontrols/widgets/kx_grid_cell.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/icon.h"

namespace {

struct TCell {
    int width, height, left, top;
};

TCell CellOf(int sourceWidth, int sourceHeight, int cols, int rows, int index)
{
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    index = std::max(index, 0);
    // Integer division drops leftover pixels at the right and bottom. A 64 by 16 strip with 4
    // columns and 1 row has 16 by 16 cells, and index 2 starts at left 32, top 0.
    const int w = sourceWidth / cols, h = sourceHeight / rows;
    return {w, h, (index % cols) * w, (index / cols) * h};
}

} // namespace

void CopyGridCell(const TBitmap* source, TBitmap* dest, int cols, int rows, int index)
{
    if (!source || !dest)
        return;
    const TCell cell = CellOf(source->Width(), source->Height(), cols, rows, index);
    TBitmap copy(cell.width, cell.height);
    // A cell index past the grid leaves the pixels it does not reach white.
    for (int y = 0; y < cell.height && cell.top + y < source->Height(); ++y)
        for (int x = 0; x < cell.width; ++x)
            copy.SetPixelColor(x, y, source->PixelColor(cell.left + x, cell.top + y));
    dest->Assign(copy);
    dest->SetTransparentColor(source->TransparentColor());
    dest->Transparent = source->Transparent;
}

void CopyGridCell(const TIcon* source, TBitmap* dest, int cols, int rows, int index)
{
    if (!source || !dest)
        return;
    const TCell cell = CellOf(source->Width(), source->Height(), cols, rows, index);
    TBitmap copy(cell.width, cell.height);
    TCanvas& canvas = copy.Canvas();
    canvas.Brush.Color = clSilver;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, cell.width, cell.height));
    // The negative offset brings the cell's corner to (0, 0): a cell at left 32 is drawn from x =
    // -32.
    source->Draw(canvas, -cell.left, -cell.top);
    dest->Assign(copy);
    dest->Transparent = true;
}
