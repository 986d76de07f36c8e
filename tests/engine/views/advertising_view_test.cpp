// The platform advertising screen's view: the name shown for a platform
// only, the late regions offered from 1990, the price as a plain number and
// "Start" enabled only with a price.

#include "engine/views/advertising_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/world.h"

namespace {

// Builds the advertising view for one named platform and compares it with a table of years, chosen
// products and ticked regions. Each case changes only the year and the arguments passed to
// PlatformAdvertisingView, so one world serves them all.
constexpr int32_t Orion = 9;

class PlatformAdvertising : public ::testing::Test {
protected:
    void SetUp() override
    {
        world->Platforms[Orion].Name = "Orion 64";
        world->GameState.GameLevel = 1;
    }
    std::unique_ptr<TWorld> world = TWorld::Create();
};

TEST_F(PlatformAdvertising, TheScreenAtEachYearAndProduct)
{
    struct Case {
        const char* name;
        int32_t year;
        int32_t row;
        TAdRegionTicks ticks;
        const char* label8;
        bool lateBoxes;
        const char* cost;
        bool start;
    };
    // The ticks of 1985 are reused for the later years, so the price moves with the year alone:
    // 5,900 a year, from 736,000 in 1985 to 759,600 in 1989 and 765,500 in 1990.
    const TAdRegionTicks seven = AllOfferedRegions(1985);
    const Case cases[] = {
        {"a platform in 1985", 1985, 0, seven, "Orion 64", false, "736000", true},
        {"a game chosen in the product window", 1985, 12, seven, "", false, "736000", true},
        {"1989 keeps the late boxes hidden", 1989, 0, seven, "Orion 64", false, "759600", true},
        {"1990 shows them", 1990, 0, seven, "Orion 64", true, "765500", true},
        {"no region ticked", 1990, 0, {}, "Orion 64", true, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Run.CurrentYear = c.year;
        // Row 0 stands for the platform itself; row 12 blanks the name but leaves the price as it
        // was.
        const TPlatformAdvertisingView view =
            PlatformAdvertisingView(*world, Orion, c.row, 0, c.ticks);
        EXPECT_EQ(view.Label8, c.label8);
        EXPECT_EQ(view.dxCheckbox8, c.lateBoxes);
        EXPECT_EQ(view.dxCheckbox9, c.lateBoxes);
        EXPECT_EQ(view.LBL_cost, c.cost);
        EXPECT_EQ(view.BMPButton2, c.start);
    }
}

} // namespace
