// The game wizard's views: the platform grid with its filter and
// visibility, the details panel, the core page's lists and labels, and the
// settings page's extra-platform list.

#include <gtest/gtest.h>

#include "app/program_world.h"
#include "engine/game_wizard_world.h"
#include "engine/rules/game_settings_rules.h"
#include "engine/rules/wizard_platforms.h"
#include "engine/views/game_wizard_core_view.h"
#include "engine/views/game_wizard_platform_view.h"
#include "engine/views/game_wizard_settings_view.h"
#include "model/game_wizard_state.h"
#include "model/world.h"

namespace {

// Each test gets a fresh wizard world and a default wizard state, and changes only the parts it
// checks.
class GameWizardViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program-wide world outlives a single test, so it is reset here and again in TearDown
        // to keep tests independent.
        World().Reset();
        world = MakeGameWizardWorld();
    }
    void TearDown() override { World().Reset(); }

    // Returns the numbers in grid order, so comparing the result checks the order of the rows as
    // well as the choice.
    std::vector<int32_t> Listed(int32_t filter) const
    {
        std::vector<int32_t> numbers;
        for (const TWizardPlatformRow& row : WizardPlatformRows(*world, filter))
            numbers.push_back(row.Number);
        return numbers;
    }

    std::unique_ptr<TWorld> world;
    TGameWizardState state;
};

TEST_F(GameWizardViews, APlatformShowsTwelveWeeksBeforeItsRelease)
{
    // Now is week 10 of 1988.
    struct Case {
        int32_t year;
        uint8_t week;
        bool listed;
    };
    // Week 10 + 12 = 22 is the last week listed and 23 the first that is not. 1987 has passed, and
    // week 1 of 1989 is still more than forty weeks away.
    for (const Case c : {Case{1988, 22, true}, Case{1988, 23, false}, Case{1987, 52, true},
                         Case{1989, 1, false}, Case{2999, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.year) + " week " + std::to_string(c.week));
        // Slot 4 is written again in each pass, so one platform takes on every release date in
        // turn.
        AddWizardPlatform(*world, 4, "Next Box", c.year, c.week);
        EXPECT_EQ(WizardPlatformVisible(*world, 4), c.listed);
    }
    // The 1980 release would be visible by date, so only the name of spaces can hide it.
    AddWizardPlatform(*world, 4, "   ", 1980, 1);
    EXPECT_FALSE(WizardPlatformVisible(*world, 4)) << "a blank name";
}

TEST_F(GameWizardViews, TheFilterSetsTheEarliestReleaseYear)
{
    // The three release years are exactly the limits of the filters, which shows that a limit year
    // is itself included.
    AddWizardPlatform(*world, 5, "Eighties", 1980, 1);
    AddWizardPlatform(*world, 6, "Mid", 1983, 1);
    AddWizardPlatform(*world, 7, "Recent", 1986, 1);
    struct Case {
        int32_t filter;
        std::vector<int32_t> listed;
    };
    // Platform 3 appears only without a limit, as its release lies before 1980.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7}}, // "All"
        {1, {4, 7}},                // from 1986
        {2, {1, 2, 4, 6, 7}},       // from 1983, the default
        {3, {1, 2, 4, 5, 6, 7}},    // from 1980
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(Listed(c.filter), c.listed);
    }
}

TEST_F(GameWizardViews, GridRowsShowKnowledgeLevelsAndNoThreeDBefore1980)
{
    // The values are for text, 2D and 3D in that order. 49 is just under the first level and 75
    // gives level 2. The 90 has no effect, because 3D is ruled out on a platform this old.
    world->GameState.Knowledge[3] = {49, 75, 90};
    world->Platforms[3].UnitsSold = 123456;
    // Filter 0 is needed here, since the other filters would drop platform 3.
    const auto rows = WizardPlatformRows(*world, 0);
    const auto old = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.Number == 3; });
    // An assert, because the iterator is dereferenced next.
    ASSERT_NE(old, rows.end());
    EXPECT_EQ(old->Platform, "Old Micro");
    EXPECT_EQ(old->TextMode, "") << "below 50 there is no level";
    EXPECT_EQ(old->Pixel2D, "Simple(2)");
    EXPECT_EQ(old->Vector3D, "Not availble");
    EXPECT_EQ(old->UnitsSold, "123456");
    const auto amiga =
        std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.Number == 1; });
    ASSERT_NE(amiga, rows.end());
    EXPECT_EQ(amiga->TextMode, "Very simple(1)");
    EXPECT_EQ(amiga->Pixel2D, "Above average(5)");
    // Empty means that 3D is possible but not yet known, unlike the fixed text shown for platforms
    // from before 1980.
    EXPECT_EQ(amiga->Vector3D, "");
}

TEST_F(GameWizardViews, DetailsPanelOfTheClickedPlatform)
{
    // No platform has been clicked in the default state, so the panel stays hidden.
    EXPECT_FALSE(WizardPlatformDetails(*world, state).Visible);
    world->Platforms[1].StillInUse = 80;
    world->Platforms[1].Piracy = 12;
    world->Platforms[1].UnitsSold = 5000;
    state.DetailsPlatform = 1;
    // The panel takes the two flops figures from the wizard state, while the other figures come
    // from the world.
    state.ShownCpuFlops = 10;
    state.ShownGpuFlops = 9;
    const TWizardPlatformDetails details = WizardPlatformDetails(*world, state);
    EXPECT_TRUE(details.Visible);
    EXPECT_EQ(details.PlatformName, "AMIGA");
    EXPECT_EQ(details.ReleaseYear, "1985");
    EXPECT_EQ(details.Sold, "5000");
    EXPECT_EQ(details.TextLevel, "Very simple(1)");
    EXPECT_EQ(details.PixelLevel, "Above average(5)");
    EXPECT_EQ(details.VectorLevel, "");
    EXPECT_EQ(details.StillInUse, "80%");
    EXPECT_EQ(details.Piracy, "12%");
    EXPECT_EQ(details.CpuFlops, "10");
    EXPECT_EQ(details.GpuFlops, "9");
    EXPECT_TRUE(details.ChooseEnabled);
    // The tag carries the platform number, so the choose button knows which platform is meant.
    EXPECT_EQ(details.ChooseTag, 1);
}

TEST_F(GameWizardViews, CoreListsFollowTheGenreTheModeAndTheYear)
{
    struct Case {
        int32_t genre;
        size_t themes;
        const char* gameplay;
    };
    // Expected levels are 25, 30, .. 60 for rows 1..8.
    for (const Case c :
         {Case{0, 5, " Gameplay Level :Low"}, Case{1, 5, " Gameplay Level :Low"},
          Case{2, 5, " Gameplay Level :Medium"}, Case{3, 4, " Gameplay Level :Medium"},
          Case{4, 5, " Gameplay Level :high"}, Case{6, 5, " Gameplay Level :high"},
          Case{7, 4, " Gameplay Level :Very high"}, Case{-1, 0, " Gameplay Level : N/A"}}) {
        SCOPED_TRACE(c.genre);
        state.Core.Genre = c.genre;
        const TWizardCoreView view = WizardCoreView(*world, state);
        EXPECT_EQ(view.Themes.size(), c.themes);
        EXPECT_EQ(view.GameplayLevel, c.gameplay);
    }
    world->Run.CurrentYear = 1989;
    // The genre is still -1 from the loop, so the object list must fill without one. The fifth
    // size arrives in 1990.
    EXPECT_EQ(WizardCoreView(*world, state).Objects.size(), 4u);
    world->Run.CurrentYear = 1990;
    const auto objects = WizardCoreView(*world, state).Objects;
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[4], "Massive Objects");
}

TEST_F(GameWizardViews, LicenceLabelForLicensedSportsThemes)
{
    world->GameState.HasOlympicsLicence = 1;
    struct Case {
        int32_t genre, theme;
        bool shown;
    };
    for (const Case c :
         {Case{6, 2, true}, Case{6, 1, false}, Case{6, 0, false}, Case{0, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.genre) + "/" + std::to_string(c.theme));
        state.Core.Genre = c.genre;
        state.Core.Theme = c.theme;
        EXPECT_EQ(WizardCoreView(*world, state).LicenceVisible, c.shown);
    }
    // Genre 6 with theme 1 was refused above. The second licence alone makes the difference.
    world->GameState.HasWorldCupLicence = 1;
    state.Core.Theme = 1;
    state.Core.Genre = 6;
    EXPECT_TRUE(WizardCoreView(*world, state).LicenceVisible);
}

TEST_F(GameWizardViews, WorkLabelsReadNAWithoutAModeAndManWeeksWithOne)
{
    state.WizardTeam = 1;
    state.WizardTeamCoding = 100;
    state.WizardTeamDesign = 80;
    state.WizardTeamGraphics = 60;
    state.CoreYear = 1988;
    // Without a mode there is no work to estimate, so the labels read NA although the team has
    // points in all three skills.
    state.Core = {0, 2, wmNone, 0, 0, 0, false};
    TWizardCoreView view = WizardCoreView(*world, state);
    EXPECT_EQ(view.ApproxWork, "NA");
    EXPECT_EQ(view.GraphicsWork, "NA");
    // 2D scroll with small objects in 1988: 1183 work points.
    state.Core = {0, 2, wmPixel, 1, 1, 0, false};
    view = WizardCoreView(*world, state);
    // Work points divided by the team's weekly points, rounded down: 100 + 80 + 60 = 240, and 1183
    // / 240 gives 4. Each skill has its own work figure and divisor, and the three figures make
    // 1620, so they do not add up to the 1183.
    EXPECT_EQ(view.ApproxWork, std::to_string(1183 / 240));
    EXPECT_EQ(view.ProgrammingWork, std::to_string(560 / 100));
    EXPECT_EQ(view.DesignWork, std::to_string(441 / 80));
    EXPECT_EQ(view.GraphicsWork, std::to_string(619 / 60));
    EXPECT_EQ(view.SummaryMode, "2D Pixelated based game");
    EXPECT_EQ(view.SummaryTheme, "Fighting");
}

TEST_F(GameWizardViews, ExtraPlatformListOffersPortsWithTheirChances)
{
    // The selected platform is left out of its own list of ports, and its release year, 1985, sets
    // the age limit: 1980 is still offered and 1979 is not.
    state.WizardSelectedPlatform = 1;
    state.CoreMode = wmVector;                        // no 3D knowledge on either
    AddWizardPlatform(*world, 5, "Too Old", 1979, 1); // more than five years older
    AddWizardPlatform(*world, 6, "Older", 1980, 1);   // five years older
    const auto items = ExtraPlatformItems(*world, state);
    std::vector<int32_t> listed;
    for (const TExtraPlatformItem& item : items)
        listed.push_back(item.Platform);
    EXPECT_EQ(listed, (std::vector<int32_t>{2, 4, 6}));
    // ATARI ST: one GPU flop fewer, 5 off; the number is the item's data, not text.
    EXPECT_EQ(items[0].Chance, 95);
    // The eight-character name is padded to 31 columns, and two spaces and the chance follow.
    EXPECT_EQ(items[0].Text, std::string("ATARI ST") + std::string(23, ' ') + "  (95%)");
    EXPECT_FALSE(items[0].Ticked);
}

} // namespace
