#pragma once
// Which platforms the game wizard offers: the platforms a game may be made
// for, and the platforms a port of it may go to.

#include <cstdint>
#include <vector>

struct TWorld;
struct TGameWizardState;

// True when the platform has a name and is at most 12 weeks from release.
bool WizardPlatformVisible(const TWorld& world, int32_t platform);

// A platform a port may go to, with its port chance in percent.
struct TExtraPlatformChoice {
    int32_t Platform = 0;
    int32_t Chance = 0;
};

// The platforms a port may go to, by number: visible, at most five years
// older than the main platform, not the main platform itself.
std::vector<TExtraPlatformChoice> ExtraPlatformChoices(const TWorld& world,
                                                       const TGameWizardState& state);
