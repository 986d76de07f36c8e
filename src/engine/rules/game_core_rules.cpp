/*
 * Judges a game core design against the flops, knowledge and year stored in the wizard state, and
 * estimates the work it takes. An evaluation gathers score, power and load in one set of sums: the
 * graphical mode lays the base, the design details adjust it, and frame time and final score are
 * then read from it. The verdict texts and the refusal reason depend on those results, so they
 * come last. The work estimate is a separate path that uses the design and the year but not the
 * evaluation.
 */
#include "engine/rules/game_core_rules.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/rules/game_wizard_tables.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

// The figures every step of the evaluation shares.
struct TCoreTerms {
    int32_t W;  // the score unit of this platform's power
    int32_t GC; // G + C
};

// Power and load start equal, so a design without a mode keeps the slowest frame time of 1000 ms.
struct TCoreSums {
    int32_t Score = 0;
    int32_t Power = 1;
    int32_t Load = 1;
};

// Grows in steps of 2 and is divided by 10 by the callers: knowledge 4 gives 10 and leaves the
// weighted flops as they are, while knowledge 0 gives 2, a fifth of them.
int32_t KnowledgeFactor(int32_t knowledge)
{
    return 2 * (knowledge + 1);
}

// Assigns power and load outright but adds to the score, so it has to run before any step that
// adjusts the load.
void AddModeTerms(const TGameWizardState& state, const TCoreTerms& terms, TCoreSums& sums)
{
    const TCoreDesignChoice& core = state.Core;
    const int32_t G = state.CoreGpuFlops;
    const int32_t C = state.CoreCpuFlops;
    const int32_t W = terms.W;
    const int32_t T = core.Type;
    const int32_t O = core.Objects;
    if (core.Mode == wmText) {
        sums.Score += 5;
        sums.Power = (4 * G + C) * KnowledgeFactor(state.CoreTextKnowledge) / 10;
        sums.Load = 2 * (T + 2);
    } else if (core.Mode == wmPixel) {
        sums.Score += W - W / 3;
        sums.Power = (4 * G + C) * KnowledgeFactor(state.CorePixelKnowledge) / 10;
        // Type and object size count roughly by their squares. Type 2 with objects 1 gives 4 x 8 +
        // 3 = 35, and special effects then add 31 % of that, 10, for a load of 45.
        sums.Load = 4 * ((T + 1) * T + 2) + (O + 1) * O + 1;
        if (core.SpecialEffects) {
            sums.Score += W / 2;
            sums.Load += (O + 30) * sums.Load / 100;
        }
    } else if (core.Mode == wmVector) {
        sums.Score += 2 * W - W / 2;
        sums.Power = (2 * G + 2 * C) * KnowledgeFactor(state.CoreVectorKnowledge) / 10;
        sums.Load = 8 * ((T + 1) * T + 2) + 8 * ((O + 1) * O + 1);
        // Simple 3D types lose score on powerful machines.
        if (terms.GC > 15) {
            // The three cuts stack, each taken from the score the one before left. With G + C = 40
            // a type 0 design starts at 450, loses 40 % (270 left), then 20 % (216 left), then 13
            // % (188 left); type 2 loses only the last 13 %.
            if (T < 1)
                sums.Score -= sums.Score * std::min(terms.GC, 50) / 100;
            if (T < 2)
                sums.Score -= sums.Score * std::min(terms.GC / 2, 25) / 100;
            if (T < 3)
                sums.Score -= sums.Score * std::min(terms.GC / 3, 25) / 100;
        }
        // Comes after the cuts above, so the points for special effects are not reduced by them.
        if (core.SpecialEffects) {
            sums.Score += W / 2;
            sums.Load += sums.Load * 50 / 100;
        }
    }
}

void AddDetailTerms(const TCoreDesignChoice& core, int32_t W, TCoreSums& sums)
{
    if (core.Type > 0) {
        if (core.Mode == wmPixel || core.Mode == wmVector)
            sums.Score += core.Type * (W / 2);
        else if (core.Mode == wmText)
            sums.Score += core.Type * (W / 3);
    }
    // The two divisions are rounded separately: W = 100 gives 25 - 10 = 15 points for each object
    // step.
    if (core.Objects > 0)
        sums.Score += core.Objects * (W / 4 - W / 10);
    // A border trades score for speed. Border 2 takes 2 x (W / 5) points and 20 % of the load, so
    // a load of 45 drops to 36.
    if (core.Border > 0) {
        sums.Score -= core.Border * (W / 5);
        sums.Load -= core.Border * 10 * sums.Load / 100;
    }
}

int32_t ThemeModifier(const TCoreDesignChoice& core)
{
    // A genre or theme that is not in the tables leaves the frame time unchanged.
    const TWizardGenre* genre = WizardGenreAt(core.Genre);
    if (genre == nullptr || core.Theme < 0 ||
        core.Theme >= static_cast<int32_t>(genre->Themes.size()))
        return 0;
    return genre->Themes[static_cast<size_t>(core.Theme)].FrameTimeModifier;
}

// At least 1: the largest theme discount is 20 %.
int32_t FrameTime(const TCoreDesignChoice& core, const TCoreSums& sums)
{
    int32_t frameTime = 1000;
    // The ratio is a whole number, so power must reach twice the load before anything gets faster.
    // Power 100 over load 35 counts as 2 and gives 500 ms; a theme modifier of -20 then makes it
    // 400 ms.
    if (sums.Power > sums.Load && sums.Load > 0)
        frameTime = 1000 / (sums.Power / sums.Load);
    frameTime = std::clamp(frameTime, 1, 1000);
    return frameTime + frameTime * ThemeModifier(core) / 100;
}

int32_t FinalScore(const TGameWizardState& state, int32_t score, int32_t GC)
{
    const TCoreDesignChoice& core = state.Core;
    // A platform without flops would divide by zero: its score is 0.
    score = score > 0 && GC > 0 ? score / (2 * GC) : 0;
    // The loss starts at 2 points in 1980 and grows by one every three years. It is taken after
    // the division by the flops, so a stronger platform does not soften it.
    if (core.Mode == wmText && state.CoreYear >= 1980)
        score -= (state.CoreYear - 1974) / 3;
    if (core.Mode == wmPixel && state.CoreYear >= 1990)
        score -= (state.CoreYear - 1987) / 3;
    // The mode is used as an index into the bonus table, so a design without a mode must not get
    // past this test.
    const TWizardGenre* genre = WizardGenreAt(core.Genre);
    if (core.Mode >= wmText && core.Mode <= wmVector && genre != nullptr)
        score += genre->ModeBonus[static_cast<size_t>(core.Mode)];
    return score;
}

// Text games lose points every year from 1980 on, 2D games from 1990 on.
bool ModeOutOfDate(const TGameWizardState& state)
{
    return (state.Core.Mode == wmText && state.CoreYear >= 1980) ||
           (state.Core.Mode == wmPixel && state.CoreYear >= 1990);
}

// The changes of the design that still lighten its load, as the start of a
// sentence that ends with the platform's knowledge.
std::string FasterDesignHint(const TCoreDesignChoice& core)
{
    std::vector<std::string> changes;
    if (core.Type > 0)
        changes.push_back("a lower type");
    if (core.Objects > 0)
        changes.push_back("fewer objects/sprites");
    // Text designs are not offered a border, and neither is a design that already has the last one
    // in the table.
    if (core.Mode != wmText && core.Border + 1 < static_cast<int32_t>(WizardBorderNames.size()))
        changes.push_back("a larger border");
    std::string hint;
    for (size_t i = 0; i < changes.size(); ++i)
        hint += (i == 0 ? "" : i + 1 == changes.size() ? " or " : ", ") + changes[i];
    // Both forms lead into the caller's "more knowledge of the platform": with no change left the
    // sentence begins "Only more knowledge".
    return hint.empty() ? "Only " : "Choose " + hint + "; ";
}

// What keeps the design from becoming a core, and what the player can do
// about it, on the page's own controls.
std::string RefusalReason(const TGameWizardState& state, const TCoreEvaluation& result)
{
    // The checks run from the first choice on the page to the last, and only the first one that
    // fails is reported. Past the frame rate check, the score is the remaining cause.
    const TCoreDesignChoice& core = state.Core;
    if (WizardGenreAt(core.Genre) == nullptr || core.Theme < 0)
        return "Choose a genre and a theme, then a graphical mode.";
    if (core.Mode == wmNone)
        return "Choose a graphical mode.";
    if (result.RequiredFps > result.FrameRate)
        return "This platform shows the design at " + std::to_string(result.FrameRate) +
               " FPS; it needs " + std::to_string(result.RequiredFps) + ". " +
               FasterDesignHint(core) +
               "more knowledge of the platform (\"Upgrade\" on the \"Company Knowledge\" "
               "page) makes it faster.";
    std::string reason = "Not playable: the design scores " + std::to_string(result.Score) +
                         " on this platform, and a game core needs 2.";
    if (ModeOutOfDate(state))
        reason += " " + std::string(WizardModeNames[static_cast<size_t>(core.Mode)]) +
                  " games are out of date in " + std::to_string(state.CoreYear) + ".";
    reason += core.Mode == wmText
                  ? " Choose a higher type or another graphical mode."
                  : " Choose a higher type, larger objects/sprites, special effects or a smaller "
                    "border, or another graphical mode.";
    return reason;
}

} // namespace

int32_t WizardDesignLevel(int32_t gameLevel, int32_t releaseYear)
{
    int32_t level = gameLevel * 4 + 2;
    if (releaseYear > 2005)
        level -= 1;
    // Each five-year mark the release year has passed takes 2 more. Game level 2 with a 2021
    // platform gives 10 - 1 - 3 x 2 = 3; a platform of exactly 2010 has not yet passed the first
    // mark.
    for (int32_t year = 2010; year <= 2045; year += 5)
        if (releaseYear > year)
            level -= 2;
    return level;
}

TCoreEvaluation EvaluateGameCore(const TGameWizardState& state)
{
    const TCoreDesignChoice& core = state.Core;
    const int32_t G = state.CoreGpuFlops;
    const int32_t C = state.CoreCpuFlops;
    const int32_t F = (G + C) / 30;
    // The score unit per flop drops by 1 for every full 30 flops: 10 flops give 8 x 10 + 20 = 100,
    // and 60 give 6 x 60 + 20 = 380.
    const TCoreTerms terms{(8 - F) * (G + C) + 20, G + C};
    TCoreSums sums;
    // The order matters: the border discount in the second call is a percentage of the load that
    // the first one sets.
    AddModeTerms(state, terms, sums);
    AddDetailTerms(core, terms.W, sums);

    TCoreEvaluation result;
    result.FrameTime = FrameTime(core, sums);
    result.FrameRate = 1000 / result.FrameTime;
    result.FpsText = std::to_string(std::min(result.FrameRate, 999));
    result.Score = FinalScore(state, sums.Score, G + C);
    // The core score counts down past 0 for plain or dated designs; a
    // negative number of flops would mean nothing to the player.
    result.ScoreText = std::to_string(std::max(result.Score, 0));
    // Mode 1 at design level 10 with G = 9 needs 4 + 10 + 3 = 17 FPS.
    result.RequiredFps = 2 * (core.Mode + 1) + state.CoreDesignLevel + G / 3;
    if (core.Mode != wmNone)
        result.FpsVerdict =
            FpsVerdict(result.FrameRate, result.RequiredFps, result.FpsVerdictColour);
    result.CoreQuality = 8 * result.Score + 10;
    if (result.RequiredFps > result.FrameRate) {
        result.QualityText = "FPS not reached";
    } else {
        // A core needs a mode as well as a score; the mode is what the
        // settings page builds on.
        result.CreateCoreEnabled = result.Score > 1 && core.Mode != wmNone;
        result.QualityText = GameCoreVerdict(result.Score);
    }
    // Runs after the score and both frame rates are filled in, because the reason is worked out
    // from them.
    if (!result.CreateCoreEnabled)
        result.RefusalReason = RefusalReason(state, result);
    // Redraws come no faster than every 30 ms, while the frame rate shown still follows the true
    // frame time.
    result.TimerInterval = std::max(result.FrameTime, 30);
    return result;
}

int32_t WorkEstimate(const TWorld& world, const TGameWizardState& state)
{
    const TCoreDesignChoice& core = state.Core;
    const int32_t M = core.Mode;
    // Mode 1 starts at 5. Type 2 makes it 15, objects 1 add 40 % for 21, and in 1985 the squared
    // ten years halved multiply it by 50, giving 1050 before the team's spirit. A mode of -1 gives
    // 0 and ends here.
    int64_t work = 2 * (M + 1) + (M > 0 ? M : 0);
    if (work <= 0)
        return 0;
    work *= core.Type + 1;
    work += work * 20 * (core.Objects + 1) / 100;
    if (core.SpecialEffects)
        work += work * 33 / 100;
    const int64_t years = state.CoreYear - 1975;
    work = work * years * years / 2;
    const int32_t clamped = static_cast<int32_t>(std::clamp<int64_t>(work, 0, INT32_MAX));
    return clamped > 0 ? ScaleBySpirit(world, state.WizardTeam, clamped) : clamped;
}

TCoreWork CoreWork(const TWorld& world, const TGameWizardState& state)
{
    TCoreWork work;
    work.Total = WorkEstimate(world, state);
    if (work.Total <= 0)
        return TCoreWork{};
    const TWizardGenre* genre = WizardGenreAt(state.Core.Genre);
    // The base is added to each share whole, not split between them. In 1985 it is 64 + 25 = 89,
    // so a 50 % share of 1050 becomes 525 + 89 = 614. Without a genre only the base remains.
    const int64_t base =
        int64_t{world.Run.CurrentYear - 1977} * (world.Run.CurrentYear - 1977) + 25;
    const auto share = [&](int32_t percent) {
        return static_cast<int32_t>(int64_t{percent} * work.Total / 100 + base);
    };
    work.Programming = share(genre ? genre->ShareProgramming : 0);
    work.Design = share(genre ? genre->ShareDesign : 0);
    work.Graphics = share(genre ? genre->ShareGraphics : 0);
    return work;
}

std::string GameCoreVerdict(int32_t score)
{
    static const std::array<const char*, 9> words = {"Horrible",  "Very bad", "Bad",
                                                     "Not bad",   "Fair",     "Good",
                                                     "Very Good", "Great",    "Excellent"};
    if (score < -999 || score > 999)
        return "";
    if (score <= 1)
        return "Game core : Not playable";
    if (score >= 11)
        return "Game core : Brilliant";
    // The returns above leave scores 2 to 10, which fit the nine words exactly: 2 is "Horrible"
    // and 10 is "Excellent".
    return std::string("Game core : ") + words[static_cast<size_t>(score - 2)];
}

std::string FpsVerdict(int32_t frameRate, int32_t required, uint32_t& colour)
{
    const bool reached = frameRate >= required;
    colour = reached ? VerdictGreen : VerdictRed;
    return "Required " + std::to_string(required) + (reached ? " FPS reach" : " FPS NOT reach");
}

std::string GameplayLevelText(const TWorld& world, int32_t baseGenre)
{
    if (!world.BaseGenres.InRange(baseGenre))
        return "";
    const int32_t level = world.BaseGenres[baseGenre].ExpectedLevel[1];
    if (level < 31)
        return "Low";
    if (level <= 40)
        return "Medium";
    if (level <= 55)
        return "high";
    return "Very high";
}

int32_t ManWeeks(int32_t work, int32_t teamSum)
{
    // Rounds down, so work smaller than the team's sum shows as 0 weeks.
    return work / std::max(teamSum, 1);
}
