// A game's whole road through the wizard's commands and the weekly turn:
// open the wizard for a team, choose the platform, design the core, set the
// settings with an extra platform, create the project, then play weeks from
// the turn bar until the game is finished and published in-house.

#include "engine/active_player/scripted_player.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/game_wizard_world.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "support/recording_game_ui.h"
#include "turn_world_fixture.h"

namespace {

// The recording interface holds a pointer to the scripted player, so the player is declared first
// and is destroyed last.
class GameWizardRoad : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        // This replaces the world made by the base class, so the seed, the company's values and
        // the skills must all be set after it.
        world = MakeGameWizardWorld();
        SeedRandom(11);
        S().Cash = 5000000;
        S().SharesOwned = 100;
        S().Location = 1;
        S().HqLevel = 1;
        S().PublisherBuilding = 1;
        S().OpenLines = 1;
        W().Run.Phase = TGamePhase::Playing;
        for (const int32_t person : {1, 2}) {
            TEmployee& member = W().Employees[person];
            member.Programming = member.Design = member.Graphics = 8;
            member.Leadership = 60;
            member.Age = 30;
            member.Wage = 2000;
        }
        // The team's sums come from its members' skills, so they are worked out again after the
        // change. The wizard copies them when it opens.
        RecomputeTeamStats(W());
        // A finished game is published in-house on line 1, as a player
        // would choose.
        publisher.After("ShowGamePublishers", [this](const RecordingGameUi::Call& call) {
            // The handler runs when the game asks for a publisher during a turn, and passes on the
            // number that the call carries. Without an answer here the finished game would not be
            // published in-house.
            PublishInHouse(W(), call.Number(0), 1);
        });
        InstallGameUi(&publisher);
    }

    TScriptedPlayer scripted;
    RecordingGameUi publisher{&scripted};
};

TEST_F(GameWizardRoad, FromTheWizardToAFinishedGame)
{
    // A reference and not a copy, so the same name shows the task given by the wizard and, later,
    // the team set free.
    const TTeam& team = S().Teams[1];
    // The commands build on each other, so each must succeed before the next is worth trying, and
    // a failure stops the test where it happens.
    ASSERT_TRUE(OpenGameWizard(W(), 1).Ok);
    EXPECT_EQ(W().Program.GameWizard.WizardTeamCoding, team.Coding);
    ASSERT_TRUE(ShowWizardPlatformDetails(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardPlatform(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardGenre(W(), 0).Ok);
    ASSERT_TRUE(ChooseWizardTheme(W(), 2).Ok);
    ASSERT_TRUE(ChooseWizardMode(W(), wmPixel).Ok);
    ASSERT_TRUE(ChooseWizardType(W(), 1).Ok);
    ASSERT_TRUE(ChooseWizardObjects(W(), 1).Ok);
    ASSERT_TRUE(CreateGameCore(W()).Ok);
    // Platform 2 is the extra one and platform 1 stays the main one, which is why the project's
    // list below reads "2;" and does not name platform 1.
    ASSERT_TRUE(TickExtraPlatform(W(), 2, true).Ok);
    ASSERT_TRUE(ConfirmExtraPlatforms(W()).Ok);
    ASSERT_TRUE(SetWizardGameName(W(), "Space Venture").Ok);
    ASSERT_TRUE(SetWizardMusic(W(), 3).Ok);
    ASSERT_TRUE(SetWizardSound(W(), 3).Ok);
    // Both values are read before the project is created, because creating it takes the costs from
    // the cash.
    const int64_t cash = S().Cash;
    const int32_t costs = W().Program.GameWizard.GameExternalCosts;
    ASSERT_GT(costs, 0);
    ASSERT_TRUE(CreateGameProject(W(), {1, 0, 0, 0}).Ok);

    const int32_t slot = team.Task;
    ASSERT_GE(slot, 1);
    const TProject& project = W().Projects[slot];
    EXPECT_EQ(project.Name.Str(), "Game Space Venture");
    EXPECT_EQ(project.Kind, pkGame);
    EXPECT_EQ(project.Team, 1);
    EXPECT_EQ(project.PlatformList.Str(), "2;");
    EXPECT_EQ(project.ExtraPlatforms[1], 2);
    EXPECT_EQ(project.Game.Platform, 1);
    // The wizard's genre choice counts from 0 and the project's genre from 1, so choice 0 becomes
    // genre 1.
    EXPECT_EQ(project.Game.Genre, 1);
    EXPECT_EQ(project.Game.WorkLeftProgramming, W().Program.GameWizard.FinalProgramming);
    EXPECT_EQ(project.Game.WorkLeftGraphics, W().Program.GameWizard.FinalGraphics);
    EXPECT_EQ(project.Game.Expenses, costs);
    EXPECT_EQ(S().Cash, cash - costs);

    int32_t weeks = 0;
    // A finished project is known by its emptied name. The limit of 150 weeks ends the loop if the
    // work never gets done, and the check after it then reports that.
    while (!W().Projects[slot].Name.Empty() && weeks < 150) {
        ASSERT_TRUE(PlayTurnFromTurnBar(W(), TTurnTrigger::NextWeek));
        ++weeks;
    }
    ASSERT_TRUE(W().Projects[slot].Name.Empty()) << "not finished after " << weeks << " weeks";
    EXPECT_GT(weeks, 10) << "the work takes the team many weeks";
    EXPECT_EQ(team.Task, 0) << "the team is free again";
    // The finished game waits in the release table, published in-house.
    int32_t row = 0;
    for (int32_t r = 1; r <= W().ReleaseCount[1978] && row == 0; ++r)
        if (W().Games[1978][r].Title.Str() == "Space Venture")
            row = r;
    ASSERT_GT(row, 0);
    const TGameEntry& game = W().Games[1978][row];
    EXPECT_EQ(game.IsPlayerGame, 1);
    EXPECT_EQ(game.Company, InHousePublisher);
    EXPECT_GE(game.ReviewScore, 50);
    bool listed = false;
    // The year and the row are compared together, since the same row number occurs in every year
    // of the release table.
    for (const TProductRef& product : S().Products)
        listed = listed || (product.Year == 1978 && product.Game == row);
    EXPECT_TRUE(listed) << "among the company's products";
}

} // namespace
