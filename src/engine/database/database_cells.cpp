/*
 * Reads text cells of the game database strictly: the whole trimmed text must be a number, or a
 * WorldDataError names the grid, row, column and content. ParseWholeNumber reports failure by its
 * result, and the Cell functions for whole numbers turn that into the exception.
 */
#include "engine/database/database_cells.h"

#include <charconv>
#include <cstdlib>

#include "model/string_table.h"
#include "model/text_helpers.h"

void ThrowCellError(const char* gridName, int col, int row, const std::string& cell,
                    const std::string& problem)
{
    throw WorldDataError(std::string("Game database: ") + gridName + " row " + std::to_string(row) +
                         ", column " + std::to_string(col) + " (\"" + cell + "\"): " + problem);
}

bool ParseWholeNumber(const std::string& text, int32_t& value)
{
    const std::string trimmed = TrimChar(text, ' ');
    if (trimmed.empty())
        return false;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (*first == '+')
        ++first;
    // The end test refuses trailing text such as "12a", and a number too large for 32 bits comes
    // back as an error. The value can be changed even when the answer is false, as "12a" stores
    // 12.
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

int32_t CellInt(const StringTable& grid, const char* gridName, int col, int row)
{
    int32_t value = 0;
    if (!ParseWholeNumber(grid.Cell(col, row), value))
        ThrowCellError(gridName, col, row, grid.Cell(col, row), "not a whole number");
    return value;
}

int32_t CellIntOf(const std::string& text, const char* gridName, int col, int row)
{
    int32_t value = 0;
    if (!ParseWholeNumber(text, value))
        ThrowCellError(gridName, col, row, text, "not a whole number");
    return value;
}

double CellNumber(const StringTable& grid, const char* gridName, int col, int row)
{
    const std::string trimmed = TrimChar(grid.Cell(col, row), ' ');
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // An incomplete parse, a NaN (the only value unequal to itself) and anything beyond a thousand
    // million either way are refused, infinities included.
    if (trimmed.empty() || end != trimmed.c_str() + trimmed.size() || value != value ||
        value > 1e9 || value < -1e9)
        ThrowCellError(gridName, col, row, grid.Cell(col, row), "not a number");
    return value;
}

bool CellFilled(const StringTable& grid, int col, int row)
{
    return !TrimChar(grid.Cell(col, row), ' ').empty();
}

bool ModExcludes(const std::string& modList, const std::string& name)
{
    // The added semicolons force a whole name: in ";Alpha;Beta;" the name "beta" is found, but
    // "Alp" is not.
    return UpperCaseText(modList).find(";" + UpperCaseText(name) + ";") != std::string::npos;
}
