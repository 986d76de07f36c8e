/*
 * Computes what the desktop's status displays show, as finished texts, colours and switches.
 * DesktopStatusView is the entry point: it starts from a default view and lets the fill helpers
 * write one block each, taking the turn bar from TurnBarView. The news and warning lines come from
 * a chain of tests over cash, season, staff and space. The functions only read the world or inbox
 * they are given and return new values, so nothing is remembered between calls.
 */
#include "engine/views/desktop_status_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/rules/desktop_fillers.h"
#include "engine/views/catch_up_view.h"
#include "engine/views/desktop_view.h"
#include "model/game_constants.h"
#include "model/money_format.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t EasternRegionsOpenYear = 1990;
// Trend entries the twelve monthly bars show: one week ahead, then every
// fifth week.
constexpr std::array<int32_t, 12> MonthBarWeeks = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};

// This bound and the next are both inclusive in NewsLine, so a season demand of 41 to 84 gives no
// demand headline.
constexpr int32_t LowDemand = 40;
constexpr int32_t VeryGoodDemand = 85;
constexpr int64_t AlarmingLossFactor = 5;
constexpr int32_t FirstChristmasWeek = 39;
constexpr int32_t LastChristmasWeek = 48;

constexpr int32_t LowSpirit = 30;
// The team warning's caption: its first two parts fit in 35 characters and
// the whole in 54.
constexpr size_t TeamWarningHeadLength = 35;
constexpr size_t TeamWarningLength = 54;
constexpr int64_t LowWarehouseSpace = 4000;
constexpr int32_t FoundingYear = 1980;
constexpr int64_t LowCash = 500000;
constexpr int64_t LargeUnpaidTax = 200000;
// The tax warning needs a week greater than this, so it can first appear in week 49.
constexpr int32_t LastTaxWeeks = 48;

const char* const TeamSpiritHint =
    "Team spirit can be increased but keeping the same employee in the  team and not firing or "
    "moving employees away from the team\r\nAssigning teams to task/projects will also help team "
    "spirit from decreasing";
const char* const HeldTaskHint =
    "Nobody is left in the team, so its task is on hold. Click here to go to employee managment "
    "and put an employee into the team...";
const char* const BuildingsHint = "Click here to go to the building menu...";
const char* const StaffHint = "Click here to go to employee managment...";
const char* const BankHint = "Click here to go to the bank...";
const char* const ProductionHint = "Click here to go to production...";

int32_t SeasonDemand(const TWorld& world)
{
    // The factor table is indexed by the period WeekPeriod returns, not by the week number itself.
    return SeasonFactor[WeekPeriod(world.Run, world.Run.CurrentWeek)];
}

std::string RegionRow(const TWorld& world, int32_t region)
{
    // Regions count from 1. The demand array starts with region 1 at index 0, while RegionNames is
    // indexed by the region number itself. A demand of 0 has to be caught here, because
    // DemandStatusWord would turn it into "Very Bad".
    const uint8_t demand = world.Desktop.RegionStatusDemand[static_cast<size_t>(region - 1)];
    return std::string(RegionNames[static_cast<size_t>(region)]) + " : " +
           (demand == 0 ? "-" : DemandStatusWord(demand));
}

void FillBuildingButtons(const TGameState& state, TNavigationView& view)
{
    view.BMPButton8Enabled = state.FactoryLevel > 0;
    view.BMPButton9Enabled = true;
    view.BMPButton12Enabled = state.PublisherBuilding > 0;
    view.BMPButton10Enabled = state.ResearchLevel > 0;
    view.BMPButton11Enabled = state.PeripheralsBuilding > 0;
}

void FillTopBar(const TWorld& world, const TGameState& state, TStatusPanelView& view)
{
    view.Label47 = "Week " + std::to_string(world.Run.CurrentWeek) + ", " +
                   std::to_string(world.Run.CurrentYear);
    view.Label48 = state.CompanyName.Str();
    // A cash balance of exactly 0 still gets the positive colour.
    view.Label49Colour = state.Cash >= 0 ? CashPositiveColour : CashNegativeColour;
    view.Label49 = "$ " + FormatThousands(state.Cash);
}

void FillDemand(const TWorld& world, TMarketView& view)
{
    const TGameState& state = world.GameState;
    view.Qbar_MonthDemand = SeasonDemand(world);
    // The names are appended in the order TopGenres gives them, so the view must arrive with an
    // empty list or the genres would show twice.
    for (const int32_t genre : TopGenres(world))
        view.ListBox5.push_back(world.Genres[genre].Name.Str());
    view.Label22 = "same week " + std::to_string(world.Run.CurrentYear + 1);
    // Trend entries count from 1 and the bar array from 0. A higher trend gives a smaller y: a
    // trend of 60 gives 45 - 30 = 15. Integer division drops the half, so 61 gives 15 as well.
    for (int32_t bar = 1; bar <= DemandBarCount; ++bar)
        view.DemandBarTop[static_cast<size_t>(bar - 1)] =
            DemandGraphBase - state.ReplacementTrend[bar] / 2;
    // The monthly bars take the trend value unscaled, unlike the graph above, which halves it.
    for (size_t month = 0; month < MonthBarWeeks.size(); ++month)
        view.MonthBars[month] = state.ReplacementTrend[MonthBarWeeks[month]];
}

void FillCapacities(const TWorld& world, TNavigationView& view)
{
    view.LBL_storage = std::to_string(WarehouseFreeSpace(world)) + " of " +
                       std::to_string(WarehouseCapacity(world));
    const int32_t offices = OfficeCapacity(world);
    // The braces widen the office count first, so the subtraction runs in 64 bits. With more staff
    // than places the free count is shown as a negative number.
    view.LBL_offices = std::to_string(int64_t{offices} - PlayerStaffCount(world)) + " of " +
                       std::to_string(offices);
}

// The change of the cash between the ends of two weeks, in 64 bits so that
// the weekly figures' whole range subtracts without overflow.
int64_t WeekGain(const TGameState& state, int32_t week)
{
    // Reads the entry before the given week, so week must be at least 1. The callers here start at
    // week 2.
    return int64_t{state.WeekCash[week]} - state.WeekCash[week - 1];
}

// Judges the last finished week, comparing five times its loss with the cash at hand. With 100000
// in cash a loss of 20000 is not alarming (100000 is not greater than 100000), but 20001 is. With
// negative cash, any loss counts. Before week 3 there are not yet two finished weeks to compare.
bool LosingAtAlarmingRate(const TWorld& world, const TGameState& state)
{
    if (world.Run.CurrentWeek < 3)
        return false;
    const int64_t change = WeekGain(state, world.Run.CurrentWeek - 1);
    return change < 0 && AlarmingLossFactor * -change > state.Cash;
}

// Compares the gain of the last finished week with those of the weeks before it, from week 2 on.
// In week 6 that sets the gain of week 5 against weeks 2, 3 and 4.
bool BestWeekOfTheYear(const TWorld& world, const TGameState& state)
{
    if (world.Run.CurrentWeek <= 5)
        return false;
    const int64_t lastGain = WeekGain(state, world.Run.CurrentWeek - 1);
    if (lastGain <= 0)
        return false;
    int64_t best = 0;
    // The loop variable runs one ahead of the week it reads, so the last finished week is not
    // compared with itself.
    for (int32_t week = 3; week <= world.Run.CurrentWeek - 1; ++week)
        best = std::max(best, WeekGain(state, week - 1));
    // A tie with an earlier week still counts as the best week.
    return lastGain >= best;
}

std::string TeamSpiritWarning(const std::string& teamName)
{
    // "Warning: Team, " takes 15 characters, which leaves 20 for the name before the cut at 35.
    // The ending adds 19 and reaches exactly 54, so a long name loses its own tail and never the
    // message.
    const std::string head = "Warning: Team, " + teamName;
    return (head.substr(0, TeamWarningHeadLength) + " spirit is very low")
        .substr(0, TeamWarningLength);
}

// The first team holding a task on hold (nobody is in it); 0 when none. Its
// warning fits in 54 characters with a name of 20.
int32_t TeamHoldingATask(const TWorld& world)
{
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const int32_t task = world.GameState.Teams[team].Task;
        // The range test must come first because the task number indexes the project table. The
        // project must also name this team as its own, so a task number that no longer matches its
        // project is passed over.
        if (TProjectTable::InRange(task) && world.Projects[task].Team == team &&
            TaskWaitsForMembers(world, world.Projects[task]))
            return team;
    }
    return 0;
}

std::string HeldTaskWarning(const std::string& teamName)
{
    // The opening takes 23 characters and the ending 11, so a name of 20 fills the 54 exactly.
    // Here the cut falls on the whole text, so a longer name would cost the ending its last
    // letters.
    return ("Warning: Task on hold, " + TrimChar(teamName, ' ') + " has nobody")
        .substr(0, TeamWarningLength);
}

// The first team of two or more people whose spirit is low; 0 when none.
int32_t DispiritedTeam(const TWorld& world)
{
    // Teams are searched in number order and the first match is reported. A spirit of exactly 30
    // does not count as low.
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (TeamSize(world, team) > 1 && world.GameState.Teams[team].Spirit < LowSpirit)
            return team;
    return 0;
}

} // namespace

// Each test overwrites the line, so the order of the tests is their priority and moving one
// changes what the player reads. In week 40 the Christmas line replaces even the alarming loss.
// The loss and best week tests cannot both hold, since one needs a negative gain and the other a
// positive one.
std::string NewsLine(const TWorld& world)
{
    const TGameState& state = world.GameState;
    std::string line = "No important news this week";
    if (SeasonDemand(world) <= LowDemand)
        line = "Software demand low";
    if (SeasonDemand(world) >= VeryGoodDemand)
        line = "Software demand very good";
    if (LosingAtAlarmingRate(world, state))
        line = "You are losing money at an alarming rate at the moment";
    if (BestWeekOfTheYear(world, state))
        line = "Your company just had the best week of the year";
    if (world.Run.CurrentWeek >= FirstChristmasWeek && world.Run.CurrentWeek <= LastChristmasWeek)
        line = "Christmas sales has started";
    return line;
}

TWarningLineView WarningLine(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TWarningLineView warning{"No warnings this week", "", wtNone, false};
    // Sets caption, hint and click target together, so a later warning cannot leave the hint or
    // target of an earlier one behind.
    const auto set = [&warning](std::string caption, const char* hint, int tag) {
        warning.Caption = std::move(caption);
        warning.Hint = hint;
        warning.Tag = tag;
    };
    if (const int32_t team = DispiritedTeam(world))
        set(TeamSpiritWarning(state.Teams[team].Name.Str()), TeamSpiritHint, wtStaff);
    const int32_t staff = PlayerStaffCount(world);
    // Warns while one place is still free: with 10 places it starts at 9 employees.
    if (OfficeCapacity(world) - 1 <= staff)
        set("Warning: You should get more office space", BuildingsHint, wtBuildings);
    if (WarehouseFreeSpace(world) <= LowWarehouseSpace)
        set("Warning: You should get more warehouse space", BuildingsHint, wtBuildings);
    if (AnyoneOlderThan68(world))
        set("Warning: Employee(s) will retire next year(age)", StaffHint, wtStaff);
    // Outranks the staff and space warnings: a held task stays where it is
    // until the player puts someone into its team on the staff page.
    if (const int32_t team = TeamHoldingATask(world))
        set(HeldTaskWarning(state.Teams[team].Name.Str()), HeldTaskHint, wtStaff);
    // Only for the opening year, from week 4 on, with at most two employees.
    if (staff < 3 && world.Run.CurrentYear <= FoundingYear && world.Run.CurrentWeek > 3)
        set("Warning: You should hire more people", StaffHint, wtStaff);
    if (state.Cash < LowCash)
        set("Warning: Cash is low. Contact your bank", BankHint, wtBank);
    // All three conditions must hold. With 150000 in cash, a tax of 180000 exceeds the funds but
    // not the 200000 limit, so this warning stays away.
    if (state.UnpaidTax > state.Cash && state.UnpaidTax > LargeUnpaidTax &&
        world.Run.CurrentWeek > LastTaxWeeks)
        set("Your unpaid taxes are larger than your current funds", BankHint, wtBank);
    // The last test, so a platform shortage hides every other warning, including those about cash
    // and tax.
    if (world.Run.PlatformStockShortage)
        set("You are not producing enough platform units at the moment", ProductionHint,
            wtProduction);
    // Relies on wtNone being 0 and the real targets being positive: the line can be clicked only
    // when some warning was set.
    warning.Enabled = warning.Tag > 0;
    return warning;
}

TDesktopStatusView DesktopStatusView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TDesktopStatusView view;
    TStatusPanelView& status = view.StatusPanel;
    status.Label300 = EndYearLine(world.Program.EndYear, world.Run.CurrentYear);
    // The tax is written as plain digits, without the thousands formatting the cash gets.
    status.url1 = std::to_string(state.UnpaidTax);
    FillTopBar(world, state, status);
    FillBuildingButtons(state, view.Navigation);
    FillCapacities(world, view.Navigation);
    view.TurnBar = TurnBarView(world);
    TMarketView& market = view.Market;
    market.ComputerShare = state.ComputerShare;
    market.ConsoleShare = state.ConsoleShare;
    // The two row texts below are filled in every year; only this flag tells whether to show them.
    market.EasternRegionRowsVisible = world.Run.CurrentYear >= EasternRegionsOpenYear;
    market.Label150 = RegionRow(world, 8);
    market.Label151 = RegionRow(world, 9);
    FillDemand(world, market);
    market.URLtransparantLabel56 = NewsLine(world);
    market.URLtransparantLabel57 = WarningLine(world);
    view.Inbox = InboxCounterView(world.Run.Inbox);
    return view;
}

TInboxCounterView InboxCounterView(const StringTable& inbox)
{
    const int32_t unread = CountUnreadMails(inbox);
    const std::string number = std::to_string(unread);
    TInboxCounterView counter;
    // With nothing unread, the link keeps the default text "No new mails" and stays disabled,
    // while the inbox label is still written with its 0.
    if (unread > 0) {
        counter.URLtransparantLabel54 = number + " unread mails";
        counter.URLtransparantLabel54Enabled = true;
    }
    counter.InboxLabel = "Inbox (" + number + ")";
    return counter;
}

std::string UnpaidTaxQuestion(const TWorld& world)
{
    return "You have outstanding tax payments of $" + std::to_string(world.GameState.UnpaidTax) +
           ". Do you want to pay now ?";
}
