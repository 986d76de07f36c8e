// The game wizard's rules: platform flops, the design level, the core
// score and frame rate with their verdicts, the work estimate, the
// settings' work, costs and bonus, port chances, and game titles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/game_core_rules.h"
#include "engine/rules/game_settings_rules.h"
#include "engine/rules/game_titles.h"
#include "engine/rules/platform_flops.h"
#include "model/game_wizard_state.h"
#include "model/world.h"

namespace {

class GameWizardRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->GameState.Teams[1].Spirit = 50;
    }

    void Platform(int32_t number, const char* name, int32_t year)
    {
        world->Platforms[number].Name = name;
        world->Platforms[number].ReleaseYear = year;
        world->Platforms[number].ReleaseWeek = 1;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(GameWizardRules, PlatformFlopsFromTheTableOrTheReleaseYear)
{
    struct Case {
        const char* name;
        int32_t releaseYear;
        int32_t currentYear;
        int32_t cpu;
        int32_t gpu;
    };
    const Case cases[] = {
        {"DOS", 1981, 1990, 17, 10},        // 8 + 9 and 1 + 9
        {"dos", 1981, 1981, 8, 1},          // any case; no years yet
        {"Unknown 99", 1999, 2005, 25, 11}, // 21 + 4, 10 + 1
        {"Unknown 85", 1985, 1990, 7, 3},
        {"Unknown 79", 1979, 1990, 2, 1},      // raised to the minimums
        {"Unknown 97", 1997, 2000, 21, 9},     // CPU rule from 1997, GPU from 1998
        {"WINDOWS Vista", 2007, 2008, 50, 25}, // the first row
        {"windows vista", 2007, 2008, 50, 25},
        {"Playstaion 3", 2006, 2008, 43, 47},
        {"JAGUAR", 1993, 1995, 15, 7},                // empty numbers: by the year
        {"Neo Geo Pocket Color", 1999, 2000, 13, 14}, // the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform(7, c.name, c.releaseYear);
        world->Run.CurrentYear = c.currentYear;
        const TPlatformFlops flops = PlatformFlops(*world, 7);
        EXPECT_EQ(flops.Cpu, c.cpu);
        EXPECT_EQ(flops.Gpu, c.gpu);
    }
}

TEST_F(GameWizardRules, DesignLevelFallsForLaterPlatforms)
{
    struct Case {
        int32_t gameLevel;
        int32_t releaseYear;
        int32_t level;
    };
    for (const Case c : {Case{1, 2012, 3}, Case{1, 2005, 6}, Case{1, 2006, 5}, Case{2, 2010, 9},
                         Case{3, 2011, 11}, Case{3, 2046, -3}}) {
        SCOPED_TRACE(c.releaseYear);
        EXPECT_EQ(WizardDesignLevel(c.gameLevel, c.releaseYear), c.level);
    }
}

// The core inputs and design of one evaluation.
struct TCoreCase {
    const char* name;
    int32_t gpu, cpu, knowledge, designLevel, year;
    int32_t genre, theme, mode, type, objects, border;
    bool effects;
    // Expected.
    int32_t score = 0, frameRate = 0;
    const char* fps = "";
    int32_t required = 0;
    const char* quality = "";
    bool enabled = false;
};

TGameWizardState CoreState(const TCoreCase& c)
{
    TGameWizardState state;
    state.CoreGpuFlops = c.gpu;
    state.CoreCpuFlops = c.cpu;
    state.CoreTextKnowledge = state.CorePixelKnowledge = state.CoreVectorKnowledge = c.knowledge;
    state.CoreDesignLevel = c.designLevel;
    state.CoreYear = c.year;
    state.Core = {c.genre, c.theme, c.mode, c.type, c.objects, c.border, c.effects};
    return state;
}

TEST_F(GameWizardRules, CoreScoreFrameRateAndVerdicts)
{
    const TCoreCase cases[] = {
        // Text "MonoCrome" on a weak machine in 1985: the score drops by the
        // year and the Action text bonus, one frame a second.
        {"text 1985", 3, 5, 0, 6, 1985, 0, 3, wmText, 0, 0, 0, false, -6, 1, "1", 9,
         "FPS not reached", false},
        // "Arcade" adds 15 % to the 1000 ms frame: no whole frame a second.
        {"text arcade", 3, 5, 0, 6, 1985, 0, 0, wmText, 0, 0, 0, false, -6, 0, "0", 9,
         "FPS not reached", false},
        // 2D scrolling with small objects: W = 180.
        {"2D scroll", 10, 10, 100, 6, 1986, 0, 2, wmPixel, 1, 1, 0, false, 6, 55, "55", 13,
         "Game core : Fair", true},
        // A border costs score and lightens the load.
        {"2D border", 10, 10, 100, 6, 1986, 0, 2, wmPixel, 1, 1, 2, false, 5, 66, "66", 13,
         "Game core : Not bad", true},
        // 2D from 1990 loses (year - 1987) div 3.
        {"2D 1996", 10, 10, 100, 6, 1996, 0, 2, wmPixel, 1, 1, 0, false, 3, 55, "55", 13,
         "Game core : Very bad", true},
        // Wireframe 3D on a strong machine loses three times.
        {"3D wireframe", 20, 20, 50, 6, 1995, 7, 1, wmVector, 0, 0, 0, false, 2, 29, "29", 18,
         "Game core : Horrible", true},
        // Without a genre no mode bonus: 2D 1986 scores 5, not 6.
        {"no genre", 10, 10, 100, 6, 1986, -1, -1, wmPixel, 1, 1, 0, false, 5, 55, "55", 13,
         "Game core : Not bad", true},
        // A frame time of 1 ms shows 999.
        {"fast", 50, 50, 199, 0, 1979, 0, 0, wmText, 0, 0, 0, false, -3, 1000, "999", 18,
         "Game core : Not playable", false},
        // No mode: a score of objects alone gives no core.
        {"no mode", 0, 3, 0, 0, 1986, 0, 3, wmNone, 0, 4, 0, false, 4, 1, "1", 0, "Game core : Bad",
         false},
    };
    for (const TCoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TCoreEvaluation result = EvaluateGameCore(CoreState(c));
        EXPECT_EQ(result.Score, c.score);
        EXPECT_EQ(result.FrameRate, c.frameRate);
        EXPECT_EQ(result.FpsText, c.fps);
        EXPECT_EQ(result.RequiredFps, c.required);
        EXPECT_EQ(result.QualityText, c.quality);
        EXPECT_EQ(result.CreateCoreEnabled, c.enabled);
        EXPECT_EQ(result.CoreQuality, 8 * c.score + 10);
    }
}

TEST_F(GameWizardRules, FpsVerdictOnlyWithAModeAndColouredByTheResult)
{
    TCoreCase c{"2D", 10, 10, 100, 6, 1986, 0, 2, wmPixel, 1, 1, 0, false};
    TCoreEvaluation result = EvaluateGameCore(CoreState(c));
    EXPECT_EQ(result.FpsVerdict, "Required 13 FPS reach");
    EXPECT_EQ(result.FpsVerdictColour, VerdictGreen);
    EXPECT_EQ(result.TimerInterval, 30); // an 18 ms frame is raised to 30
    c.designLevel = 50;
    result = EvaluateGameCore(CoreState(c));
    EXPECT_EQ(result.FpsVerdict, "Required 57 FPS NOT reach");
    EXPECT_EQ(result.FpsVerdictColour, VerdictRed);
    c.mode = wmNone;
    EXPECT_EQ(EvaluateGameCore(CoreState(c)).FpsVerdict, "");
    // A platform without flops scores 0 instead of dividing by zero.
    c = {"zero", 0, 0, 0, 0, 1986, 0, 0, wmText, 0, 0, 0, false};
    EXPECT_EQ(EvaluateGameCore(CoreState(c)).Score, -4 - 3);
}

// Real platforms in their years, as the wizard's platform choice sets the
// core inputs: whether a core can be made, the "Flops required :" figure
// (never below 0), and, when it cannot, a reason that names the cause.
TEST_F(GameWizardRules, RefusedCoresSayWhyOnEveryPlatformAndYear)
{
    struct Machine {
        const char* name;
        int32_t releaseYear, year, gameLevel;
    };
    const Machine dos{"DOS", 1981, 1995, 2};
    const Machine console{"Console 77", 1977, 1980, 1};
    struct Case {
        const char* what;
        Machine platform;
        int32_t knowledge, genre, theme, mode, type;
        bool enabled;
        const char* flops;
        const char* reason; // a part of the reason
        const char* also;   // another part
    };
    const Case cases[] = {
        // DOS in 1995: text scores -10 (Action) .. -5 (Adventure) by the
        // year's loss, at a frame rate far above the need.
        {"DOS text, Action", dos, 50, 0, 0, wmText, 0, false, "0",
         "Not playable: the design scores -10", "2D text games are out of date in 1995."},
        {"DOS text, Adventure", dos, 50, 1, 1, wmText, 0, false, "0",
         "Not playable: the design scores -5", "Choose a higher type or another graphical mode."},
        {"DOS 2D scroll", dos, 40, 0, 0, wmPixel, 1, true, "3", "", ""},
        // "Arcade" adds 15 % to a frame of 1000 ms: 0 FPS.
        {"DOS 2D without knowledge", dos, 0, 0, 0, wmPixel, 1, false, "3",
         "shows the design at 0 FPS; it needs 19",
         "Choose a lower type or a larger border; more knowledge of the platform (\"Upgrade\" on "
         "the \"Company Knowledge\" page) makes it faster."},
        // A console of 1977 in 1980: its little power makes every mode too
        // slow without knowledge, and text too plain with it.
        {"console text", console, 0, 1, 0, wmText, 0, false, "0", "at 1 FPS; it needs 8",
         "needs 8. Only more knowledge of the platform"},
        {"console 2D", console, 0, 0, 0, wmPixel, 0, false, "6", "at 0 FPS; it needs 10",
         "needs 10. Choose a larger border; more knowledge"},
        {"console 3D", console, 0, 0, 0, wmVector, 0, false, "13", "at 0 FPS; it needs 12", ""},
        {"console text, known", console, 60, 1, 0, wmText, 0, false, "0", "scores 0",
         "2D text games are out of date in 1980."},
        // Nothing chosen yet.
        {"no mode", dos, 50, 0, 0, wmNone, 0, false, "0", "Choose a graphical mode.", ""},
        {"no genre", dos, 50, -1, -1, wmNone, 0, false, "0", "Choose a genre and a theme", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform(7, c.platform.name, c.platform.releaseYear);
        world->Run.CurrentYear = c.platform.year;
        const TPlatformFlops flops = PlatformFlops(*world, 7);
        const int32_t level = WizardDesignLevel(c.platform.gameLevel, c.platform.releaseYear);
        const TCoreCase core{c.what,  flops.Gpu, flops.Cpu, c.knowledge, level, c.platform.year,
                             c.genre, c.theme,   c.mode,    c.type,      0,     0,
                             false};
        const TCoreEvaluation result = EvaluateGameCore(CoreState(core));
        EXPECT_EQ(result.CreateCoreEnabled, c.enabled);
        EXPECT_EQ(result.ScoreText, c.flops);
        EXPECT_EQ(result.RefusalReason.empty(), c.enabled) << result.RefusalReason;
        EXPECT_NE(result.RefusalReason.find(c.reason), std::string::npos) << result.RefusalReason;
        EXPECT_NE(result.RefusalReason.find(c.also), std::string::npos) << result.RefusalReason;
    }
}

TEST_F(GameWizardRules, GameCoreVerdictBands)
{
    struct Case {
        int32_t score;
        const char* text;
    };
    for (const Case c :
         {Case{-1000, ""}, Case{-999, "Game core : Not playable"},
          Case{1, "Game core : Not playable"}, Case{2, "Game core : Horrible"},
          Case{5, "Game core : Not bad"}, Case{10, "Game core : Excellent"},
          Case{11, "Game core : Brilliant"}, Case{999, "Game core : Brilliant"}, Case{1000, ""}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(GameCoreVerdict(c.score), c.text);
    }
}

TEST_F(GameWizardRules, WorkEstimateGrowsWithTheDesignAndFollowsSpirit)
{
    struct Case {
        const char* name;
        int32_t mode, type, objects;
        bool effects;
        int32_t spirit;
        int32_t work;
    };
    const Case cases[] = {
        {"2D scroll", wmPixel, 1, 1, false, 50, 847}, // 14 x 11 x 11 div 2
        {"with effects", wmPixel, 1, 1, true, 50, 1089},
        {"high spirit", wmPixel, 1, 1, false, 100, 423},
        {"low spirit", wmPixel, 1, 1, false, 25, 423},
        {"text", wmText, 0, 0, false, 50, 121},  // 2 x 121 div 2
        {"3D", wmVector, 2, 4, false, 50, 2904}, // 8 x 3, + 100 % for massive objects
        {"no mode", wmNone, 3, 2, true, 50, 0},
    };
    TGameWizardState state;
    state.WizardTeam = 1;
    state.CoreYear = 1986;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.Teams[1].Spirit = c.spirit;
        state.Core = {0, 0, c.mode, c.type, c.objects, 0, c.effects};
        EXPECT_EQ(WorkEstimate(*world, state), c.work);
    }
}

TEST_F(GameWizardRules, CoreWorkSplitsByTheGenreAndAddsTheYearsBase)
{
    TGameWizardState state;
    state.WizardTeam = 1;
    state.CoreYear = 1986;
    world->Run.CurrentYear = 1986;
    state.Core = {0, 0, wmPixel, 1, 1, 0, false}; // Action 35/25/40 of 847
    const TCoreWork work = CoreWork(*world, state);
    EXPECT_EQ(work.Total, 847);
    EXPECT_EQ(work.Programming, 296 + 106); // (1986 - 1977)^2 + 25 = 106
    EXPECT_EQ(work.Design, 211 + 106);
    EXPECT_EQ(work.Graphics, 338 + 106);
    state.Core.Mode = wmNone;
    const TCoreWork none = CoreWork(*world, state);
    EXPECT_EQ(none.Total, 0);
    EXPECT_EQ(none.Programming, 0);
}

TEST_F(GameWizardRules, PortChanceFollowsKnowledgePowerAndAge)
{
    struct Case {
        const char* name;
        const char* mainName;
        int32_t mainYear;
        const char* portName;
        int32_t portYear;
        int32_t mode;
        int32_t mainKnowledge, portKnowledge; // of 2D
        int32_t chance;
    };
    const Case cases[] = {
        // Equal flops, three years younger: 95 - 21.
        {"three years later", "AMIGA", 1985, "GAME BOY COLOR", 1988, wmPixel, 0, 0, 74},
        // Two years younger loses 14; one year younger nothing.
        {"two years later", "AMIGA", 1985, "GAME BOY COLOR", 1987, wmPixel, 0, 0, 81},
        {"one year later", "AMIGA", 1985, "GAME BOY COLOR", 1986, wmPixel, 0, 0, 95},
        // 10/10 against a 1990 platform of 12/6: -20 + 4.
        {"weaker graphics", "AMIGA", 1989, "Other", 1990, wmPixel, 0, 0, 84},
        // Less known on the port: the difference.
        {"less known", "AMIGA", 1985, "GAME BOY COLOR", 1985, wmPixel, 30, 12, 82},
        // The knowledge of another mode does not count.
        {"less known in 2D, text mode", "AMIGA", 1985, "GAME BOY COLOR", 1985, wmText, 30, 12, 95},
        {"better known", "AMIGA", 1985, "GAME BOY COLOR", 1985, wmPixel, 12, 30, 95},
        // Far stronger: capped at 95; far weaker: at least 10.
        {"stronger", "NES", 1985, "XBOX 360", 1985, wmPixel, 0, 0, 95},
        {"weaker", "XBOX 360", 2005, "NES", 2005, wmPixel, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform(1, c.mainName, c.mainYear);
        Platform(2, c.portName, c.portYear);
        world->GameState.Knowledge[1].Pixel2D = c.mainKnowledge;
        world->GameState.Knowledge[2].Pixel2D = c.portKnowledge;
        EXPECT_EQ(PortChance(*world, 2, 1, c.mode), c.chance);
    }
}

TEST_F(GameWizardRules, ExtraPlatformWorkFactor)
{
    const int32_t factors[] = {0, 95, 180, 255, 320, 375};
    for (int32_t n = 0; n <= 5; ++n)
        EXPECT_EQ(ExtraPlatformWorkFactor(n), factors[n]) << n;
}

// Settings figures from a core of 1000 work points per discipline.
class GameSettingsRules : public GameWizardRules {
protected:
    void SetUp() override
    {
        GameWizardRules::SetUp();
        Platform(1, "AMIGA", 1985);
        world->GameState.CodeToolLevel[1] = 1;
        world->GameState.EditorToolLevel[1] = 1;
        world->GameState.GfxToolLevel[1] = 1;
        state.WizardSelectedPlatform = 1;
        state.WizardTeamCoding = state.WizardTeamDesign = state.WizardTeamGraphics = 10;
        state.WorkProgramming = state.WorkDesign = state.WorkGraphics = 1000;
        state.CoreQuality = 50;
        state.Core.Genre = 0; // Action
        state.Settings.Sound = 4;
        state.Settings.Music = 4;
        world->Run.CurrentYear = 1995;
    }
    TGameWizardState state;
};

TEST_F(GameSettingsRules, WorkOfExtrasNetworksPlatformsAndScale)
{
    struct Case {
        const char* name;
        int32_t year;
        std::initializer_list<TWizardExtra> extras;
        int32_t platforms;
        int32_t scale;
        int32_t programming, design, graphics;
    };
    const Case cases[] = {
        {"nothing", 1995, {}, 0, 50, 1000, 1000, 1000},
        // Two editors: E = 14.
        {"editors", 1995, {weGameEditor, weModEditor}, 0, 50, 1186, 1093, 1093},
        // Action's "Hidden levels" adds 5 work points; its packing none.
        {"genre extras", 1995, {weGenreExtra1, weGenreExtra2}, 0, 50, 1066, 1033, 1033},
        // Multiplayer from 1993: N = 10; before, 12.
        {"multiplayer", 1995, {weMultiplayer}, 0, 50, 1133, 1033, 1033},
        {"multiplayer 1990", 1990, {weMultiplayer}, 0, 50, 1160, 1040, 1040},
        // Bought extras add no work.
        {"bought", 1995, {weActors, weVoice, weEndorse}, 0, 50, 1000, 1000, 1000},
        // Two extra platforms: 2.8 times the base.
        {"two platforms", 1995, {}, 2, 50, 2800, 2800, 2800},
        // A bigger game: graphics grow most, more so in later years.
        {"scale 70 in 2005", 2005, {}, 0, 70, 1200, 1200, 1787},
        {"scale 70 in 1984", 1984, {}, 0, 70, 1200, 1200, 1266},
        {"scale 20", 1995, {}, 0, 20, 700, 700, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Run.CurrentYear = c.year;
        state.Settings.Extras = {};
        for (const TWizardExtra extra : c.extras)
            state.Settings.Extras[extra] = true;
        state.Settings.Scale = c.scale;
        state.ExtraChance[0] = ExtraPlatformWorkFactor(c.platforms);
        const TGameSettingsFigures figures = UpdateGameSettings(*world, state);
        EXPECT_EQ(figures.FinalProgramming, c.programming);
        EXPECT_EQ(figures.FinalDesign, c.design);
        EXPECT_EQ(figures.FinalGraphics, c.graphics);
        EXPECT_EQ(figures.ManWeeks.Programming, c.programming / 10);
        EXPECT_EQ(figures.ManWeeks.Approx, std::max({c.programming, c.design, c.graphics}) / 10);
    }
}

TEST_F(GameSettingsRules, ExternalCostsAndQualityBonus)
{
    struct Case {
        const char* name;
        int32_t year;
        std::initializer_list<TWizardExtra> extras;
        int32_t music, sound, scale;
        int32_t costs;
        int32_t bonus; // added to the core quality of 50
    };
    const Case cases[] = {
        // Best music and sound: 8 x 5 + 5 x 5 cost points, 5 + 5 bonus.
        {"best audio", 1995, {}, 4, 4, 50, 65 * 25 * 733, 10},
        // MMO, Endorse, Voice and Actors: (10 + 20 + 20 + 30) x 25 x 733.
        {"bought extras",
         1995,
         {weMmo, weEndorse, weVoice, weActors},
         0,
         0,
         50,
         1466000,
         2 + 1 + 2 + 2 - 4 - 4 - 4 - 4 - 4},
        // Low music in 1992: +2, then -3 twice; best sound +5.
        {"low music 1992", 1992, {}, 1, 4, 50, (16 + 25) * 22 * 733, 2 - 3 - 3 + 5},
        // No sound in 1980 costs nothing yet; in 1982 4 points.
        {"silent 1980", 1980, {}, 4, 0, 50, 40 * 10 * 733, 5},
        {"silent 1982", 1982, {}, 4, 0, 50, 40 * 12 * 733, 5 - 4},
        // The genre's second extra costs ten times its value.
        {"packing",
         1995,
         {weGenreExtra2, weGenreExtra1},
         4,
         4,
         50,
         (30 + 65) * 25 * 733,
         10 + 3 + 5},
        {"multiplayer 1986",
         1986,
         {weMultiplayer, weSerialNetwork},
         4,
         4,
         50,
         65 * 16 * 733,
         10 + 3 + 2},
        {"scale 99", 1995, {}, 4, 4, 99, 65 * 25 * 733, 10 + 9},
        {"scale 0", 1995, {}, 4, 4, 0, 65 * 25 * 733, 10 - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Run.CurrentYear = c.year;
        state.Settings.Extras = {};
        for (const TWizardExtra extra : c.extras)
            state.Settings.Extras[extra] = true;
        state.Settings.Music = c.music;
        state.Settings.Sound = c.sound;
        state.Settings.Scale = c.scale;
        const TGameSettingsFigures figures = UpdateGameSettings(*world, state);
        EXPECT_EQ(figures.GameExternalCosts, c.costs);
        EXPECT_EQ(figures.QualityBonus, 50 + c.bonus);
    }
}

TEST_F(GameSettingsRules, ToolsSaveWholeHundredsAndTheRatingFollowsTheBonus)
{
    state.WorkProgramming = 1234;
    world->GameState.CodeToolLevel[1] = 3;
    world->GameState.GfxToolLevel[1] = 4;
    TGameSettingsFigures figures = UpdateGameSettings(*world, state);
    EXPECT_EQ(figures.FinalProgramming, 1234 - 12 * 15);
    EXPECT_EQ(figures.CodeToolText, "15% code time");
    EXPECT_EQ(figures.FinalDesign, 1000);
    EXPECT_EQ(figures.DesignToolText, "None.");
    EXPECT_EQ(figures.FinalGraphics, 800);
    EXPECT_EQ(figures.GfxToolText, "20% gfx time");
    world->GameState.CodeToolLevel[1] = 0;
    EXPECT_EQ(UpdateGameSettings(*world, state).CodeToolText, "None.");

    struct Case {
        int32_t coreQuality;
        const char* rating;
    };
    // Best audio adds 10: bonus = core + 10; the rating reads bonus - 30.
    for (const Case c :
         {Case{10, "Poor    (1)"}, Case{20, "Poor    (1)"}, Case{45, "Mediocre(2)"},
          Case{60, "Average (3)"}, Case{90, "Good    (4)"}, Case{150, "Extreme( 5)"}}) {
        SCOPED_TRACE(c.coreQuality);
        state.CoreQuality = c.coreQuality;
        EXPECT_EQ(UpdateGameSettings(*world, state).RatingText, c.rating);
    }
}

// Only the titles of 1978..2011 are taken; the check ignores case and the
// outer blanks on both sides.
TEST_F(GameWizardRules, TitlesOfTheTakenYearsAreRefused)
{
    struct Case {
        int32_t year;
        const char* stored;
        const char* typed;
        bool free;
    };
    const Case cases[] = {
        {1977, "First", "First", true},     // before the taken years
        {1978, "Oldest", "oldest ", false}, // the first taken year
        {1990, "Alpha", "  alpha ", false},
        {1990, " Padded ", "PADDED", false}, // the stored title is trimmed too
        {1990, "Alpha", "Alpha 2", true},
        {1990, "Alpha", "Alph", true},             // a shorter title with the same start
        {1990, "Alph", "Alpha", true},             // a longer one
        {1990, "Caf\xE9", "CAF\xC9", false},       // accented letters ignore case too
        {1990, "A\xF7", "a\xD7", true},            // the division sign is no small letter
        {1990, "   ", "", false},                  // a blank stored title is taken as empty
        {2011, "Last Taken", "LAST TAKEN", false}, // the last taken year
        {2012, "Later", "later", true},
        {2015, "Beyond", "Beyond", true},
        {2030, "Last", "last  ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        world = TWorld::Create();
        world->Games[c.year][2500].Title = c.stored;
        world->Games[c.year][1].Title = "";
        EXPECT_EQ(IsGameTitleFree(*world, c.typed), c.free) << c.year;
    }
}

TEST_F(GameWizardRules, SequelNames)
{
    struct Case {
        const char* title;
        int32_t number;
        const char* name;
    };
    for (const Case c : {Case{"Alpha", 1, "Alpha 2"}, Case{"Alpha 2", 2, "Alpha 3"},
                         Case{"Alpha 9", 9, "Alpha 10"}, Case{"Alpha 10", 10, "Alpha 11"},
                         Case{"Alpha", 3, "Alpha 4"}}) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(SequelName(c.title, c.number), c.name);
    }
}

TEST_F(GameWizardRules, AGameWithASequelOnOnePlatformIsNoCandidateOnAnother)
{
    world->Run.CurrentYear = 1990;
    for (const int32_t row : {1, 2}) {
        TGameEntry& game = world->Games[1988][row];
        game.Title = "Alpha";
        game.IsPlayerGame = 1;
        game.Released = 1;
        game.SequelNumber = 1;
    }
    world->Games[1988][3] = world->Games[1988][1];
    world->Games[1988][3].IsPlayerGame = 0; // a rival's game
    world->Games[1988][4] = world->Games[1988][1];
    world->Games[1988][4].Released = 0;
    world->Games[1991][1] = world->Games[1988][1]; // not yet this year
    world->ReleaseCount[1988] = 4;
    world->ReleaseCount[1991] = 1;
    EXPECT_TRUE(IsSequelCandidate(*world, 1988, 1));
    EXPECT_TRUE(IsSequelCandidate(*world, 1988, 2));
    for (const int32_t row : {3, 4, 5})
        EXPECT_FALSE(IsSequelCandidate(*world, 1988, row)) << row;
    EXPECT_FALSE(IsSequelCandidate(*world, 1991, 1));
    world->Games[1988][1].SequelMade = 1;
    EXPECT_FALSE(IsSequelCandidate(*world, 1988, 1));
    EXPECT_TRUE(SequelAlreadyMade(*world, 1988, 2));
    EXPECT_FALSE(IsSequelCandidate(*world, 1988, 2));
    // The sequel itself (number 2) may get a sequel of its own.
    world->Games[1989][1] = world->Games[1988][2];
    world->Games[1989][1].SequelNumber = 2;
    world->ReleaseCount[1989] = 1;
    EXPECT_TRUE(IsSequelCandidate(*world, 1989, 1));
}

} // namespace
