/*
 * Leads a new game from platform choice to a running project. The choices gather in the wizard
 * state inside the world, and its Page decides which steps are accepted. The path is
 * OpenGameWizard, ChooseWizardPlatform, the core choices, CreateGameCore, the settings with
 * ConfirmExtraPlatforms, then CreateGameProject, which copies the state into a project slot and
 * closes the wizard. Genres are counted from 0 in the wizard and from 1 in the world, so two
 * cross-reference tables built at opening translate between them.
 */
#include "engine/commands/game_wizard_commands.h"

#include <algorithm>

#include "engine/rules/game_core_rules.h"
#include "engine/rules/game_settings_rules.h"
#include "engine/rules/game_titles.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/rules/platform_flops.h"
#include "engine/rules/wizard_platforms.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

TGameWizardState& Wizard(TWorld& world)
{
    return world.Program.GameWizard;
}

const TGameWizardState& Wizard(const TWorld& world)
{
    return world.Program.GameWizard;
}

TCommandResult NotOnPage()
{
    return TCommandResult::Refused("Games", "This step belongs to another page of the wizard.");
}

TCommandResult OutOfRange()
{
    return TCommandResult::Refused("Games", "That choice is not offered.");
}

// The range test guards the index into Teams. A team without members has no task either, but does
// not count as idle.
bool IsIdleTeam(const TWorld& world, int32_t team)
{
    return team >= 1 && team <= TeamCount && TeamSize(world, team) > 0 &&
           world.GameState.Teams[team].Task == 0;
}

// Names match whatever their case and outer spaces, so " Sports" and "SPORTS" give the same key.
std::string GenreMatchKey(std::string_view name)
{
    return UpperCaseText(TrimChar(name, ' '));
}

// Which row of Genres each wizard genre is, and the reverse for rows 1..9;
// 0 where no name matches. Walking backwards, the first match is written
// last.
void CrossReferenceGenres(const TWorld& world, TGameWizardState& state)
{
    // Both tables are cleared first, because a 0 left standing is how CheckCreation recognises a
    // genre without a match. They count wizard genres from 1, while WizardGenres counts from 0.
    for (int32_t wizard = 1; wizard <= WizardGenreCount; ++wizard)
        state.WizGenreToGenre[wizard] = 0;
    for (int32_t row = 1; row <= 9; ++row)
        state.GenreToWizGenre[row] = 0;
    for (int32_t wizard = WizardGenreCount; wizard >= 1; --wizard)
        for (int32_t row = 9; row >= 1; --row)
            if (GenreMatchKey(world.Genres[row].Name.View()) ==
                GenreMatchKey(WizardGenres()[static_cast<size_t>(wizard - 1)].Name)) {
                // If rows 3 and 5 carry the same name, row 5 is stored first and row 3 replaces
                // it, while both rows point back to the wizard genre.
                state.WizGenreToGenre[wizard] = row;
                state.GenreToWizGenre[row] = wizard;
            }
}

// Stores the core inputs of the chosen platform and clears what the later
// pages carried over from an earlier game.
void ResetGameDevWizard(TGameWizardState& state, int32_t gpu, int32_t cpu, int32_t text,
                        int32_t year, int32_t designLevel, int32_t vector, int32_t pixel)
{
    state.CoreGpuFlops = gpu;
    state.CoreCpuFlops = cpu;
    state.CoreTextKnowledge = text;
    state.CoreYear = year;
    state.CoreDesignLevel = designLevel;
    state.CoreVectorKnowledge = vector;
    state.CorePixelKnowledge = pixel;
    state.Core.Objects = 0; // the object list is filled anew for the year
    state.GameName.clear();
    state.NameBoxEnabled = true;
    // SequelYear and SequelRow may keep old values, as CreateGameCore and FillGameEntry read them
    // just while this flag is set.
    state.IsSequel = 0;
    state.GenreBoxEnabled = true;
}

// A genre that WizardGenreAt does not find has no themes, so ChooseWizardTheme refuses every theme
// for it.
int32_t ThemeCount(int32_t genre)
{
    const TWizardGenre* entry = WizardGenreAt(genre);
    return entry ? static_cast<int32_t>(entry->Themes.size()) : 0;
}

// Tests an index counted from 0: with a count of 3, the values 0 to 2 pass, and an empty list
// accepts nothing.
bool InRange(int32_t value, size_t count)
{
    return value >= 0 && static_cast<size_t>(value) < count;
}

// Settings-page commands: refused off the page, else change and recompute.
template <typename Change> TCommandResult ChangeSetting(TWorld& world, Change change)
{
    if (Wizard(world).Page != wpSettings)
        return NotOnPage();
    // The change has to come before ApplyGameSettings, which otherwise would work from the old
    // setting.
    change(Wizard(world));
    ApplyGameSettings(world, Wizard(world));
    return TCommandResult::Done();
}

} // namespace

// A name made of spaces counts as missing. CreateGameProject and FillGameEntry trim the name the
// same way, so what is checked here is what they use.
TCommandResult CheckWizardGameName(const TWorld& world)
{
    const std::string name = TrimChar(Wizard(world).GameName, ' ');
    if (name.empty())
        return TCommandResult::Refused("Missing Game name", "You need to name your new Game");
    if (!IsGameTitleFree(world, name))
        return TCommandResult::Refused("Invalid Game name",
                                       "The game is not valid. Its copyrighted by a company. "
                                       "Change the game name to proceed");
    return TCommandResult::Done();
}

namespace {

// Gathers the refusals of CreateGameProject in the order the player meets them. The world is const
// here, so a refused creation leaves everything as it was.
TCommandResult CheckCreation(const TWorld& world, const TChosenTeam& chosen)
{
    const TGameWizardState& state = Wizard(world);
    // The extra platforms have to be confirmed first; CreateGameCore opens their panel and
    // ConfirmExtraPlatforms closes it.
    if (state.Page != wpSettings || state.ExtraPanelShown)
        return NotOnPage();
    if (const TCommandResult named = CheckWizardGameName(world); !named.Ok)
        return named;
    // A team number of 0 or below means the choice of a team was cancelled.
    if (chosen.Team <= 0)
        return TCommandResult::Refused("Cancelled", "You cancelled the project");
    // Tested anew, since the team chosen now need not be the one OpenGameWizard was given.
    if (!IsIdleTeam(world, chosen.Team))
        return TCommandResult::Refused("Team not available",
                                       "The team has no members or works on another task.");
    if (chosen.FreelancersProgramming < 0 || chosen.FreelancersDesign < 0 ||
        chosen.FreelancersGraphics < 0)
        return TCommandResult::Refused("Freelancers", "A number of freelancers is negative.");
    // The lookup comes first, so the table is indexed with a known genre. The + 1 turns the
    // wizard's count from 0 into the table's count from 1.
    if (!WizardGenreAt(state.Core.Genre) || state.WizGenreToGenre[state.Core.Genre + 1] == 0)
        return TCommandResult::Refused("Genre not available",
                                       "The game's genre is not one of this world's genres.");
    // CreateGameProject uses the slot it gets without another test, so a full table must be caught
    // here.
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
    return TCommandResult::Done();
}

// Entry n of ExtraPlatformWork belongs to entry n of ExtraPlatforms, so both are copied in one
// pass, empty entries included.
void FillProjectSlot(TProject& project, const TGameWizardState& state, const TChosenTeam& chosen)
{
    std::string platformList;
    for (int32_t n = 1; n <= MaxExtraPlatforms; ++n) {
        project.ExtraPlatforms[n] = state.ExtraPlatforms[n];
        project.ExtraPlatformWork[n] = state.ExtraChance[n];
        // Empty entries are left out and each number is followed by a semicolon: platforms 3, 0
        // and 7 give "3;7;".
        if (state.ExtraPlatforms[n] > 0)
            platformList += std::to_string(state.ExtraPlatforms[n]) + ";";
    }
    project.PlatformList = platformList;
    project.FreelancersProgramming = chosen.FreelancersProgramming;
    project.FreelancersDesign = chosen.FreelancersDesign;
    project.FreelancersGraphics = chosen.FreelancersGraphics;
}

// Relies on CheckCreation having found the genre, as the lookup is dereferenced untested. Themes
// are indexes from 0; one other than 1 or 2 leaves both licence fields alone.
void SetSportsLicence(const TGameState& company, const TGameWizardState& state, TGameEntry& game)
{
    if (LowerCaseAscii(WizardGenreAt(state.Core.Genre)->Name) != "sports")
        return;
    if (state.Core.Theme == 2)
        game.OlympicsLicence = company.HasOlympicsLicence ? 1 : 0;
    if (state.Core.Theme == 1)
        game.WorldCupLicence = company.HasWorldCupLicence ? 1 : 0;
}

// Needs the checks of CheckCreation behind it. Besides filling the new entry it changes the
// prequel of a sequel, so it must run once for each project.
void FillGameEntry(TWorld& world, const TGameWizardState& state, TGameEntry& game)
{
    game.Title = TrimChar(state.GameName, ' ');
    // A wizard genre of 0 reads table entry 1, which holds the matching row of the world's Genres.
    game.Genre = static_cast<uint8_t>(state.WizGenreToGenre[state.Core.Genre + 1]);
    game.SubGenre = static_cast<uint8_t>(state.Core.Theme);
    game.Platform = static_cast<uint8_t>(state.WizardSelectedPlatform);
    game.IsPlayerGame = 1;
    game.SequelNumber = 1;
    game.Expenses = state.GameExternalCosts;
    game.Reserved116 = 0;
    SetSportsLicence(world.GameState, state, game);
    game.Released = 0;
    game.WorkLeftProgramming = state.FinalProgramming;
    game.WorkLeftDesign = state.FinalDesign;
    game.WorkLeftGraphics = state.FinalGraphics;
    game.BestChartPosition = 255;
    game.ChartPosition = 255;
    game.WeeksOnMarket = 0;
    game.GameplayFocus = static_cast<uint8_t>(state.Settings.GameplayFocus);
    game.NewFeaturesFocus = static_cast<uint8_t>(state.Settings.NewFeaturesFocus);
    game.NewFeaturesProgress = 0;
    int32_t gameplay = 0, unused1 = 0, unused2 = 0;
    // Needs game.Genre set above. Three levels come back and the first is the one used here.
    GenreBaseLevels(world, game.Genre, gameplay, unused1, unused2);
    game.StandardQuality = static_cast<uint8_t>(gameplay);
    // Whole-number division: a base level of 41 gives a standard of 41 and a starting gameplay
    // quality of 20.
    game.GameplayQuality = static_cast<uint8_t>(gameplay / 2);
    game.Fans = 0;
    if (state.IsSequel) {
        TGameEntry& prequel = world.Games[state.SequelYear][state.SequelRow];
        game.SequelNumber = static_cast<uint8_t>(prequel.SequelNumber + 1);
        // The prequel is marked at creation and not when it is picked, so a wizard closed early
        // leaves it unmarked.
        prequel.SequelMade = 1;
        // A third of the prequel's fans, rounded toward zero, follow the series: 1000 become 333,
        // and the hype starts at the same number.
        game.Fans = static_cast<int16_t>(prequel.Fans / 3);
        game.Hype = game.Fans;
    }
    // The rating fields hold 0..255; a larger bonus is kept at the top.
    const auto rating = static_cast<uint8_t>(std::min(state.QualityBonus, 255));
    game.Rating = rating;
    game.ReviewScore = rating;
    game.UnitsSold = 0;
    game.Reserved117 = 0;
}

} // namespace

// Parsed in 64 bits and then tested, so "2147483648" gives no value instead of wrapping to a
// negative one. Outer spaces are ignored.
std::optional<int32_t> ParseWizardNumber(std::string_view text)
{
    int64_t value = 0;
    const std::string trimmed = TrimChar(text, ' ');
    if (!IsIntegerText(trimmed) || !ParseWholeNumber(trimmed, value) || value < INT32_MIN ||
        value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

TCommandResult OpenGameWizard(TWorld& world, int32_t team)
{
    // Asked before the team itself, so a player without an idle team is told to free or hire one
    // rather than to choose another.
    if (!HasIdleTeam(world))
        return TCommandResult::Refused(
            "No teams available",
            "All of your teams are working on task. You need to free some of the existing teams "
            "or hire employees for a new team before you can start making a game.");
    if (!IsIdleTeam(world, team))
        return TCommandResult::Refused("No team selected",
                                       "Choose one of your idle teams to make the new game.");
    TGameWizardState& state = Wizard(world);
    // Rebuilt at each opening from the world's current genre names; ChooseSequel and CheckCreation
    // depend on it.
    CrossReferenceGenres(world, state);
    const TTeam& chosen = world.GameState.Teams[team];
    state.WizardTeam = team;
    // The skills are copies taken at opening. The project gets its team from the TChosenTeam given
    // to CreateGameProject.
    state.WizardTeamCoding = chosen.Coding;
    state.WizardTeamDesign = chosen.Design;
    state.WizardTeamGraphics = chosen.Graphics;
    state.ExtraPlatforms = {};
    state.ExtraChance = {};
    state.DetailsPlatform = 0;
    state.Core.Genre = 0;
    state.Core.Theme = 0;
    state.GenreBoxEnabled = true;
    state.IsSequel = 0;
    state.Page = wpPlatform;
    return TCommandResult::Done();
}

// Just the page changes: steps that ask for another page are refused from now on, and the old
// choices stay until a later step resets them.
void CloseGameWizard(TWorld& world)
{
    Wizard(world).Page = wpClosed;
}

void ResetWizardExtraPlatforms(TWorld& world)
{
    Wizard(world).ExtraPlatforms = {};
    Wizard(world).ExtraChance = {};
}

TCommandResult SetWizardPlatformFilter(TWorld& world, int32_t filter)
{
    if (Wizard(world).Page != wpPlatform)
        return NotOnPage();
    if (!InRange(filter, WizardFilterNames.size()))
        return OutOfRange();
    Wizard(world).PlatformFilter = filter;
    // The platform on show might not pass the new filter, so its details are closed.
    Wizard(world).DetailsPlatform = 0;
    return TCommandResult::Done();
}

TCommandResult ShowWizardPlatformDetails(TWorld& world, int32_t platform)
{
    if (Wizard(world).Page != wpPlatform)
        return NotOnPage();
    // The range test comes first, so the visibility rule gets a valid platform number.
    if (!world.Platforms.InRange(platform) || !WizardPlatformVisible(world, platform))
        return OutOfRange();
    const TPlatformFlops flops = PlatformFlops(world, platform);
    Wizard(world).DetailsPlatform = platform;
    Wizard(world).ShownCpuFlops = flops.Cpu;
    Wizard(world).ShownGpuFlops = flops.Gpu;
    return TCommandResult::Done();
}

void HideWizardPlatformDetails(TWorld& world)
{
    Wizard(world).DetailsPlatform = 0;
}

// Opening the details serves as the check and also fills ShownCpuFlops and ShownGpuFlops, which
// are passed on below. A platform that cannot be shown therefore cannot be chosen.
TCommandResult ChooseWizardPlatform(TWorld& world, int32_t platform)
{
    if (const TCommandResult shown = ShowWizardPlatformDetails(world, platform); !shown.Ok)
        return shown;
    TGameWizardState& state = Wizard(world);
    const TPlatform& record = world.Platforms[platform];
    const TPlatformKnowledge& known = world.GameState.Knowledge[platform];
    state.WizardSelectedPlatform = platform;
    state.DetailsPlatform = 0;
    state.Page = wpCore;
    // GPU comes before CPU in this call. All the arguments are plain integers, so a swapped pair
    // would compile unnoticed.
    ResetGameDevWizard(state, state.ShownGpuFlops, state.ShownCpuFlops, known.TextMode,
                       world.Run.CurrentYear,
                       WizardDesignLevel(world.GameState.GameLevel, record.ReleaseYear),
                       known.Vector3D, known.Pixel2D);
    return TCommandResult::Done();
}

TCommandResult ChooseWizardGenre(TWorld& world, int32_t genre)
{
    TGameWizardState& state = Wizard(world);
    // A sequel locks its genre, so a change is refused until CancelSequel opens the box again.
    if (state.Page != wpCore || !state.GenreBoxEnabled)
        return NotOnPage();
    if (!WizardGenreAt(genre))
        return OutOfRange();
    state.Core.Genre = genre;
    // A theme is an index into its genre's own list, and the old one could lie beyond the end of
    // the new list.
    state.Core.Theme = 0;
    return TCommandResult::Done();
}

// Stays open for a sequel, whose theme may change although its genre may not.
TCommandResult ChooseWizardTheme(TWorld& world, int32_t theme)
{
    TGameWizardState& state = Wizard(world);
    if (state.Page != wpCore)
        return NotOnPage();
    if (theme < 0 || theme >= ThemeCount(state.Core.Genre))
        return OutOfRange();
    state.Core.Theme = theme;
    return TCommandResult::Done();
}

TCommandResult ChooseWizardMode(TWorld& world, int32_t mode)
{
    TGameWizardState& state = Wizard(world);
    TCoreDesignChoice& core = state.Core;
    // ChooseSequel can leave the theme at -1; the mode then has to wait until ChooseWizardTheme
    // sets one.
    if (state.Page != wpCore || !WizardGenreAt(core.Genre) || core.Theme < 0)
        return NotOnPage();
    if (mode < wmText || mode > wmVector)
        return OutOfRange();
    // The list of types depends on the mode, so an old index would mean something else. Objects
    // survive a switch to vector mode, and effects a switch to any mode but text.
    core.Mode = mode;
    core.Type = 0;
    core.Border = 0;
    // Text mode has no objects and no effects; its boxes are disabled.
    if (mode != wmVector)
        core.Objects = 0;
    if (mode == wmText)
        core.SpecialEffects = false;
    return TCommandResult::Done();
}

TCommandResult ChooseWizardType(TWorld& world, int32_t type)
{
    TCoreDesignChoice& core = Wizard(world).Core;
    if (Wizard(world).Page != wpCore || core.Mode == wmNone)
        return NotOnPage();
    // The same index can be valid in one mode and refused in another, as each mode has its own
    // list.
    if (!InRange(type, WizardTypeNames(core.Mode).size()))
        return OutOfRange();
    core.Type = type;
    if (core.Mode == wmText) {
        core.Border = 0;
        core.SpecialEffects = false;
        core.Objects = 0;
    }
    return TCommandResult::Done();
}

TCommandResult ChooseWizardObjects(TWorld& world, int32_t objects)
{
    TCoreDesignChoice& core = Wizard(world).Core;
    if (Wizard(world).Page != wpCore || (core.Mode != wmPixel && core.Mode != wmVector))
        return NotOnPage();
    // The list depends on the year, so an index is judged by what the current year offers.
    if (!InRange(objects, WizardObjectNames(world.Run.CurrentYear).size()))
        return OutOfRange();
    core.Objects = objects;
    return TCommandResult::Done();
}

TCommandResult ChooseWizardBorder(TWorld& world, int32_t border)
{
    TCoreDesignChoice& core = Wizard(world).Core;
    // Text mode is kept out, so the border of 0 set by ChooseWizardMode stands.
    if (Wizard(world).Page != wpCore || (core.Mode != wmPixel && core.Mode != wmVector))
        return NotOnPage();
    if (!InRange(border, WizardBorderNames.size()))
        return OutOfRange();
    core.Border = border;
    return TCommandResult::Done();
}

TCommandResult SetWizardSpecialEffects(TWorld& world, bool on)
{
    TCoreDesignChoice& core = Wizard(world).Core;
    if (Wizard(world).Page != wpCore || (core.Mode != wmPixel && core.Mode != wmVector))
        return NotOnPage();
    core.SpecialEffects = on;
    return TCommandResult::Done();
}

TCommandResult ChooseSequel(TWorld& world, int32_t year, int32_t row)
{
    TGameWizardState& state = Wizard(world);
    if (state.Page != wpCore)
        return NotOnPage();
    // Has to pass before the year and row index world.Games below.
    if (!IsSequelCandidate(world, year, row))
        return OutOfRange();
    const TGameEntry& prequel = world.Games[year][row];
    state.IsSequel = 1;
    state.SequelYear = year;
    state.SequelRow = row;
    const int32_t wizardGenre =
        state.GenreToWizGenre.InRange(prequel.Genre) ? state.GenreToWizGenre[prequel.Genre] : 0;
    // Back to the count from 0: table value 4 becomes genre 3, and 0 for no match becomes -1.
    state.Core.Genre = wizardGenre - 1;
    // A theme the genre's list does not hold becomes -1, which ChooseWizardMode refuses until a
    // theme is chosen.
    state.Core.Theme = prequel.SubGenre < ThemeCount(state.Core.Genre) ? prequel.SubGenre : -1;
    state.GenreBoxEnabled = false;
    return TCommandResult::Done();
}

// Lifts the genre lock but keeps the genre and theme taken from the prequel. The name needs no
// undoing, because CreateGameCore is what sets it.
void CancelSequel(TWorld& world)
{
    TGameWizardState& state = Wizard(world);
    state.IsSequel = 0;
    state.SequelYear = 0;
    state.GenreBoxEnabled = true;
}

TCommandResult CreateGameCore(TWorld& world)
{
    TGameWizardState& state = Wizard(world);
    if (state.Page != wpCore)
        return NotOnPage();
    // Evaluated before anything is stored, so a refusal leaves the player on the core page with
    // the reason.
    const TCoreEvaluation evaluation = EvaluateGameCore(state);
    if (!evaluation.CreateCoreEnabled)
        return TCommandResult::Refused("Game Core Design", evaluation.RefusalReason);
    if (state.IsSequel) {
        const TGameEntry& prequel = world.Games[state.SequelYear][state.SequelRow];
        state.GameName = SequelName(prequel.Title.View(), prequel.SequelNumber);
        // From here SetWizardGameName refuses, which keeps the series name until a platform is
        // chosen anew.
        state.NameBoxEnabled = false;
    }
    state.CoreMode = static_cast<uint8_t>(state.Core.Mode);
    state.CoreQuality = evaluation.CoreQuality;
    const TCoreWork work = CoreWork(world, state);
    state.WorkTotal = work.Total;
    state.WorkProgramming = work.Programming;
    state.WorkDesign = work.Design;
    state.WorkGraphics = work.Graphics;
    // The two focus values add up to 100 from the start, a sum SetWizardFocus keeps.
    state.Settings.GameplayFocus = 50;
    state.Settings.NewFeaturesFocus = 50;
    // Ticks from an earlier game have to go before CollectExtraPlatforms reads the state.
    state.TickedExtraPlatforms.clear();
    CollectExtraPlatforms(world, state);
    state.ExtraPanelShown = true;
    state.Page = wpSettings;
    ApplyGameSettings(world, state);
    return TCommandResult::Done();
}

TCommandResult SetWizardGameName(TWorld& world, const std::string& name)
{
    // Asked before the page, so a sequel gets this reason wherever the wizard stands. Other names
    // are stored as typed and trimmed when used.
    if (!Wizard(world).NameBoxEnabled)
        return TCommandResult::Refused("Games", "A sequel keeps the name of its series.");
    return ChangeSetting(world, [&](TGameWizardState& state) { state.GameName = name; });
}

TCommandResult SetWizardExtra(TWorld& world, TWizardExtra extra, bool on)
{
    // The value indexes the Extras array, so it is tested before the change runs.
    if (extra < 0 || extra >= WizardExtraCount)
        return OutOfRange();
    return ChangeSetting(world,
                         [&](TGameWizardState& state) { state.Settings.Extras[extra] = on; });
}

TCommandResult SetWizardMusic(TWorld& world, int32_t quality)
{
    if (!InRange(quality, WizardQualityNames.size()))
        return OutOfRange();
    return ChangeSetting(world, [&](TGameWizardState& state) { state.Settings.Music = quality; });
}

TCommandResult SetWizardSound(TWorld& world, int32_t quality)
{
    if (!InRange(quality, WizardQualityNames.size()))
        return OutOfRange();
    return ChangeSetting(world, [&](TGameWizardState& state) { state.Settings.Sound = quality; });
}

TCommandResult SetWizardFocus(TWorld& world, bool gameplaySlider, int32_t value)
{
    if (value < 0 || value > 100)
        return OutOfRange();
    return ChangeSetting(world, [&](TGameWizardState& state) {
        // Either slider sets both values: 70 on the gameplay slider gives 70 and 30, while 70 on
        // the other gives gameplay 30 and new features 70.
        state.Settings.GameplayFocus = gameplaySlider ? value : 100 - value;
        state.Settings.NewFeaturesFocus = 100 - state.Settings.GameplayFocus;
    });
}

TCommandResult SetWizardScale(TWorld& world, int32_t value)
{
    if (value < 0 || value > 100)
        return OutOfRange();
    return ChangeSetting(world, [&](TGameWizardState& state) { state.Settings.Scale = value; });
}

TCommandResult TickExtraPlatform(TWorld& world, int32_t platform, bool ticked)
{
    TGameWizardState& state = Wizard(world);
    if (state.Page != wpSettings || !state.ExtraPanelShown)
        return NotOnPage();
    // The offer is asked for again at each tick, and a platform outside it is refused even when it
    // is being unticked.
    const auto offered = ExtraPlatformChoices(world, state);
    if (std::none_of(offered.begin(), offered.end(), [&](const TExtraPlatformChoice& choice) {
            return choice.Platform == platform;
        }))
        return OutOfRange();
    auto& list = state.TickedExtraPlatforms;
    const auto found = std::find(list.begin(), list.end(), platform);
    // Ticking a platform twice or unticking an absent one changes nothing and still succeeds, so
    // the list holds no duplicates.
    if (ticked && found == list.end()) {
        if (static_cast<int32_t>(list.size()) >= MaxExtraPlatforms)
            return TCommandResult::Refused("Extra platforms",
                                           "A game can be ported to at most five platforms.");
        // Inserted in order, so the list stays sorted however the player ticks: 5 added to 2 and 9
        // gives 2, 5, 9.
        list.insert(std::upper_bound(list.begin(), list.end(), platform), platform);
    } else if (!ticked && found != list.end()) {
        list.erase(found);
    }
    // Keeps the collected platforms in step with the ticks. The settings are recomputed later, in
    // ConfirmExtraPlatforms.
    CollectExtraPlatforms(world, state);
    return TCommandResult::Done();
}

TCommandResult ConfirmExtraPlatforms(TWorld& world)
{
    TGameWizardState& state = Wizard(world);
    if (state.Page != wpSettings || !state.ExtraPanelShown)
        return NotOnPage();
    // Ends the ticking, as TickExtraPlatform needs the panel open, and lets CheckCreation pass.
    state.ExtraPanelShown = false;
    CollectExtraPlatforms(world, state);
    ApplyGameSettings(world, state);
    return TCommandResult::Done();
}

// Everything that can refuse runs first; after that the project, team, game and cash change
// together.
TCommandResult CreateGameProject(TWorld& world, const TChosenTeam& chosen)
{
    if (const TCommandResult checked = CheckCreation(world, chosen); !checked.Ok)
        return checked;
    TGameWizardState& state = Wizard(world);
    // Has to come before FillGameEntry, which caps the value at 255: a bonus of 30 is rated 48,
    // and one of 300 is rated 255.
    state.QualityBonus = std::max(state.QualityBonus, 48);
    const std::string name = TrimChar(state.GameName, ' ');
    const int32_t slot = CreateProject(world, "Game " + name, pkGame, psNew, 0, 0, chosen.Team);
    TProject& project = world.Projects[slot];
    FillProjectSlot(project, state, chosen);
    // Takes the team out of the idle ones, since IsIdleTeam looks for a task of 0.
    world.GameState.Teams[chosen.Team].Task = slot;
    FillGameEntry(world, state, project.Game);
    // Expenses is filled by FillGameEntry, so the payment has to follow it.
    world.GameState.Cash -= project.Game.Expenses;
    // With the wizard closed, a second call is refused and cannot start or charge the same game
    // twice.
    state.Page = wpClosed;
    return {true, "New Game", "Game Development started"};
}
