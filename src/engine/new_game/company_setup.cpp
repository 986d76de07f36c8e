/*
 * Fills the world's genres and computer-run companies from the database grids and reports progress
 * to the observer. The grid row is also the index in the world, so a row that is passed over
 * leaves its genre or company untouched instead of moving the later ones up. The random draws
 * follow row order, so adding or moving one changes the values all later draws receive.
 */
#include "engine/new_game/company_setup.h"

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/setup_observer.h"
#include "model/random.h"
#include "model/world.h"

namespace {

// Calls fill for rows whose code and name cells (0 and 2) are filled and whose number fits the
// genre table. Progress moves on over skipped rows as well.
template <typename Fill>
void ForEachGenreRow(const TGameDatabase& db, TGameSetupObserver& observer, const char* status,
                     Fill fill)
{
    const StringTable& grid = db.list_genre;
    observer.SetUpStatus(status);
    observer.SetUpProgress(grid.RowCount(), 0);
    for (int32_t row = 1; row <= grid.RowCount(); ++row) {
        if (CellFilled(grid, 0, row) && CellFilled(grid, 2, row) && row <= MaxGenres)
            fill(grid, row);
        if (row % 5 == 0)
            observer.SetUpProgress(grid.RowCount(), row);
    }
}

// For an excluded genre the year cell is not read at all.
int32_t YearAvailable(const TProgramRun& program, const StringTable& grid, int32_t row,
                      const std::string& name)
{
    return ModExcludes(program.ModExcludedGenres, name) ? 2999
                                                        : CellInt(grid, "list_genre", 3, row);
}

} // namespace

void SetupGenreMods(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    ForEachGenreRow(
        db, observer, " Setting up Genres MODs.... ", [&](const StringTable& grid, int32_t row) {
            TGenre& genre = world.Genres[row];
            genre.Name = grid.Cell(2, row);
            genre.YearAvailable = YearAvailable(world.Program, grid, row, genre.Name.Str());
        });
}

void SetupGenres(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    ForEachGenreRow(
        db, observer, " Setting up Genres.... ", [&](const StringTable& grid, int32_t row) {
            TGenre& genre = world.Genres[row];
            genre.Name = grid.Cell(2, row);
            genre.Activity = CellInt(grid, "list_genre", 1, row);
            genre.Code = grid.Cell(0, row);
            genre.YearAvailable = YearAvailable(world.Program, grid, row, genre.Name.Str());
            // With Next(n) drawing from 0 to n - 1, popularity starts at 40 to 59 and the trend is
            // -1, 0 or 1.
            genre.Popularity = 40 + world.Random.Next(20);
            genre.Trend = world.Random.Next(3) - 1;
        });
}

void SetupAICompanies(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    const StringTable& ltds = db.List_LTDs;
    const StringTable& companies = db.List_Company;
    observer.SetUpStatus(" Setting up AI Companies ");
    observer.SetUpProgress(companies.RowCount(), 0);
    for (int32_t row = 1; row <= ltds.RowCount() && row <= MaxCompanies; ++row) {
        if (row % 25 == 0)
            observer.SetUpProgress(companies.RowCount(), row);
        if (!CellFilled(ltds, 0, row) || !CellFilled(ltds, 1, row))
            continue;
        // Column 1 holds the company's row in List_Company. That row becomes CompanyNum and
        // supplies the game count and first year, while the index in world.Companies is the
        // List_LTDs row.
        const int32_t source = CellInt(ltds, "List_LTDs", 1, row);
        TCompany& company = world.Companies[row];
        company.GameCount = CellInt(companies, "List_Company", 1, source);
        company.CompanyNum = source;
        company.Name = ltds.Cell(0, row);
        // One step of size per ten games: 37 games give size 4, so cash lies between 75000 and
        // 174996.
        const int32_t size = company.GameCount / 10 + 1;
        company.Cash = world.Random.Next(25000) * size + 75000;
        company.PlayerStake = 0;
        company.FirstYear = CellInt(companies, "List_Company", 2, source);
        company.StakeInPlayer = 0;
        company.Debt = 0;
        for (int32_t& price : company.SharePrice)
            price = 100;
        company.PublisherBusyWeeks = 0;
        // About one company in three starts with debt, scaled by the same size: at size 4, 55000
        // to 114996.
        if (world.Random.Next(3) == 0)
            company.Debt = world.Random.Next(15000) * size + 55000;
        for (int32_t& person : company.Staff)
            person = 0;
    }
}
