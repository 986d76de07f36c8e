// The people of a new world: the player's record from the skill form's
// choice, the known platform's bonus, and ResetEmployee.

#include "world_test_support.h"

#include <algorithm>

#include "engine/new_game/people_setup.h"
#include "engine/new_game/player_access.h"
#include "model/game_state.h"
#include "model/rules/team_rules.h"

namespace {

using worldtest::SmallDatabase;
using worldtest::WorldFixture;

// Builds small worlds through InitGameData and checks the person records that come out: the
// player's own, the later rows of the people grid and one left over from an earlier world.
// Choices, the queued answer of the skill form, grid cells and the random seed are set first,
// because InitGameData works from them, and the records are read from the world afterwards.
// ResetEmployee is tested apart from this, straight on one record.
struct PlayerCase {
    int level;
    int skill;
    int leadership;
    int programming;
    int design;
};

class PlayerRecord : public WorldFixture, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerRecord, SkillsFollowLevelAndSpecialSkill)
{
    const PlayerCase& c = GetParam();
    SetChoices(*world, c.level, 3);
    player.QueuePlayerBonus({25, c.skill, 0});
    TGameDatabase db = SmallDatabase();
    world->Random.SetSeed(12);
    InitGameData(*world, db, 1980, setup);
    const int p = db.list_people.RowCount();
    // The player takes the record numbered like the grid's last row. This local name hides the
    // fixture's player from here on, so the bonus has to be queued above it.
    const TEmployee& player = world->Employees[p];
    // Whole-number division gives 6 at level 1, 4 at level 2 and 3 at level 3. Leadership is 4 * g
    // + 34, so 58 at level 1, and programming, design and graphics start from g / 2.
    const int g = 12 / (c.level + 1);
    EXPECT_EQ(player.Age, 25);
    EXPECT_EQ(player.Rank, g);
    EXPECT_EQ(player.Leadership, c.leadership);
    EXPECT_EQ(player.Programming, c.programming);
    EXPECT_EQ(player.Design, c.design);
    EXPECT_EQ(player.Graphics, g / 2);
    // Hardware has a random part below 3 * g, so a range is checked: at level 1 without skill 3 it
    // runs from 25 to 42.
    EXPECT_GE(player.Hardware, 25 + (c.skill == 3 ? 10 : 0));
    EXPECT_LT(player.Hardware, 25 + 3 * g + (c.skill == 3 ? 10 : 0));
    EXPECT_EQ(player.Research, c.skill == 3 ? 10 : 0);
    EXPECT_EQ(player.MarketYear, 1979);
    EXPECT_EQ(player.Wage, 0);
    EXPECT_EQ(world->GameState.Teams[1].Members[1], p);
}

// Skill 4 adds 15 to leadership, skill 0 adds 2 to programming and skill 1 adds 2 to design. Skill
// 3 leaves these three alone and shows in Hardware and Research instead.
INSTANTIATE_TEST_SUITE_P(LevelsAndSkills, PlayerRecord,
                         ::testing::Values(PlayerCase{1, 4, 58 + 15, 3, 3},
                                           PlayerCase{3, 0, 4 * 3 + 34, 1 + 2, 1},
                                           PlayerCase{2, 1, 4 * 4 + 34, 2, 2 + 2},
                                           PlayerCase{2, 3, 4 * 4 + 34, 2, 2}));

TEST_F(WorldFixture, TheChosenPlatformIsKnownBetter)
{
    // Entry 1 of the list: the second platform launched by 1985.
    player.QueuePlayerBonus({30, 2, 1});
    TGameDatabase db = SmallDatabase();
    SetChoices(*world, 2, 3);
    world->Random.SetSeed(6);
    worldtest::RecordingSetup statuses;
    InitGameData(*world, db, 1985, statuses);
    // Stops the test before entry 1 is read from a list that is too short.
    ASSERT_GE(player.playerBonusEntries.size(), 2u);
    const int known = player.playerBonusEntries[1].Platform;
    EXPECT_EQ(world->Run.PlayerKnownPlatform, known);
    const TPlatformKnowledge& knowledge = world->GameState.Knowledge[known];
    EXPECT_EQ(knowledge.TextMode, 50 + 20 + 30);
    EXPECT_EQ(knowledge.Pixel2D, 50 + 20 + 20);
    // The 3D knowledge rises from 50 to 80 just for a platform released after 1981; an older one
    // stays at the common 50.
    EXPECT_EQ(knowledge.Vector3D, world->Platforms[known].ReleaseYear > 1981 ? 50 + 20 + 10 : 50);
    const int other = player.playerBonusEntries[0].Platform;
    EXPECT_EQ(world->GameState.Knowledge[other].TextMode, 50);
    // The form is announced on the set-up's status line, and "Done" follows.
    const auto asked =
        std::find(statuses.lines.begin(), statuses.lines.end(), "Choose Skill and knowledge...");
    // Both ends are ruled out before asked[1] is read, since a missing or last line would put that
    // read past the list.
    ASSERT_NE(asked, statuses.lines.end());
    ASSERT_NE(asked + 1, statuses.lines.end());
    EXPECT_EQ(asked[1], "Done");
}

TEST_F(WorldFixture, NoListedPlatformLeavesKnowledgeAsItWas)
{
    TGameDatabase db = SmallDatabase();
    // With each of the five rows launched in 1990, a world starting in 1980 has no platform to
    // offer on the form.
    for (int row = 1; row <= 5; ++row)
        db.list_platforms.SetCell(2, row, "1990");
    world->Random.SetSeed(6);
    InitGameData(*world, db, 1980, setup);
    EXPECT_TRUE(player.playerBonusEntries.empty());
    EXPECT_EQ(world->Run.PlayerKnownPlatform, 0);
    // Platforms count from 1, and 0 in PlayerKnownPlatform stands for none, so the loop includes
    // MaxPlatforms itself.
    for (int p = 1; p <= MaxPlatforms; ++p)
        ASSERT_EQ(world->GameState.Knowledge[p].TextMode, 50);
}

TEST_F(WorldFixture, ResetEmployeeKeepsNameAgeRankAndGenre)
{
    TEmployee& person = world->Employees[9];
    person.Name = "Kept";
    person.Age = 33;
    person.Rank = 7;
    person.FavouriteGenre = 4;
    person.Employer = 3;
    person.WorksForPlayer = 1;
    person.Team = 2;
    person.Programming = 9;
    person.FavouritePlatform = 12;
    ResetEmployee(*world, 9);
    EXPECT_EQ(person.Name.Str(), "Kept");
    EXPECT_EQ(person.Age, 33);
    EXPECT_EQ(person.Rank, 7);
    EXPECT_EQ(person.FavouriteGenre, 4);
    EXPECT_EQ(person.Employer, 0);
    EXPECT_EQ(person.WorksForPlayer, 0);
    EXPECT_EQ(person.Team, 0);
    // Skills and the favourite platform go back to 1, not to 0 like the employer and team.
    EXPECT_EQ(person.Programming, 1);
    EXPECT_EQ(person.FavouritePlatform, 1);
}

TEST_F(WorldFixture, TheLaterRowsAreTheNextGenerations)
{
    TGameDatabase db = SmallDatabase();
    // The grid is lengthened first so that rows 1750 and 2600 can be filled, and its last row,
    // 2700, becomes the player's number.
    db.list_people.SetRowCount(2700);
    for (int row : {1750, 2600}) {
        db.list_people.SetCell(0, row, "Young,One");
        db.list_people.SetCell(1, row, "5");
    }
    world->Random.SetSeed(9);
    InitGameData(*world, db, 1980, setup);
    const TEmployee& middle = world->Employees[1750];
    const TEmployee& last = world->Employees[2600];
    EXPECT_GE(middle.Age, 17);
    EXPECT_LE(middle.Age, 22);
    // The market year is checked just for people without an employer; the random set-up may have
    // hired this one already.
    if (middle.Employer == 0) {
        EXPECT_GE(middle.MarketYear, 1990);
        EXPECT_LE(middle.MarketYear, 1999);
    }
    if (last.Employer == 0) {
        EXPECT_GE(last.MarketYear, 2010);
        EXPECT_LE(last.MarketYear, 2029);
    }
    EXPECT_EQ(world->GameState.PlayerEmployeeId, 2700);
}

// A new world made where an earlier game of the run was keeps none of its
// people, even in records the new people grid does not reach: the earlier
// player would be a second record with the player's mark, on the staff in a
// team that no longer lists him.
TEST_F(WorldFixture, ANewWorldKeepsNoPersonOfTheGameBefore)
{
    TGameDatabase db = SmallDatabase();
    const int32_t earlier = MaxEmployees - 1; // beyond the new grid
    // If the grid reached this record, it would be filled anew anyway and the test would prove
    // nothing about leftovers.
    ASSERT_GT(earlier, db.list_people.RowCount());
    TEmployee& before = world->Employees[earlier];
    before.Name = "*you* (Earlier Player)";
    before.WorksForPlayer = 1;
    before.Team = 1;
    InitGameData(*world, db, 1980, setup);
    EXPECT_TRUE(world->Employees[earlier].Name.Empty());
    EXPECT_EQ(world->Employees[earlier].WorksForPlayer, 0);
    EXPECT_EQ(world->Employees[earlier].Team, 0);
    int32_t marked = 0;
    for (const TEmployee& person : world->Employees)
        marked += IsPlayerRecord(person) ? 1 : 0;
    EXPECT_EQ(marked, 1);
    // A count of one could also be the old player alone, so the marked record must be the one the
    // new game points to.
    EXPECT_TRUE(IsPlayerRecord(world->Employees[world->GameState.PlayerEmployeeId]));
}

} // namespace
