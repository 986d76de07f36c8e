#pragma once
// One thing the active scripted player does from the desktop before it
// presses "Next week". A step names what is clicked or typed, so the same
// decision can be replayed through the player's commands (headless) or
// through the real screens.

#include <cstdint>

#include <string>

#include "engine/platform_design/motherboard.h"
#include "model/game_wizard_state.h"
#include "model/platform_design.h"

enum class TPlayStepKind : uint8_t {
    // The hiring page filtered to WorkArea and the wage HireWageFilter, the
    // interview: Person offered Wage a month (nothing else), then assigned
    // to Team.
    Hire,
    // The game wizard opened for Wizard.WizardTeam and clicked through with
    // the wizard state's choices: the platform filter and platform, the core
    // design, no extra platform, the extras, music, sound, focus, scale and
    // the name; the game is created with the team and no freelancers.
    StartGame,
    // The bank screen's "Repay now" with Amount.
    Repay,
    // The products page's "Release product" for the ready game of product
    // entry Product.
    ReleaseGame,
    // The staff page: team Team's row, the member Person's row, "Fire" and
    // Yes to "Are you sure".
    LetGo,
    // The buildings page's factory button, Yes to the construction question.
    BuildFactory,
    // The factory menu's "Make Platform" for Design.DesignTeam: the chips
    // of Design clicked in the chip grids, its type, the board step at
    // Design's miniature level with the chips dragged to Board's places,
    // one paid "Run Check" that passes, "Test Done", "Continue", then
    // PlatformName typed on the overview and "Continue".
    StartPlatformDesign,
    // The assembly lines screen: line Line given the platform of product
    // entry Product.
    AssignLine,
    // The products page's "Release product" for the platform of product
    // entry Product, Yes to its confirmation.
    ReleasePlatform,
};

struct TPlayStep {
    TPlayStepKind Kind = TPlayStepKind::Hire;
    int32_t Person = 0;       // Hire, LetGo: the employee's index (the grids' ID column)
    int32_t Wage = 0;         // Hire: the monthly wage typed into the offer
    int32_t Team = 0;         // Hire: the team the hire joins; LetGo: the team he is in
    int32_t WorkArea = 0;     // Hire: the profession listed (1 programmer .. 6)
    int64_t Amount = 0;       // Repay
    int32_t Product = 0;      // ReleaseGame: the entry in TGameState.Products
    TGameWizardState Wizard;  // StartGame
    int32_t Line = 0;         // AssignLine
    TPlatformDesign Design;   // StartPlatformDesign: chips, type and board options
    TMotherboard Board;       // StartPlatformDesign: the chips' places
    std::string PlatformName; // StartPlatformDesign
};
