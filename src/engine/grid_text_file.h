#pragma once
// The text-file format of the string grids: one line per row below the fixed
// header row, the cells of a row joined by a separator. Saved games keep
// their inbox grid in it.

#include <string>

class StringTable;

// Rows 1 .. RowCount - 1, each as its cells 0 .. ColCount - 1 joined by the
// separator, one line per row (CR LF).
std::string GridToText(const StringTable& grid, char separator);

// Writes GridToText to the file, replacing it as a whole. False on failure,
// with the old file left as it was.
bool SaveGridToTextFile(const StringTable& grid, const std::string& path, char separator);

enum class GridFileResult { Loaded, Missing, Empty, Unreadable };

// Reads a grid text file: the file's data line i (from 0) fills row i + 1
// from column 0; RowCount becomes lines + 1 and ColCount the first line's
// field count (at least 2) + 1. A line of at most one character, or one that
// is only the separator, carries no row and is passed over. A line with more
// fields than the first keeps the rest, separators included, in its last
// cell, so no text is lost. Anything but Loaded leaves the grid as it was.
GridFileResult LoadGridFromTextFile(StringTable& grid, const std::string& path, char separator);
