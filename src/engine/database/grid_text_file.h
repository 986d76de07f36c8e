#pragma once
// The text-file format of the string grids as the game reads and writes its
// own files with it: the saved inbox, the converted database tables and the
// data files the database is built from. One line per row below the fixed
// header row, the cells of a row joined by a one-character separator.
//
// The writer writes what the file-backed grid control writes. The reader is
// not the control's: the control drops the fields of a line beyond the first
// line's count, repeats the last field of a short line, empties every cell of
// a line without a separator and takes its column count from the file's
// first line even when that line carries no row. Each of these would lose or
// invent text of a save (a ";" in a mail body) or of a data file, so this
// reader keeps every field instead.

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
// from column 0; RowCount becomes lines + 1 and ColCount the field count (at
// least 2) + 1. The field count is fieldCount when it is above 0, else that
// of the first data line. A line of at most one character, or one that is
// only the separator, carries no row and is passed over. A line with more
// fields keeps the rest, separators included, in its last cell, so no text
// is lost. Anything but Loaded leaves the grid as it was.
GridFileResult LoadGridFromTextFileLosslessly(StringTable& grid, const std::string& path,
                                              char separator, int fieldCount = 0);
