/*
 * Derives the state of the core design page from the wizard state and the world, changing neither.
 * WizardCoreView fills the choice lists, then the evaluation, the work figures and the summary.
 * The choices build on one another: themes need a genre, the mode needs a genre and a theme, and
 * the graphics options need a pixel or vector mode.
 */
#include "engine/views/game_wizard_core_view.h"

#include <algorithm>

#include "engine/rules/game_titles.h"
#include "engine/rules/game_wizard_tables.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

void FillChoiceLists(const TWorld& world, const TGameWizardState& state, TWizardCoreView& view)
{
    const TCoreDesignChoice& core = state.Core;
    // The list holds string_views, so the genre table's text has to outlive the view.
    for (const TWizardGenre& genre : WizardGenres())
        view.Genres.push_back(genre.Name);
    view.GenreEnabled = state.GenreBoxEnabled;
    // Null means no valid genre is chosen. The theme list then stays empty and the gameplay level
    // reads N/A.
    const TWizardGenre* genre = WizardGenreAt(core.Genre);
    if (genre != nullptr)
        for (const TWizardTheme& theme : genre->Themes)
            view.Themes.push_back(theme.Name);
    // The chosen genre counts from 0 but GameplayLevelText is given a number from 1, so the first
    // genre is passed as 1.
    view.GameplayLevel =
        " Gameplay Level :" +
        (genre != nullptr ? GameplayLevelText(world, core.Genre + 1) : std::string(" N/A"));
    view.LicenceVisible = false;
    if (genre != nullptr && LowerCaseAscii(genre->Name) == "sports") {
        const TGameState& game = world.GameState;
        // Themes count from 0, so the Olympics licence belongs to the third sports theme and the
        // World Cup licence to the second. Reordering the sports themes in the table would break
        // this match.
        view.LicenceVisible = (core.Theme == 2 && game.HasOlympicsLicence) ||
                              (core.Theme == 1 && game.HasWorldCupLicence);
    }
    view.ModeEnabled = genre != nullptr && core.Theme >= 0;
    view.Types = WizardTypeNames(core.Mode);
    view.TypeEnabled = core.Mode != wmNone;
    view.Objects = WizardObjectNames(world.Run.CurrentYear);
    // A text game can still choose a type, but objects, border and special effects stay disabled.
    view.ObjectsEnabled = core.Mode == wmPixel || core.Mode == wmVector;
    view.BorderEnabled = view.ObjectsEnabled;
    view.SpecialEffectsEnabled = view.ObjectsEnabled;
}

void FillWork(const TWorld& world, const TGameWizardState& state, TWizardCoreView& view)
{
    const TCoreWork work = CoreWork(world, state);
    // Without work to estimate, the four labels read NA and no division takes place.
    if (work.Total <= 0) {
        view.ApproxWork = view.ProgrammingWork = view.DesignWork = view.GraphicsWork = "NA";
        return;
    }
    // The sum is widened to 64 bits before adding. An empty team counts as 1 in the division
    // below, so the total itself is shown; a total of 500 for a team sum of 60 gives 8, rounded
    // down.
    const int64_t teamSum =
        int64_t{state.WizardTeamCoding} + state.WizardTeamDesign + state.WizardTeamGraphics;
    view.ApproxWork = std::to_string(work.Total / std::max<int64_t>(teamSum, 1));
    view.ProgrammingWork = std::to_string(ManWeeks(work.Programming, state.WizardTeamCoding));
    view.DesignWork = std::to_string(ManWeeks(work.Design, state.WizardTeamDesign));
    view.GraphicsWork = std::to_string(ManWeeks(work.Graphics, state.WizardTeamGraphics));
}

std::string ModeSummary(int32_t mode)
{
    switch (mode) {
    case wmText:
        return "Text Based game";
    case wmPixel:
        return "2D Pixelated based game";
    case wmVector:
        return "3D vector based";
    default:
        return "";
    }
}

} // namespace

TWizardCoreView WizardCoreView(const TWorld& world, const TGameWizardState& state)
{
    TWizardCoreView view;
    if (world.Platforms.InRange(state.WizardSelectedPlatform))
        view.PlatformName = world.Platforms[state.WizardSelectedPlatform].Name.Str();
    FillChoiceLists(world, state, view);
    view.Evaluation = EvaluateGameCore(state);
    FillWork(world, state, view);
    const TCoreDesignChoice& core = state.Core;
    if (const TWizardGenre* genre = WizardGenreAt(core.Genre)) {
        view.SummaryGenre = std::string(genre->Name);
        // The theme index is checked against the chosen genre's own list, since an index kept from
        // a genre with more themes could run past its end. The summary theme then stays empty.
        if (core.Theme >= 0 && core.Theme < static_cast<int32_t>(genre->Themes.size()))
            view.SummaryTheme = std::string(genre->Themes[static_cast<size_t>(core.Theme)].Name);
    }
    view.SummaryMode = ModeSummary(core.Mode);
    // SequelYear and SequelRow are read only while IsSequel is set, and must then name an entry of
    // the games table. The two sequel buttons swap, so one of them is visible at a time.
    if (state.IsSequel) {
        view.MakeSequelVisible = false;
        view.CancelSequelVisible = true;
        view.SequelTitle = world.Games.At(state.SequelYear).At(state.SequelRow).Title.Str();
    }
    return view;
}

std::vector<TSequelRow> SequelCandidateRows(const TWorld& world)
{
    std::vector<TSequelRow> rows;
    // Both bounds are capped by the table's size, because the current year can pass the last game
    // year and a release count could exceed the rows of a year.
    for (int32_t year = 1980; year <= std::min(world.Run.CurrentYear, LastGameYear); ++year)
        for (int32_t row = 1; row <= std::min(world.ReleaseCount[year], GameRowsPerYear); ++row) {
            if (!IsSequelCandidate(world, year, row))
                continue;
            const TGameEntry& game = world.Games[year][row];
            std::string fans;
            FanBaseText(game.Fans, fans);
            // Year and row travel with the texts, so a chosen line can be traced back to its game.
            rows.push_back({game.Title.Str(), fans, std::to_string(game.UnitsSold), year, row});
        }
    return rows;
}
