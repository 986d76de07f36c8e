// The game wizard's commands: opening for a team, choosing the platform,
// designing the core, the settings with extra platforms, sequels, and
// creating the game project, with their refusals.

#include "engine/commands/game_wizard_commands.h"

#include <array>

#include "command_fixture.h"
#include "engine/game_wizard_world.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {

// Drives the wizard's commands in the order a player would and checks the state they leave under
// Program.GameWizard. Its Page field moves from platform to core to settings and back to closed,
// and a command that belongs to another page is refused. DesignCore and FillSettings carry a test
// to the core page and to a filled settings page, so that it only has to write out the steps it is
// about. CreateGameProject then turns the collected choices into a project, a busy team and a
// charge on the cash; the snapshot helpers show that a refused creation leaves those alone.
class GameWizardCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world = MakeGameWizardWorld();
    }

    // Looks the world up on each call, so it stays right when a test runs SetUp again and the
    // world is replaced; a reference kept from before that would not.
    TWorld& W() { return *world; }

    // Opens the wizard for team 1 and designs a 2D "Action / Fighting" core
    // with scrolling and small objects on the AMIGA: score 6, quality 58.
    void DesignCore()
    {
        // An ASSERT that fails in here returns from this helper only, and the calling test runs on
        // with a half-finished design. The first failure reported is then the one to read.
        ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
        ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
        // The genre box counts from 0 and the game's genre from 1, so box 0 ends up as Genre 1 in
        // the project. Themes keep their number: theme 2 becomes SubGenre 2.
        ASSERT_TRUE(ChooseWizardGenre(W(), 0).Ok);
        ASSERT_TRUE(ChooseWizardTheme(W(), 2).Ok);
        ASSERT_TRUE(ChooseWizardMode(W(), wmPixel).Ok);
        ASSERT_TRUE(ChooseWizardType(W(), 1).Ok);
        ASSERT_TRUE(ChooseWizardObjects(W(), 1).Ok);
    }

    // The core plus the settings: named, a game editor, best audio, the
    // ATARI ST as extra platform, gameplay focus 60.
    void FillSettings(const char* name = "Space Venture")
    {
        DesignCore();
        // Moves the wizard to the settings page, so the core has to be complete before this call
        // and the settings can only follow it.
        ASSERT_TRUE(CreateGameCore(W()).Ok);
        ASSERT_TRUE(TickExtraPlatform(W(), 2, true).Ok);
        ASSERT_TRUE(ConfirmExtraPlatforms(W()).Ok);
        // The name is stored without being judged: a blank or taken one passes here and is refused
        // only by CreateGameProject.
        ASSERT_TRUE(SetWizardGameName(W(), name).Ok);
        ASSERT_TRUE(SetWizardExtra(W(), weGameEditor, true).Ok);
        ASSERT_TRUE(SetWizardMusic(W(), 4).Ok);
        ASSERT_TRUE(SetWizardSound(W(), 4).Ok);
        // With false the 40 goes to the new features, and gameplay gets the rest: 100 - 40 = 60.
        ASSERT_TRUE(SetWizardFocus(W(), false, 40).Ok);
    }

    // Nothing of the world changed.
    struct TSnapshot {
        std::vector<unsigned char> projects, state, games1988;
    };
    // Covers the projects, the game state and the games of 1988, the year these tests play in. The
    // wizard's own state is not part of it, so its page is checked separately.
    TSnapshot Snapshot()
    {
        return {BytesOf(W().Projects), BytesOf(W().GameState), BytesOf(W().Games[1988])};
    }
    void ExpectUnchanged(const TSnapshot& before)
    {
        EXPECT_TRUE(BytesOf(W().Projects) == before.projects);
        EXPECT_TRUE(BytesOf(W().GameState) == before.state);
        EXPECT_TRUE(BytesOf(W().Games[1988]) == before.games1988);
    }
};

TEST_F(GameWizardCommands, NumberTextsAreCheckedBeforeTheyAreConverted)
{
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // The limits are tried from both sides: 2147483647 is the largest value taken and one more
    // gives nothing, as do 26 digits. Spaces around a number are ignored, but a lone sign or
    // trailing characters void the whole text, so "1e3" does not become 1.
    const Case cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWizardNumber(c.text), c.value);
    }
}

TEST_F(GameWizardCommands, OpeningNeedsAnIdleTeamWithMembers)
{
    struct Case {
        const char* name;
        int32_t team;
        std::function<void(TWorld&)> spoil;
        const char* caption;
    };
    // Team 2 is busy and team 3 empty, so giving team 1 a task leaves nobody idle. The last case
    // chooses that same team and still gets "No teams available": this check comes before the one
    // on the chosen team.
    const Case cases[] = {
        {"no team chosen", 0, [](TWorld&) {}, "No team selected"},
        {"a busy team", 2, [](TWorld&) {}, "No team selected"},
        {"an empty team", 3, [](TWorld&) {}, "No team selected"},
        {"beyond the teams", 21, [](TWorld&) {}, "No team selected"},
        {"nobody idle", 1, [](TWorld& w) { w.GameState.Teams[1].Task = 9; }, "No teams available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.spoil(W());
        const TCommandResult result = OpenGameWizard(W(), c.team);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, c.caption);
        EXPECT_EQ(W().Program.GameWizard.Page, wpClosed);
        EXPECT_EQ(W().Program.GameWizard.WizardTeam, 0);
    }
}

TEST_F(GameWizardCommands, OpeningCopiesTheTeamSumsAndCrossReferencesGenres)
{
    W().Genres[9].Name = " strategy ";
    W().Genres[8].Name = "Puzzle";
    // Leftovers of an earlier run; opening has to clear them, or the new game would start with an
    // old work factor and genre.
    W().Program.GameWizard.ExtraChance[0] = 95;
    W().Program.GameWizard.Core.Genre = 5;
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    EXPECT_EQ(W().Program.GameWizard.Page, wpPlatform);
    EXPECT_EQ(W().Program.GameWizard.WizardTeam, 1);
    EXPECT_EQ(W().Program.GameWizard.WizardTeamCoding, 100);
    EXPECT_EQ(W().Program.GameWizard.WizardTeamDesign, 80);
    EXPECT_EQ(W().Program.GameWizard.WizardTeamGraphics, 60);
    EXPECT_EQ(W().Program.GameWizard.ExtraChance[0], 0);
    EXPECT_EQ(W().Program.GameWizard.Core.Genre, 0);
    // The two tables are each other's inverse and count from 1, which leaves 0 free to mean no
    // counterpart. Strategy is wizard genre 8 and world genre 9, so [8] gives 9 here and [9] gives
    // 8 in the other table.
    EXPECT_EQ(W().Program.GameWizard.WizGenreToGenre[1], 1);
    EXPECT_EQ(W().Program.GameWizard.WizGenreToGenre[8], 9) << "matched trimmed and in any case";
    EXPECT_EQ(W().Program.GameWizard.GenreToWizGenre[8], 0) << "Puzzle is no wizard genre";
    EXPECT_EQ(W().Program.GameWizard.GenreToWizGenre[9], 8);
}

TEST_F(GameWizardCommands, ChoosingThePlatformStoresTheCoreInputs)
{
    AddWizardPlatform(W(), 5, "DOS", 1981, 1);
    // Three different values, so that a mix-up of the text, pixel and vector knowledge would show
    // below.
    W().GameState.Knowledge[5] = {11, 22, 33};
    W().Program.GameWizard.Core.Objects = 4;
    W().Program.GameWizard.IsSequel = 1;
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    // Set after the opening, so the empty name further down is the work of ChooseWizardPlatform
    // and not of OpenGameWizard.
    W().Program.GameWizard.GameName = "Old name";
    ExpectRefused(ChooseWizardPlatform(W(), 6), "Games"); // no such platform
    ExpectRefused(ChooseWizardPlatform(W(), 0), "Games");
    EXPECT_EQ(W().Program.GameWizard.Page, wpPlatform);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 5).Ok);
    EXPECT_EQ(W().Program.GameWizard.Page, wpCore);
    EXPECT_EQ(W().Program.GameWizard.WizardSelectedPlatform, 5);
    EXPECT_EQ(W().Program.GameWizard.CoreCpuFlops, 8 + 7);
    EXPECT_EQ(W().Program.GameWizard.CoreGpuFlops, 1 + 7);
    EXPECT_EQ(W().Program.GameWizard.CoreTextKnowledge, 11);
    EXPECT_EQ(W().Program.GameWizard.CorePixelKnowledge, 22);
    EXPECT_EQ(W().Program.GameWizard.CoreVectorKnowledge, 33);
    EXPECT_EQ(W().Program.GameWizard.CoreYear, 1988);
    EXPECT_EQ(W().Program.GameWizard.CoreDesignLevel, 6);
    EXPECT_EQ(W().Program.GameWizard.Core.Objects, 0);
    EXPECT_EQ(W().Program.GameWizard.GameName, "");
    EXPECT_EQ(W().Program.GameWizard.IsSequel, 0);
    // The platform page's commands are refused on the core page.
    ExpectRefused(ChooseWizardPlatform(W(), 1), "Games");
}

TEST_F(GameWizardCommands, ModeChangesResetTheirBoxesAndRefuseWhatIsNotOffered)
{
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
    // No genre has been chosen yet; opening left it at 0, which is Action. Themes count from 0, so
    // 4 is the last of five and 5 is already outside.
    ExpectRefused(ChooseWizardTheme(W(), 5), "Games"); // Action has five themes
    ASSERT_TRUE(ChooseWizardGenre(W(), 3).Ok);
    // Theme 4 would do for Action: the limit follows the genre chosen at the moment.
    ExpectRefused(ChooseWizardTheme(W(), 4), "Games"); // Racing has four
    ASSERT_TRUE(ChooseWizardMode(W(), wmVector).Ok);
    ASSERT_TRUE(ChooseWizardType(W(), 5).Ok);
    ASSERT_TRUE(ChooseWizardObjects(W(), 3).Ok);
    ExpectRefused(ChooseWizardObjects(W(), 4), "Games"); // "Massive Objects" from 1990
    ASSERT_TRUE(ChooseWizardBorder(W(), 3).Ok);
    ASSERT_TRUE(SetWizardSpecialEffects(W(), true).Ok);
    // Each mode has its own list of types and not every mode has objects, a border or effects.
    // Type 5, objects 3, border 3 and the effects chosen for vector graphics must therefore not
    // survive the change to text.
    ASSERT_TRUE(ChooseWizardMode(W(), wmText).Ok);
    const TCoreDesignChoice& core = W().Program.GameWizard.Core;
    EXPECT_EQ(core.Type, 0);
    EXPECT_EQ(core.Objects, 0);
    EXPECT_EQ(core.Border, 0);
    EXPECT_FALSE(core.SpecialEffects);
    ExpectRefused(ChooseWizardObjects(W(), 1), "Games");
    ExpectRefused(ChooseWizardBorder(W(), 1), "Games");
    ExpectRefused(SetWizardSpecialEffects(W(), true), "Games");
    // The same number was accepted in vector mode above; the range depends on the current mode.
    ExpectRefused(ChooseWizardType(W(), 5), "Games"); // text has five types
    ExpectRefused(ChooseWizardMode(W(), 3), "Games");
}

TEST_F(GameWizardCommands, AnUnplayableCoreIsNotCreated)
{
    DesignCore();
    ASSERT_TRUE(ChooseWizardMode(W(), wmText).Ok); // text on the AMIGA in 1988 scores below 2
    const TCommandResult result = CreateGameCore(W());
    EXPECT_FALSE(result.Ok);
    // The page stays open, so the design can still be changed after the refusal.
    EXPECT_EQ(W().Program.GameWizard.Page, wpCore);
    // The refusal says why, not only the verdict the page already shows.
    EXPECT_EQ(result.Text.rfind("Not playable: the design scores ", 0), 0u) << result.Text;
    // The check above compares only the beginning, because the score follows it; this one finds
    // the reason wherever it stands in the text.
    EXPECT_NE(result.Text.find("2D text games are out of date in 1988."), std::string::npos)
        << result.Text;
}

TEST_F(GameWizardCommands, TheSettingsPageStartsWithTheCoresFiguresAndTheExtraPanel)
{
    DesignCore();
    // A value other than the default, to show that creating the core sets the focus back to 50.
    W().Program.GameWizard.Settings.GameplayFocus = 80;
    ASSERT_TRUE(CreateGameCore(W()).Ok);
    EXPECT_EQ(W().Program.GameWizard.Page, wpSettings);
    EXPECT_EQ(W().Program.GameWizard.CoreQuality, 58);
    EXPECT_EQ(W().Program.GameWizard.CoreMode, wmPixel);
    // The total is a figure of its own and not the sum of the three kinds of work, which is 560 +
    // 441 + 619 = 1620.
    EXPECT_EQ(W().Program.GameWizard.WorkTotal, 1183);
    EXPECT_EQ(W().Program.GameWizard.WorkProgramming, 560);
    EXPECT_EQ(W().Program.GameWizard.WorkDesign, 441);
    EXPECT_EQ(W().Program.GameWizard.WorkGraphics, 619);
    EXPECT_EQ(W().Program.GameWizard.Settings.GameplayFocus, 50);
    EXPECT_TRUE(W().Program.GameWizard.ExtraPanelShown);
    // Creating is refused until the extra platforms are confirmed.
    W().Program.GameWizard.GameName = "Early";
    // The game has a name and team 1 is idle, so the unconfirmed panel is what remains to refuse;
    // a missing name would bring a different caption.
    ExpectRefused(CreateGameProject(W(), {1, 0, 0, 0}), "Games");
}

TEST_F(GameWizardCommands, AtMostFiveExtraPlatformsAndTheWorkFactorFollowsTheirCount)
{
    for (int32_t n = 5; n <= 9; ++n)
        AddWizardPlatform(W(), n, ("Port " + std::to_string(n)).c_str(), 1986, 1);
    DesignCore();
    ASSERT_TRUE(CreateGameCore(W()).Ok);
    ExpectRefused(TickExtraPlatform(W(), 1, true), "Games"); // the main platform
    ExpectRefused(TickExtraPlatform(W(), 3, true), "Games"); // too old
    // Each further platform adds 10 less than the one before: 95, then 85, 75, 65 and 55, which
    // makes 375 for five.
    const int32_t factors[] = {95, 180, 255, 320, 375};
    // Platform 9 is ticked first but belongs last in the list, so a list kept in the order of the
    // ticks would fail.
    const int32_t ports[] = {9, 2, 4, 5, 6};
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(TickExtraPlatform(W(), ports[i], true).Ok);
        EXPECT_EQ(W().Program.GameWizard.ExtraChance[0], factors[i]);
    }
    ExpectRefused(TickExtraPlatform(W(), 7, true), "Extra platforms");
    // In list order, whatever the order of the ticks.
    for (int32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(W().Program.GameWizard.ExtraPlatforms[n], (std::array{2, 4, 5, 6, 9})[n - 1])
            << n;
    ASSERT_TRUE(TickExtraPlatform(W(), 4, false).Ok);
    // Unticking 4 made room under the limit of five, so 7, refused a moment ago, is now taken. The
    // list closes up and stays sorted: 2, 5, 6, 7, 9, which puts 5 in place 2 and 7 in place 4.
    ASSERT_TRUE(TickExtraPlatform(W(), 7, true).Ok);
    EXPECT_EQ(W().Program.GameWizard.ExtraPlatforms[2], 5);
    EXPECT_EQ(W().Program.GameWizard.ExtraPlatforms[4], 7);
}

TEST_F(GameWizardCommands, CreatingTheGameFillsTheTaskSlotAndChargesTheCosts)
{
    FillSettings();
    // Read after the settings are filled, so that the difference below is what the creation alone
    // charges.
    const int64_t cash = W().GameState.Cash;
    // The team comes first, then its freelancers for programming, design and graphics; the three
    // counts differ so that a swap would show.
    const TCommandResult result = CreateGameProject(W(), {1, 1, 2, 3});
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Caption, "New Game");
    EXPECT_EQ(result.Text, "Game Development started");
    EXPECT_EQ(W().Program.GameWizard.Page, wpClosed);
    const TProject& project = W().Projects[1];
    EXPECT_EQ(project.Name.Str(), "Game Space Venture");
    EXPECT_EQ(project.Kind, pkGame);
    EXPECT_EQ(project.SubKind, psNew);
    EXPECT_EQ(project.Team, 1);
    // The team stores the number of its project slot, and 0 means idle; project and team have to
    // point at each other.
    EXPECT_EQ(W().GameState.Teams[1].Task, 1);
    // Each number in the list is followed by a semicolon, the last one too.
    EXPECT_EQ(project.PlatformList.Str(), "2;");
    EXPECT_EQ(project.ExtraPlatforms[1], 2);
    EXPECT_EQ(project.ExtraPlatforms[2], 0);
    EXPECT_EQ(project.ExtraPlatformWork[1], 10); // the ATARI ST: no 2D knowledge there
    EXPECT_EQ(project.FreelancersProgramming, 1);
    EXPECT_EQ(project.FreelancersDesign, 2);
    EXPECT_EQ(project.FreelancersGraphics, 3);
    const TGameEntry& game = project.Game;
    EXPECT_EQ(game.Title.Str(), "Space Venture");
    EXPECT_EQ(game.Genre, 1);
    EXPECT_EQ(game.SubGenre, 2);
    EXPECT_EQ(game.Platform, 1);
    EXPECT_EQ(game.IsPlayerGame, 1);
    EXPECT_EQ(game.SequelNumber, 1);
    EXPECT_EQ(game.Released, 0);
    // Work: editor E = 7 and one extra platform (factor 95) on 560/441/619.
    EXPECT_EQ(game.WorkLeftProgramming, 560 + 52 + 532);
    // The last term is 95 % of the core's work, rounded down: 441 gives 418.95 and so 418, 619
    // gives 588.05 and so 588. The middle term is the editor's.
    EXPECT_EQ(game.WorkLeftDesign, 441 + 20 + 418);
    EXPECT_EQ(game.WorkLeftGraphics, 619 + 28 + 588);
    // Costs: best music and sound, 65 points in 1988.
    EXPECT_EQ(game.Expenses, 65 * 18 * 733);
    // 65 x 18 x 733 = 857,610, the same amount that is booked as the game's expenses.
    EXPECT_EQ(W().GameState.Cash, cash - 65 * 18 * 733);
    // Quality: core 58, editor 2, music 5, sound 5.
    EXPECT_EQ(game.Rating, 70);
    EXPECT_EQ(game.ReviewScore, 70);
    EXPECT_EQ(game.GameplayFocus, 60);
    EXPECT_EQ(game.NewFeaturesFocus, 40);
    EXPECT_EQ(game.StandardQuality, 25); // the Action base genre's level
    EXPECT_EQ(game.GameplayQuality, 12);
    EXPECT_EQ(game.BestChartPosition, 255);
    EXPECT_EQ(game.ChartPosition, 255);
    EXPECT_EQ(game.Fans, 0);
}

TEST_F(GameWizardCommands, RefusedCreationsWriteNothing)
{
    W().Games[2011][7].Title = "Taken Title";
    struct Case {
        const char* name;
        const char* title;
        TChosenTeam team;
        std::function<void(TWorld&)> spoil;
        const char* caption;
    };
    const Case cases[] = {
        {"no name", "   ", {1, 0, 0, 0}, [](TWorld&) {}, "Missing Game name"},
        {"a title of 2011", " taken TITLE ", {1, 0, 0, 0}, [](TWorld&) {}, "Invalid Game name"},
        {"team dialog cancelled", "Fresh", {0, 0, 0, 0}, [](TWorld&) {}, "Cancelled"},
        {"a busy team", "Fresh", {2, 0, 0, 0}, [](TWorld&) {}, "Team not available"},
        {"negative freelancers", "Fresh", {1, 0, -1, 0}, [](TWorld&) {}, "Freelancers"},
        {"genre not in the world",
         "Fresh",
         {1, 0, 0, 0},
         [](TWorld& w) { w.Genres[1].Name = "Shooting"; },
         "Genre not available"},
        {"task table full",
         "Fresh",
         {1, 0, 0, 0},
         [](TWorld& w) {
             // Only free slots are filled, and a slot counts as free while its name is empty. The
             // wizard still opens and takes all settings; the full table is noticed at creation.
             for (TProject& project : w.Projects)
                 if (project.Name.Empty())
                     project.Name = "Busy";
         },
         TaskTableFullCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // SetUp has built a new world, so the title has to be entered again for each case. It
        // belongs to a game of 2011, far from the current year, and " taken TITLE " still collides
        // with it: names are compared trimmed and in any case.
        W().Games[2011][7].Title = "Taken Title";
        // Has to come before FillSettings, which opens the wizard: opening matches the genres by
        // name, so a genre renamed later would already have its counterpart.
        c.spoil(W());
        FillSettings(c.title);
        const TSnapshot before = Snapshot();
        ExpectRefused(CreateGameProject(W(), c.team), c.caption);
        ExpectUnchanged(before);
        EXPECT_EQ(W().Program.GameWizard.Page, wpSettings) << "the player may correct the settings";
    }
}

TEST_F(GameWizardCommands, ALowBonusIsRaisedTo48AndNoExtraPlatformLeavesTheListEmpty)
{
    DesignCore();
    ASSERT_TRUE(CreateGameCore(W()).Ok);
    // Needed even with nothing ticked, as creation waits for the confirmation and not for a
    // platform.
    ASSERT_TRUE(ConfirmExtraPlatforms(W()).Ok);
    ASSERT_TRUE(SetWizardGameName(W(), "Quiet Game").Ok);
    ASSERT_TRUE(SetWizardScale(W(), 0).Ok); // -16 and silent audio: far below 48
    // Guards the test itself: with a bonus of 48 or more the rating below would not show that
    // anything was raised.
    ASSERT_LT(W().Program.GameWizard.QualityBonus, 48);
    ASSERT_TRUE(CreateGameProject(W(), {1, 0, 0, 0}).Ok);
    const TProject& project = W().Projects[1];
    EXPECT_EQ(project.Game.Rating, 48);
    EXPECT_EQ(project.PlatformList.Str(), "");
    // Place 0 is included although the list starts at 1, so a write one place too early would
    // show.
    for (int32_t n = 0; n <= 5; ++n) {
        EXPECT_EQ(project.ExtraPlatforms[n], 0) << n;
        EXPECT_EQ(project.ExtraPlatformWork[n], 0) << n;
    }
}

TEST_F(GameWizardCommands, ASequelTakesTheNameGenreThemeAndAThirdOfTheFans)
{
    TGameEntry& prequel = W().Games[1987][1];
    prequel.Title = "Alpha";
    prequel.IsPlayerGame = 1;
    prequel.Released = 1;
    prequel.SequelNumber = 1;
    prequel.Genre = 3; // Educational
    prequel.SubGenre = 2;
    prequel.Fans = 50;
    W().Games[1987][2] = prequel; // the same game on a second platform
    // The count limits which rows can be chosen: with 2 releases row 3 is refused below.
    W().ReleaseCount[1987] = 2;
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
    ExpectRefused(ChooseSequel(W(), 1987, 3), "Games");
    ASSERT_TRUE(ChooseSequel(W(), 1987, 1).Ok);
    // The world's genre 3 is box 2, one less, while the theme is carried over with its number
    // unchanged.
    EXPECT_EQ(W().Program.GameWizard.Core.Genre, 2);
    EXPECT_EQ(W().Program.GameWizard.Core.Theme, 2);
    ExpectRefused(ChooseWizardGenre(W(), 0), "Games"); // the genre box is disabled
    ASSERT_TRUE(ChooseWizardMode(W(), wmPixel).Ok);
    ASSERT_TRUE(ChooseWizardType(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardObjects(W(), 1).Ok);
    ASSERT_TRUE(CreateGameCore(W()).Ok);
    // The name is put together from the first game's title and the next sequel number, 1 + 1. It
    // is then fixed, so a name of the player's own is refused.
    EXPECT_EQ(W().Program.GameWizard.GameName, "Alpha 2");
    ExpectRefused(SetWizardGameName(W(), "Other"), "Games");
    ASSERT_TRUE(ConfirmExtraPlatforms(W()).Ok);
    ASSERT_TRUE(CreateGameProject(W(), {1, 0, 0, 0}).Ok);
    const TGameEntry& sequel = W().Projects[1].Game;
    EXPECT_EQ(sequel.Title.Str(), "Alpha 2");
    EXPECT_EQ(sequel.SequelNumber, 2);
    EXPECT_EQ(sequel.Genre, 3);
    // A third of 50, rounded down to 16; the hype starts at the same figure.
    EXPECT_EQ(sequel.Fans, 16);
    EXPECT_EQ(sequel.Hype, 16);
    EXPECT_EQ(W().Games[1987][1].SequelMade, 1);
    // Only the chosen entry is marked. The second platform's entry keeps 0 and is refused all the
    // same at the end, so a check of this flag alone would not be enough.
    EXPECT_EQ(W().Games[1987][2].SequelMade, 0);
    // Neither platform's entry is offered again.
    ASSERT_FALSE(OpenGameWizard(W(), 1).Ok); // team 1 is busy now
    // Frees the team by hand, so that the wizard opens again and the refusals below come from the
    // sequel already made.
    W().GameState.Teams[1].Task = 0;
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
    ExpectRefused(ChooseSequel(W(), 1987, 1), "Games");
    ExpectRefused(ChooseSequel(W(), 1987, 2), "Games");
}

TEST_F(GameWizardCommands, CancellingTheSequelFreesTheGenre)
{
    TGameEntry& prequel = W().Games[1987][1];
    prequel.Title = "Alpha";
    prequel.IsPlayerGame = 1;
    prequel.Released = 1;
    prequel.Genre = 1;
    W().ReleaseCount[1987] = 1;
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
    ASSERT_TRUE(ChooseSequel(W(), 1987, 1).Ok);
    CancelSequel(W());
    EXPECT_EQ(W().Program.GameWizard.IsSequel, 0);
    // While the sequel was chosen the genre box was locked; accepting another genre shows that the
    // lock is gone.
    EXPECT_TRUE(ChooseWizardGenre(W(), 4).Ok);
    // Choosing a sequel does not use up the earlier game; the mark is set when the project is
    // created, so after cancelling it can be chosen again.
    EXPECT_EQ(W().Games[1987][1].SequelMade, 0);
}

} // namespace
