/*
 * Works out who is paid and books each amount in the player's cash and in the statistics.
 * PayPlayerCosts clears the week's wage and perk figures, then PayStaff adds to them person by
 * person and also charges each share to the project of the person's team. Publishing lines and
 * buildings go into yearly figures instead. PayAICosts is separate: it touches only the companies'
 * cash.
 */
#include "engine/turn/payroll_step.h"

#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/text_helpers.h"
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

// A monthly amount, drawn anew at each call. Only perks the person has make a draw, so the order
// of the tests is also the order of the draws.
int32_t FringeBenefits(TRandom& random, const TEmployee& person)
{
    int32_t perks = 0;
    if (person.FreeCar)
        perks += 500 + random.Next(500);
    if (person.FreePhone)
        perks += 200 + random.Next(300);
    if (person.FreeComputer)
        perks += 400 + random.Next(200);
    return perks;
}

// The project the person's team works on, or nullptr.
TProject* TeamProject(TWorld& world, const TEmployee& person)
{
    // Team indexes the team table below, so numbers outside 1..TeamCount must be turned away
    // first.
    if (person.Profession == epPublisher || person.Team < 1 || person.Team > TeamCount)
        return nullptr;
    const int32_t task = world.GameState.Teams[person.Team].Task;
    if (task < 1 || task > MaxProjects)
        return nullptr;
    return &world.Projects[task];
}

void PayStaff(TWorld& world)
{
    TGameState& state = world.GameState;
    for (TEmployee& person : world.Employees) {
        if (!person.WorksForPlayer)
            continue;
        const int32_t perks = FringeBenefits(world.Random, person);
        // Wage and perks are added before the division, which drops the remainder: a wage of 3000
        // with perks of 1001 costs 1000 this week.
        const int32_t weekCost = Clamp32((int64_t{person.Wage} + perks) / 4);
        state.Cash -= weekCost;
        Add32(state.WeekWages[world.Run.CurrentWeek], weekCost);
        // The perks are already inside the week's wages; this figure shows their part and must not
        // be added to the wages again.
        Add32(state.WeekPerks[world.Run.CurrentWeek], perks / 4);
        if (TProject* project = TeamProject(world, person))
            Add32(project->Cost, weekCost);
    }
}

// A percentage for PayPublishingLines: the higher the press level, the cheaper a line runs. Levels
// 0 and 1 both pay 200.
int32_t PressCostFactor(uint8_t pressLevel)
{
    if (pressLevel >= 4)
        return 50;
    if (pressLevel == 3)
        return 100;
    if (pressLevel == 2)
        return 150;
    return 200;
}

void PayPublishingLines(TGameState& state, int32_t year)
{
    if (state.PublisherBuilding == 0)
        return;
    // The cost of one running line. With a maximum output of 10000 and press level 2 it is 5000 *
    // 150 / 100 = 7500.
    const int64_t lineCost =
        int64_t{state.PublisherMaxOutput / 2} * PressCostFactor(state.PressLevel) / 100;
    for (const TPublishingLine& line : state.PublishingLines) {
        if (!line.Running)
            continue;
        turn::AddToYear(state.YearPublishingCost, year, lineCost);
        state.Cash -= lineCost;
    }
}

void PayBuilding(TGameState& state, int32_t year, int32_t level, int32_t pricePerLevel)
{
    if (level <= 0)
        return;
    const int64_t amount = int64_t{level} * pricePerLevel;
    turn::AddToYear(state.YearBuildingCost, year, amount);
    state.Cash -= amount;
}

void PayBuildings(TGameState& state, int32_t year)
{
    PayBuilding(state, year, state.HqLevel, 2500);
    PayBuilding(state, year, state.FactoryLevel, 25000);
    PayBuilding(state, year, state.PublisherBuilding, 5000);
    PayBuilding(state, year, state.WarehouseLevel, 500);
    PayBuilding(state, year, state.OfficesLevel, 2500);
}

} // namespace

void PayPlayerCosts(TWorld& world)
{
    TGameState& state = world.GameState;
    // The week indexes the weekly figures, so a week outside them skips the whole step, cash
    // included.
    if (!TWeekFigures::InRange(world.Run.CurrentWeek))
        return;
    // PayStaff only adds to these two figures, so they have to start at 0.
    state.WeekWages[world.Run.CurrentWeek] = 0;
    state.WeekPerks[world.Run.CurrentWeek] = 0;
    PayStaff(world);
    PayPublishingLines(state, world.Run.CurrentYear);
    if (world.Run.CurrentWeek % 4 == 0)
        PayBuildings(state, world.Run.CurrentYear);
    CurrentTurnObserver().FiguresChanged();
}

void PayAICosts(TWorld& world)
{
    for (TCompany& company : world.Companies) {
        if (TrimChar(company.Name.Str(), ' ').empty())
            continue;
        int64_t wages = 0;
        // Staff entries that are no valid employee number are passed over and cost nothing.
        for (const int32_t employee : company.Staff)
            if (TEmployeeTable::InRange(employee))
                wages += world.Employees[employee].Wage;
        company.Cash = Clamp32(int64_t{company.Cash} - wages);
    }
}
