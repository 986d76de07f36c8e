// The player skill choice. Platform 3 exists, platform 4 does not.

#include "engine/new_game/player_setup_choices.h"

#include "command_fixture.h"
#include "engine/new_game/player_access.h"

namespace {

// Offers one choice of age, special skill and known platform per row to ChoosePlayerSkill and
// checks that the three run fields are stored together or not at all.
class PlayerSetupCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Platforms[3].Name = "Home Box";
        world->Platforms[3].ReleaseYear = 1978;
    }
};

TEST_F(PlayerSetupCommands, TheChoiceIsStoredWithinTheFormsLimits)
{
    // The choice carries the platform's table index, 3, and not its position 0 in the list of
    // known platforms.
    const int32_t box = KnownPlatformEntries(world->Platforms, 1980).at(0).Platform;
    ASSERT_EQ(box, 3);
    struct Case {
        TPlayerSkillChoice choice;
        bool ok;
        int platform;
    };
    // Both ends are allowed: age 16 to 40 and skill 0 to 4. Platform 0 is accepted too, while a
    // free slot is not.
    const Case cases[] = {
        {{20, 4, box}, true, 3},
        {{16, 0, 0}, true, 0},
        {{40, 4, box}, true, 3},
        {{15, 4, box}, false, 0},
        {{41, 4, box}, false, 0},
        {{20, -1, box}, false, 0},
        {{20, 5, box}, false, 0},
        {{20, 4, 4}, false, 0},  // a free slot
        {{20, 4, -1}, false, 0}, // outside the table
        {{20, 4, MaxPlatforms + 1}, false, 0},
    };
    for (const Case& c : cases) {
        // Packs two values into one number: age 20 with skill 4 reads 2004.
        SCOPED_TRACE(c.choice.age * 100 + c.choice.specialSkill);
        SCOPED_TRACE(c.choice.platform);
        // Age 99 and skill 99 are outside the limits, so a partial write by a refused choice would
        // show.
        world->Run.PlayerStartAge = 99;
        world->Run.PlayerSpecialSkill = 99;
        world->Run.PlayerKnownPlatform = 99;
        const TCommandResult result = ChoosePlayerSkill(*world, c.choice);
        if (!c.ok) {
            ExpectRefused(result, "Player skill");
            EXPECT_EQ(world->Run.PlayerStartAge, 99);
            EXPECT_EQ(world->Run.PlayerSpecialSkill, 99);
            EXPECT_EQ(world->Run.PlayerKnownPlatform, 99);
            continue;
        }
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(world->Run.PlayerStartAge, c.choice.age);
        EXPECT_EQ(world->Run.PlayerSpecialSkill, c.choice.specialSkill);
        EXPECT_EQ(world->Run.PlayerKnownPlatform, c.platform);
    }
}

} // namespace
