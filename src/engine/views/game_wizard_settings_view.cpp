/*
 * Gathers what the settings page shows into one view, reading the world and the wizard's state
 * without changing either. WizardSettingsView starts from a blank view, lets FillSummary name the
 * choices made so far, copies the state's own fields, then asks the rules for the extra platforms,
 * the work and the costs and turns the figures into text. A choice that points outside its table
 * leaves its text empty.
 */
#include "engine/views/game_wizard_settings_view.h"

#include <algorithm>

#include "engine/rules/game_settings_rules.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/rules/wizard_platforms.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The platform's number travels as the item's data, not in its text, so the
// list shows no hidden key cut off at its right edge.
std::string ExtraPlatformText(const TPlatform& platform, int32_t chance)
{
    return PadRightWith(platform.Name.View(), 30, ' ') + "  (" + std::to_string(chance) + "%)";
}

void FillSummary(const TWorld& world, const TGameWizardState& state, TWizardSettingsView& view)
{
    if (world.Platforms.InRange(state.WizardSelectedPlatform))
        view.PlatformName = world.Platforms[state.WizardSelectedPlatform].Name.Str();
    const TWizardGenre* genre = WizardGenreAt(state.Core.Genre);
    // Without a genre the theme, the mode and both captions stay empty, even when a mode is
    // already set.
    if (genre == nullptr)
        return;
    view.Genre = std::string(genre->Name);
    // A theme is a position in its own genre's list, so the same number has to be checked against
    // the length of the genre at hand.
    if (state.Core.Theme >= 0 && state.Core.Theme < static_cast<int32_t>(genre->Themes.size()))
        view.Theme = std::string(genre->Themes[static_cast<size_t>(state.Core.Theme)].Name);
    if (state.Core.Mode >= wmText && state.Core.Mode <= wmVector)
        view.ModeText = std::string(WizardModeNames[static_cast<size_t>(state.Core.Mode)]);
    view.GenreExtra1Caption = std::string(genre->Extra1Name);
    view.GenreExtra2Caption = std::string(genre->Extra2Name);
}

void FillManWeeks(const TWizardManWeeks& weeks, TWizardSettingsView& view)
{
    view.ApproxWork = std::to_string(weeks.Approx);
    view.ProgrammingWork = std::to_string(weeks.Programming);
    view.DesignWork = std::to_string(weeks.Design);
    view.GraphicsWork = std::to_string(weeks.Graphics);
}

} // namespace

std::vector<TExtraPlatformItem> ExtraPlatformItems(const TWorld& world,
                                                   const TGameWizardState& state)
{
    const auto& ticked = state.TickedExtraPlatforms;
    std::vector<TExtraPlatformItem> items;
    // Items keep the order of ExtraPlatformChoices, and a ticked platform that is not among the
    // choices gets no item.
    for (const TExtraPlatformChoice& choice : ExtraPlatformChoices(world, state))
        items.push_back({ExtraPlatformText(world.Platforms[choice.Platform], choice.Chance),
                         choice.Platform, choice.Chance,
                         std::find(ticked.begin(), ticked.end(), choice.Platform) != ticked.end()});
    return items;
}

TWizardSettingsView WizardSettingsView(const TWorld& world, const TGameWizardState& state)
{
    TWizardSettingsView view;
    FillSummary(world, state, view);
    view.GameName = state.GameName;
    view.NameEnabled = state.NameBoxEnabled;
    // The comparisons are strict: the network extra shows from 1993 on, the MMO extra from 1999
    // on.
    view.LocalAreaNetworkVisible = world.Run.CurrentYear > 1992;
    view.MmoVisible = world.Run.CurrentYear > 1998;
    view.Settings = state.Settings;
    view.ExtraPanelVisible = state.ExtraPanelShown;
    view.ExtraPlatforms = ExtraPlatformItems(world, state);
    view.CreateGameVisible = !state.ExtraPanelShown;
    const TGameSettingsFigures figures = UpdateGameSettings(world, state);
    // With the extra panel open the work comes from WorkWithExtras; costs, tools and rating come
    // from figures in both cases.
    FillManWeeks(state.ExtraPanelShown ? WorkWithExtras(state) : figures.ManWeeks, view);
    view.ExternalCosts = std::to_string(figures.GameExternalCosts);
    view.CodeTool = figures.CodeToolText;
    view.DesignTool = figures.DesignToolText;
    view.GfxTool = figures.GfxToolText;
    view.Rating = figures.RatingText;
    return view;
}
