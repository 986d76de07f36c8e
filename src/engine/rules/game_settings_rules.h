#pragma once
// The rules of the game wizard's settings page: the chance of a port to an
// extra platform, the work factor of the extra platforms, and the work,
// costs and quality that the extras, music, sound, scale and the owned
// development tools give.

#include <cstdint>
#include <string>

#include "model/game_wizard_state.h"

struct TWorld;

// The port chance in percent (10..95) of platform P for a game made for
// the main platform in the given mode.
int32_t PortChance(const TWorld& world, int32_t platform, int32_t mainPlatform, int32_t mode);

// (100 - 5n) x n: the extra work in percent of n extra platforms.
int32_t ExtraPlatformWorkFactor(int32_t count);

// Fills ExtraPlatforms and ExtraChance from the ticked extra platforms (at
// most five, in list order) and sets the work factor in ExtraChance[0].
void CollectExtraPlatforms(const TWorld& world, TGameWizardState& state);

struct TWizardManWeeks {
    int32_t Approx = 0; // the largest of the three
    int32_t Programming = 0;
    int32_t Design = 0;
    int32_t Graphics = 0;
};
// Man-weeks of the three work amounts for the wizard's team.
TWizardManWeeks WizardManWeeks(const TGameWizardState& state, int32_t programming, int32_t design,
                               int32_t graphics);
// The core's work with the extra platforms' factor, in man-weeks.
TWizardManWeeks WorkWithExtras(const TGameWizardState& state);

struct TGameSettingsFigures {
    int32_t FinalProgramming = 0; // after the tools
    int32_t FinalDesign = 0;
    int32_t FinalGraphics = 0;
    TWizardManWeeks ManWeeks; // of the final work
    int32_t GameExternalCosts = 0;
    int32_t QualityBonus = 0;
    std::string CodeToolText; // "15% code time" or "None."
    std::string DesignToolText;
    std::string GfxToolText;
    std::string RatingText; // the expected rating
};
// The settings page's figures from the state's core work and settings.
TGameSettingsFigures UpdateGameSettings(const TWorld& world, const TGameWizardState& state);
// Stores the figures' results in the state.
void ApplyGameSettings(const TWorld& world, TGameWizardState& state);
