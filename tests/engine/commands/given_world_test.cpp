// Commands and views work on the world they are given: a test world whose
// clock, prices and screen states differ from the program's world is the one
// read and written, and the program's world is left as it was.

#include <functional>
#include <string>

#include "app/program_world.h"
#include "command_fixture.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/product_status_commands.h"
#include "engine/new_game/player_setup_choices.h"
#include "engine/views/desktop_status_view.h"
#include "engine/views/release_calendar_view.h"
#include "engine/views/statistics_view.h"

namespace {

// Proves that commands and views read and write the world passed to them. Each case changes or
// reads a test world through one command or view, while World() gives the program's own world,
// whose run values are noted before the case and compared after it. A command that reached for
// World() instead would fail its own check or alter those values.
class GivenWorld : public CommandTest {};

TEST_F(GivenWorld, CommandsAndViewsUseTheGivenWorldNotTheProgramsWorld)
{
    struct Case {
        const char* name;
        std::function<void(TWorld&)> check;
    };
    const Case cases[] = {
        {"the status panel's date",
         [](TWorld& w) {
             w.Run.CurrentYear = 1993;
             w.Run.CurrentWeek = 7;
             EXPECT_EQ(DesktopStatusView(w).StatusPanel.Label47, "Week 7, 1993");
         }},
        {"the annual report's years",
         [](TWorld& w) {
             // The report's three columns end with the current year, so 1993 gives 1991, 1992 and
             // 1993.
             w.Run.CurrentYear = 1993;
             const TAnnualReportView report = AnnualReport(w);
             EXPECT_EQ(report.Columns[0].Year, "1991");
             EXPECT_EQ(report.Columns[2].Year, "1993");
         }},
        {"the release calendar's years",
         [](TWorld& w) {
             w.Run.CurrentYear = 1993;
             const TCalendarFilters filters = CalendarFilters(w);
             // Stops the case here if the list is empty, since front() needs at least one element.
             ASSERT_FALSE(filters.ComboBox1.empty());
             EXPECT_EQ(filters.ComboBox1.front().Text, "1993");
         }},
        {"the building price follows the base price",
         [](TWorld& w) {
             // The level stays the same for both prices, so only the doubled base price can make
             // the second one higher.
             w.GameState.HqLevel = 2;
             w.Run.BuildingBasePrice = 200000;
             const int32_t cheap = BuildingPrice(w, TBuilding::Headquarters);
             w.Run.BuildingBasePrice = 400000;
             EXPECT_GT(BuildingPrice(w, TBuilding::Headquarters), cheap);
         }},
        {"the player's skill choice",
         [](TWorld& w) {
             ASSERT_TRUE(ChoosePlayerSkill(w, {25, 1, 0}).Ok);
             EXPECT_EQ(w.Run.PlayerStartAge, 25);
             EXPECT_EQ(w.Run.PlayerSpecialSkill, 1);
         }},
        {"the platform booked for advertising",
         [](TWorld& w) {
             w.Platforms[3].Name = "Orion";
             ASSERT_TRUE(BeginPlatformAdvertising(w, 3, 2).Ok);
             EXPECT_EQ(w.Run.ProjectScreens.AdPlatform, 3);
             EXPECT_EQ(w.Run.ProjectScreens.AdProductRow, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so no year or booking carries over from the case before.
        world = TWorld::Create();
        // This must be a copy. The reference taken after the check sees the values of that moment,
        // and two references would compare the values with themselves.
        const TGameRun programStart = World().Run;
        c.check(*world);
        const TGameRun& program = World().Run;
        EXPECT_EQ(program.CurrentYear, programStart.CurrentYear);
        EXPECT_EQ(program.PlayerStartAge, programStart.PlayerStartAge);
        EXPECT_EQ(program.PlayerSpecialSkill, programStart.PlayerSpecialSkill);
        EXPECT_EQ(program.ProjectScreens.AdPlatform, programStart.ProjectScreens.AdPlatform);
        EXPECT_EQ(program.ProjectScreens.AdProductRow, programStart.ProjectScreens.AdProductRow);
    }
}

} // namespace
