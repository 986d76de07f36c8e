#pragma once
// The rules of the game wizard's core design: the design level a platform
// asks for, the core score and frame rate of a design, its work estimate and
// the verdict texts.

#include <cstdint>
#include <string>

#include "model/game_wizard_state.h"

struct TWorld;

inline constexpr uint32_t VerdictRed = 255;
inline constexpr uint32_t VerdictGreen = 65280;

// GameLevel x 4 + 2, lowered for platforms of the later generations.
int32_t WizardDesignLevel(int32_t gameLevel, int32_t releaseYear);

struct TCoreEvaluation {
    int32_t Score = 0;        // the core score; can fall below 0
    std::string ScoreText;    // "Flops required :" value: the score, never below 0
    int32_t FrameTime = 1000; // ms per frame, after the theme's modifier
    int32_t FrameRate = 1;    // 1000 div FrameTime
    std::string FpsText;      // "FPS :" value, at most "999"
    int32_t RequiredFps = 0;
    std::string FpsVerdict; // empty without a mode
    uint32_t FpsVerdictColour = 0;
    std::string QualityText; // "FPS not reached" or the core verdict
    bool CreateCoreEnabled = false;
    // Why "Create game core" is not offered, and what the player can change;
    // empty when it is.
    std::string RefusalReason;
    int32_t CoreQuality = 0;    // 8 x score + 10
    int32_t TimerInterval = 30; // ms
};

// Evaluates the core design of the state with its stored platform inputs.
TCoreEvaluation EvaluateGameCore(const TGameWizardState& state);

// The whole work of the design in work points (0 without a mode), weighed by
// the wizard team's spirit.
int32_t WorkEstimate(const TWorld& world, const TGameWizardState& state);

struct TCoreWork {
    int32_t Total = 0;
    int32_t Programming = 0;
    int32_t Design = 0;
    int32_t Graphics = 0;
};
// The estimate split by the genre's shares, each share with the year's base
// work added; all 0 when the estimate is 0 or less.
TCoreWork CoreWork(const TWorld& world, const TGameWizardState& state);

// "Game core : ..." for a score -999..999; empty outside.
std::string GameCoreVerdict(int32_t score);
// "Required r FPS reach" (green) or "Required r FPS NOT reach" (red).
std::string FpsVerdict(int32_t frameRate, int32_t required, uint32_t& colour);
// "Low", "Medium", "high" or "Very high" from base genre n's expected
// gameplay level; empty for a row outside 1..9.
std::string GameplayLevelText(const TWorld& world, int32_t baseGenre);

// Work divided by a team's skill sum; a sum below 1 counts as 1.
int32_t ManWeeks(int32_t work, int32_t teamSum);
