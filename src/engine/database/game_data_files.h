#pragma once
// Loading the database's data files into grids, with the file line of every
// row kept so that a fault in the data can be reported by file and line,
// and the checks that the files' columns hold what the rules read.

#include <string>
#include <vector>

class StringTable;

// Where a grid row came from: its line in the file (from 1) and how many
// fields that line has.
struct TDataFileLine {
    int Number = 0;
    int FieldCount = 0;
};

// Loads the file into the grid as the grids load text files (file line i
// fills row i + 1, lines of at most one character are passed over) and
// returns the source of each filled row (element 0 is row 1). A missing,
// empty or unreadable file throws DatabaseError naming it, and leaves the
// grid as it was. fileName is the name the messages show.
std::vector<TDataFileLine> LoadDataFile(StringTable& grid, const std::string& path,
                                        const std::string& fileName, char separator);

// Checks of one loaded data file; each failed check throws DatabaseError
// with the file name and the line of the row.
class TDataFileCheck {
public:
    TDataFileCheck(const StringTable& grid, std::vector<TDataFileLine> lines, std::string fileName);

    int FirstRow() const { return 1; }
    int LastRow() const { return static_cast<int>(lines_.size()); }
    int LineOf(int row) const;

    void RequireFields(int row, int count, const std::string& layout) const;
    // The cell is a whole number within low..high.
    int RequireInteger(int row, int col, const std::string& what, int low, int high) const;
    // The cell (or each ","-part of it with listParts) is at most maxLength
    // characters.
    void RequireMaxLength(int row, int col, const std::string& what, size_t maxLength,
                          bool listParts = false) const;
    [[noreturn]] void Fail(int row, const std::string& problem) const;

private:
    const StringTable& grid_;
    std::vector<TDataFileLine> lines_;
    std::string fileName_;
};
