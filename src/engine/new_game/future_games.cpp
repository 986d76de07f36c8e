/*
 * Invents games for the generated platforms by copying entries of existing years under new names.
 * Each pass draws one source game and gives every generated platform an even chance of a copy,
 * which is appended to the list of its release year with progress and sales reset. ReleaseCount is
 * the next free row of a year, so it drives both the random picks and the appending. Platforms,
 * genre names and the games of the source years must be in the world beforehand.
 */
#include "engine/new_game/future_games.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/game_history.h"
#include "engine/new_game/platform_setup.h"
#include "engine/new_game/setup_observer.h"
#include "model/random.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The leading blank keeps a mark from matching inside a word, and " II" catches " III" as well.
// Marks that end in a blank match when more text follows: "Foo 2 Bar" is cut to "Foo", while "Foo
// 2" stays whole.
constexpr std::array<std::string_view, 13> SequelMarks = {
    " II", " III", " IV ", " V ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 0 "};

// A name-making attempt is rejected when it reads "... : The ..."; after
// this many attempts the last one is kept, so a title can never keep the
// set-up busy for ever.
constexpr int MaxNameAttempts = 100;
constexpr int MaxExtraTries = 101;

int WordCount(const std::string& text)
{
    return CountFields(text, " ");
}

std::string FirstWords(const std::string& text, int count)
{
    std::string words = GetField(text, 1, " ");
    for (int n = 2; n <= count; ++n)
        words += " " + GetField(text, n, " ");
    return words;
}

std::string Before(const std::string& text, std::string_view mark)
{
    const size_t at = text.find(mark);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string CutSequelMarks(std::string text)
{
    text = Before(text, ":");
    for (std::string_view mark : SequelMarks)
        text = Before(text, mark);
    return text;
}

// Looks for 90 to 99 first, then 1997 to 2007, and puts the new number in place of the mark and
// all that follows it: "Racing 98" with 2014 gives "Racing 2014". The result is left alone when no
// mark is found.
bool ReplaceNumberMark(const std::string& title, int32_t number, std::string& result)
{
    for (int k = 90; k <= 99; ++k) {
        const std::string mark = std::to_string(k);
        if (title.find(" " + mark) != std::string::npos) {
            result = Before(title, mark) + std::to_string(number);
            return true;
        }
    }
    for (int k = 1997; k <= 2007; ++k) {
        const std::string mark = std::to_string(k);
        if (title.find(" " + mark) != std::string::npos ||
            title.find(mark + " ") != std::string::npos) {
            result = Before(title, mark) + std::to_string(number);
            return true;
        }
    }
    return false;
}

// A word (or, for a one-word title, two) from the title of an older game.
std::string ExtraWord(TWorld& world, const std::string& title)
{
    // A year from 1981 to 1996.
    const int32_t year = 1981 + world.Random.Next(16);
    std::string extra;
    int tries = 0;
    while (tries < MaxExtraTries) {
        ++tries;
        // Rows count from 1 and ReleaseCount is the next free one: a count of 41 draws rows 1 to
        // 40.
        const int32_t row = 1 + world.Random.Next(world.ReleaseCount[year] - 1);
        const std::string source = CutSequelMarks(world.Games[year][row].Title.Str());
        // A title of two or more words gets one extra word, and "The" is refused as that word.
        // When the tries run out, the last extra is returned even if it is empty.
        if (WordCount(title) >= 2) {
            extra = GetField(source, 1, " ");
            if (UpperCaseText(extra) == "THE")
                extra.clear();
        } else {
            extra = FirstWords(source, 2);
            LogVerbose(world.Program, "First name only consist of 1 word :" + extra);
        }
        const std::string trimmed = TrimChar(extra, ' ');
        if (!trimmed.empty() && UpperCaseText(trimmed) != "THE")
            break;
    }
    LogVerbose(world.Program, "Extra name :" + extra);
    if (tries > 1)
        LogVerbose(world.Program, "Times extra name was Replaced :" + std::to_string(tries));
    return extra;
}

// Drops the colon where it would follow a joining word: "Lord of : War" loses it, and the two
// blanks left behind are then collapsed, giving "Lord of War".
std::string CleanUp(const TProgramRun& program, std::string result)
{
    auto holds = [&](std::string_view part) { return result.find(part) != std::string::npos; };
    if (holds("& :") || holds(" and :") || holds(" of :") || holds(" for :") || holds(" in : "))
        result = RemoveEveryChar(result, ':');
    if (holds(" / : "))
        result = RemoveEveryChar(result, '/');
    if (holds(" The :") || holds(" the :"))
        result = RemoveEveryChar(result, ':');
    LogVerbose(program, "Before trim for whitespaces :" + result);
    result = CollapseBlanks(result);
    LogVerbose(program, "Final name :" + result);
    return result;
}

std::string OneNameAttempt(TWorld& world, const std::string& title, int32_t number)
{
    std::string t = title;
    LogVerbose(world.Program, "Getting new name for :" + t);
    // Shortening comes before the number search, so a number in third place is lost: "Final Lap
    // 98" becomes "Final Lap" and goes on to get an extra word.
    if (WordCount(t) >= 3)
        t = FirstWords(t, 2);
    std::string result;
    if (!ReplaceNumberMark(t, number, result)) {
        t = CutSequelMarks(t);
        const std::string extra = ExtraWord(world, t);
        result = world.Random.Next(20) < 10 ? t + " : " + extra : t + " " + extra;
    }
    return CleanUp(world.Program, result);
}

void CopyFutureGame(TWorld& world, const TGameDatabase& db, const TGameEntry& source, int32_t pass,
                    int32_t platform, std::string& newTitle)
{
    const TPlatform& host = world.Platforms[platform];
    // A platform the MOD keeps off the market gets no games.
    if (host.ReleaseYear >= 2999)
        return;
    // Up to five years after the platform's release, but no later than LastGameYear.
    const int32_t year = std::min(host.ReleaseYear + world.Random.Next(6), LastGameYear);
    if (year < FirstGameYear) {
        LogWrite("Year :" + std::to_string(year) + " Number " + std::to_string(pass));
        return;
    }
    // A full year drops the copy without an error, and the next platform may still receive one.
    const int32_t row = world.ReleaseCount[year];
    if (row >= FutureGameRowLimit)
        return;
    TGameEntry& entry = world.Games[year][row];
    // The whole record is copied first, so fields not reset below, such as the genre, come from
    // the source. Resets must stay after this line.
    entry = source;
    entry.Platform = static_cast<uint8_t>(platform);
    entry.ReleaseYear = static_cast<int16_t>(year);
    // In the platform's own release year the source's week is kept here and left to
    // ApplyReleaseWeekRules.
    if (host.ReleaseYear != year)
        entry.ReleaseWeek = static_cast<uint8_t>(1 + world.Random.Next(48));
    entry.WorkLeftProgramming = entry.WorkLeftDesign = entry.WorkLeftGraphics = 0;
    entry.GameplayFocus = entry.NewFeaturesFocus = 0;
    entry.StandardQuality = entry.GameplayQuality = entry.NewFeaturesProgress = 0;
    entry.SequelNumber = 0;
    entry.SequelMade = 0;
    // The first copy of a pass makes the name, and copies for further platforms reuse it through
    // the reference. It must run while entry.Title still holds the source title. A year in the
    // name is therefore that of the first copy. The cut is at 30 bytes.
    if (newTitle.empty())
        newTitle = MakeNewGameName(world, entry.Title.Str(), year).substr(0, 30);
    entry.Title = newTitle;
    LogVerbose(world.Program, entry.Title.Str() + "-" + std::to_string(year));
    entry.IsPlayerGame = 0;
    entry.Released = 0;
    const int32_t rating = GameRatingFromBonuses(world.Random, db.List_games, pass);
    entry.Rating = static_cast<uint8_t>(rating);
    entry.ReviewScore = static_cast<uint8_t>(rating);
    entry.UnitsSold = 0;
    for (int32_t& sales : entry.WeekSales)
        sales = 0;
    entry.ReleaseRegions =
        ReleaseRegionsFor(TrimChar(host.Name.View(), ' '), rating, world.Run.CurrentYear);
    entry.Expenses = 0;
    entry.BestChartPosition = 255;
    entry.ChartPosition = 255;
    entry.Price = 50;
    // A genre the MOD excludes stays excluded in the copies.
    if (ModExcludes(world.Program.ModExcludedGenres, world.Genres[entry.Genre].Name.Str()))
        entry.ReleaseYear = 2999;
    // A copy of an excluded genre still takes its row in this year's list; the rules are given the
    // list's year, not the 2999 just stored.
    ApplyReleaseWeekRules(world, entry, platform, year);
    // Raised last, so the early returns above leave the count matching the filled rows.
    world.ReleaseCount[year] = row + 1;
}

} // namespace

// Trying again helps because the extra word and the joining are drawn anew. A title whose number
// is replaced uses no draws and gives the same name each time.
std::string MakeNewGameName(TWorld& world, const std::string& title, int32_t number)
{
    std::string result;
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        result = OneNameAttempt(world, title, number);
        if (result.find(" : The ") == std::string::npos &&
            result.find(" : the ") == std::string::npos)
            return result;
        LogVerbose(world.Program, "Not A suitable name :" + result);
    }
    return result;
}

void AddFutureGames(TWorld& world, const TGameDatabase& db, int32_t firstFantasy,
                    TGameSetupObserver& observer)
{
    observer.SetUpProgress(FutureGamePasses, 0);
    observer.SetUpStatus("Building Future Games...");
    LogVerbose(world.Program, "Building future games");
    for (int32_t pass = 1; pass <= FutureGamePasses; ++pass) {
        if (pass % 25 == 0)
            LogVerbose(world.Program, std::to_string(pass) + " new games created");
        if (pass % 100 == 0)
            observer.SetUpProgress(FutureGamePasses, pass);
        const int32_t sourceYear = 2007 + world.Random.Next(5);
        // Relies on the source year holding at least one game. The count is read afresh each pass,
        // so copies already added to that year can be drawn too.
        const int32_t sourceRow = 1 + world.Random.Next(world.ReleaseCount[sourceYear] - 1);
        // Taken by value, so the entries written to world.Games during this pass cannot alter it.
        const TGameEntry source = world.Games[sourceYear][sourceRow];
        // Empty means that no name has been made yet in this pass.
        std::string newTitle;
        // A blank source uses up its pass, so fewer passes than FutureGamePasses may yield games.
        if (TrimChar(source.Title.View(), ' ').empty())
            continue;
        // The generated platforms must lie in consecutive slots from firstFantasy. Each is drawn
        // for separately, so one pass can give no copy, several, or one for every platform.
        for (int k = 0; k < FantasyPlatformCount; ++k)
            if (world.Random.Next(10) < 5)
                CopyFutureGame(world, db, source, pass, firstFantasy + k, newTitle);
    }
    observer.SetUpStatus("Done");
}
