#pragma once
// Pieces shared by the steps of the world generator: the error that names
// a bad cell of the game database, whole-number cells, the MOD exclusion
// test and the set-up's status line and progress bar.

#include <cstdint>
#include <stdexcept>
#include <string>

class StringTable;
class TGameSetupObserver;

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

// While it lives, the set-up's status line and progress bar go to the
// observer (its SetUpStatus and SetUpProgress); outside a set-up they go
// nowhere, so a step run on its own reports to no one.
class TSetupReports {
public:
    explicit TSetupReports(TGameSetupObserver& observer);
    ~TSetupReports();
    TSetupReports(const TSetupReports&) = delete;
    TSetupReports& operator=(const TSetupReports&) = delete;

private:
    TGameSetupObserver* outer_;
};

// The set-up's status line and progress bar. The bar keeps its maximum
// until the next SetInitBar.
void SetInitStatus(const std::string& text);
void SetInitBar(int maximum, int position);
void SetInitBarPosition(int position);
