/*
 * Converts the raw game list in place: the developer, genre and platform names in each row become
 * row numbers in lookup grids that grow as new names turn up. Each game goes through bonus marks,
 * platforms, genre and company in turn, and the totals kept in those grids feed the later passes
 * that pick the big companies and set the platforms' first years. RowIndex objects shared by the
 * whole run find the rows, so each appended row must also be added to its index. Genres and
 * platform years draw random numbers, so the order of rows and steps affects the outcome.
 */
#include "engine/database/game_data_conversion.h"

#include <charconv>
#include <unordered_map>

#include "engine/database/bonus_titles.h"
#include "model/random.h"
#include "model/rules/name_lookups.h"
#include "model/text_helpers.h"

namespace {

// Lenient, unlike the strict cell readers: a cell that does not start with a number gives 0, and
// text after the digits is ignored.
int IntCell(const StringTable& grid, int col, int row)
{
    const std::string& text = grid.Cell(col, row);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void SetIntCell(StringTable& grid, int col, int row, int value)
{
    grid.SetCell(col, row, std::to_string(value));
}

// Writes a new entry into the grid's empty last row and keeps an empty row
// after it; returns the entry's row.
int AppendRow(StringTable& grid, const std::vector<std::string>& cells)
{
    // Relies on the last row being empty. With 5 rows the entry goes into row 4 and the count
    // becomes 6, so row 5 is the next free one.
    int row = grid.RowCount() - 1;
    grid.SetRow(row, cells);
    grid.SetRowCount(grid.RowCount() + 1);
    return row;
}

// Raises a count and widens a first..last year range (columns count, first,
// last) to take in the year.
void CountGame(StringTable& grid, int row, int countCol, int year)
{
    // A row with 3 games from 1985 to 1990 becomes 4 games, 1985 to 1992, when a game of 1992 is
    // counted.
    SetIntCell(grid, countCol, row, IntCell(grid, countCol, row) + 1);
    if (year < IntCell(grid, countCol + 1, row))
        SetIntCell(grid, countCol + 1, row, year);
    if (year > IntCell(grid, countCol + 2, row))
        SetIntCell(grid, countCol + 2, row, year);
}

// The first row whose key column holds each key, for the lookups the
// conversion makes for every game.
class RowIndex {
public:
    RowIndex(const StringTable& grid, int col, bool byUpperTrimmed)
        : byUpperTrimmed_(byUpperTrimmed)
    {
        // Starts below the header row, which leaves 0 free to mean "not found" in Find. emplace
        // keeps an existing key, so the first row wins among duplicates.
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cell(col, row).empty())
                rows_.emplace(Key(grid.Cell(col, row)), row);
    }
    int Find(const std::string& name) const
    {
        auto found = rows_.find(Key(name));
        return found == rows_.end() ? 0 : found->second;
    }
    void Add(const std::string& name, int row) { rows_.emplace(Key(name), row); }

private:
    std::string Key(const std::string& name) const
    {
        // Platforms are matched without regard to case or outer blanks, genres and companies by
        // their exact text. Find and Add both go through here, so they always agree.
        return byUpperTrimmed_ ? UpperCaseText(TrimChar(name, ' ')) : name;
    }
    bool byUpperTrimmed_;
    std::unordered_map<std::string, int> rows_;
};

void SetHeaders(TGameDatabase& db)
{
    db.List_games.SetRow(
        0, {"", "", "", "", "", "All Bonus", "Platf.Bonus", "Genre bonus", "Year bonus"});
    db.List_Company.SetRow(0, {"company Name", "Num of games", "First Year", "Last year"});
    db.list_genre.SetRow(0, {"Genre Pri/sec", "Numbers", "Friendlyname", "Year discovered"});
    db.list_platforms.SetRow(0, {"Name", "Release Numbers", "First year", "Last year"});
    db.list_people.SetRow(0, {"Name", "Rank", "Work For", "StartYear", "Wage"});
}

struct BonusTexts {
    std::string memo[4];
};

void MarkBonus(StringTable& games, int row, const BonusTexts& bonus)
{
    const std::string& title = games.Cell(0, row);
    // List i marks column 5 + i, so the order in which ConvertGameData fills the memos decides
    // which column each one marks. A title that is not found leaves its cell untouched.
    for (int list = 0; list < 4; ++list)
        if (FastSearch(title, bonus.memo[list], false, true, 1) > 0)
            games.SetCell(5 + list, row, "1");
}

// Replaces a comma-separated list of platform names by a list of their rows, such as "3,7". Empty
// parts are skipped, and a new platform starts with one game and this year as both first and last.
void ConvertPlatforms(StringTable& games, int row, int year, StringTable& platforms,
                      RowIndex& index)
{
    const std::string cell = games.Cell(4, row);
    if (cell.empty())
        return;
    std::string rows;
    for (int part = 1, parts = CountListParts(cell); part <= parts; ++part) {
        std::string name = TrimChar(ListPart(cell, part), ' ');
        if (name.empty())
            continue;
        int found = index.Find(name);
        if (found > 0) {
            CountGame(platforms, found, 1, year);
        } else {
            found = AppendRow(platforms, {name, "1", std::to_string(year), std::to_string(year)});
            index.Add(name, found);
        }
        rows += std::to_string(found) + ",";
    }
    // Drops the comma after the last number. The test is needed because a cell with only blank
    // parts yields no rows, and pop_back on an empty string is undefined.
    if (!rows.empty())
        rows.pop_back();
    games.SetCell(4, row, rows);
}

int GenreNumber(const std::string& name)
{
    // Entry 0 is skipped so that 0 can stand for an unknown name. The comparison is exact, case
    // included.
    for (size_t i = 1; i < GenreNameTable.size(); ++i)
        if (GenreNameTable[i] == name)
            return static_cast<int>(i);
    return 0;
}

void ConvertGenre(StringTable& games, int row, int year, StringTable& genres, RowIndex& index,
                  TRandom& random)
{
    std::string cell = games.Cell(3, row);
    // Of two or more genres one is kept: draws 0 to 5 out of ten take the first and 6 to 9 the
    // second. A third is never taken.
    if (CountListParts(cell) >= 2)
        cell = TrimChar(random.Next(10) <= 5 ? ListPart(cell, 1) : ListPart(cell, 2), ' ');
    int genre = GenreNumber(TrimChar(ListPart(cell, 1), ' '));
    // A name missing from the table gets a random genre from 1 to 7.
    if (genre == 0)
        genre = random.Next(7) + 1;
    std::string number = std::to_string(genre);
    int found = index.Find(number);
    if (found > 0) {
        // CountGame does not fit here, as this grid has a name between the count and the first
        // year and keeps no last year.
        SetIntCell(genres, 1, found, IntCell(genres, 1, found) + 1);
        if (year < IntCell(genres, 3, found))
            SetIntCell(genres, 3, found, year);
    } else {
        std::string name;
        GenreNamesOfList(number, name);
        found = AppendRow(genres, {number, "1", name, std::to_string(year)});
        index.Add(number, found);
    }
    // The game stores the row in the genre grid, not the genre number: genre 5, if met first, sits
    // in the first free row.
    SetIntCell(games, 3, row, found);
}

void ConvertCompany(TGameDatabase& db, int row, int year, RowIndex& index)
{
    const std::string name = db.List_games.Cell(2, row);
    if (name.empty())
        return;
    int found = index.Find(name);
    if (found > 0) {
        CountGame(db.List_Company, found, 1, year);
        ++db.GamesPerYear[year];
    } else {
        found = AppendRow(db.List_Company, {name, "1", std::to_string(year), std::to_string(year)});
        index.Add(name, found);
    }
    SetIntCell(db.List_games, 2, row, found);
}

void ConvertGame(TGameDatabase& db, int row, const BonusTexts& bonus, RowIndex& platforms,
                 RowIndex& genres, RowIndex& companies, TRandom& random)
{
    StringTable& games = db.List_games;
    int year = IntCell(games, 1, row);
    // Only the first developer counts; a game without one is credited to
    // the stand-in developer.
    std::string developer = ListPart(games.Cell(2, row), 1);
    // Must precede ConvertCompany, which reads this cell as a single name and replaces it by a row
    // number.
    games.SetCell(2, row, TrimChar(developer, ' ').empty() ? UnknownDeveloper : developer);
    MarkBonus(games, row, bonus);
    ConvertPlatforms(games, row, year, db.list_platforms, platforms);
    db.DebugLog.push_back("Genre init...");
    ConvertGenre(games, row, year, db.list_genre, genres, random);
    db.DebugLog.push_back("find company init...");
    ConvertCompany(db, row, year, companies);
}

void FindBigCompanies(TGameDatabase& db)
{
    db.List_LTDs.SetRow(0, {"company Name", "company Num"});
    StringTable& companies = db.List_Company;
    for (int row = 1; row < companies.RowCount(); ++row) {
        if (companies.Cell(0, row).empty())
            continue;
        int games = IntCell(companies, 1, row);
        int years = IntCell(companies, 3, row) - IntCell(companies, 2, row);
        // Both limits must be exceeded, not just reached. The span is last year less first, so
        // 1984 to 1990 counts as 6.
        if (games > BigCompanyMinGames && years > BigCompanyMinYears) {
            int ltd = AppendRow(db.List_LTDs, {companies.Cell(0, row), std::to_string(row)});
            // Completes a link in both directions: the new entry holds the company's row, and the
            // company holds the entry's row.
            SetIntCell(companies, 4, row, ltd);
        }
    }
}

// Runs after all games are counted, since it replaces the first year that CountGame gathers from
// them.
void SetPlatformFirstYears(TGameDatabase& db, TRandom& random)
{
    StringTable& platforms = db.list_platforms;
    const StringTable& release = db.List_platforms_release;
    for (int row = 1; row < platforms.RowCount(); ++row) {
        const std::string& name = platforms.Cell(0, row);
        if (name.empty())
            continue;
        for (int r = 1; r < release.RowCount(); ++r)
            if (release.Cell(0, r) == name) {
                // Next(3) - 1 shifts the year by -1, 0 or 1, so 1985 becomes 1984 to 1986. Only
                // the first matching release row is used.
                SetIntCell(platforms, 2, row, IntCell(release, 2, r) + random.Next(3) - 1);
                break;
            }
        std::string upper = UpperCaseText(name);
        // Comes second, so a platform in this table overrides the year taken from the release
        // grid. Here letter case does not matter.
        for (const TPlatformYear& known : PlatformYearTable)
            if (UpperCaseText(known.Name) == upper) {
                SetIntCell(platforms, 2, row, known.Year + random.Next(3) - 1);
                break;
            }
    }
}

} // namespace

int CountListParts(const std::string& list)
{
    return CountFields(list, ",");
}

std::string ListPart(const std::string& list, int n)
{
    return GetField(list, n, ",");
}

void ConvertGameData(TGameDatabase& db, const TBonusLists& bonus, const TDatabaseStatus& status,
                     TRandom& random)
{
    for (int32_t& count : db.GamesPerYear)
        count = 0;
    SetHeaders(db);
    BonusTexts texts{{MemoText(bonus.Top25Memo), MemoText(bonus.Top10All_memo),
                      MemoText(bonus.GenreBest_memo), MemoText(bonus.Yearbest_memo)}};
    RowIndex platforms(db.list_platforms, 0, true);
    RowIndex genres(db.list_genre, 0, false);
    RowIndex companies(db.List_Company, 0, false);
    StringTable& games = db.List_games;
    for (int row = 1; row < games.RowCount(); ++row) {
        if (TrimChar(games.Cell(2, row), ' ').empty())
            games.SetCell(2, row, UnknownDeveloper);
        // The callback may be empty, so it is tested before the call. Progress is reported at rows
        // 25, 50 and so on.
        if (row % 25 == 0 && status)
            status(0, "game num:" + std::to_string(row));
        if (TrimChar(games.Cell(0, row), ' ').empty())
            continue;
        ConvertGame(db, row, texts, platforms, genres, companies, random);
    }
    // Has to wait for the loop to end, because a company's game count and years are complete only
    // then.
    FindBigCompanies(db);
    SetPlatformFirstYears(db, random);
    db.YearReleases.clear();
    for (int year = FirstDatabaseYear; year <= LastDatabaseYear; ++year)
        if (db.GamesPerYear[year] != 0)
            db.YearReleases.push_back(std::to_string(year) + " : " +
                                      std::to_string(db.GamesPerYear[year]));
}
