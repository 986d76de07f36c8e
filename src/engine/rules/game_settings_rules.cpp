/*
 * Works out what the chosen settings do to a core's work, cost and quality, and how well a game
 * would port to further platforms. The settings are first turned into points, which raise the
 * core's three work figures; the game's scale and then the owned tools change those figures in
 * turn. Porting enters through element 0 of the state's chance array, which holds a work
 * percentage and must be collected before the figures are computed. Computing leaves the state
 * alone, and a separate step stores the outcome.
 */
#include "engine/rules/game_settings_rules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/rules/game_wizard_tables.h"
#include "engine/rules/platform_flops.h"
#include "model/money_format.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

// Any other mode counts as no knowledge at all, so a port then neither gains nor loses by it.
int32_t ModeKnowledge(const TPlatformKnowledge& knowledge, int32_t mode)
{
    switch (mode) {
    case wmText:
        return knowledge.TextMode;
    case wmPixel:
        return knowledge.Pixel2D;
    case wmVector:
        return knowledge.Vector3D;
    default:
        return 0;
    }
}

// Extra points E, network points N, cost points K and bonus points Q.
struct TSettingsPoints {
    int32_t Extra = 0;
    int32_t Network = 0;
    int32_t Cost = 0;
    int32_t Bonus = 0;
};

void AddExtrasPoints(const TGameSettingsChoice& settings, const TWizardGenre* genre,
                     TSettingsPoints& points)
{
    const auto& on = settings.Extras;
    if (on[weGameEditor]) {
        points.Extra += 7;
        points.Bonus += 2;
    }
    if (on[weModEditor]) {
        points.Extra += 7;
        points.Bonus += 2;
    }
    // The genre's first extra is paid in work and its second in money, though both raise the
    // bonus. Without a genre the ticks count for nothing.
    if (genre != nullptr && on[weGenreExtra1]) {
        points.Extra += genre->Extra1Points;
        points.Bonus += genre->Extra1Points;
    }
    if (genre != nullptr && on[weGenreExtra2]) {
        points.Cost += 10 * genre->Extra2Value;
        points.Bonus += genre->Extra2Value;
    }
}

void AddNetworkPoints(const std::array<bool, WizardExtraCount>& on, int32_t year,
                      TSettingsPoints& points)
{
    // In later years this takes less work but also impresses less: the bonus is 3 before 1987, 2
    // until 1992 and 1 from 1993.
    if (on[weMultiplayer]) {
        points.Network += year < 1993 ? 12 : 10;
        points.Bonus += year < 1987 ? 3 : year < 1993 ? 2 : 1;
    }
    if (on[weSerialNetwork]) {
        points.Network += year < 1992 ? 12 : 10;
        points.Bonus += year < 1992 ? 2 : 1;
    }
    if (on[weMmo]) {
        points.Network += 12;
        points.Cost += 10;
        points.Bonus += 2;
    }
    if (on[weLocalAreaNetwork]) {
        points.Network += 12;
        points.Bonus += 2;
    }
}

void AddBoughtPoints(const std::array<bool, WizardExtraCount>& on, TSettingsPoints& points)
{
    if (on[weEndorse]) {
        points.Cost += 20;
        points.Bonus += 1;
    }
    if (on[weVoice]) {
        points.Cost += 20;
        points.Bonus += 2;
    }
    if (on[weActors]) {
        points.Cost += 30;
        points.Bonus += 2;
    }
}

// Music and sound add cost and bonus; the years expect better of both.
void AddAudioPoints(int32_t music, int32_t sound, int32_t year, TSettingsPoints& points)
{
    if (music > 0) {
        points.Cost += 8 * (music + 1);
        points.Bonus += music + 1;
    }
    if (sound > 0) {
        points.Cost += 5 * (sound + 1);
        points.Bonus += sound + 1;
    }
    // These year tests are not exclusive, so their losses add up. Music 1 in 1991 earns 2 points
    // above and then loses 3 twice, ending at -4; music 2 earns 3 and loses 2 once.
    if (year > 1985 && music < 2)
        points.Bonus -= 4 - music;
    if (year > 1990 && music <= 2)
        points.Bonus -= 4 - music;
    if (year > 1981 && sound < 1)
        points.Bonus -= 4 - sound;
    if (year > 1984 && sound < 2)
        points.Bonus -= 4 - sound;
    if (year > 1989 && sound <= 2)
        points.Bonus -= 4 - sound;
}

TSettingsPoints SettingsPoints(const TGameWizardState& state, int32_t year)
{
    const TGameSettingsChoice& settings = state.Settings;
    TSettingsPoints points;
    AddExtrasPoints(settings, WizardGenreAt(state.Core.Genre), points);
    AddNetworkPoints(settings.Extras, year, points);
    AddBoughtPoints(settings.Extras, points);
    AddAudioPoints(settings.Music, settings.Sound, year, points);
    const int32_t scale = settings.Scale;
    // Going small costs more than going big earns: scale 70 adds 4 points, scale 30 takes 6.
    if (scale > 50)
        points.Bonus += (scale - 50) / 5;
    if (scale < 50)
        points.Bonus -= (50 - scale) / 3;
    return points;
}

struct TWork {
    int64_t Programming;
    int64_t Design;
    int64_t Graphics;
};

TWork WorkWithPoints(const TGameWizardState& state, const TSettingsPoints& points)
{
    // The increases below are all measured on these starting figures, so they add up instead of
    // compounding and their order does not matter.
    const int64_t p = state.WorkProgramming;
    const int64_t d = state.WorkDesign;
    const int64_t g = state.WorkGraphics;
    TWork work{p, d, g};
    if (points.Extra > 0) {
        // Extra points weigh on programming twice as much as on the rest: 15 points add 20 % to
        // programming and 10 % to design and graphics.
        work.Programming += p * points.Extra / 75;
        work.Design += d * points.Extra / 150;
        work.Graphics += g * points.Extra / 150;
    }
    if (points.Network > 0) {
        // Network points fall mainly on programming: 12 points add 16 % there and 4 % to the other
        // two.
        work.Programming += p * points.Network / 75;
        work.Design += d * points.Network / 300;
        work.Graphics += g * points.Network / 300;
    }
    // Element 0 is the extra work in percent for all ports together, not a chance like the
    // elements after it.
    const int64_t factor = state.ExtraChance[0];
    if (factor > 0) {
        work.Programming += p * factor / 100;
        work.Design += d * factor / 100;
        work.Graphics += g * factor / 100;
    }
    return work;
}

// A bigger game takes more work, graphics most and more so in later years.
void ApplyScale(int32_t scale, int32_t year, TWork& work)
{
    const int64_t D = scale - 50;
    if (D > 0) {
        work.Programming += work.Programming * D / 100;
        work.Design += work.Design * D / 100;
        // Each passed year mark builds on the figure already grown. At scale 75 in 1995, graphics
        // of 300 become 400, then 450 for 1984 and 525 for 1990.
        work.Graphics += work.Graphics * D / 75;
        for (const int32_t after : {1984, 1990, 2000, 2010})
            if (year > after)
                work.Graphics += work.Graphics * D / (after == 1984 ? 200 : 150);
    } else if (D < 0) {
        // With D negative, -D is the size of the cut: scale 20 takes 30 % off programming and
        // design but only 20 % off graphics.
        work.Programming -= -D * work.Programming / 100;
        work.Design -= -D * work.Design / 100;
        work.Graphics -= -D * work.Graphics / 150;
    }
}

// Owned tools above level 1 save 5 % per level of the whole hundreds.
int32_t ApplyTool(int32_t work, int32_t level, const char* unit, std::string& text)
{
    if (level <= 1) {
        text = "None.";
        return work;
    }
    text = std::to_string(5 * level) + unit;
    // At level 3, work of 1250 has 12 whole hundreds and saves 12 x 15 = 180, leaving 1070. Work
    // below 100 saves nothing.
    return work - (work / 100) * 5 * level;
}

} // namespace

// Starts at 100 and compares knowledge, flops and release years. With 10 less knowledge, a GPU 2
// weaker and a CPU 2 stronger, the chance is 100 - 10 - 10 + 4 = 84; a release five years after
// the main platform takes 35 more and leaves 49. The result lies within 10..95.
int32_t PortChance(const TWorld& world, int32_t platform, int32_t mainPlatform, int32_t mode)
{
    int32_t chance = 100;
    const TPlatformFlops port = PlatformFlops(world, platform);
    const TPlatformFlops main = PlatformFlops(world, mainPlatform);
    const TGameState& state = world.GameState;
    const int32_t known = ModeKnowledge(state.Knowledge[platform], mode);
    const int32_t mainKnown = ModeKnowledge(state.Knowledge[mainPlatform], mode);
    if (known < mainKnown)
        chance -= mainKnown - known;
    if (main.Gpu > port.Gpu)
        chance -= 5 * (main.Gpu - port.Gpu);
    if (main.Cpu > port.Cpu)
        chance -= 5 * (main.Cpu - port.Cpu);
    if (port.Cpu > main.Cpu)
        chance += 2 * (port.Cpu - main.Cpu);
    if (port.Gpu > main.Gpu)
        chance += 2 * (port.Gpu - main.Gpu);
    // Capped before the years are counted, so surplus power cannot make up for a gap in age.
    chance = std::min(chance, 95);
    const int32_t portYear = world.Platforms[platform].ReleaseYear;
    const int32_t mainYear = world.Platforms[mainPlatform].ReleaseYear;
    // A gap of one year is free, but from two years on the whole gap counts: two years cost 14.
    if (portYear - 2 >= mainYear)
        chance -= 7 * (portYear - mainYear);
    return std::max(chance, 10);
}

int32_t ExtraPlatformWorkFactor(int32_t count)
{
    // Each further port adds a little less work: 95 % for one, 180 % for two, 255 % for three.
    return (100 - 5 * count) * count;
}

void CollectExtraPlatforms(const TWorld& world, TGameWizardState& state)
{
    // Both arrays are emptied first so that no port of an earlier, longer choice stays behind.
    // Ports fill them from element 1, and ticks beyond the maximum are ignored.
    state.ExtraPlatforms = {};
    state.ExtraChance = {};
    int32_t count = 0;
    for (const int32_t platform : state.TickedExtraPlatforms) {
        if (count == MaxExtraPlatforms)
            break;
        ++count;
        state.ExtraPlatforms[count] = platform;
        state.ExtraChance[count] =
            PortChance(world, platform, state.WizardSelectedPlatform, state.CoreMode);
    }
    state.ExtraChance[0] = ExtraPlatformWorkFactor(count);
}

TWizardManWeeks WizardManWeeks(const TGameWizardState& state, int32_t programming, int32_t design,
                               int32_t graphics)
{
    const auto weeks = [](int32_t work, int32_t sum) { return work / std::max(sum, 1); };
    TWizardManWeeks result;
    result.Programming = weeks(programming, state.WizardTeamCoding);
    result.Design = weeks(design, state.WizardTeamDesign);
    result.Graphics = weeks(graphics, state.WizardTeamGraphics);
    // The slowest of the three disciplines sets the length, as they are not added together.
    result.Approx = std::max({result.Programming, result.Design, result.Graphics});
    return result;
}

TWizardManWeeks WorkWithExtras(const TGameWizardState& state)
{
    // Only the ports are counted here; points, scale and tools are left out. A factor of 95 turns
    // work of 1000 into 1950.
    const int64_t factor = state.ExtraChance[0];
    const auto grown = [&](int32_t work) { return Clamp32(work * factor / 100 + work); };
    return WizardManWeeks(state, grown(state.WorkProgramming), grown(state.WorkDesign),
                          grown(state.WorkGraphics));
}

TGameSettingsFigures UpdateGameSettings(const TWorld& world, const TGameWizardState& state)
{
    const TSettingsPoints points = SettingsPoints(state, world.Run.CurrentYear);
    TWork work = WorkWithPoints(state, points);
    ApplyScale(state.Settings.Scale, world.Run.CurrentYear, work);

    TGameSettingsFigures figures;
    // Multiplied in 64 bits to keep the product from overflowing: 20 cost points in 1990 give 20 x
    // 20 x 733 = 293,200.
    figures.GameExternalCosts =
        Clamp32(int64_t{points.Cost} * (world.Run.CurrentYear - 1970) * 733);
    figures.QualityBonus = state.CoreQuality + points.Bonus;
    const TGameState& game = world.GameState;
    const int32_t main = state.WizardSelectedPlatform;
    // This one range test stands for all three tool tables; a platform outside it counts as having
    // no tools.
    const bool known = game.CodeToolLevel.InRange(main);
    figures.FinalProgramming =
        ApplyTool(Clamp32(work.Programming), known ? game.CodeToolLevel[main] : 0, "% code time",
                  figures.CodeToolText);
    figures.FinalDesign = ApplyTool(Clamp32(work.Design), known ? game.EditorToolLevel[main] : 0,
                                    "% design time", figures.DesignToolText);
    figures.FinalGraphics = ApplyTool(Clamp32(work.Graphics), known ? game.GfxToolLevel[main] : 0,
                                      "% gfx time", figures.GfxToolText);
    figures.ManWeeks =
        WizardManWeeks(state, figures.FinalProgramming, figures.FinalDesign, figures.FinalGraphics);
    // Ratings start above a quality bonus of 30, and anything at or below that is rated as 1.
    const int32_t rating = figures.QualityBonus - 30;
    SkillLevelText(rating > 0 ? rating : 1, figures.RatingText);
    return figures;
}

void ApplyGameSettings(const TWorld& world, TGameWizardState& state)
{
    // The figures are computed from the core's own work and quality, not from the fields written
    // below, so applying the settings again does not compound them.
    const TGameSettingsFigures figures = UpdateGameSettings(world, state);
    state.FinalProgramming = figures.FinalProgramming;
    state.FinalDesign = figures.FinalDesign;
    state.FinalGraphics = figures.FinalGraphics;
    state.QualityBonus = figures.QualityBonus;
    state.GameExternalCosts = figures.GameExternalCosts;
}
