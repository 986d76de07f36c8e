#pragma once
// What the desktop's staff, hiring and publishing pages share: filling a
// grid from its view's rows, the shared sort column and direction of their
// grids, reading the number in a row's ID cell, and writing an employee
// sheet in the fonts of the hidden style labels.

#include <array>
#include <cstdint>
#include <span>

#include "engine/views/staff_page_view.h"

class QObject;
class TLabel;
class TRichEdit;
class TStringGrid;
class TswStringGrid;
struct TGameRun;

// The grid shows the rows (the first is its header); hidden while it fills.
void FillGrid(TStringGrid& grid, const TGridRows& rows);
// Sets each column to its width from the list, widened where its heading or
// a cell needs more room, so no heading or figure is cut off.
void FitColumnWidths(TStringGrid& grid, std::span<const int> widths);
// With more than one data row, sorts by the shared column in the shared
// direction.
void SortByStaffColumn(TswStringGrid& grid, const TGameRun& run);
// A click on a header: integer sorting when row 1 of the column holds a
// whole number, else text; the column becomes the shared one and the
// direction flips.
void SortByHeadClick(TswStringGrid& grid, int col, TGameRun& run);
// The employee number in the ID column of the selected row; 0 when nothing
// below the header is selected or the cell holds no whole number.
int32_t SelectedId(const TStringGrid& grid, int idColumn);

// The style labels "LBL_normal_bold", "lbl_blue", "LBL_small", "LBL_green",
// "LBL_header", "lbl_normal" of the form, in TSheetStyle order.
using TSheetStyleLabels = std::array<const TLabel*, 6>;
TSheetStyleLabels FindSheetStyleLabels(const QObject& form);
// Clears the box and writes the sheet, each piece in its style's font.
void WriteSheet(TRichEdit& box, const TEmployeeSheet& sheet, const TSheetStyleLabels& styles);
