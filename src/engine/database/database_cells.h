#pragma once
// Reading the game database's cells: the error that names a bad cell,
// whole-number cells and the MOD exclusion test. The world generator's steps
// and the rules that read the database share them.

#include <cstdint>
#include <stdexcept>
#include <string>

class StringTable;

// A cell of the game database that the generator cannot use: not a whole
// number, or an index outside the table it points into. The world is left
// as it was when this is thrown (the database is checked before anything
// is written).
class WorldDataError : public std::runtime_error {
public:
    explicit WorldDataError(const std::string& message) : std::runtime_error(message) {}
};

// "<grid> row <row>, column <col> (\"<cell>\"): <problem>".
[[noreturn]] void ThrowCellError(const char* gridName, int col, int row, const std::string& cell,
                                 const std::string& problem);

// The trimmed cell as a whole number; throws WorldDataError otherwise.
int32_t CellInt(const StringTable& grid, const char* gridName, int col, int row);
// The same for a text taken from that cell (a part of a list).
int32_t CellIntOf(const std::string& text, const char* gridName, int col, int row);
// The same for a number that may have a fractional part.
double CellNumber(const StringTable& grid, const char* gridName, int col, int row);
// Whether the text is a whole number (blanks around it allowed).
bool ParseWholeNumber(const std::string& text, int32_t& value);

// True when the cell, trimmed of blanks, is not empty.
bool CellFilled(const StringTable& grid, int col, int row);

// The MOD's lists hold names each between semicolons (";Name;Other;");
// the test needs the whole name, in any letter case.
bool ModExcludes(const std::string& modList, const std::string& name);
