/*
 * Fills the world's release table from the database's games grid. AddDatabaseGames walks the rows;
 * for a game after 2004 it first lengthens the row's platform list, then reads that list and turns
 * each non-blank platform number into a call of AddEntry, with a year moved behind the platform's
 * launch where needed. AddEntry takes the next free slot of that year, draws rating and week, and
 * tags sports licences last. The platforms and genres must already be in the world, since names,
 * launch years and exclusions are looked up there.
 */
#include "engine/new_game/game_history.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/platform_setup.h"
#include "engine/new_game/setup_observer.h"
#include "engine/rules/rival_releases.h"
#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The words in these four tables are lower case because TagLicences lowers the title before it
// searches.
constexpr std::array<std::string_view, 4> OlympicsWords = {"games", "olym", "summer", "decathlon"};
constexpr std::array<std::string_view, 22> OlympicsExcluded = {
    "winter",  "puzzle",   "knight",  "mega",   "parlour",  "bar",    "arcade", "action",
    "great",   "best of",  "future",  "x-com",  "thinking", "aqua",   "giant",  "world",
    "boarder", "play the", "desktop", "flying", "beach",    "classic"};
constexpr std::array<std::string_view, 5> WorldCupWords = {"fifa", "football", "world cup", "wc",
                                                           "soccer"};
// These words undo false hits of WorldCupWords: "wcw" contains "wc", and "football" also matches
// titles of the American game.
constexpr std::array<std::string_view, 18> WorldCupExcluded = {
    "fight",  "nfl",     "abc",        "rugby", "cricket", "backyard football",
    "wcw",    "montana", "realsports", "ncaa",  "john",    "madden",
    "brutal", "mutant",  "front",      "tv",    "strip",   "touchdown"};

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

template <size_t N>
bool HoldsAny(const std::string& text, const std::array<std::string_view, N>& words)
{
    // Matches parts of words too: "wc" is found inside "newcastle". The exclusion tables have to
    // catch such hits.
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

int32_t FirstPlatformNamed(const TWorld& world, std::string_view upperName)
{
    // The name in the world is upper-cased but upperName is not, so a caller must pass it in
    // capitals. The result 0 means no such platform, as slots start at 1.
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (UpperCaseText(world.Platforms[p].Name.View()) == upperName)
            return p;
    return 0;
}

int32_t FirstGenreNamed(const TWorld& world, std::string_view name)
{
    // Letter case counts here, unlike in FirstPlatformNamed. TagLicences reads a result of 0 as
    // "no such genre" and then leaves genres alone.
    for (int32_t g = 1; g <= 9; ++g)
        if (world.Genres[g].Name == name)
            return g;
    return 0;
}

bool ListNamesPlatform(const TWorld& world, const std::string& list, std::string_view name)
{
    const int fields = CountFields(list, ",");
    for (int n = 1; n <= fields; ++n) {
        int32_t p = 0;
        // Compares names rather than numbers, so a listed platform counts whichever slot it sits
        // in. The range test comes before the table access, and a field that is no number is
        // passed over.
        if (ParseWholeNumber(GetField(list, n, ","), p) && p >= 1 && p <= MaxPlatforms &&
            UpperCaseText(world.Platforms[p].Name.View()) == UpperCaseText(name))
            return true;
    }
    return false;
}

// Games of the newer years also come out on the fantasy platforms and, now
// and then, on the two newest real consoles.
void SpreadToNewPlatforms(TWorld& world, StringTable& games, int32_t row, int32_t firstFantasy,
                          int32_t xbox360, int32_t nintendoDs)
{
    std::string list = games.Cell(4, row);
    // Each fantasy platform has its own 2 in 10 chance, so 14 of them give a game about three on
    // average. A row with an empty list starts with a comma after this; AddDatabaseGames skips the
    // blank field.
    for (int k = 0; k < FantasyPlatformCount; ++k)
        if (world.Random.Next(10) < 2)
            list += "," + std::to_string(firstFantasy + k);
    // The chance is drawn only when the list lacks the console and the world has it: 1 in 10 here,
    // 2 in 10 for the next one.
    if (!ListNamesPlatform(world, list, "Xbox 360") && xbox360 > 0 && world.Random.Next(10) == 0)
        list += "," + std::to_string(xbox360);
    if (!ListNamesPlatform(world, list, "Nintendo DS") && nintendoDs > 0 &&
        world.Random.Next(10) < 2)
        list += "," + std::to_string(nintendoDs);
    games.SetCell(4, row, list);
}

void TagLicences(TWorld& world, TGameEntry& entry, int32_t sportsGenre)
{
    // The name is copied before any change, so both licence tests below work from the genre the
    // entry came with.
    const std::string genreName = world.Genres[entry.Genre].Name.Str();
    if (genreName != "Sports" && genreName != "Action")
        return;
    const std::string title = AsciiLower(entry.Title.View());
    const int32_t year = entry.ReleaseYear;
    // An action game under a sports licence counts as a sports game; without
    // a sports genre in the world it keeps its own.
    const bool makeSports = genreName == "Action" && sportsGenre > 0;
    // The year before the event counts as well: with Olympics in 1984, a fitting title of 1983 is
    // tagged too. The World Cup test below takes the event year alone.
    if (HoldsAny(title, OlympicsWords) && !HoldsAny(title, OlympicsExcluded) &&
        (IsOlympicYear(year) || IsOlympicYear(year + 1))) {
        entry.OlympicsLicence = 1;
        if (world.Program.VerboseLog)
            LogWrite("Olympics - " + entry.Title.Str() + ", " + std::to_string(year));
        if (makeSports)
            entry.Genre = static_cast<uint8_t>(sportsGenre);
    }
    if (HoldsAny(title, WorldCupWords) && !HoldsAny(title, WorldCupExcluded) &&
        IsWorldCupYear(year)) {
        if (world.Program.VerboseLog)
            LogWrite("Football WC - " + entry.Title.Str() + ", " + std::to_string(year));
        entry.WorldCupLicence = 1;
        if (makeSports)
            entry.Genre = static_cast<uint8_t>(sportsGenre);
    }
}

// The year a game of `year` comes out on the platform: not before the
// platform is launched.
int32_t YearOnPlatform(TWorld& world, int32_t year, int32_t platform, int32_t firstFantasy)
{
    const int32_t launch = world.Platforms[platform].ReleaseYear;
    // A game no older than its platform keeps its year. Otherwise a 1985 game on a real platform
    // launched in 1990 comes out in 1991..1993, while one on a fantasy platform launched in 2012
    // gets 2012..2016, cut at LastGameYear.
    if (launch > year && launch < 2999) {
        year = platform >= firstFantasy ? launch + world.Random.Next(5)
                                        : launch + 1 + world.Random.Next(3);
        year = std::min(year, LastGameYear);
    }
    return year;
}

void AddEntry(TWorld& world, const StringTable& games, int32_t row, int32_t platform, int32_t year,
              int32_t sportsGenre)
{
    // The year is an index into the tables below, so an entry outside the range is dropped, not
    // moved to the nearest year.
    if (year < FirstGameYear || year > LastGameYear) {
        if (world.Program.VerboseLog)
            LogWrite(" New game: " + std::to_string(year));
        return;
    }
    // The count of a year is also its next free slot. When the year is full, the entry is dropped
    // without a log line.
    const int32_t slot = world.ReleaseCount[year];
    if (slot >= DatabaseGameRowLimit)
        return;
    TGameEntry& entry = world.Games[year][slot];
    // Clears whatever the slot held, because the licence tags are only ever set to 1 later, not
    // reset.
    entry = TGameEntry{};
    entry.ReleaseYear = static_cast<int16_t>(year);
    entry.Title = games.Cell(0, row);
    entry.Company = static_cast<int16_t>(CellInt(games, "List_games", 2, row));
    entry.Genre = static_cast<uint8_t>(CellInt(games, "List_games", 3, row));
    entry.Platform = static_cast<uint8_t>(platform);
    const int32_t rating = GameRatingFromBonuses(world.Random, games, row);
    entry.Rating = static_cast<uint8_t>(rating);
    entry.ReviewScore = static_cast<uint8_t>(rating);
    // The spaces around the name are cut so that a padded name can be found in the platform lists.
    // The year passed is the run's current one, not the release year.
    entry.ReleaseRegions = ReleaseRegionsFor(TrimChar(world.Platforms[platform].Name.View(), ' '),
                                             rating, world.Run.CurrentYear);
    entry.BestChartPosition = 255;
    entry.ChartPosition = 255;
    entry.Price = 50;
    // An excluded entry still takes its slot and counts in `year`; only its ReleaseYear changes.
    // The genre tested is the one from the grid, as TagLicences may replace it afterwards.
    if (ModExcludes(world.Program.ModExcludedPlatforms, world.Platforms[platform].Name.Str()) ||
        ModExcludes(world.Program.ModExcludedGenres, world.Genres[entry.Genre].Name.Str()))
        entry.ReleaseYear = 2999;
    entry.ReleaseWeek = static_cast<uint8_t>(1 + world.Random.Next(48));
    // Takes `year` as an argument because entry.ReleaseYear may already be 2999 here.
    ApplyReleaseWeekRules(world, entry, platform, year);
    world.ReleaseCount[year] = slot + 1;
    TagLicences(world, entry, sportsGenre);
}

} // namespace

int32_t GameRatingFromBonuses(TRandom& random, const StringTable& games, int32_t row)
{
    int32_t rating = 60 + random.Next(40);
    // What the bonus cells hold does not matter, only whether they are filled. A base of 75 with
    // this cell and two of the next three gives 75 + 20 + 20 = 115; even the top value of 149 fits
    // the entry's one-byte rating.
    if (CellFilled(games, 5, row))
        rating += 20;
    for (int col = 6; col <= 8; ++col)
        if (CellFilled(games, col, row))
            rating += 10;
    return rating;
}

int16_t ReleaseRegionsFor(const std::string& platformName, int32_t rating, int32_t currentYear)
{
    const std::string computersHandhelds =
        std::string(ComputerPlatformNames) + "," + std::string(HandheldPlatformNames);
    const std::string consolesHandhelds =
        std::string(ConsolePlatformNames) + "," + std::string(HandheldPlatformNames);
    // At a rating of 80, a console game gets regions 1 and 2, a computer game of 1985 regions 1
    // and 3..7, and a handheld game of that year 1..7, since handhelds are in both lists.
    uint16_t regions = FlagBit(1);
    if (TextContains(computersHandhelds, platformName) || rating > 95) {
        for (int region = 3; region <= 7; ++region)
            regions |= FlagBit(region);
        // The year test also holds for games rated above 95, which get regions 8 and 9 only after
        // 1990.
        if (currentYear > 1990)
            regions |= FlagBit(8) | FlagBit(9);
    }
    if (TextContains(consolesHandhelds, platformName) || rating > 95)
        regions |= FlagBit(2);
    return static_cast<int16_t>(regions);
}

void ApplyReleaseWeekRules(TWorld& world, TGameEntry& entry, int32_t platform, int32_t year)
{
    // The bar is drawn from 90..99: a rating of 91 passes 1 time in 10, and 100 or more passes
    // every time. The week is then 34..47.
    if (world.GameState.GameLevel >= 2 && entry.Rating > 90 + world.Random.Next(10))
        entry.ReleaseWeek = static_cast<uint8_t>(34 + world.Random.Next(14));
    const TPlatform& host = world.Platforms[platform];
    // Runs last, so in the launch year it overrides the late week given to a top game.
    if (host.ReleaseYear == year)
        entry.ReleaseWeek = static_cast<uint8_t>(host.ReleaseWeek + 1 + world.Random.Next(3));
}

void AddDatabaseGames(TWorld& world, TGameDatabase& db, int32_t firstFantasy,
                      TGameSetupObserver& observer)
{
    StringTable& games = db.List_games;
    observer.SetUpProgress(games.RowCount(), 0);
    observer.SetUpStatus(" Populating Game Database.... ");
    LogWrite("Populating Game database...");
    const int32_t sportsGenre = FirstGenreNamed(world, "Sports");
    const int32_t xbox360 = FirstPlatformNamed(world, "XBOX 360");
    const int32_t nintendoDs = FirstPlatformNamed(world, "NINTENDO DS");
    for (int32_t row = 1; row <= games.RowCount(); ++row) {
        if (CellFilled(games, 0, row) && CellFilled(games, 1, row)) {
            const int32_t gameYear = CellInt(games, "List_games", 1, row);
            if (gameYear > 2004)
                SpreadToNewPlatforms(world, games, row, firstFantasy, xbox360, nintendoDs);
            // Must be read after SpreadToNewPlatforms, which writes the added platforms into this
            // same cell.
            const std::string list = games.Cell(4, row);
            const int fields = CountFields(list, ",");
            for (int n = 1; n <= fields; ++n) {
                const std::string field = GetField(list, n, ",");
                if (TrimChar(field, ' ').empty())
                    continue;
                const int32_t platform = CellIntOf(field, "List_games", 4, row);
                // Worked out from gameYear for each platform, so one title can come out in
                // different years on different platforms.
                const int32_t year = YearOnPlatform(world, gameYear, platform, firstFantasy);
                AddEntry(world, games, row, platform, year, sportsGenre);
            }
        }
        if (row % 100 == 0)
            observer.SetUpProgress(games.RowCount(), row);
    }
}
