#pragma once
// The player's changes in the game development wizard: opening it for a
// team, the platform page, the core design, the sequel, the settings with
// the extra platforms, and creating the game project. They work on the
// world's wizard state (Program.GameWizard) and refuse, changing nothing, when the
// wizard is not on the page they belong to or a value is out of range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/command_result.h"
#include "model/game_wizard_state.h"

struct TWorld;

// A number typed or stored in a screen's text: the whole text, trimmed, an
// optional sign and digits, within 32 bits. Any other text gives nothing.
std::optional<int32_t> ParseWizardNumber(std::string_view text);

// Opens the wizard on its platform page for the team the player chose.
// Refused without an idle team in the company, and for a team that is not
// one of the company's idle teams with members.
TCommandResult OpenGameWizard(TWorld& world, int32_t team);
// Every "Cancel": the wizard closes; nothing it made remains.
void CloseGameWizard(TWorld& world);
// The desktop clears the extra platforms and their chances before it opens
// the wizard.
void ResetWizardExtraPlatforms(TWorld& world);

// Platform page.
TCommandResult SetWizardPlatformFilter(TWorld& world, int32_t filter);
// A grid row click: the details panel shows the platform with its flops.
TCommandResult ShowWizardPlatformDetails(TWorld& world, int32_t platform);
void HideWizardPlatformDetails(TWorld& world);
// The details panel's choose button: the platform becomes the game's main
// platform and the core design page opens with its inputs.
TCommandResult ChooseWizardPlatform(TWorld& world, int32_t platform);

// Core design page.
TCommandResult ChooseWizardGenre(TWorld& world, int32_t genre);
TCommandResult ChooseWizardTheme(TWorld& world, int32_t theme);
TCommandResult ChooseWizardMode(TWorld& world, int32_t mode);
TCommandResult ChooseWizardType(TWorld& world, int32_t type);
TCommandResult ChooseWizardObjects(TWorld& world, int32_t objects);
TCommandResult ChooseWizardBorder(TWorld& world, int32_t border);
TCommandResult SetWizardSpecialEffects(TWorld& world, bool on);
// The sequel chooser's "Choose game": the game of that year and row becomes
// the prequel and fixes the genre and theme.
TCommandResult ChooseSequel(TWorld& world, int32_t year, int32_t row);
// "Cancel sequal" and the chooser's "Cancel".
void CancelSequel(TWorld& world);
// "Create game core": refused while the design is not playable; otherwise
// stores the core's quality and work and opens the settings page with its
// extra-platform panel.
TCommandResult CreateGameCore(TWorld& world);

// Settings page; each change recomputes the work, costs and quality.
TCommandResult SetWizardGameName(TWorld& world, const std::string& name);
TCommandResult SetWizardExtra(TWorld& world, TWizardExtra extra, bool on);
TCommandResult SetWizardMusic(TWorld& world, int32_t quality);
TCommandResult SetWizardSound(TWorld& world, int32_t quality);
// Either focus slider; the other takes the rest of 100.
TCommandResult SetWizardFocus(TWorld& world, bool gameplaySlider, int32_t value);
TCommandResult SetWizardScale(TWorld& world, int32_t value);
// Ticks or unticks an item of the extra-platform list; a sixth is refused.
TCommandResult TickExtraPlatform(TWorld& world, int32_t platform, bool ticked);
// The extra-platform panel's "Ok".
TCommandResult ConfirmExtraPlatforms(TWorld& world);

// What the team dialog answered when the game is created.
struct TChosenTeam {
    int32_t Team = 0; // 0 = the dialog was cancelled
    int32_t FreelancersProgramming = 0;
    int32_t FreelancersDesign = 0;
    int32_t FreelancersGraphics = 0;
};
// The name check " Create\Game" makes before it asks for the team: refused
// for an empty name and for one a game already has.
TCommandResult CheckWizardGameName(const TWorld& world);
// " Create\Game": checks the name and the team, fills the first free task
// slot with the game, charges the external costs and closes the wizard.
// A cancelled team dialog is refused with "Cancelled"; the screen then
// closes the wizard.
TCommandResult CreateGameProject(TWorld& world, const TChosenTeam& chosen);
