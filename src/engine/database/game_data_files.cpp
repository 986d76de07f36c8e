/*
 * Loads a separated text file into a grid and checks its cells, so that bad data is reported by
 * file name and line. LoadDataFile reads the text once for line numbers and field counts and once
 * more for the grid, then returns the line list. A TDataFileCheck takes that list beside the grid,
 * with row r described by element r - 1. Both readings must pass over the same lines, or the
 * messages would name the wrong one.
 */
#include "engine/database/game_data_files.h"

#include "engine/database/game_database.h"
#include "engine/database/grid_text_file.h"
#include "model/file_helpers.h"
#include "model/string_table.h"
#include "model/text_helpers.h"

namespace {

// The rows a grid takes from the text: every line but those of at most one
// character or only the separator, which the grid load passes over too.
std::vector<TDataFileLine> RowSources(const std::string& contents, char separator)
{
    std::vector<TDataFileLine> rows;
    const std::string sep(1, separator);
    size_t start = 0;
    int number = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string_view line(contents.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++number;
        if (line.size() > 1 && line != sep)
            rows.push_back({number, CountFields(line, sep)});
        start = end + 1;
    }
    return rows;
}

} // namespace

std::vector<TDataFileLine> LoadDataFile(StringTable& grid, const std::string& path,
                                        const std::string& fileName, char separator)
{
    std::string contents;
    if (!FileExists(path))
        throw DatabaseError(fileName, 0, "the file is missing");
    if (!ReadWholeFile(path, contents))
        throw DatabaseError(fileName, 0, "the file cannot be read");
    std::vector<TDataFileLine> lines = RowSources(contents, separator);
    if (lines.empty())
        throw DatabaseError(fileName, 0, "the file holds no data");
    StringTable loaded;
    if (LoadGridFromTextFileLosslessly(loaded, path, separator) != GridFileResult::Loaded)
        throw DatabaseError(fileName, 0, "the file cannot be read");
    // The caller's grid is replaced after the last possible throw, so a failed load leaves it
    // unchanged.
    grid = std::move(loaded);
    return lines;
}

// The grid is held by reference: it must outlive the check, and no cell may be checked once it has
// been moved away.
TDataFileCheck::TDataFileCheck(const StringTable& grid, std::vector<TDataFileLine> lines,
                               std::string fileName)
    : grid_(grid), lines_(std::move(lines)), fileName_(std::move(fileName))
{
}

int TDataFileCheck::LineOf(int row) const
{
    // A row outside the list gives 0, which leaves the line out of the message.
    if (row < 1 || row > LastRow())
        return 0;
    return lines_[static_cast<size_t>(row - 1)].Number;
}

void TDataFileCheck::Fail(int row, const std::string& problem) const
{
    throw DatabaseError(fileName_, LineOf(row), problem);
}

// The row must be within 1..LastRow(), as it indexes the list directly. Extra fields are accepted.
void TDataFileCheck::RequireFields(int row, int count, const std::string& layout) const
{
    int found = lines_[static_cast<size_t>(row - 1)].FieldCount;
    if (found < count)
        Fail(row, "expected " + std::to_string(count) + " fields (" + layout + "), found " +
                      std::to_string(found));
}

int TDataFileCheck::RequireInteger(int row, int col, const std::string& what, int low,
                                   int high) const
{
    const std::string& text = grid_.Cell(col, row);
    // At most ten characters keep std::stoll from overflowing; the range test below then makes the
    // cast to int lossless.
    if (!IsIntegerText(text) || text.size() > 10)
        Fail(row, what + " \"" + text + "\" is not a whole number");
    long long value = std::stoll(text);
    if (value < low || value > high)
        Fail(row, what + " " + text + " is outside " + std::to_string(low) + ".." +
                      std::to_string(high));
    return static_cast<int>(value);
}

void TDataFileCheck::RequireMaxLength(int row, int col, const std::string& what, size_t maxLength,
                                      bool listParts) const
{
    const std::string& cell = grid_.Cell(col, row);
    // With a limit of 3, "abc,de" passes part by part but fails as a whole cell of 6.
    int parts = listParts ? CountFields(cell, ",") : 1;
    for (int part = 1; part <= parts; ++part) {
        std::string text = listParts ? GetField(cell, part, ",") : cell;
        if (text.size() > maxLength)
            Fail(row, what + " \"" + text + "\" is longer than " + std::to_string(maxLength) +
                          " characters");
    }
}
