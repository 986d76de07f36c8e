#pragma once
// Cutting one cell out of a picture laid out as a grid of equal cells (the
// Kx glyph strips: a button's states side by side).

class TBitmap;
class TIcon;

// Dest becomes one cell (source width div cols by height div rows) holding
// cell index, counted along the rows; cols and rows below 1 count as 1, an
// index below 0 as 0. Dest takes the source's transparency and transparent
// colour. Nothing without a source or dest.
void CopyGridCell(const TBitmap* source, TBitmap* dest, int cols, int rows, int index);
// Any other picture is drawn over silver, shifted to the cell; dest is
// transparent as an icon is.
void CopyGridCell(const TIcon* source, TBitmap* dest, int cols, int rows, int index);
