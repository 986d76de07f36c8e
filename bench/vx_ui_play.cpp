// vx-ui-play: plays a whole game through the real screens offscreen, by the
// controls' names as a player clicks them, or with --headless the same game
// through the core with no screen. Both answer the turn's screens alike and
// save and load the game half way, so they end with the same saved game.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "imaging/widgets/imaging_platform.h"
#include "platform/application.h"
#include "platform/form.h"
#include "ui_play/desktop_steps.h"
#include "ui_play/ui_play.h"

namespace {

// The whole text is one format string made of adjacent literals, so a percent sign added to it
// must be doubled. The years and defaults named here are plain text: a range changed in
// ParseArguments has to be changed here by hand.
void PrintHelp()
{
    std::printf(
        "usage: vx-ui-play --seed S [--start-year Y] [--until-year Z|end] [--end-year E]\n"
        "                  [--save FILE] [--program-dir DIR] [--shots DIR] [--data-dir DIR]\n"
        "                  [--headless] [--player active|passive]\n"
        "\n"
        "Starts a game from the start screen at the easiest level (year Y: 1980, 1985,\n"
        "1990 or 1995; default 1980) with seed S and presses Next Week until year Z begins\n"
        "or the game ends; with \"end\" (the default) or a year past the game's end, until\n"
        "the game ends: the end screen is read (its score) and closed, and the high score\n"
        "written to the program folder. The game ends with the first turn of year E\n"
        "(default 2030), or earlier by bankruptcy or a takeover. Each turn's screens are\n"
        "answered. Half way the game is saved from the options panel and loaded back\n"
        "from the start screen. --headless plays the same game through the core.\n"
        "--save FILE saves the game at the end. --program-dir DIR plays in DIR, an empty\n"
        "or new folder kept afterwards (the half-way save in savegame/, the high score\n"
        "hs.tmp); by default a temporary folder. --shots DIR writes a PNG of each screen\n"
        "the first time it shows and of the desktop once a year. data.zip is read from\n"
        "DIR (default the program folder).\n"
        "\n"
        "--player active (the default) plans each week before Next Week and does it\n"
        "on the screens (headless: through the commands): hires on the hiring page,\n"
        "people let go on the staff page, games started in the game wizard, ready games\n"
        "released from the products panel, the loan repaid at the bank, a factory built,\n"
        "a platform designed in the platform wizard, put on an assembly line and\n"
        "released; the turn's publisher, distribution and project finished screens get\n"
        "its choices. --player passive takes no step.\n"
        "\n"
        "Output, last line:\n"
        "  weeks=N games_released=G platforms_released=P employees=E cash=C score=K\n"
        "  steps=D refused=R end_screen=0/1 year=Y week=W seconds=S\n"
        "(score: the end screen's, 0 when it did not show; year and week: the date the\n"
        "play stopped at.)\n"
        "Exit status: 0 when the game reached year Z or its end, 2 when the play\n"
        "stopped on a fault, 1 on bad arguments.\n");
}

// Accepts text only when strtoll used all of it. For "1985" end stops at the closing NUL and the
// result is true; for "1985x" it stops at the x, and for "" it never leaves the start, so both
// give false. Leading blanks and a sign pass, so callers check the range themselves. The value is
// overwritten even when the result is false.
bool ParseInt(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

// Fills options and active from the command line, leaving the caller's defaults where an option is
// not given. Each branch tests the name, the presence of a value and its range in one condition,
// so a known option with a missing or unfit value falls through to the last branch and is refused
// like an unknown one. False means a message has already been written. An option given twice keeps
// its last value.
bool ParseArguments(int argc, char** argv, TUiPlayOptions& options, bool& active)
{
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--player" && hasValue &&
                   (std::string(argv[i + 1]) == "active" ||
                    std::string(argv[i + 1]) == "passive")) {
            // The condition has already limited the value to the two words, so anything but
            // "active" is "passive" here. The increment steps over the value, which would
            // otherwise be read as the next option.
            active = std::string(argv[++i]) == "active";
        } else if (arg == "--seed" && hasValue && ParseInt(argv[i + 1], number) && number >= 0) {
            // The check for a number of at least 0 comes first, so the cast to unsigned cannot
            // wrap.
            options.Seed = static_cast<uint64_t>(number);
            haveSeed = true;
            ++i;
        } else if (arg == "--start-year" && hasValue && ParseInt(argv[i + 1], number) &&
                   (number == 1980 || number == 1985 || number == 1990 || number == 1995)) {
            options.StartYear = static_cast<int32_t>(number);
            ++i;
        } else if (arg == "--until-year" && hasValue && std::string(argv[i + 1]) == "end") {
            // Zero stands for playing to the game's end; the check against the start year below
            // leaves it out for that reason.
            options.UntilYear = 0;
            ++i;
        } else if (arg == "--until-year" && hasValue && ParseInt(argv[i + 1], number) &&
                   number >= 1980 && number <= 9999) {
            options.UntilYear = static_cast<int32_t>(number);
            ++i;
        } else if (arg == "--end-year" && hasValue && ParseInt(argv[i + 1], number) &&
                   number >= 1981 && number <= 2030) {
            options.EndYear = static_cast<int32_t>(number);
            ++i;
        } else if (arg == "--program-dir" && hasValue) {
            // The path options take whatever follows them, even text that looks like an option:
            // "--save --headless" names a file "--headless" and does not switch the screens off.
            options.ProgramDir = argv[++i];
        } else if (arg == "--save" && hasValue) {
            options.SavePath = argv[++i];
        } else if (arg == "--shots" && hasValue) {
            options.ShotsDir = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.DataDir = argv[++i];
        } else {
            // Names the option, not its value: "--start-year 1983" is reported as a bad argument
            // '--start-year'.
            std::fprintf(stderr, "vx-ui-play: bad argument '%s' (see --help)\n", arg.c_str());
            return false;
        }
    }
    if (!haveSeed) {
        std::fprintf(stderr, "vx-ui-play: --seed is needed\n");
        return false;
    }
    // Compared after the loop because the options may come in either order. An equal year is
    // refused too: with a start in 1985, --until-year 1985 fails and 1986 passes.
    if (options.UntilYear > 0 && options.UntilYear <= options.StartYear) {
        std::fprintf(stderr, "vx-ui-play: --until-year must come after the start year\n");
        return false;
    }
    if (options.EndYear > 0 && options.EndYear <= options.StartYear) {
        std::fprintf(stderr, "vx-ui-play: --end-year must come after the start year\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Looked for before anything is parsed, so help is shown even when the seed is missing or
    // another argument is bad.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            PrintHelp();
            return 0;
        }
    TUiPlayOptions options;
    bool active = true;
    if (!ParseArguments(argc, argv, options, active))
        return 1;

    // Both players are built, and the reference picks one of them; the headless and the screen
    // play take it through the same base type.
    TDesktopSteps passiveSteps;
    TActiveDesktopSteps activeSteps;
    TDesktopSteps& steps = active ? activeSteps : passiveSteps;
    TUiPlayResult result;
    if (options.Headless) {
        // The headless play needs no window system, so only Qt's core application is made. It
        // lives until the end of this branch, while the result outlives it.
        QCoreApplication application(argc, argv);
        result = PlayHeadless(options, steps);
    } else {
        // Qt reads this variable while the application object is constructed, so it has to be set
        // before that. A platform the caller has chosen is kept, which lets the play be watched on
        // a real display.
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        TApplication application(argc, argv);
        InstallImagingPlatform();
        // The first form made is the main window, whose closing would end
        // the program; a form of the player's own takes that place.
        TForm host("UiPlayHost", "");
        result = PlayOnScreens(options, steps);
    }
    if (!result.Error.empty())
        std::fprintf(stderr, "vx-ui-play: %s\n", result.Error.c_str());
    if (result.DriverFailures > 0)
        std::fprintf(stderr, "vx-ui-play: %d control(s) could not be used\n",
                     result.DriverFailures);
    // Steps that were not done are only reported; they do not change the exit status.
    for (const std::string& failure : result.StepFailures)
        std::fprintf(stderr, "vx-ui-play: step not done: %s\n", failure.c_str());
    // Printed after a fault as well, with the figures the result holds, so a script can read the
    // last line of the output in either case.
    std::printf("weeks=%lld games_released=%d platforms_released=%d employees=%d cash=%lld "
                "score=%lld steps=%lld refused=%lld end_screen=%d year=%d week=%d seconds=%.3f\n",
                static_cast<long long>(result.Weeks), result.GamesReleased,
                result.PlatformsReleased, result.Employees, static_cast<long long>(result.Cash),
                static_cast<long long>(result.Score), static_cast<long long>(result.StepsDone),
                static_cast<long long>(result.StepsRefused), result.EndScreen ? 1 : 0, result.Year,
                result.Week, result.Seconds);
    // Status 2 covers a play that stopped with an error and one in which a control could not be
    // used; status 1 is kept for bad arguments.
    return result.Error.empty() && result.DriverFailures == 0 ? 0 : 2;
}
