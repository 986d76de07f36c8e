/*
 * Turns a string grid into separator-joined lines and reads such lines back. Saving builds the
 * whole text first and hands it to an atomic write; loading collects the rows in memory and
 * touches the grid once at least one row was found, which is why a failed load changes nothing.
 * Separators inside cells are not escaped, so text holding one survives a round trip unsplit in
 * the last column alone.
 */
#include "engine/database/grid_text_file.h"

#include <algorithm>
#include <vector>

#include "model/file_helpers.h"
#include "model/string_table.h"
#include "model/text_helpers.h"

namespace {

// Empty fields are kept: with ';' the line "a;;b" gives "a", "" and "b", and a trailing separator
// adds an empty last field. Even an empty line gives one field.
std::vector<std::string> SplitFields(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(separator, start);
        if (end == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

bool CarriesRow(const std::string& line, char separator)
{
    return line.size() > 1 && line != std::string(1, separator);
}

} // namespace

std::string GridToText(const StringTable& grid, char separator)
{
    std::string text;
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0)
                text += separator;
            text += grid.Cell(col, row);
        }
        text += "\r\n";
    }
    return text;
}

bool SaveGridToTextFile(const StringTable& grid, const std::string& path, char separator)
{
    return WriteFileAtomically(path, GridToText(grid, separator));
}

GridFileResult LoadGridFromTextFileLosslessly(StringTable& grid, const std::string& path,
                                              char separator, int fieldCount)
{
    if (!FileExists(path))
        return GridFileResult::Missing;
    std::string contents;
    if (!ReadWholeFile(path, contents))
        return GridFileResult::Unreadable;
    std::vector<std::vector<std::string>> rows;
    size_t fieldsPerRow = static_cast<size_t>(std::max(fieldCount, 0));
    for (const std::string& line : SplitLines(contents)) {
        if (!CarriesRow(line, separator))
            continue;
        std::vector<std::string> fields = SplitFields(line, separator);
        if (rows.empty() && fieldCount <= 0)
            fieldsPerRow = fields.size();
        // With ';' and two fields per row, "a;b;c" becomes "a" and "b;c".
        if (fields.size() > fieldsPerRow) {
            // Keep the surplus in the last cell rather than dropping it.
            for (size_t extra = fieldsPerRow; extra < fields.size(); ++extra)
                fields[fieldsPerRow - 1] += separator + fields[extra];
            fields.resize(fieldsPerRow);
        }
        rows.push_back(std::move(fields));
    }
    if (rows.empty())
        return GridFileResult::Empty;
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    // The grid ends up one column wider than the rows, so its last column is filled with empty
    // text.
    grid.SetColCount(static_cast<int>(std::max<size_t>(fieldsPerRow, 2)) + 1);
    // Short rows are padded with empty cells, so nothing of the grid's earlier contents stays
    // below the header row, which is not written.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCell(col, static_cast<int>(r) + 1,
                         col < static_cast<int>(rows[r].size()) ? rows[r][col] : std::string());
    return GridFileResult::Loaded;
}
