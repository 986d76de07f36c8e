// The company knowledge page: which platforms are listed with what levels,
// the detail of one platform, the hardware research state, the factory
// menu's graphics-chip check and the applications page.

#include "engine/views/knowledge_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/views/applications_view.h"
#include "model/world.h"

namespace {

// Each test starts in week 20 of 1990. The helpers put platforms and chips into chosen slots with
// just the fields these pages are tested on.
class KnowledgeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 20;
    }

    // Returns the slot itself, so a test can set further fields in the same statement or change
    // the platform between two views.
    TPlatform& AddPlatform(int32_t slot, const char* name, int32_t year, uint8_t week)
    {
        TPlatform& platform = world->Platforms[slot];
        platform.Name = name;
        platform.ReleaseYear = year;
        platform.ReleaseWeek = week;
        return platform;
    }
    void AddChip(int32_t slot, uint8_t type, int32_t year, int32_t week)
    {
        TChip& chip = world->Chips[slot];
        chip.Name = "Chip";
        chip.ChipType = type;
        chip.ReleaseYear = year;
        chip.ReleaseWeek = week;
    }

    std::unique_ptr<TWorld> world;
};

// Weeks are compared as one running number. Now is 103500; week 20 of 1991 is 103552, exactly 52
// ahead and still listed, while week 21 is 53 ahead and is not.
TEST_F(KnowledgeViewTest, PlatformsAreListedFromAYearBeforeTheirRelease)
{
    struct Case {
        int32_t year;
        uint8_t week;
        bool listed;
    };
    // Now 1990 week 20, week number 1990 x 52 + 20.
    const Case cases[] = {{1991, 20, true}, {1991, 21, false}, {1985, 1, true}, {1990, 52, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.week);
        // A new world for each case, so that the platform of the case before leaves nothing
        // behind.
        SetUp();
        AddPlatform(7, "Orbit", c.year, c.week);
        EXPECT_EQ(KnowledgeView(*world).Rows.size(), c.listed ? 1u : 0u);
    }
}

// The three values per platform are points for text, 2D and 3D. From 50 points on, the level is
// (points - 50) / 10 rounded down: 60 gives 1, 75 gives 2 and 155 gives 10. At 49 there is no word
// at all.
TEST_F(KnowledgeViewTest, RowsShowLevelWordsAndThe3DWordOnlyWhereItExists)
{
    AddPlatform(2, "Old Box", 1977, 30).UnitsSold = 1200;
    AddPlatform(5, "  ", 1985, 1); // a blank name is no platform
    AddPlatform(9, "Home Kit", 1979, 10).PlayerMade = 1;
    AddPlatform(11, "Nebula 64", 1984, 1);
    world->GameState.Knowledge[2] = {100, 60, 150};
    world->GameState.Knowledge[9] = {50, 49, 75};
    world->GameState.Knowledge[11] = {0, 155, 59};
    const TKnowledgeView view = KnowledgeView(*world);
    // Four slots were filled, but the blank name is skipped. Row and slot numbers therefore
    // differ, and PlatformIndex has to carry the slot.
    ASSERT_EQ(view.Rows.size(), 3u);
    EXPECT_EQ(view.Rows[0].Platform, "Old Box");
    EXPECT_EQ(view.Rows[0].TextMode, "Above average(5)");
    EXPECT_EQ(view.Rows[0].Pixel2D, "Very simple(1)");
    // The 150 points are not shown, because this platform dates from 1977 and was not made by the
    // player.
    EXPECT_EQ(view.Rows[0].Vector3D, "Not availble");
    EXPECT_EQ(view.Rows[0].UnitsSold, "1200");
    EXPECT_EQ(view.Rows[0].PlatformIndex, 2);
    // Made by the player before 1980: 3D counts.
    EXPECT_EQ(view.Rows[1].TextMode, "Basic(0)");
    EXPECT_EQ(view.Rows[1].Pixel2D, "");
    EXPECT_EQ(view.Rows[1].Vector3D, "Simple(2)");
    EXPECT_EQ(view.Rows[2].Pixel2D, "Best(10)");
    EXPECT_EQ(view.Rows[2].PlatformIndex, 11);
}

// The limit lies between 144 and 145 points: text with 144 can still be upgraded, 2D with 145
// cannot.
TEST_F(KnowledgeViewTest, DetailDisablesUpgradesPast144Points)
{
    TPlatform& platform = AddPlatform(4, "Nebula 64", 1984, 1);
    platform.StillInUse = 73;
    platform.Piracy = 12;
    platform.UnitsSold = 5000;
    world->GameState.Knowledge[4] = {144, 145, 60};
    TSoftwareKBView view = SoftwareKBView(*world, 4);
    EXPECT_EQ(view.Label119, "Nebula 64");
    EXPECT_EQ(view.Label127, "1984");
    EXPECT_EQ(view.Label129, "5000");
    EXPECT_EQ(view.Label137, "73%");
    EXPECT_EQ(view.Label139, "12%");
    EXPECT_TRUE(view.UpgradeTextEnabled);
    EXPECT_FALSE(view.Upgrade2DEnabled);
    EXPECT_TRUE(view.Upgrade3DEnabled);
    // With a release in 1979 and no player as maker, 3D does not exist. The upgrade goes off
    // although its 60 points are far below the limit.
    platform.ReleaseYear = 1979;
    view = SoftwareKBView(*world, 4);
    EXPECT_EQ(view.Label135, "Not available");
    EXPECT_FALSE(view.Upgrade3DEnabled);
}

// Blanks around a number are accepted, but the rest of the cell must be a number from 1 to 500;
// "12x" is refused and not read as 12.
TEST_F(KnowledgeViewTest, GridCellsThatAreNotPlatformsGiveNone)
{
    EXPECT_EQ(PlatformOfCell("17"), 17);
    EXPECT_EQ(PlatformOfCell(" 500 "), 500);
    for (const char* cell : {"", " ", "abc", "0", "501", "-3", "12x"}) {
        SCOPED_TRACE(cell);
        EXPECT_FALSE(PlatformOfCell(cell).has_value());
    }
}

// The three research fields get the same level in each case, so one table covers them all. The
// tweak is shown as 25 % per level, with no sign at level 0.
TEST_F(KnowledgeViewTest, HardwareResearchLabels)
{
    struct Case {
        uint8_t level;
        const char* quality;
        const char* tweak;
        bool motherboard;
        bool tweakButton;
    };
    // The motherboard button is still on at level 3 and off at 4, and the tweak button is off at 3
    // already. Level 7 has no quality word of its own and falls back to the lowest.
    const Case cases[] = {
        {0, "Low Quality", "0 %", true, true},
        {1, "Medium Quality", "-+25 %", true, true},
        {3, "High Quality", "-+75 %", true, false},
        {4, "Excellent Quality", "-+100 %", false, false},
        {7, "Low Quality", "-+175 %", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        world->GameState.MotherboardQuality.Level = c.level;
        world->GameState.ChipSpeedTweak.Level = c.level;
        world->GameState.Miniaturization.Level = c.level;
        const TKnowledgeView view = KnowledgeView(*world);
        EXPECT_EQ(view.Label94, c.quality);
        EXPECT_EQ(view.Label99, c.tweak);
        EXPECT_EQ(view.Label96, "Level " + std::to_string(c.level));
        EXPECT_EQ(view.BMPButton38Enabled, c.motherboard);
        EXPECT_EQ(view.BMPButton43Enabled, c.tweakButton);
        EXPECT_TRUE(view.BMPButton42Enabled);
    }
    // Miniaturization goes further than the other two: its button stays on at each level of the
    // table and goes off at 10.
    world->GameState.Miniaturization.Level = 10;
    EXPECT_FALSE(KnowledgeView(*world).BMPButton42Enabled);
}

// A chip counts as made once it has a year. In week 20 of 1990 one from 1986 is aged and one from
// week 2 of the same year is new; the blitter chip has no year and gets no date.
TEST_F(KnowledgeViewTest, ChipsMadeShowTheirDateAndAge)
{
    world->GameState.VectorChip.YearMade = 1986;
    world->GameState.VectorChip.WeekMade = 40;
    world->GameState.CoProcessor.YearMade = 1990;
    world->GameState.CoProcessor.WeekMade = 2;
    world->GameState.ResearchLevel = 1;
    const TKnowledgeView view = KnowledgeView(*world);
    EXPECT_TRUE(view.ResearchCenter);
    EXPECT_EQ(view.VectorChip.Status, "Ready for use");
    EXPECT_EQ(view.VectorChip.Made, "Made : 1986(Aged Tech)");
    EXPECT_EQ(view.CoProcessor.Made, "Made : 1990(New tech)");
    EXPECT_EQ(view.BlitterChip.Status, "Not available");
    EXPECT_EQ(view.BlitterChip.Made, "");
    world->GameState.ResearchLevel = 0;
    EXPECT_FALSE(KnowledgeView(*world).ResearchCenter);
}

// The call tells whether a graphics chip, type 2, is already out. If none is, week receives the
// earliest release still to come this year, or 51 if there is none.
TEST_F(KnowledgeViewTest, GraphicsChipForPlatformDesign)
{
    int32_t week = 0;
    // No graphics chip at all: none comes, week 51 (the dialog names 52).
    AddChip(1, 1, 1985, 1);
    EXPECT_FALSE(FindThirdPartyGpu(*world, week));
    EXPECT_EQ(week, 51);
    // Two to come this year, the later first in the table; one next year.
    AddChip(2, 2, 1990, 44);
    // Week 30 must win over week 44 although it comes later in the table. Week 3 of the next slot
    // is smaller still but belongs to 1991 and is passed over.
    AddChip(3, 2, 1990, 30);
    AddChip(4, 2, 1991, 3);
    EXPECT_FALSE(FindThirdPartyGpu(*world, week));
    EXPECT_EQ(week, 30);
    // One released this very week is not yet usable.
    AddChip(5, 2, 1990, 20);
    EXPECT_FALSE(FindThirdPartyGpu(*world, week));
    EXPECT_EQ(week, 20);
    // Released one week before the current one, which is the latest date that makes a chip usable.
    AddChip(6, 2, 1990, 19);
    EXPECT_TRUE(FindThirdPartyGpu(*world, week));
}

// An item with a level is ready and shows its word and number; one without is not available and
// reads "NA".
TEST_F(KnowledgeViewTest, ApplicationsPageItems)
{
    world->Run.CurrentYear = 1993;
    world->GameState.AppLevel[1] = 2;
    world->GameState.AppLevel[3] = 4;
    world->GameState.CasingLevel = 1;
    TApplicationsView view = ApplicationsView(*world);
    EXPECT_FALSE(view.InternetApplications);
    EXPECT_FALSE(view.PeripheralsBuilding);
    // These references point into view, so they have to be read before view is assigned again at
    // the end of the test.
    const auto& spreadsheet = view.Items[static_cast<size_t>(TDevelopment::Spreadsheet)];
    EXPECT_EQ(spreadsheet.Status, "Ready for use");
    EXPECT_EQ(spreadsheet.Level, "Level :Mediocre(2)");
    EXPECT_TRUE(spreadsheet.ButtonEnabled);
    const auto& word = view.Items[static_cast<size_t>(TDevelopment::WordProcessing)];
    EXPECT_EQ(word.Status, "Not available");
    EXPECT_EQ(word.Level, "Level : NA");
    EXPECT_FALSE(view.Items[static_cast<size_t>(TDevelopment::Painting)].ButtonEnabled);
    EXPECT_EQ(view.Items[static_cast<size_t>(TDevelopment::Casing)].Status, "Ready for use");
    // The first year with internet applications; the view for 1993 above still had none. The
    // peripherals building depends on its own field and not on the year.
    world->Run.CurrentYear = 1994;
    world->GameState.PeripheralsBuilding = 1;
    view = ApplicationsView(*world);
    EXPECT_TRUE(view.InternetApplications);
    EXPECT_TRUE(view.PeripheralsBuilding);
}

} // namespace
