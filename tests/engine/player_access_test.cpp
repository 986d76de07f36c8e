// The access codes and the player skill choice.

#include <gtest/gtest.h>

#include "engine/new_game/player_access.h"
#include "engine/new_game/player_setup_choices.h"
#include "model/world.h"

namespace {

// A change of case or a trailing space must make a code fail. Two accepted codes differ just in
// the case of their first letter and unlock different things, so a comparison that ignores case
// would mix them up.
TEST(PlayerAccessTest, CodesAreComparedExactly)
{
    struct Case {
        std::string text;
        bool database, rebuild, newMod;
    };
    const Case cases[] = {
        {"Qm#tRv8Lw", true, false, false},   {"qm#trv8lw", false, false, false},
        {"Qm#tRv8Lw ", false, false, false}, {"tuwnB", false, true, false},
        {"TuwnB", false, false, true},       {"tuwnb", false, false, false},
        {"Password", false, false, false},   {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDatabaseCode(c.text), c.database) << c.text;
        EXPECT_EQ(IsRebuildCode(c.text), c.rebuild) << c.text;
        EXPECT_EQ(IsNewModCode(c.text), c.newMod) << c.text;
    }
}

// The platforms sit at scattered indexes with unused slots between them, and one takes
// MaxPlatforms itself, so a search that stops one slot early is noticed.
class PlayerBonusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        Add(3, "Arcade;8 Home", 1977); // ";" and another listed index
        Add(5, "Micro 64", 1983);
        Add(8, "Home Box", 1980);
        Add(9, "Museum Piece", 1960);
        Add(12, "Disc Station", 1994);
        Add(20, "Desk PC", 1996);
        Add(MaxPlatforms, "Last Slot", 1990);
    }
    void Add(int index, const std::string& name, int year)
    {
        world->Platforms[index].Name = name;
        world->Platforms[index].ReleaseYear = year;
    }
    std::vector<int> Listed(int startYear)
    {
        std::vector<int> indices;
        for (const TKnownPlatformEntry& entry : KnownPlatformEntries(world->Platforms, startYear))
            indices.push_back(entry.Platform);
        return indices;
    }
    std::unique_ptr<TWorld> world;
};

// Both ends count: 1980 is listed for a start in 1980, while 1960 is never listed. The order is
// that of the index, not the year: 5 from 1983 comes before 8 from 1980.
TEST_F(PlayerBonusTest, ListsThePlatformsReleasedFrom1961ToTheStartYear)
{
    EXPECT_EQ(Listed(1980), (std::vector<int>{3, 8}));
    EXPECT_EQ(Listed(1985), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(Listed(1995), (std::vector<int>{3, 5, 8, 12, MaxPlatforms}));
    EXPECT_TRUE(Listed(1970).empty());
}

// The index travels in its own field, so a name containing ";8" can't be taken for platform 8, and
// a name of 25 characters arrives whole.
TEST_F(PlayerBonusTest, EntriesShowTheNameAloneBesideTheIndex)
{
    EXPECT_EQ(KnownPlatformEntries(world->Platforms, 1980),
              (std::vector<TKnownPlatformEntry>{{"Arcade;8 Home", 3}, {"Home Box", 8}}));
    world->Platforms[3].Name = std::string(25, 'N');
    EXPECT_EQ(KnownPlatformEntries(world->Platforms, 1980).front(),
              (TKnownPlatformEntry{std::string(25, 'N'), 3}));
}

// The reset values, age 30 and skill 0, differ from the default choice, which stores age 20 and
// skill 4.
TEST_F(PlayerBonusTest, OkStoresTheChoiceAndNoListedPlatformStoresNone)
{
    world->Run.PlayerStartAge = 22;
    world->Run.PlayerSpecialSkill = 3;
    ResetPlayerBonus(world->Run);
    EXPECT_EQ(world->Run.PlayerStartAge, 30);
    EXPECT_EQ(world->Run.PlayerSpecialSkill, 0);
    ASSERT_TRUE(
        ChoosePlayerSkill(*world, {PlayerAgeDefault, DefaultSkillIndex,
                                   KnownPlatformEntries(world->Platforms, 1980)[0].Platform})
            .Ok);
    EXPECT_EQ(world->Run.PlayerStartAge, 20);
    EXPECT_EQ(world->Run.PlayerSpecialSkill, 4);
    EXPECT_EQ(world->Run.PlayerKnownPlatform, 3);
    // Platform 0 means none and must overwrite the 3 stored by the choice before.
    ASSERT_TRUE(ChoosePlayerSkill(*world, {25, 1, 0}).Ok);
    EXPECT_EQ(world->Run.PlayerKnownPlatform, 0);
}

} // namespace
