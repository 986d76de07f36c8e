// The desktop's company block, market displays, news line and warning line
// on a small hand-made world: a calm company (no news, no warnings) that each
// case changes in one place.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/commands/desktop_commands.h"
#include "engine/views/desktop_status_view.h"
#include "model/code_sets.h"
#include "model/rules/inbox.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// The two ends of the 32-bit range. Their difference is 4,294,967,295, which only fits in 64 bits,
// so cash figures set to them show whether the news line widens before it subtracts.
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Builds a company for which neither the news line nor the warning line has anything to report.
// That lets a case break one condition and know that the line it gets comes from that change. The
// helpers below write straight into the world's tables, without the game's own hiring or building
// steps, so related fields have to be kept consistent by hand.
class DesktopStatusViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 10; // a season of middling demand, outside Christmas
        world->Program.EndYear = 2030;
        S().GameLevel = 1;
        S().HqLevel = 1;        // offices for 15 people, 5,000 units of storage
        S().WarehouseLevel = 1; // 70,000 more units
        // Twice the 500,000 below which the low-cash warning starts.
        S().Cash = 1000000;
        S().CompanyName = "Acme Soft";
        // Three people are enough to keep the hiring warning away in 1980, and few enough to leave
        // 12 of the 15 office places free.
        for (int32_t person = 1; person <= 3; ++person)
            Employ(person);
    }

    // Marks the slot as the player's employee, aged 30 so that the retirement warning stays out.
    // The reference returned points into the world, so it is not valid after SetUp has made a new
    // one.
    TEmployee& Employ(int32_t index, int32_t team = 0)
    {
        TEmployee& person = world->Employees[index];
        person.WorksForPlayer = 1;
        person.Age = 30;
        person.Team = static_cast<uint8_t>(team);
        return person;
    }
    void MakeTeam(int32_t team, const std::string& name, int32_t members, int32_t spirit)
    {
        TTeam& entry = S().Teams[team];
        entry.Name = name;
        entry.Spirit = spirit;
        // Member slots are filled from 1 upwards with numbers that merely make the slot taken:
        // team 2 gets 201, 202 and so on. No employee record is created for them, so these members
        // do not add to the office count.
        for (int32_t member = 1; member <= members; ++member)
            entry.Members[member] = 100 * team + member;
    }
    // Takes all but `free` units of the storage.
    void LeaveStorage(int64_t free)
    {
        // One stock item holds everything, so asking for 5,000 free stores 70,000 units. The total
        // of 75,000 assumes both building levels are still 1 as set in SetUp; a test that changes
        // a level must not rely on this helper.
        TStockItem& item = S().Warehouse[1];
        item.Year = 1;
        item.Kind = 1;
        item.Units = static_cast<int32_t>(75000 - free);
    }

    TGameState& S() { return world->GameState; }
    std::unique_ptr<TWorld> world;
};

TEST_F(DesktopStatusViewTest, ACalmCompanyHasNoNewsAndNoWarning)
{
    const TDesktopStatusView view = DesktopStatusView(*world);
    EXPECT_EQ(view.Market.URLtransparantLabel56, "No important news this week");
    EXPECT_EQ(view.Market.URLtransparantLabel57.Caption, "No warnings this week");
    EXPECT_EQ(view.Market.URLtransparantLabel57.Hint, "");
    EXPECT_EQ(view.Market.URLtransparantLabel57.Tag, wtNone);
    // Without a warning there is nothing to click through to, so the line is disabled along with
    // its wtNone tag.
    EXPECT_FALSE(view.Market.URLtransparantLabel57.Enabled);
}

TEST_F(DesktopStatusViewTest, TopBarEndYearTaxAndCapacities)
{
    world->Run.CurrentYear = 1994;
    world->Run.CurrentWeek = 7;
    world->Program.EndYear = 2010;
    S().UnpaidTax = 123456;
    S().ComputerShare = 60;
    S().ConsoleShare = 35;
    LeaveStorage(5000);
    // The fourth employee. Both capacity labels give what is free before the total, hence 15 - 4 =
    // 11 for the offices and 5,000 for the storage.
    Employ(4);
    const TDesktopStatusView view = DesktopStatusView(*world);
    EXPECT_EQ(view.StatusPanel.Label300, "Game ends in : 16 year(s)     End Year :2010");
    EXPECT_EQ(view.StatusPanel.Label47, "Week 7, 1994");
    EXPECT_EQ(view.StatusPanel.Label48, "Acme Soft");
    EXPECT_EQ(view.StatusPanel.url1, "123456");
    EXPECT_EQ(view.Market.ComputerShare, 60);
    EXPECT_EQ(view.Market.ConsoleShare, 35);
    EXPECT_EQ(view.Navigation.LBL_storage, "5000 of 75000");
    EXPECT_EQ(view.Navigation.LBL_offices, "11 of 15");
    EXPECT_EQ(view.Market.Label22, "same week 1995");
    EXPECT_EQ(view.Market.Qbar_MonthDemand, 35); // weeks 5..8
    EXPECT_EQ(UnpaidTaxQuestion(*world),
              "You have outstanding tax payments of $123456. Do you want to pay now ?");
}

TEST_F(DesktopStatusViewTest, CashIsSeparatedInThousandsAndColouredBySign)
{
    struct Case {
        int64_t cash;
        const char* text;
        uint32_t colour;
    };
    // Zero takes the colour of a positive balance, and the minus sign stands after the dollar
    // sign. Digits are grouped from the right, so the minus must not be counted as one of them.
    // The last amount would lose its upper part in 32 bits.
    const Case cases[] = {
        {-1, "$ -1", 0x0000FF},
        {0, "$ 0", 0x00FF00},
        {1234567, "$ 1,234,567", 0x00FF00},
        {-1234567, "$ -1,234,567", 0x0000FF},
        {12345678901, "$ 12,345,678,901", 0x00FF00}, // beyond 32 bits
    };
    for (const Case& c : cases) {
        S().Cash = c.cash;
        const TDesktopStatusView view = DesktopStatusView(*world);
        EXPECT_EQ(view.StatusPanel.Label49, c.text) << c.cash;
        EXPECT_EQ(view.StatusPanel.Label49Colour, c.colour) << c.cash;
    }
}

TEST_F(DesktopStatusViewTest, EasternRegionRowsShowFrom1990)
{
    // The years on both sides of the switch and one well past it; nothing else in the world
    // changes between the passes.
    for (const auto& [year, visible] : {std::pair{1989, false}, {1990, true}, {2005, true}}) {
        world->Run.CurrentYear = year;
        EXPECT_EQ(DesktopStatusView(*world).Market.EasternRegionRowsVisible, visible) << year;
    }
}

TEST_F(DesktopStatusViewTest, BuildingButtonsFollowTheirBuildings)
{
    struct Case {
        uint8_t factory, warehouse, publisher, research, peripherals;
        bool hardware, publishing, researching, peripheral;
    };
    // The first rows raise one building at a time, so a button tied to the wrong level shows up.
    // Any level above 0 is enough to enable a button. The warehouse level is varied too, although
    // its button is expected to be enabled throughout.
    const Case cases[] = {
        {0, 0, 0, 0, 0, false, false, false, false}, {1, 0, 0, 0, 0, true, false, false, false},
        {0, 3, 1, 0, 0, false, true, false, false},  {0, 0, 0, 2, 0, false, false, true, false},
        {0, 0, 0, 0, 1, false, false, false, true},  {3, 10, 1, 1, 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        S().FactoryLevel = c.factory;
        S().WarehouseLevel = c.warehouse;
        S().PublisherBuilding = c.publisher;
        S().ResearchLevel = c.research;
        S().PeripheralsBuilding = c.peripherals;
        const TDesktopStatusView view = DesktopStatusView(*world);
        // The row number comes from the address of c within the array, so c must stay a reference;
        // a copy would lie outside the array.
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(view.Navigation.BMPButton8Enabled, c.hardware) << row;
        EXPECT_TRUE(view.Navigation.BMPButton9Enabled) << row; // the warehouse, even at level 0
        EXPECT_EQ(view.Navigation.BMPButton12Enabled, c.publishing) << row;
        EXPECT_EQ(view.Navigation.BMPButton10Enabled, c.researching) << row;
        EXPECT_EQ(view.Navigation.BMPButton11Enabled, c.peripheral) << row;
    }
}

TEST_F(DesktopStatusViewTest, DemandBarsHalveTheTrendTowardZeroAndStopAt103)
{
    // A bar's top is 45 minus half the trend, and week n is drawn at index n - 1. Trend 90 gives
    // 45 - 45 = 0, 7 gives 45 - 3 = 42, and -7 gives 45 + 3 = 48; rounding down instead of toward
    // zero would make the last one 49. A trend of 20 in week 103 gives 35.
    S().ReplacementTrend[1] = 90;
    S().ReplacementTrend[2] = 7;
    S().ReplacementTrend[3] = -7;
    S().ReplacementTrend[5] = 40;
    S().ReplacementTrend[55] = 61;
    S().ReplacementTrend[103] = 20;
    S().ReplacementTrend[104] = 99; // the 104th week is not drawn
    const TDesktopStatusView view = DesktopStatusView(*world);
    EXPECT_EQ(view.Market.DemandBarTop[0], 0);
    EXPECT_EQ(view.Market.DemandBarTop[1], 42);
    EXPECT_EQ(view.Market.DemandBarTop[2], 48);
    // Week 4 was left at 0, so this is the resting height of a bar.
    EXPECT_EQ(view.Market.DemandBarTop[3], 45);
    EXPECT_EQ(view.Market.DemandBarTop[102], 35);
    // The month bars use the trend as stored, not halved. Weeks 1, 5 and 55 supply the first,
    // second and last bar, while weeks 2 and 3 do not appear here although they hold values.
    const std::array<int32_t, 12> months = {90, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 61};
    EXPECT_EQ(view.Market.MonthBars, months);
}

TEST_F(DesktopStatusViewTest, TopGenresListTheFiveMostPopularAvailable)
{
    const char* names[] = {"Action", "Puzzle", "Sports", "Racing", "Shooter", "Strategy", "Later"};
    // Genre 7 is the most popular but not available until 1991, so it must not take a place. Of
    // the other six, "Sports" with 10 drops out. The two genres tied at 70 are both kept.
    const int32_t popularity[] = {50, 90, 10, 70, 70, 60, 99};
    for (int32_t genre = 1; genre <= 7; ++genre) {
        world->Genres[genre].Name = names[genre - 1];
        world->Genres[genre].Popularity = popularity[genre - 1];
        world->Genres[genre].YearAvailable = genre == 7 ? 1991 : 1980;
    }
    // In the order of the genre table, not by popularity: "Action" has the lowest figure of the
    // five and still comes first.
    const std::vector<std::string> expected = {"Action", "Puzzle", "Racing", "Shooter", "Strategy"};
    EXPECT_EQ(DesktopStatusView(*world).Market.ListBox5, expected);
}

TEST_F(DesktopStatusViewTest, NewsLineLastTestThatHoldsWins)
{
    // Weeks not named in weekCash hold 0. The view compares last week's figure with the one before
    // it, so in week 10 the pair that matters is weeks 9 and 8.
    struct Case {
        const char* what;
        int32_t week;
        std::vector<std::pair<int32_t, int32_t>> weekCash; // week, figure
        int64_t cash;
        const char* line;
    };
    // A loss is alarming when it exceeds a fifth of the cash. A loss of 300 is above 1,499 / 5 but
    // equals 1,500 / 5, so one unit of cash decides it. In the same way the largest loss,
    // 4,294,967,295, times five is 21,474,836,475, the cash at which the alarm stops. The best
    // week needs a gain at least as large as the earlier gains of the year and is not reported
    // before week 6. The Christmas line replaces even an alarming loss.
    const Case cases[] = {
        {"low season", 49, {}, 1000000, "Software demand low"},
        {"good season", 37, {}, 1000000, "Software demand very good"},
        {"week 2 skips the loss test", 2, {{1, -900000}}, 1, "Software demand low"},
        {"week 3 compares weeks 2 and 1",
         3,
         {{1, 0}, {2, -300}},
         1499,
         "You are losing money at an alarming rate at the moment"},
        {"a loss of a fifth of the cash is not alarming",
         3,
         {{1, 0}, {2, -300}},
         1500,
         "Software demand low"},
        {"a 64-bit loss",
         10,
         {{8, Int32Max}, {9, Int32Min}},
         21474836474,
         "You are losing money at an alarming rate at the moment"},
        {"a 64-bit loss against more cash",
         10,
         {{8, Int32Max}, {9, Int32Min}},
         21474836475,
         "No important news this week"},
        {"best week",
         10,
         {{1, 0}, {2, 10}, {3, 20}, {4, 30}, {9, 100}},
         1000000,
         "Your company just had the best week of the year"},
        {"a gain equal to the best counts",
         10,
         {{2, 50}, {3, 50}, {8, 50}, {9, 100}},
         1000000,
         "Your company just had the best week of the year"},
        {"a gain below an earlier one",
         10,
         {{2, 60}, {8, 50}, {9, 100}},
         1000000,
         "No important news this week"},
        {"a 64-bit best gain",
         10,
         {{2, Int32Max}, {8, Int32Min}, {9, Int32Max}},
         1000000,
         "Your company just had the best week of the year"},
        {"week 5 has no best week", 5, {{4, 100}}, 1000000, "Software demand low"},
        {"week 6 has its first",
         6,
         {{5, 100}},
         1000000,
         "Your company just had the best week of the year"},
        {"week 38", 38, {}, 1000000, "Software demand very good"},
        {"Christmas starts in week 39",
         39,
         {{37, 0}, {38, -900000}},
         1,
         "Christmas sales has started"},
        {"Christmas ends in week 48", 48, {}, 1000000, "Christmas sales has started"},
    };
    for (const Case& c : cases) {
        // The same world serves all the cases, so the figures of the previous case have to be
        // cleared. The best-week test looks back over earlier weeks and would otherwise compare
        // with leftovers.
        S().WeekCash = {};
        for (const auto& [week, figure] : c.weekCash)
            S().WeekCash[week] = figure;
        world->Run.CurrentWeek = c.week;
        S().Cash = c.cash;
        EXPECT_EQ(NewsLine(*world), c.line) << c.what;
    }
}

TEST_F(DesktopStatusViewTest, WarningLineLastTestThatHoldsWins)
{
    // Hints are compared in full, so a change to their wording has to be made here and in the view
    // together.
    const std::string teamHint =
        "Team spirit can be increased but keeping the same employee in the  team and not firing "
        "or moving employees away from the team\r\nAssigning teams to task/projects will also "
        "help team spirit from decreasing";
    const std::string buildingsHint = "Click here to go to the building menu...";
    const std::string staffHint = "Click here to go to employee managment...";
    const std::string bankHint = "Click here to go to the bank...";
    const std::string heldHint =
        "Nobody is left in the team, so its task is on hold. Click here to go to employee "
        "managment and put an employee into the team...";
    // Team 3 holds task 5 of this kind; its members are the given number.
    const auto task = [&](uint8_t kind, uint8_t subKind, int32_t members, const char* name) {
        // Spirit 50 keeps the low-spirit warning out, so an empty team is the only thing being
        // tested. The team and the project are linked from both sides, by the project's Team and
        // the team's Task.
        MakeTeam(3, name, members, 50);
        TProject& project = world->Projects[5];
        project.Name = "Game Strategy 1994 4";
        project.Kind = kind;
        project.SubKind = subKind;
        project.Team = 3;
        S().Teams[3].Task = 5;
    };
    struct Case {
        const char* what;
        // Runs after SetUp has built the case's world. It must look the world up through the
        // fixture when called and not hold a reference taken earlier, since that world is gone by
        // then.
        std::function<void()> arrange;
        std::string caption;
        std::string hint;
        int tag;
    };
    // Cases come in pairs around a limit, or combine two conditions to fix which one wins.
    // Together they show a held task beating a coming retirement, low cash beating both a held
    // task and a low team, large unpaid tax beating low cash, and the stock shortage beating low
    // cash and retirement.
    const Case cases[] = {
        {"a team of one with low spirit", [&] { MakeTeam(1, "Solo", 1, 10); },
         "No warnings this week", "", wtNone},
        {"a team of two with low spirit", [&] { MakeTeam(1, "Duo", 2, 10); },
         "Warning: Team, Duo spirit is very low", teamHint, wtStaff},
        {"spirit 30 is not low", [&] { MakeTeam(1, "Duo", 2, 30); }, "No warnings this week", "",
         wtNone},
        {"only the first low team",
         [&] {
             // Both teams are below the limit, and the caption names the one with the lower
             // number; the search does not look for the lowest spirit or the largest team.
             MakeTeam(2, "Second", 3, 5);
             MakeTeam(4, "Fourth", 2, 5);
         },
         "Warning: Team, Second spirit is very low", teamHint, wtStaff},
        {"a full-length team name", [&] { MakeTeam(1, "ABCDEFGHIJKLMNOPQRST", 2, 5); },
         "Warning: Team, ABCDEFGHIJKLMNOPQRST spirit is very low", teamHint, wtStaff},
        {"offices one short of full",
         [&] {
             // Brings the staff to 14 of 15. One free place triggers the warning, while the 13
             // people of the next case leave two and do not.
             for (int32_t person = 4; person <= 14; ++person)
                 Employ(person);
         },
         "Warning: You should get more office space", buildingsHint, wtBuildings},
        {"offices two short of full",
         [&] {
             for (int32_t person = 4; person <= 13; ++person)
                 Employ(person);
         },
         "No warnings this week", "", wtNone},
        {"4,000 units of storage left", [&] { LeaveStorage(4000); },
         "Warning: You should get more warehouse space", buildingsHint, wtBuildings},
        {"4,001 units of storage left", [&] { LeaveStorage(4001); }, "No warnings this week", "",
         wtNone},
        {"someone aged 69", [&] { world->Employees[2].Age = 69; },
         "Warning: Employee(s) will retire next year(age)", staffHint, wtStaff},
        {"people over 68 only on the market, a rival's staff or retired",
         [&] {
             // None of these three was passed to Employ, so they are not the player's staff. The
             // age test has to check that before it looks at the age.
             world->Employees[20].Age = 69;
             world->Employees[21].Age = 80;
             world->Employees[21].Employer = 3;
             world->Employees[22].Age = 70;
             world->Employees[22].Refuses = 1;
         },
         "No warnings this week", "", wtNone},
        {"a game of a team with nobody", [&] { task(pkGame, psNew, 0, "Team 3"); },
         "Warning: Task on hold, Team 3 has nobody", heldHint, wtStaff},
        {"a held task after someone aged 69",
         [&] {
             // Age 69 alone would give the retirement warning. The held task is tested later and
             // replaces it, and a platform project counts just as a game does.
             world->Employees[2].Age = 69;
             task(pkPlatform, psLowerCost, 0, "ABCDEFGHIJKLMNOPQRST");
         },
         "Warning: Task on hold, ABCDEFGHIJKLMNOPQRST has nobody", heldHint, wtStaff},
        {"a game of a team with someone in it", [&] { task(pkGame, psNew, 1, "Team 3"); },
         "No warnings this week", "", wtNone},
        {"a building whose team field names a team with nobody",
         [&] { task(pkWarehouse, psConstruction, 0, "Team 3"); }, "No warnings this week", "",
         wtNone},
        {"cash below 500,000 with a held task",
         [&] {
             // Two conditions hold at once, and the cash is one unit below the 500,000 limit.
             task(pkGame, psNew, 0, "Team 3");
             S().Cash = 499999;
         },
         "Warning: Cash is low. Contact your bank", bankHint, wtBank},
        {"two people in 1980 week 4",
         [&] {
             // Takes one of the three people from SetUp away again. Having two people matters only
             // in 1980 and from week 4 on, as the two cases after this one show.
             world->Employees[3].WorksForPlayer = 0;
             world->Run.CurrentYear = 1980;
             world->Run.CurrentWeek = 4;
         },
         "Warning: You should hire more people", staffHint, wtStaff},
        {"two people in 1980 week 3",
         [&] {
             world->Employees[3].WorksForPlayer = 0;
             world->Run.CurrentYear = 1980;
             world->Run.CurrentWeek = 3;
         },
         "No warnings this week", "", wtNone},
        {"two people in 1981",
         [&] {
             world->Employees[3].WorksForPlayer = 0;
             world->Run.CurrentYear = 1981;
         },
         "No warnings this week", "", wtNone},
        {"cash below 500,000 after a low team",
         [&] {
             MakeTeam(1, "Duo", 2, 10);
             S().Cash = 499999;
         },
         "Warning: Cash is low. Contact your bank", bankHint, wtBank},
        {"unpaid tax above the cash in week 49",
         [&] {
             // Cash of 250,000 also meets the low-cash condition, so this case proves that the tax
             // line is tested after it. One week earlier, with the same amounts, the low-cash line
             // remains.
             S().Cash = 250000;
             S().UnpaidTax = 300000;
             world->Run.CurrentWeek = 49;
         },
         "Your unpaid taxes are larger than your current funds", bankHint, wtBank},
        {"unpaid tax above the cash in week 48",
         [&] {
             S().Cash = 250000;
             S().UnpaidTax = 300000;
             world->Run.CurrentWeek = 48;
         },
         "Warning: Cash is low. Contact your bank", bankHint, wtBank},
        {"unpaid tax of only 200,000",
         [&] {
             // The tax is larger than the cash here too, and the week is late enough, but 200,000
             // is not yet an amount that brings up the tax line.
             S().Cash = 100000;
             S().UnpaidTax = 200000;
             world->Run.CurrentWeek = 50;
         },
         "Warning: Cash is low. Contact your bank", bankHint, wtBank},
        {"unpaid tax against negative cash",
         [&] {
             // A debt beyond the 32-bit range: the comparison has to be made in 64 bits and with
             // the sign kept, so that any positive tax is above it.
             S().Cash = -5000000000;
             S().UnpaidTax = 300000;
             world->Run.CurrentWeek = 52;
         },
         "Your unpaid taxes are larger than your current funds", bankHint, wtBank},
        {"a stock shortage wins over everything",
         [&] {
             // Low cash and a coming retirement both hold, so the shortage line has to be the last
             // one tested.
             S().Cash = -1;
             world->Employees[2].Age = 70;
             world->Run.PlatformStockShortage = 1;
         },
         "You are not producing enough platform units at the moment",
         "Click here to go to production...", wtProduction},
    };
    for (const Case& c : cases) {
        // Replaces the whole world for each case, because the arrangements touch employees, teams,
        // projects and the clock and could not easily be undone one by one.
        SetUp();
        c.arrange();
        const TWarningLineView warning = WarningLine(*world);
        EXPECT_EQ(warning.Caption, c.caption) << c.what;
        EXPECT_EQ(warning.Hint, c.hint) << c.what;
        EXPECT_EQ(warning.Tag, c.tag) << c.what;
        // The line can be clicked exactly when its tag leads somewhere, which relies on wtNone not
        // being above 0.
        EXPECT_EQ(warning.Enabled, c.tag > 0) << c.what;
    }
}

TEST_F(DesktopStatusViewTest, TheStockShortageShowsOnceThenTheOtherWarnings)
{
    // Keeps a second warning waiting behind the shortage. Once the flag is cleared, the low-cash
    // line comes through without any other change to the world.
    S().Cash = 1000;
    world->Run.PlatformStockShortage = 1;
    EXPECT_EQ(WarningLine(*world).Tag, wtProduction);
    ClearPlatformStockShortage(*world);
    EXPECT_EQ(world->Run.PlatformStockShortage, 0);
    const TWarningLineView next = WarningLine(*world);
    EXPECT_EQ(next.Tag, wtBank);
    EXPECT_EQ(next.Caption, "Warning: Cash is low. Contact your bank");
}

// The read column as the inbox stores it: only "NO" is unread.
TEST(InboxCounterView, CountsTheMailsMarkedExactlyNo)
{
    struct Case {
        std::vector<std::string> readCells;
        std::string link;
        bool linkEnabled;
        std::string inboxLabel;
    };
    // The comparison is exact: in the last row the lower-case "no" and the empty cell count as
    // read, which leaves three of the six mails.
    const Case cases[] = {
        {{}, "No new mails", false, "Inbox (0)"},
        {{"YES", "YES"}, "No new mails", false, "Inbox (0)"},
        {{"NO"}, "1 unread mails", true, "Inbox (1)"},
        {{"NO", "YES", "no", "", "NO", "NO"}, "3 unread mails", true, "Inbox (3)"},
    };
    for (const Case& c : cases) {
        // The table starts with one row that holds no mail, and each mail is appended after it, so
        // mails occupy rows 1 and up. Counting must not include row 0.
        StringTable inbox(InboxColumnCount, 1);
        for (const std::string& read : c.readCells) {
            inbox.SetRowCount(inbox.RowCount() + 1);
            inbox.SetCell(InboxReadColumn, inbox.RowCount() - 1, read);
        }
        const TInboxCounterView counter = InboxCounterView(inbox);
        const std::string label = std::to_string(c.readCells.size()) + " mails";
        EXPECT_EQ(counter.URLtransparantLabel54, c.link) << label;
        EXPECT_EQ(counter.URLtransparantLabel54Enabled, c.linkEnabled) << label;
        EXPECT_EQ(counter.InboxLabel, c.inboxLabel) << label;
    }
}

TEST_F(DesktopStatusViewTest, TheInboxCounterFollowsTheGameInbox)
{
    AddInboxMail(world->Run, "First", "body");
    AddInboxMail(world->Run, "Second", "body");
    EXPECT_EQ(DesktopStatusView(*world).Inbox.InboxLabel, "Inbox (2)");
    // Marks one of the two mails as read in the stored table itself. The next view must show 1, so
    // the counter is taken from the table again and not remembered.
    world->Run.Inbox.SetCell(InboxReadColumn, 1, "YES");
    const TInboxCounterView counter = DesktopStatusView(*world).Inbox;
    EXPECT_EQ(counter.URLtransparantLabel54, "1 unread mails");
    EXPECT_TRUE(counter.URLtransparantLabel54Enabled);
    EXPECT_EQ(counter.InboxLabel, "Inbox (1)");
}

} // namespace
