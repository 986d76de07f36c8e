// vx-sim: plays a whole game without a window, on the real rules and the
// shipped data archive, and prints one line per game year and a last line
// with the speed.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/program_world.h"
#include "engine/active_player/active_player_ui.h"
#include "engine/active_player/headless_game.h"
#include "engine/new_game/player_access.h"
#include "engine/saves/saved_game.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

// The usage text goes to stdout, since it is printed when asked for; refused arguments are
// reported on stderr instead.
void PrintHelp()
{
    // The two %s fields take the passive description first and the active one second, so the
    // arguments must stay in that order.
    std::printf(
        "usage: vx-sim --seed S --start-year Y [--until-year Z] [--save FILE]\n"
        "              [--data-dir DIR] [--check-weekly] [--player passive|active]\n"
        "              [--start-age A]\n"
        "       vx-sim --load FILE [--seed S] [--until-year Z] [--save FILE] ...\n"
        "\n"
        "Builds the game database from data.zip (in DIR, default the program folder),\n"
        "generates the world with seed S, catches up to the start year Y (1980, 1985,\n"
        "1990 or 1995) and plays weeks until the game ends or year Z begins.\n"
        "--load FILE plays on from a saved game instead, from the year it was saved in;\n"
        "S (default 1) then seeds the weeks played after the load. --save FILE saves\n"
        "the game at the end (\".sav\" added when FILE lacks it). Each FILE is the\n"
        "file's name on disk, byte for byte. The consistency checks run at each year end\n"
        "(--check-weekly: after every turn, and no task of a team with nobody in it\n"
        "may advance), among them every check a load makes of a saved game; failures\n"
        "are printed. --player chooses the scripted player (default passive).\n"
        "--start-age A gives the player the age A (16 to 40) on the skill form\n"
        "(default 20).\n"
        "\n%s\n%s\n"
        "Output: one line per game year, then (active player only)\n"
        "  player_games_started=G player_games_released=P hires=H steps_refused=R\n"
        "  [last_refusal=TEXT]\n"
        "and\n"
        "  weeks=N seconds=S weeks_per_second=R\n"
        "  end_year=Y end_week=W cash=C loan=L staff=S debt_weeks=D (the state the game ended in)\n"
        "Exit status: 0 when the game reached its end or year Z, 2 when a consistency\n"
        "check failed, 1 on bad arguments or a set-up error.\n",
        HeadlessPlayerDescription().c_str(), ActivePlayerDescription().c_str());
}

// Succeeds when at least one digit was read and nothing follows the number: "12" gives 12, while
// "12x" and "" fail. The value is written even on failure, so callers must test the result first.
// A number too large for long long comes back as the type's limit and still counts as read, which
// leaves range checks to the caller.
bool ParseInt(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

// Splits at the last '/': "saves/a.sav" gives "saves" and "a.sav", and a bare "a.sav" gives "."
// and "a.sav". The folder is written before the name is cut from the path, so the path must not be
// the same string as the folder.
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
    const size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? "." : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Says what an option takes when its value is missing or not one it takes.
int BadValue(const std::string& option, const char* value, const std::string& takes)
{
    // A null value means the option was the last argument, so there is no text to quote back.
    if (value == nullptr)
        std::fprintf(stderr, "vx-sim: %s needs a value: %s (see --help)\n", option.c_str(),
                     takes.c_str());
    else
        std::fprintf(stderr, "vx-sim: %s takes %s, not '%s' (see --help)\n", option.c_str(),
                     takes.c_str(), value);
    // This is the exit status for bad arguments, so main can return the call directly.
    return 1;
}

// The accepted years are also spelled out in the help text and in the --start-year message, so the
// three must change together.
bool IsStartYear(long long year)
{
    return year == 1980 || year == 1985 || year == 1990 || year == 1995;
}

} // namespace

// Works in stages: read the options, settle between a new game and a load, play with the chosen
// scripted player, save if asked, then print the totals. Argument and set-up errors return 1
// before any totals are printed.
int main(int argc, char** argv)
{
    THeadlessOptions options;
    std::string savePath;
    std::string loadPath;
    bool haveSeed = false;
    bool haveYear = false;
    bool active = false;
    // The default age is read from a default-built answer, so that --start-age, when absent,
    // leaves the scripted player's own default in place.
    int startAge = TScriptedPlayer::PlayerBonusAnswer{}.age;
    const std::string ages =
        "an age from " + std::to_string(PlayerAgeLow) + " to " + std::to_string(PlayerAgeHigh);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Looks ahead without moving on; null when the option is the last argument.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long number = 0;
        // The value is tried as a number before the option is known. The result matters just to
        // the numeric options, and the null test keeps ParseInt from reading a missing value.
        const bool isNumber = value != nullptr && ParseInt(value, number);
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--check-weekly") {
            options.CheckEveryWeek = true;
            // A flag has no value, so this skips the extra step at the end of the loop; without it
            // the next option would be swallowed.
            continue;
        } else if (arg == "--player") {
            // A missing value becomes an empty string, which matches neither player, while
            // BadValue still gets the null pointer and can say that the value is missing.
            const std::string player = value != nullptr ? value : "";
            if (player != "passive" && player != "active")
                return BadValue(arg, value, "passive or active");
            active = player == "active";
        } else if (arg == "--seed") {
            // Negative numbers are turned away before the cast, which would otherwise wrap them
            // into huge unsigned seeds.
            if (!isNumber || number < 0)
                return BadValue(arg, value, "a whole number from 0 up");
            options.Seed = static_cast<uint64_t>(number);
            haveSeed = true;
        } else if (arg == "--start-year") {
            if (!isNumber || !IsStartYear(number))
                return BadValue(arg, value, "1980, 1985, 1990 or 1995");
            options.StartYear = static_cast<int32_t>(number);
            haveYear = true;
        } else if (arg == "--until-year") {
            if (!isNumber || number < 1980 || number > 2030)
                return BadValue(arg, value, "a year from 1980 to 2030");
            options.UntilYear = static_cast<int32_t>(number);
        } else if (arg == "--start-age") {
            if (!isNumber || number < PlayerAgeLow || number > PlayerAgeHigh)
                return BadValue(arg, value, ages);
            startAge = static_cast<int>(number);
        } else if (arg == "--save" || arg == "--load" || arg == "--data-dir") {
            if (value == nullptr)
                return BadValue(arg, value, arg == "--data-dir" ? "a folder" : "a file");
            if (arg == "--save")
                savePath = value;
            else if (arg == "--load")
                loadPath = value;
            else
                options.ProgramDir = value;
        } else {
            std::fprintf(stderr, "vx-sim: bad argument '%s' (see --help)\n", arg.c_str());
            return 1;
        }
        ++i; // the option's value
    }
    if (!loadPath.empty()) {
        // The file of that name, byte for byte: a name given here is a file
        // name on disk, not one in the game's code page.
        SplitPath(loadPath, options.LoadFolder, options.LoadName);
        // The name is replaced in place: the file name on disk goes in and the saved game's name
        // comes out, so the split must come first.
        options.LoadName = SavedGameNameOfFile(options.LoadFolder, options.LoadName);
    }
    // An empty load name means a new game, which needs both a seed and a start year. With a load
    // name, neither has to be given.
    if (options.LoadName.empty() && (!haveSeed || !haveYear)) {
        std::fprintf(stderr, "vx-sim: a new game needs %s (or --load FILE plays on from a save)\n",
                     haveSeed   ? "--start-year"
                     : haveYear ? "--seed"
                                : "--seed and --start-year");
        return 1;
    }
    // Flushing after each line shows progress at once even when stdout is a pipe or a file, where
    // output is otherwise held back in a buffer.
    options.YearLine = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };

    // Both players are built on the same world and given the same skill answer, but just one of
    // them is passed to a run. The answer is queued before the run starts so that it is there when
    // the game asks for it.
    HeadlessPlayerUi passiveUi{World()};
    ActivePlayerUi activeUi{World()};
    TScriptedPlayer::PlayerBonusAnswer skills;
    skills.age = startAge;
    passiveUi.QueuePlayerBonus(skills);
    activeUi.QueuePlayerBonus(skills);
    THeadlessResult result;
    try {
        result = active ? RunActiveGame(World(), options, activeUi)
                        : RunHeadlessGame(World(), options, passiveUi);
        // Saving sits inside the try block, so an exception from it ends the program with status 1
        // and no totals. A game with failed consistency checks is still saved, as those are looked
        // at later.
        if (!savePath.empty()) {
            std::string folder;
            std::string name;
            SplitPath(savePath, folder, name);
            SaveGameAsFile(World(), World().Run.Inbox, folder, name);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vx-sim: %s\n", error.what());
        return 1;
    }
    for (const std::string& failure : result.InvariantFailures)
        std::printf("INVARIANT %s\n", failure.c_str());
    // A run too short to measure gives a rate of 0 instead of a division by zero. For example, 520
    // weeks in 2 seconds give 260.0.
    const double rate = result.Seconds > 0 ? static_cast<double>(result.Weeks) / result.Seconds : 0;
    // These counters live in the active player's object, which stays unused in a passive run. The
    // refusal text comes last on its line, and with no refusal both its label and its text print
    // as nothing.
    if (active)
        std::printf(
            "player_games_started=%lld player_games_released=%d hires=%lld "
            "steps_refused=%lld%s%s\n",
            static_cast<long long>(activeUi.GamesStarted), PlayerGamesReleased(World()),
            static_cast<long long>(activeUi.Hires), static_cast<long long>(activeUi.StepsRefused),
            activeUi.LastRefusal.empty() ? "" : " last_refusal=", activeUi.LastRefusal.c_str());
    if (active)
        std::printf("factories=%lld platforms_designed=%lld platforms_released=%lld\n",
                    static_cast<long long>(activeUi.Factories),
                    static_cast<long long>(activeUi.PlatformsDesigned),
                    static_cast<long long>(activeUi.PlatformsReleased));
    // The casts make the arguments match %lld whatever type the counters have on the platform.
    std::printf("weeks=%lld seconds=%.3f weeks_per_second=%.1f\n",
                static_cast<long long>(result.Weeks), result.Seconds, rate);
    // Read after the run and the save, so these figures describe the state the game ended in.
    const TGameState& state = World().GameState;
    std::printf("end_year=%d end_week=%d cash=%lld loan=%d staff=%d debt_weeks=%d\n",
                World().Run.CurrentYear, World().Run.CurrentWeek,
                static_cast<long long>(state.Cash), state.Loan, PlayerStaffCount(World()),
                state.DebtWeeks);
    // Failed checks decide the status first, even when the game reached its end. A run that
    // stopped short of both the end and the until year also gives 2.
    if (!result.InvariantFailures.empty())
        return 2;
    return result.ReachedEnd || result.ReachedUntilYear ? 0 : 2;
}
