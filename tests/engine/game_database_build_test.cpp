// The database build from the shipped data.zip, checked against the data
// set's own files, and the build's handling of missing, damaged and
// malformed input.

#include "database_test_support.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/database/bonus_titles.h"
#include "engine/database/game_data_conversion.h"
#include "engine/database/game_database_build.h"
#include "engine/database/grid_text_file.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

using dbtest::Split;

// Takes the column before the row, as Cell does. An empty or non-numeric cell makes std::stoi
// throw, so a missing number fails the test instead of passing as 0.
int Int(const StringTable& grid, int col, int row)
{
    return std::stoi(grid.Cell(col, row));
}

// What the data set says the derived tables must hold, worked out here
// from the raw files without the conversion's code.
struct Expected {
    // The starting values lie outside any real year, so the first call of Count replaces both
    // first and last with its own year. The order is the 1-based place of first appearance, which
    // equals the grid row because row 0 holds the headings.
    struct Stats {
        int games = 0, first = 9999, last = 0;
        size_t order = 0;
    };
    // Kept in file order, so that the game in grid row n is games[n - 1].
    std::vector<std::vector<std::string>> games;
    std::map<std::string, Stats> companies;
    // Keyed by the upper-case name, so spellings that differ only in case count as one platform.
    // The release years below are keyed exactly as their file spells them.
    std::map<std::string, Stats> platforms;
    std::map<std::string, int> releaseYears; // platform_release.csv

    static std::string Developer(const std::string& cell)
    {
        std::string first = cell.substr(0, cell.find(','));
        return TrimChar(first, ' ').empty() ? "Tolvane" : first;
    }
    static std::vector<std::string> PlatformNames(const std::string& cell)
    {
        std::vector<std::string> names;
        // Blank parts are dropped, so "DOS, ,Amiga" gives two names. Order and repeats are kept,
        // because the test compares the whole list with the row numbers stored for the game.
        for (const std::string& part : Split(cell, ','))
            if (!TrimChar(part, ' ').empty())
                names.push_back(TrimChar(part, ' '));
        return names;
    }
    static void Count(std::map<std::string, Stats>& table, const std::string& key, int year)
    {
        // An existing key is left alone. For a new one the size already includes the entry just
        // added, so the first key gets order 1, the second 2, and later games never change it.
        auto [it, added] = table.try_emplace(key);
        if (added)
            it->second.order = table.size();
        ++it->second.games;
        it->second.first = std::min(it->second.first, year);
        it->second.last = std::max(it->second.last, year);
    }

    Expected()
    {
        for (const std::string& line : dbtest::DataFileLines("vx2_test.txt")) {
            // A line of one character at most cannot hold a game's fields, and reading game[1] and
            // the others from it would fail.
            if (line.size() <= 1)
                continue;
            games.push_back(Split(line, '\t'));
            const auto& game = games.back();
            int year = std::stoi(game[1]);
            Count(companies, Developer(game[2]), year);
            // A game counts once for each platform it names, so the platform counts can add up to
            // more than the number of games.
            for (const std::string& name : PlatformNames(game[4]))
                Count(platforms, UpperCaseText(name), year);
        }
        for (const std::string& line : dbtest::DataFileLines("platform_release.csv"))
            if (!line.empty())
                releaseYears[Split(line, ';')[0]] = std::stoi(Split(line, ';')[2]);
    }
};

// GoogleTest makes a new object for each test, so the folder, the rebuild flag and the generator
// start afresh there. Within one test they carry over from one Build to the next, which the
// rebuild tests depend on.
class DatabaseBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes the build's random choices the same on every run. The archive is
        // copied so that tests can overwrite or remove it without touching the shipped one.
        random.SetSeed(20261212);
        std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
    }
    // The sender's name decides what is asked for: the default lets converted files be loaded,
    // while the rebuild names used below force a conversion. The request points at the fixture's
    // flag, so a rebuild recorded by one call is seen by the next.
    TGameDatabase Build(const std::string& sender = "Button1")
    {
        TDatabaseBuildRequest request;
        request.ProgramDir = program.path();
        request.SenderName = sender;
        request.ForceRebuild = &forceRebuild;
        return BuildGameDatabase(request, random);
    }
    std::vector<std::string> ProgramFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(program.path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order, so they are sorted to be compared
        // with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    vxtest::TempDir program;
    // The run's record of a rebuild request, as the program keeps it.
    bool forceRebuild = false;
    TRandom random;
};

TEST_F(DatabaseBuildTest, ShippedArchiveGivesTheTablesTheDataSetDescribes)
{
    Expected expected;
    TGameDatabase db = Build();
    ASSERT_FALSE(db.ConvertedFilesLoaded);

    // Games: one row per line, developer, genre and platforms as row numbers.
    const StringTable& games = db.List_games;
    // This has to stop the test on a mismatch, since the loop below uses the row to index the
    // expected games.
    ASSERT_EQ(games.RowCount() - 1, static_cast<int>(expected.games.size()));
    EXPECT_EQ(games.ColCount(), 9);
    for (int row = 1; row < games.RowCount(); ++row) {
        const auto& raw = expected.games[static_cast<size_t>(row - 1)];
        ASSERT_EQ(games.Cell(0, row), raw[0]);
        EXPECT_EQ(games.Cell(1, row), raw[1]);
        // Column 2 holds a row number in the company table, so the name is looked up there. A
        // wrong number shows up as a wrong developer.
        EXPECT_EQ(db.List_Company.Cell(0, Int(games, 2, row)), Expected::Developer(raw[2]))
            << "row " << row;
        // The genre takes two steps: column 3 gives a row of the genre table, and column 0 of that
        // row gives the genre's number from 1 to 9.
        int genreRow = Int(games, 3, row);
        int genre = Int(db.list_genre, 0, genreRow);
        EXPECT_GE(genre, 1);
        EXPECT_LE(genre, 9);
        // With several genres in the raw cell the choice of one is not compared by name, only held
        // to the range above.
        if (raw[3].find(',') == std::string::npos) {
            EXPECT_EQ(db.list_genre.Cell(2, genreRow), raw[3]) << "row " << row;
        }
        std::vector<std::string> names;
        // The cell lists platform rows, for example "3,7". Each is turned back into its name, and
        // both the order and the upper and lower case must match the raw file.
        for (const std::string& platformRow : Split(games.Cell(4, row), ','))
            names.push_back(db.list_platforms.Cell(0, std::stoi(platformRow)));
        EXPECT_EQ(names, Expected::PlatformNames(raw[4])) << "row " << row;
    }

    // Companies: every developer once, in order of its first game.
    const StringTable& companies = db.List_Company;
    // Two rows are taken off, the headings and one extra row at the end, which is also why the
    // loop stops before the last row. The games table has no such extra row.
    ASSERT_EQ(companies.RowCount() - 2, static_cast<int>(expected.companies.size()));
    int gamesCounted = 0;
    std::vector<std::string> bigCompanies;
    for (int row = 1; row < companies.RowCount() - 1; ++row) {
        // A name the data set does not know makes at() throw. Together with the equal count and
        // the check of the order, this shows that each developer has exactly one row.
        const auto& stats = expected.companies.at(companies.Cell(0, row));
        EXPECT_EQ(stats.order, static_cast<size_t>(row));
        EXPECT_EQ(Int(companies, 1, row), stats.games);
        EXPECT_EQ(Int(companies, 2, row), stats.first);
        EXPECT_EQ(Int(companies, 3, row), stats.last);
        gamesCounted += stats.games - 1; // a developer's first game is not counted per year
        // Both limits are strict: 76 games from 1980 to 1986 make a developer big, but 75 games do
        // not, nor does a span from 1980 to 1985.
        bool big = stats.games > 75 && stats.last - stats.first > 5;
        if (big) {
            bigCompanies.push_back(companies.Cell(0, row));
            // The link must hold in both directions: column 4 of the company gives its row among
            // the rivals, and column 1 there gives the company's row back.
            int ltd = Int(companies, 4, row);
            EXPECT_EQ(db.List_LTDs.Cell(0, ltd), companies.Cell(0, row));
            EXPECT_EQ(Int(db.List_LTDs, 1, ltd), row);
        } else {
            EXPECT_EQ(companies.Cell(4, row), "");
        }
    }
    // The data set makes dozens of rivals and keeps developers right at
    // both sides of the threshold.
    EXPECT_GE(bigCompanies.size(), 30u);
    EXPECT_EQ(db.List_LTDs.RowCount() - 2, static_cast<int>(bigCompanies.size()));

    // Games per year: every game but each developer's first.
    int perYear = 0;
    // A developer with four games adds three to the expected sum, so the total over all years must
    // be the number of games less the number of developers.
    for (int year = FirstDatabaseYear; year <= LastDatabaseYear; ++year)
        perYear += db.GamesPerYear[year];
    EXPECT_EQ(perYear, gamesCounted);
    EXPECT_FALSE(db.YearReleases.empty());
    EXPECT_EQ(db.YearReleases.front().substr(0, 7), "1977 : ");

    // Platforms: counts and last years from the games; first years from
    // the release table or the fixed table, give or take one year.
    const StringTable& platforms = db.list_platforms;
    ASSERT_EQ(platforms.RowCount() - 2, static_cast<int>(expected.platforms.size()));
    for (int row = 1; row < platforms.RowCount() - 1; ++row) {
        std::string name = platforms.Cell(0, row);
        const auto& stats = expected.platforms.at(UpperCaseText(name));
        EXPECT_EQ(Int(platforms, 1, row), stats.games) << name;
        EXPECT_EQ(Int(platforms, 3, row), stats.last) << name;
        // The release file must list every platform under the spelling of the table, or at()
        // throws. An entry of the fixed table then takes precedence, matched without regard to
        // case.
        int reference = expected.releaseYears.at(name);
        for (const TPlatformYear& known : PlatformYearTable)
            if (UpperCaseText(known.Name) == UpperCaseText(name))
                reference = known.Year;
        EXPECT_NEAR(Int(platforms, 2, row), reference, 1) << name;
    }

    // Genres: the nine names, their counts adding up to the games.
    const StringTable& genres = db.list_genre;
    EXPECT_EQ(genres.RowCount() - 2, 9);
    int genreGames = 0;
    for (int row = 1; row < genres.RowCount() - 1; ++row) {
        // Column 0 is the index into the fixed name table and column 2 the name, so the two cannot
        // drift apart unnoticed.
        EXPECT_EQ(genres.Cell(2, row), GenreNameTable[static_cast<size_t>(Int(genres, 0, row))]);
        genreGames += Int(genres, 1, row);
    }
    EXPECT_EQ(genreGames, static_cast<int>(expected.games.size()));

    // Chips and people as the files have them; extra people made from pairs.
    auto chips = dbtest::DataFileLines("vx2_cpus.csv");
    EXPECT_EQ(db.List_cpus.RowCount() - 1, static_cast<int>(chips.size()));
    // The second line of the file lands in row 2, because row 0 holds the headings and the first
    // chip is in row 1.
    EXPECT_EQ(db.List_cpus.Cell(0, 2), Split(chips[1], ';')[0]);
    auto people = dbtest::DataFileLines("vx2_test_people.txt");
    const StringTable& staff = db.list_people;
    EXPECT_EQ(staff.ColCount(), 6);
    EXPECT_EQ(staff.Cell(0, 0), "Name");
    EXPECT_EQ(staff.Cell(1, 1), Split(people[0], ';')[1]);
    // With 100 people in the file the grid must have more than 150 rows, headings included, so a
    // good number of extra people must have been made.
    EXPECT_GT(staff.RowCount(), static_cast<int>(people.size()) * 3 / 2);
    EXPECT_LE(staff.RowCount(), MaxEmployees);
    // The file's own people fill rows 1 to people.size(), so the made ones start right after them.
    // Only three ranks are possible for those.
    for (int row = static_cast<int>(people.size()) + 1; row < staff.RowCount(); ++row) {
        int rank = Int(staff, 1, row);
        EXPECT_TRUE(rank == 4 || rank == 8 || rank == 12) << row;
    }

    // Bonus flags: every title of the top-25 list is marked.
    std::set<std::string> top25;
    for (const std::string& line : StoredBonusLists().Top25Memo)
        top25.insert(Split(line, '\t')[1]);
    int marked = 0;
    // The count is of rows and not of titles, so a title found twice or not at all would move it
    // away from 25.
    for (int row = 1; row < games.RowCount(); ++row)
        if (top25.count(games.Cell(0, row))) {
            EXPECT_EQ(games.Cell(5, row), "1");
            ++marked;
        }
    EXPECT_EQ(marked, 25);
}

TEST_F(DatabaseBuildTest, LeavesOnlyTheConversionLogBehind)
{
    TGameDatabase db = Build();
    EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"DB.txt", "data.zip"}));
    std::string log = vxtest::ReadTextFile(program.file("DB.txt"));
    EXPECT_EQ(log.substr(0, 34), "Genre init...\r\nfind company init..");
    // The log has two line ends per game, so ten games would give twenty. The heading row is left
    // out of the count.
    EXPECT_EQ(static_cast<int>(std::count(log.begin(), log.end(), '\n')),
              2 * (db.List_games.RowCount() - 1));
}

TEST_F(DatabaseBuildTest, PlayersLooseDataFilesAreNeitherUsedOverTheArchiveNorDeleted)
{
    // A player's own copies of files the archive holds, and of a converted
    // file it does not hold, stay exactly as they were.
    const std::string games = "My own game\t1990\tMe\tAction\tAmiga\r\n";
    vxtest::WriteTextFile(program.file("vx2_test.txt"), games);
    vxtest::WriteTextFile(program.file("vx2_cpus.csv"), "Chip;Year\r\nMine;1980\r\n");
    TGameDatabase db = Build("But_Rebuild");
    // The player's file holds a single game, so a count equal to the full data set shows that the
    // archive's file was read.
    EXPECT_EQ(db.List_games.RowCount() - 1, static_cast<int>(Expected().games.size()));
    EXPECT_EQ(vxtest::ReadTextFile(program.file("vx2_test.txt")), games);
    EXPECT_EQ(vxtest::ReadTextFile(program.file("vx2_cpus.csv")), "Chip;Year\r\nMine;1980\r\n");
}

TEST_F(DatabaseBuildTest, ConvertedFilesAreLoadedInsteadOfConvertingUntilARebuildIsAsked)
{
    TGameDatabase first = Build();
    // The pairs point into the first database, which must stay alive and unchanged while they are
    // used, here and at the end of the test.
    const std::pair<const StringTable*, const char*> saved[] = {
        {&first.List_games, ConvertedGamesFile},
        {&first.List_Company, ConvertedCompaniesFile},
        {&first.List_LTDs, ConvertedLtdsFile},
        {&first.list_genre, ConvertedGenresFile},
        {&first.list_platforms, ConvertedPlatformsFile}};
    // The games are written with tabs between the fields and the other four tables with
    // semicolons. The loading build has to read them back with the same separators, as the cell
    // comparisons show.
    for (const auto& [grid, name] : saved)
        ASSERT_TRUE(
            SaveGridToTextFile(*grid, program.file(name), name == ConvertedGamesFile ? '\t' : ';'));

    TGameDatabase loaded = Build();
    EXPECT_TRUE(loaded.ConvertedFilesLoaded);
    for (int row = 1; row < first.List_games.RowCount(); ++row)
        for (int col = 0; col < 9; ++col)
            ASSERT_EQ(loaded.List_games.Cell(col, row), first.List_games.Cell(col, row));
    // The last row is left out, as it is the extra one after the real companies.
    for (int row = 1; row < first.List_Company.RowCount() - 1; ++row)
        for (int col = 0; col < 5; ++col)
            ASSERT_EQ(loaded.List_Company.Cell(col, row), first.List_Company.Cell(col, row));
    EXPECT_EQ(loaded.List_LTDs.Cell(0, 1), first.List_LTDs.Cell(0, 1));
    EXPECT_EQ(loaded.list_platforms.Cell(0, 3), first.list_platforms.Cell(0, 3));

    TGameDatabase rebuilt = Build("But_rebuilddb");
    EXPECT_FALSE(rebuilt.ConvertedFilesLoaded);
    EXPECT_TRUE(forceRebuild);
    // From then on every build converts.
    EXPECT_FALSE(Build().ConvertedFilesLoaded);
    // The player's converted files are still there.
    for (const auto& [grid, name] : saved)
        EXPECT_TRUE(std::filesystem::exists(program.file(name))) << name;
}

TEST_F(DatabaseBuildTest, ASecondRebuildCountsTheSameAsTheFirst)
{
    TGameDatabase first = Build("But_Rebuild");
    // The generator runs on from the first build, so the two databases may differ in what is
    // drawn. Only counts are compared; anything left over from the first build would raise them.
    TGameDatabase second = Build("But_Rebuild");
    EXPECT_EQ(second.list_platforms.RowCount(), first.list_platforms.RowCount());
    EXPECT_EQ(second.list_platforms.Cell(1, 1), first.list_platforms.Cell(1, 1));
    EXPECT_EQ(second.list_genre.RowCount(), first.list_genre.RowCount());
    EXPECT_EQ(second.List_LTDs.RowCount(), first.List_LTDs.RowCount());
}

TEST_F(DatabaseBuildTest, TheSameSeedGivesTheSameDatabase)
{
    random.SetSeed(7);
    TGameDatabase first = Build();
    // The first build has used up draws, so without seeding again the second would start from
    // another point of the sequence.
    random.SetSeed(7);
    TGameDatabase second = Build();
    EXPECT_TRUE(first.List_games == second.List_games);
    EXPECT_TRUE(first.list_people == second.list_people);
    EXPECT_TRUE(first.list_platforms == second.list_platforms);
}

TEST_F(DatabaseBuildTest, InstallingSetsTheWorldsGamesPerYear)
{
    TGameDatabase target;
    auto world = TWorld::Create();
    TGameDatabase built = Build();
    // Read before the database is moved into the target, because the moved-from object can no
    // longer be relied on for its values.
    int32_t in1990 = built.GamesPerYear[1990];
    ASSERT_GT(in1990, 0);
    InstallGameDatabase(std::move(built), target, world->DatabaseGamesPerYear);
    EXPECT_EQ(world->DatabaseGamesPerYear[1990], in1990);
    EXPECT_GT(target.List_games.RowCount(), 1000);
}

// ---------------------------------------------------------------- failures

TEST_F(DatabaseBuildTest, MissingArchiveIsReportedByName)
{
    std::filesystem::remove(program.file("data.zip"));
    try {
        Build();
        // FAIL leaves the test at once, so a build that succeeds is reported here. An exception of
        // another type is not caught and fails the test as well.
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.File(), "data.zip");
        EXPECT_NE(std::string(error.what()).find("data.zip: the data archive is missing"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(DatabaseBuildTest, DamagedOrForeignArchivesAreReportedAndLeaveNothingBehind)
{
    std::string shipped = vxtest::ReadTextFile(dbtest::ShippedArchive());
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = shipped;
    // XOR with a value other than zero always changes the byte, and the length stays the same, so
    // a check of the size alone would not notice the damage.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    const Case cases[] = {{"empty", ""},
                          {"text", "this is not an archive\r\n"},
                          {"cut in half", shipped.substr(0, shipped.size() / 2)},
                          {"a byte changed", flipped}};
    for (const Case& c : cases) {
        vxtest::WriteTextFile(program.file("data.zip"), c.bytes);
        // EXPECT_THROW swallows the exception, so the inner handler looks at the file name first
        // and then throws it on for the outer check.
        EXPECT_THROW(
            {
                try {
                    Build();
                } catch (const DatabaseError& error) {
                    EXPECT_EQ(error.File(), "data.zip") << c.what << ": " << error.what();
                    throw;
                }
            },
            DatabaseError)
            << c.what;
        // A successful build leaves DB.txt beside the archive, so this also shows that a failed
        // one does not leave its log.
        EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"data.zip"})) << c.what;
    }
    // The archive is whole and holds the right files. Only the last argument differs from the
    // other calls, which leave it at its default, and that alone must make the build fail.
    dbtest::MakeArchive(program.file("data.zip"), dbtest::ShippedFiles(), "wrongpw");
    EXPECT_THROW(Build(), DatabaseError);
}

TEST_F(DatabaseBuildTest, MalformedDataFilesNameTheFileAndLine)
{
    struct Case {
        const char* file;
        std::string line3; // replaces the file's third line
        std::string message;
    };
    // The long title has 31 characters, one more than the limit its message names. The messages
    // are parts of the full text, so the wording around them may change without breaking the test.
    const Case cases[] = {
        {"vx2_test.txt", "Lost Column\t1990\tSomeone\tAction",
         "vx2_test.txt, line 3: expected 5 fields"},
        {"vx2_test.txt", "Bad Year\t19x0\tSomeone\tAction\tDOS",
         "the year \"19x0\" is not a whole number"},
        {"vx2_test.txt", "Far Future\t2150\tSomeone\tAction\tDOS",
         "the year 2150 is outside 1970..2099"},
        {"vx2_test.txt", std::string(31, 'T') + "\t1990\tSomeone\tAction\tDOS",
         "is longer than 30"},
        {"vx2_test.txt", "Long Dev\t1990\tOk," + std::string(41, 'D') + "\tAction\tDOS",
         "the developer \"DDD"},
        {"vx2_test.txt", "Long Platform\t1990\tSomeone\tAction\tDOS," + std::string(26, 'P'),
         "the platform \"PPP"},
        {"vx2_cpus.csv", "Chip 9;1990;3;16;50;99;7",
         "vx2_cpus.csv, line 3: the chip type 7 is outside 1..4"},
        {"vx2_cpus.csv", "Chip 9;1990;3;16", "vx2_cpus.csv, line 3: expected 7 fields"},
        {"vx2_test_people.txt", "Anna,Smith;high",
         "vx2_test_people.txt, line 3: the rank \"high\""},
        {"vx2_test_people.txt", "Anna,Smith", "vx2_test_people.txt, line 3: expected 2 fields"},
        {"platform_release.csv", "Amiga;Computer;soon;1990",
         "platform_release.csv, line 3: the first year \"soon\""},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy of the shipped files, so only one line is wrong at a
        // time and the error can only come from it.
        auto files = dbtest::ShippedFiles();
        auto lines = Split(files[c.file], '\n');
        lines[2] = c.line3 + "\r";
        std::string text;
        // No line feed follows the last piece, so joining undoes the split exactly and the line
        // numbers stay as they were.
        for (size_t i = 0; i < lines.size(); ++i)
            text += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        files[c.file] = text;
        dbtest::MakeArchive(program.file("data.zip"), files);
        try {
            Build("But_Rebuild");
            // Unlike FAIL this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.message << ": no error";
        } catch (const DatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << "expected \"" << c.message << "\" in \"" << error.what() << "\"";
            EXPECT_EQ(error.File(), c.file);
            EXPECT_EQ(error.Line(), 3);
        }
        EXPECT_EQ(ProgramFiles(), (std::vector<std::string>{"data.zip"})) << c.message;
    }
}

TEST_F(DatabaseBuildTest, AFileMissingFromTheArchiveIsNamed)
{
    auto files = dbtest::ShippedFiles();
    files.erase("vx2_test_people.txt");
    dbtest::MakeArchive(program.file("data.zip"), files);
    try {
        Build();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.File(), "vx2_test_people.txt");
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos);
    }
    // A player's copy in the program folder stands in for it.
    vxtest::WriteTextFile(program.file("vx2_test_people.txt"),
                          vxtest::ReadTextFile(vxtest::SourceDir() + "/data/vx2_test_people.txt"));
    // The archive still lacks the file, so the build can only succeed by reading the copy just
    // written to the program folder.
    EXPECT_NO_THROW(Build());
}

TEST_F(DatabaseBuildTest, ConvertedFilesWithBrokenRowReferencesAreRefused)
{
    TGameDatabase first = Build();
    SaveGridToTextFile(first.List_games, program.file(ConvertedGamesFile), '\t');
    SaveGridToTextFile(first.List_Company, program.file(ConvertedCompaniesFile), ';');
    SaveGridToTextFile(first.List_LTDs, program.file(ConvertedLtdsFile), ';');
    SaveGridToTextFile(first.list_genre, program.file(ConvertedGenresFile), ';');
    // One platform fewer: the games that name the last platform point nowhere.
    StringTable platforms = first.list_platforms;
    // This drops the extra last row and the last platform with it: 12 rows, meaning headings, ten
    // platforms and the extra row, become headings and nine platforms.
    platforms.SetRowCount(platforms.RowCount() - 2);
    SaveGridToTextFile(platforms, program.file(ConvertedPlatformsFile), ';');
    try {
        // The ordinary sender is needed here, since a rebuild would convert the archive and pass
        // over the files just saved.
        Build();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.File(), ConvertedGamesFile);
        // Which game is met first depends on the data, so the test only asks that some line is
        // named.
        EXPECT_GT(error.Line(), 0);
        EXPECT_NE(std::string(error.what()).find("names no platform"), std::string::npos)
            << error.what();
    }
}

} // namespace
