/*
 * Builds the game database from the data files and installs the result. A Builder unpacks the
 * archive into its own folder, loads chips and people, then either takes over the converted files
 * or converts the raw games. Each loader fills and checks local grids and moves them into the
 * database after the last check, so bad data ends the build with a DatabaseError and no database
 * is returned. The one random generator serves the extra people first and the conversion second,
 * so changing the order of these steps changes the world that a given generator state produces.
 */
#include "engine/database/game_database_build.h"

#include <string_view>

#include "engine/database/bonus_titles.h"
#include "engine/database/game_data_conversion.h"
#include "engine/database/game_data_files.h"
#include "engine/database/game_database_archive.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/text_helpers.h"

namespace {

// The length limits below are compared with std::string sizes, so they count bytes.
constexpr int TitleLength = 30;
constexpr int CompanyNameLength = 40;
constexpr int DatabasePlatformNameLength = 25;
constexpr int GenreNameLength = 30;
constexpr int ChipNameLength = 25;
constexpr int ChipBitsLength = 3;
constexpr int PersonNameLength = 40;
// Also used times 1000, which gives 1,000,000,000 and still fits a 32-bit int; a value above
// 2,147,483 would overflow there.
constexpr int MaxCount = 1000000;

// One build, run once. The request and the generator are held by reference and must outlive it.
// The archive folder is made with the Builder and removed with it, also when Run throws.
class Builder {
public:
    Builder(const TDatabaseBuildRequest& request, TRandom& random)
        : request_(request), random_(random)
    {
    }

    TGameDatabase Run();

private:
    // The callback is optional; without one the build runs silently.
    void Status(const std::string& text) const
    {
        if (request_.Status)
            request_.Status(1, text);
    }
    // The archive's copy of a data file, else the player's loose copy, else
    // an empty text.
    std::string Locate(const std::string& name) const;
    std::string Require(const std::string& name) const;

    void LoadChips(TGameDatabase& db) const;
    void LoadPeople(TGameDatabase& db) const;
    void LoadRawGames(TGameDatabase& db) const;
    void LoadPlatformRelease(TGameDatabase& db) const;
    void LoadConverted(TGameDatabase& db) const;
    void WriteConversionLog(const TGameDatabase& db) const;

    const TDatabaseBuildRequest& request_;
    TRandom& random_;
    TDataArchiveFolder archive_;
};

// Looks at the disk on each call, so the result depends on when it is called: before Extract or
// after Clean the archive's folder is empty and just the loose copies can be found.
std::string Builder::Locate(const std::string& name) const
{
    std::string extracted = ResolvePathCase(archive_.Path() + name);
    if (FileExists(extracted))
        return extracted;
    std::string loose = ResolvePathCase(IncludeBackslash(request_.ProgramDir) + name);
    if (FileExists(loose))
        return loose;
    return {};
}

// For files the build cannot do without: the empty path from Locate becomes an error that names
// the file. Run calls Locate itself where a missing file is a valid case.
std::string Builder::Require(const std::string& name) const
{
    std::string path = Locate(name);
    if (path.empty())
        throw DatabaseError(name, 0,
                            std::string("the file is missing from ") + DataArchiveName +
                                " and from the program folder");
    return path;
}

// The header line uses one of the MaxChips rows, which leaves room for MaxChips - 1 chips. The
// first row too many is therefore MaxChips + 1, and its line is the one reported.
void Builder::LoadChips(TGameDatabase& db) const
{
    StringTable grid;
    TDataFileCheck check(grid, LoadDataFile(grid, Require(ChipsFile), ChipsFile, ';'), ChipsFile);
    const std::string layout = "name;year;value;bits;speed;price;type";
    // Row 1 is the file's header line; the chips are rows 2 on, each one the
    // chip record of its row number.
    if (check.LastRow() > MaxChips)
        check.Fail(MaxChips + 1,
                   "more chips than the " + std::to_string(MaxChips - 1) + " the game can hold");
    for (int row = 2; row <= check.LastRow(); ++row) {
        check.RequireFields(row, 7, layout);
        check.RequireMaxLength(row, 0, "the chip name", ChipNameLength);
        check.RequireInteger(row, 1, "the release year", FirstDatabaseYear, LastDatabaseYear);
        // Unlike the speed and the price, the value may be negative.
        check.RequireInteger(row, 2, "the value", -MaxCount * 1000, MaxCount * 1000);
        check.RequireMaxLength(row, 3, "the bits", ChipBitsLength);
        check.RequireInteger(row, 4, "the speed index", 0, MaxCount * 1000);
        check.RequireInteger(row, 5, "the price", 0, MaxCount * 1000);
        check.RequireInteger(row, 6, "the chip type", 1, 4);
    }
    // The check still refers to this grid, so the move has to follow the last check.
    db.List_cpus = std::move(grid);
}

// Fills list_people with the file's people and the extra ones made from their names. Row 0 is left
// for the headings that Run writes at the end.
void Builder::LoadPeople(TGameDatabase& db) const
{
    Status("Loading people DB...");
    StringTable grid;
    TDataFileCheck check(grid, LoadDataFile(grid, Require(PeopleFile), PeopleFile, ';'),
                         PeopleFile);
    for (int row = 1; row <= check.LastRow(); ++row) {
        check.RequireFields(row, 2, "first name,surname;rank");
        check.RequireMaxLength(row, 0, "the name", PersonNameLength);
        check.RequireInteger(row, 1, "the rank", 1, 20);
    }
    // The row count includes row 0. If MaxEmployees were 100, a grid of 100 rows would hold 99
    // people, one more than the 98 allowed, and row 99 would be reported. The check comes before
    // AddExtraPeople, which stops adding at the limit by itself.
    if (grid.RowCount() >= MaxEmployees)
        check.Fail(MaxEmployees - 1, "more people than the " + std::to_string(MaxEmployees - 2) +
                                         " the game can hold");
    grid.SetColCount(6);
    AddExtraPeople(grid, random_);
    db.list_people = std::move(grid);
}

// Developers, genres and platforms may each be a ","-separated list, so their length limits apply
// to each part and not to the whole cell.
void Builder::LoadRawGames(TGameDatabase& db) const
{
    StringTable grid;
    TDataFileCheck check(grid, LoadDataFile(grid, Require(RawGamesFile), RawGamesFile, '\t'),
                         RawGamesFile);
    const std::string layout = "title, year, developers, genres, platforms; separated by tabs";
    for (int row = 1; row <= check.LastRow(); ++row) {
        check.RequireFields(row, 5, layout);
        check.RequireMaxLength(row, 0, "the title", TitleLength);
        // ConvertGameData requires whole years within the table's range, so this check has to come
        // before the conversion.
        check.RequireInteger(row, 1, "the year", FirstDatabaseYear, LastDatabaseYear);
        check.RequireMaxLength(row, 2, "the developer", CompanyNameLength, true);
        check.RequireMaxLength(row, 3, "the genre", GenreNameLength, true);
        check.RequireMaxLength(row, 4, "the platform", DatabasePlatformNameLength, true);
    }
    // The file supplies five columns; the games grid has at least nine on both paths, as
    // LoadConverted widens its grid too.
    grid.SetColCount(9);
    db.List_games = std::move(grid);
}

// Needed for the conversion path alone. The kind in column 1 is accepted as it stands.
void Builder::LoadPlatformRelease(TGameDatabase& db) const
{
    StringTable grid;
    TDataFileCheck check(grid,
                         LoadDataFile(grid, Require(PlatformReleaseFile), PlatformReleaseFile, ';'),
                         PlatformReleaseFile);
    for (int row = 1; row <= check.LastRow(); ++row) {
        check.RequireFields(row, 3, "platform;kind;first year");
        check.RequireMaxLength(row, 0, "the platform", DatabasePlatformNameLength);
        check.RequireInteger(row, 2, "the first year", FirstDatabaseYear, LastDatabaseYear);
    }
    db.List_platforms_release = std::move(grid);
}

// The converted files come as a set; every row reference in them must name
// a row of the table it points into.
void Builder::LoadConverted(TGameDatabase& db) const
{
    Status("loading converted files...");
    // All five grids are loaded before the first check because they refer to each other: companies
    // point to big companies and those point back, so neither can be checked until both row counts
    // are known.
    StringTable games, companies, ltds, genres, platforms;
    TDataFileCheck gameCheck(
        games, LoadDataFile(games, Require(ConvertedGamesFile), ConvertedGamesFile, '\t'),
        ConvertedGamesFile);
    TDataFileCheck companyCheck(
        companies,
        LoadDataFile(companies, Require(ConvertedCompaniesFile), ConvertedCompaniesFile, ';'),
        ConvertedCompaniesFile);
    TDataFileCheck ltdCheck(ltds,
                            LoadDataFile(ltds, Require(ConvertedLtdsFile), ConvertedLtdsFile, ';'),
                            ConvertedLtdsFile);
    TDataFileCheck genreCheck(
        genres, LoadDataFile(genres, Require(ConvertedGenresFile), ConvertedGenresFile, ';'),
        ConvertedGenresFile);
    TDataFileCheck platformCheck(
        platforms,
        LoadDataFile(platforms, Require(ConvertedPlatformsFile), ConvertedPlatformsFile, ';'),
        ConvertedPlatformsFile);

    // Data starts at row 1, so the last valid reference is the row count less one: a grid of 5
    // rows accepts references 1..4.
    int companyRows = companies.RowCount() - 1;
    int genreRows = genres.RowCount() - 1;
    int platformRows = platforms.RowCount() - 1;
    int ltdRows = ltds.RowCount() - 1;
    // Rows with an empty first cell are passed over but keep their number, so references to later
    // rows stay right. The tables below are treated the same way.
    for (int row = 1; row <= companyCheck.LastRow(); ++row) {
        if (companies.Cell(0, row).empty())
            continue;
        companyCheck.RequireFields(row, 4, "name;games;first year;last year");
        companyCheck.RequireMaxLength(row, 0, "the company name", CompanyNameLength);
        companyCheck.RequireInteger(row, 1, "the games count", 0, MaxCount);
        companyCheck.RequireInteger(row, 2, "the first year", FirstDatabaseYear, LastDatabaseYear);
        companyCheck.RequireInteger(row, 3, "the last year", FirstDatabaseYear, LastDatabaseYear);
        // The fifth field is optional, which is why four are required above. Empty means that the
        // company has no row among the big companies.
        if (!companies.Cell(4, row).empty())
            companyCheck.RequireInteger(row, 4, "the big-company row", 1, ltdRows);
    }
    for (int row = 1; row <= ltdCheck.LastRow(); ++row) {
        if (ltds.Cell(0, row).empty())
            continue;
        ltdCheck.RequireFields(row, 2, "name;company row");
        ltdCheck.RequireMaxLength(row, 0, "the company name", CompanyNameLength);
        ltdCheck.RequireInteger(row, 1, "the company row", 1, companyRows);
    }
    // Big companies start at row 1, so row MaxCompanies + 1 is the first one too many.
    if (ltdRows > MaxCompanies)
        ltdCheck.Fail(MaxCompanies + 1, "more big companies than the game can hold");
    for (int row = 1; row <= genreCheck.LastRow(); ++row) {
        if (genres.Cell(0, row).empty())
            continue;
        genreCheck.RequireFields(row, 4, "number;games;name;year discovered");
        // This number is separate from the row: games refer to a genre by its row, which is
        // checked against genreRows below.
        genreCheck.RequireInteger(row, 0, "the genre number", 1, 9);
        genreCheck.RequireInteger(row, 1, "the games count", 0, MaxCount);
        genreCheck.RequireMaxLength(row, 2, "the genre name", GenreNameLength);
        genreCheck.RequireInteger(row, 3, "the year", FirstDatabaseYear, LastDatabaseYear);
    }
    for (int row = 1; row <= platformCheck.LastRow(); ++row) {
        if (platforms.Cell(0, row).empty())
            continue;
        platformCheck.RequireFields(row, 4, "name;games;first year;last year");
        platformCheck.RequireMaxLength(row, 0, "the platform", DatabasePlatformNameLength);
        platformCheck.RequireInteger(row, 1, "the games count", 0, MaxCount);
        // A first year may lie one year outside the database's range at either end, while the last
        // year must be within it.
        platformCheck.RequireInteger(row, 2, "the first year", FirstDatabaseYear - 1,
                                     LastDatabaseYear + 1);
        platformCheck.RequireInteger(row, 3, "the last year", FirstDatabaseYear, LastDatabaseYear);
    }
    if (platformRows > MaxDatabasePlatforms)
        platformCheck.Fail(MaxDatabasePlatforms + 1, "more platforms than the game can hold");
    for (int row = 1; row <= gameCheck.LastRow(); ++row) {
        if (TrimChar(games.Cell(0, row), ' ').empty())
            continue;
        gameCheck.RequireFields(row, 5, "title, year, company row, genre row, platform rows");
        gameCheck.RequireMaxLength(row, 0, "the title", TitleLength);
        gameCheck.RequireInteger(row, 1, "the year", FirstDatabaseYear, LastDatabaseYear);
        gameCheck.RequireInteger(row, 2, "the company row", 1, companyRows);
        gameCheck.RequireInteger(row, 3, "the genre row", 1, genreRows);
        const std::string& list = games.Cell(4, row);
        // CountListParts returns at least 1, so an empty list is handled apart and a game without
        // platforms passes. "3,7," has three parts, the last one empty.
        for (int part = 1, parts = list.empty() ? 0 : CountListParts(list); part <= parts; ++part) {
            std::string rowText = ListPart(list, part);
            // The order of the tests matters: the text must be a number of at most 6 characters
            // before std::stoi runs, which otherwise could throw its own exception instead of a
            // DatabaseError with the line.
            if (!IsIntegerText(rowText) || rowText.size() > 6 || std::stoi(rowText) < 1 ||
                std::stoi(rowText) > platformRows)
                gameCheck.Fail(row, "the platform row \"" + rowText + "\" names no platform");
        }
    }
    // Widens to nine columns but keeps further ones that the file may have.
    games.SetColCount(std::max(games.ColCount(), 9));
    // The whole set is handed over together after the last check, so the database cannot end up
    // with part of it.
    db.List_games = std::move(games);
    db.List_Company = std::move(companies);
    db.List_LTDs = std::move(ltds);
    db.list_genre = std::move(genres);
    db.list_platforms = std::move(platforms);
    db.ConvertedFilesLoaded = true;
}

void Builder::WriteConversionLog(const TGameDatabase& db) const
{
    std::string text;
    for (const std::string& line : db.DebugLog) {
        text += line;
        text += "\r\n";
    }
    // The log is only for reading; a folder that cannot be written to does
    // not stop the game.
    WriteFileAtomically(IncludeBackslash(request_.ProgramDir) + ConversionLogFile, text, false);
}

// The order is fixed: Extract must come before the loaders, which look for their files in the
// archive's folder, and Clean after the last of them. Errors pass through to the caller, and the
// Builder's destructor then removes the folder.
TGameDatabase Builder::Run()
{
    const std::string& sender = request_.SenderName;
    // Either of these two senders asks for a rebuild. The request is also stored in the caller's
    // flag, if there is one; nothing here clears it, so later builds with the same flag convert
    // again.
    const bool rebuildAsked = sender == "But_Rebuild" || sender == "But_rebuilddb";
    if (rebuildAsked && request_.ForceRebuild)
        *request_.ForceRebuild = true;
    const bool forceRebuild = rebuildAsked || (request_.ForceRebuild && *request_.ForceRebuild);
    Status("Working...");
    Status("Loading files...");
    archive_.Extract(IncludeBackslash(request_.ProgramDir) + DataArchiveName, request_.Password);
    Status("Files extracting....");

    TGameDatabase db;
    LoadChips(db);
    LoadPeople(db);
    Status("Working...");
    // The converted set is used when both its games file and the raw games file are found. If
    // either is missing, the raw path is taken, which fails in LoadRawGames when the raw file is
    // the missing one. Once the set is chosen, a missing member of it is an error and not a reason
    // to convert.
    if (!forceRebuild && !Locate(ConvertedGamesFile).empty() && !Locate(RawGamesFile).empty()) {
        LoadConverted(db);
    } else {
        LoadRawGames(db);
        LoadPlatformRelease(db);
        db.ConvertedFilesLoaded = false;
        Status("Sorting Game and companies...");
        // A request without bonus lists uses the stored ones.
        ConvertGameData(db, request_.Bonus ? *request_.Bonus : StoredBonusLists(), request_.Status,
                        random_);
        // How many platforms the games name is known after the conversion, so the limit is tested
        // here. The count is the row count less two: 62 rows are reported as 60 platforms. The big
        // companies below are counted likewise.
        if (db.list_platforms.RowCount() - 2 > MaxDatabasePlatforms)
            throw DatabaseError(
                RawGamesFile, 0,
                "the games name " + std::to_string(db.list_platforms.RowCount() - 2) +
                    " platforms; the game can hold " + std::to_string(MaxDatabasePlatforms));
        if (db.List_LTDs.RowCount() - 2 > MaxCompanies)
            throw DatabaseError(RawGamesFile, 0,
                                "the games make more big companies than the " +
                                    std::to_string(MaxCompanies) + " the game can hold");
        WriteConversionLog(db);
    }
    // Set on both paths, since the people are loaded in either case; their data starts at row 1.
    db.list_people.SetCell(0, 0, "Name");
    db.list_people.SetCell(1, 0, "Rank");
    Status("Deleting files...");
    // The database is complete in memory by now and nothing below looks for a file.
    archive_.Clean();
    Status("First part finished...");
    Status("Finished !");
    return db;
}

} // namespace

// Makes new people by pairing the first name of row n with the surname of row n + 1: "A,B"
// followed by "C,D" gives "A,D". n walks down from the row count as it was at the start, so added
// rows do not lengthen the loop.
void AddExtraPeople(StringTable& people, TRandom& random)
{
    int n = people.RowCount();
    do {
        // The step is at least one row, so the loop ends. It draws on each pass, even when the
        // table is full, while the rank below is drawn just for a person who is added.
        n = n - 1 - random.Next(2);
        if (n > 0 && people.RowCount() < MaxEmployees) {
            int added = people.RowCount();
            people.SetRowCount(added + 1);
            std::string first = GetField(people.Cell(0, n), 1, ",");
            std::string surname = GetField(people.Cell(0, n + 1), 2, ",");
            people.SetCell(0, added, first + "," + surname);
            // The rank is a multiple of 4: a draw of 2 gives 4 * (1 + 2) = 12.
            people.SetCell(1, added, std::to_string(4 * (1 + random.Next(3))));
        }
    } while (n > 0);
}

TGameDatabase BuildGameDatabase(const TDatabaseBuildRequest& request, TRandom& random)
{
    Builder builder(request, random);
    return builder.Run();
}

void InstallGameDatabase(TGameDatabase&& built, TGameDatabase& target,
                         TDatabaseGamesTable& gamesPerYear)
{
    // LoadConverted does not fill GamesPerYear, so after that path the caller's table keeps its
    // counts. The copy must come before the move below, which takes the contents of built.
    if (!built.ConvertedFilesLoaded)
        gamesPerYear = built.GamesPerYear;
    target = std::move(built);
}
