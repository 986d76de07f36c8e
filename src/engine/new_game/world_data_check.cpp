/*
 * Walks each grid of the game database and throws at the first cell or row count that the world
 * could not take. The grids are tied together by row numbers: games point to companies, genres and
 * platforms, and List_LTDs points to List_Company, so the checks test the target row as well as
 * the number. The database is only read and no world is passed in, so a throw leaves nothing half
 * written. Rows without their key cells count as blank and are skipped.
 */
#include "engine/new_game/world_data_check.h"

#include <string>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/platform_setup.h"
#include "model/game_state.h"
#include "model/text_helpers.h"
#include "model/world_tables.h"

namespace {

// The last row whose key cells are filled (0 when none is).
int LastKeyedRow(const StringTable& grid, int keyCol, int secondKeyCol)
{
    // Gaps do not end the scan: keys in rows 1, 2 and 5 give 5, so callers have to skip the blank
    // rows below the result themselves. A grid with a single key column passes it twice.
    int last = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (CellFilled(grid, keyCol, row) && CellFilled(grid, secondKeyCol, row))
            last = row;
    return last;
}

// The limit applies to the row number, not to how many rows are filled: a single entry in a row
// beyond the limit is refused even when the rows before it are blank.
void CheckRowCount(const char* gridName, int lastRow, int limit, const char* what)
{
    if (lastRow > limit)
        throw WorldDataError(std::string("Game database: ") + gridName + " has " + what +
                             " up to row " + std::to_string(lastRow) + ", more than the " +
                             std::to_string(limit) + " the world can hold");
}

// Both bounds are accepted: with 1900..2999 a year of 1900 passes, while 1899 is reported together
// with the text of its cell.
int32_t CheckedIndex(const StringTable& grid, const char* gridName, int col, int row, int32_t low,
                     int32_t high, const std::string& what)
{
    const int32_t value = CellInt(grid, gridName, col, row);
    if (value < low || value > high)
        ThrowCellError(gridName, col, row, grid.Cell(col, row),
                       what + " outside " + std::to_string(low) + ".." + std::to_string(high));
    return value;
}

void CheckPlatforms(const TGameDatabase& db)
{
    const StringTable& grid = db.list_platforms;
    const int last = LastKeyedRow(grid, 0, 0);
    // The fantasy platforms go into the slots after the last database platform, so the database
    // may use only what the engine grids leave after setting those slots aside.
    CheckRowCount("list_platforms", last, EngineGridSize - FantasyPlatformCount, "platforms");
    for (int row = 1; row <= last; ++row) {
        if (!CellFilled(grid, 0, row))
            continue;
        CheckedIndex(grid, "list_platforms", 1, row, 0, 10000, "game count");
        CheckedIndex(grid, "list_platforms", 2, row, 1900, 2999, "first year");
    }
}

void CheckChips(const TGameDatabase& db)
{
    const StringTable& grid = db.List_cpus;
    for (int row = 2; row <= grid.RowCount() - 1; ++row) {
        if (!CellFilled(grid, 0, row))
            continue;
        // Tested on each filled row instead of once for the grid, so the first chip beyond
        // MaxChips is reported before its other cells are read.
        CheckRowCount("List_cpus", row, MaxChips, "chips");
        CheckedIndex(grid, "List_cpus", 6, row, 1, 4, "chip type");
        CheckedIndex(grid, "List_cpus", 1, row, 1900, 2999, "launch year");
        // The value has no range to keep and is dropped; the call is made so that a cell without a
        // number is caught here.
        CellInt(grid, "List_cpus", 2, row);
        CheckedIndex(grid, "List_cpus", 4, row, 0, 10000000, "speed index");
        const double price = CellNumber(grid, "List_cpus", 5, row);
        if (price < 0 || price > 100000000)
            ThrowCellError("List_cpus", 5, row, grid.Cell(5, row), "price outside 0..100000000");
    }
}

void CheckGenres(const TGameDatabase& db)
{
    const StringTable& grid = db.list_genre;
    // A genre needs both column 0 and column 2. GenreRowExists asks for the same two cells, so a
    // game cannot point to a row that this check passes over as blank.
    const int last = LastKeyedRow(grid, 0, 2);
    CheckRowCount("list_genre", last, MaxGenres, "genres");
    for (int row = 1; row <= last; ++row) {
        if (!CellFilled(grid, 0, row) || !CellFilled(grid, 2, row))
            continue;
        CellInt(grid, "list_genre", 1, row);
        CellInt(grid, "list_genre", 3, row);
    }
}

// The range test stands before the cell test, so a number fresh from a cell can be passed in; zero
// and negative numbers name no company.
bool CompanyRowExists(const StringTable& companies, int32_t row)
{
    return row >= 1 && row < companies.RowCount() && CellFilled(companies, 0, row);
}

void CheckCompanies(const TGameDatabase& db)
{
    const StringTable& ltds = db.List_LTDs;
    const StringTable& companies = db.List_Company;
    const int last = LastKeyedRow(ltds, 0, 1);
    CheckRowCount("List_LTDs", last, MaxCompanies, "companies");
    for (int row = 1; row <= last; ++row) {
        if (!CellFilled(ltds, 0, row) || !CellFilled(ltds, 1, row))
            continue;
        const int32_t company = CellInt(ltds, "List_LTDs", 1, row);
        if (!CompanyRowExists(companies, company))
            ThrowCellError("List_LTDs", 1, row, ltds.Cell(1, row),
                           "names no company of List_Company");
        // These figures belong to the row that List_LTDs points to: an entry in row 3 with 12 in
        // column 1 has row 12 of List_Company checked.
        CheckedIndex(companies, "List_Company", 1, company, 0, 10000, "game count");
        CellInt(companies, "List_Company", 2, company);
    }
    // Column 4 names the company record that pays for a company's releases.
    for (int row = 1; row < companies.RowCount(); ++row)
        if (CellFilled(companies, 4, row))
            CheckedIndex(companies, "List_Company", 4, row, 1, MaxCompanies, "company record");
}

bool GenreRowExists(const StringTable& genres, int32_t row)
{
    return row >= 1 && row <= MaxGenres && row < genres.RowCount() && CellFilled(genres, 0, row) &&
           CellFilled(genres, 2, row);
}

bool PlatformRowExists(const StringTable& platforms, int32_t row)
{
    return row >= 1 && row < platforms.RowCount() && CellFilled(platforms, 0, row);
}

void CheckGamesGrid(const TGameDatabase& db)
{
    const StringTable& grid = db.List_games;
    for (int row = 1; row <= grid.RowCount(); ++row) {
        if (!CellFilled(grid, 0, row) || !CellFilled(grid, 1, row))
            continue;
        CellInt(grid, "List_games", 1, row);
        const int32_t company = CellInt(grid, "List_games", 2, row);
        if (!CompanyRowExists(db.List_Company, company) || company > 32767)
            ThrowCellError("List_games", 2, row, grid.Cell(2, row),
                           "names no company of List_Company");
        const int32_t genre = CellInt(grid, "List_games", 3, row);
        if (!GenreRowExists(db.list_genre, genre))
            ThrowCellError("List_games", 3, row, grid.Cell(3, row), "names no genre of list_genre");
        const std::string& list = grid.Cell(4, row);
        const int fields = CountFields(list, ",");
        // Fields count from 1 and blank ones are passed over: "1, ,4" has platforms 1 and 4
        // checked, while "1,x" is refused with the whole list shown in the error.
        for (int n = 1; n <= fields; ++n) {
            const std::string field = GetField(list, n, ",");
            if (TrimChar(field, ' ').empty())
                continue;
            int32_t platform = 0;
            if (!ParseWholeNumber(field, platform) ||
                !PlatformRowExists(db.list_platforms, platform))
                ThrowCellError("List_games", 4, row, list,
                               "\"" + field + "\" names no platform of list_platforms");
        }
    }
}

// Row 0 is part of RowCount, so a grid with RowCount equal to MaxEmployees still fits: its people
// end one record below the limit and the player takes the last one.
void CheckPeopleGrid(const TGameDatabase& db)
{
    const StringTable& grid = db.list_people;
    // The player takes the record after the last row.
    if (grid.RowCount() > MaxEmployees)
        throw WorldDataError("Game database: list_people has " + std::to_string(grid.RowCount()) +
                             " rows, which leaves no room for the player among the " +
                             std::to_string(MaxEmployees) + " people the world can hold");
    for (int row = 1; row < grid.RowCount(); ++row)
        if (CellFilled(grid, 0, row) && CellFilled(grid, 1, row))
            CheckedIndex(grid, "list_people", 1, row, 0, 100, "rank");
}

} // namespace

void CheckGameDatabase(const TGameDatabase& db)
{
    CheckPlatforms(db);
    CheckChips(db);
    CheckGenres(db);
    CheckCompanies(db);
    CheckGamesGrid(db);
    CheckPeopleGrid(db);
}
