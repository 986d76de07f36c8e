#include "model/rules/finance_rules.h"

#include <algorithm>
#include <limits>

#include "model/money_format.h"
#include "model/world.h"

namespace {

constexpr int64_t Million = 1'000'000;

// a - b without overflow, held at the int64 range.
int64_t SaturatingSubtract(int64_t a, int64_t b)
{
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result))
        return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return result;
}

int32_t FacilityPointsOf(const TGameState& state)
{
    return (state.HqLevel + 1) * 5 + (state.FactoryLevel + 1) * 3 + (state.ResearchLevel + 1) * 3 +
           (state.PublisherBuilding + 1) * 3 + (state.WarehouseLevel + 1) * 2 +
           (state.OfficesLevel + 1) * 2 + (state.PeripheralsBuilding + 1) * 2;
}

} // namespace

bool CanAfford(const TWorld& world, int32_t amount, int32_t& shortfall)
{
    const int64_t left = SaturatingSubtract(world.GameState.Cash, amount);
    if (left >= 0) {
        shortfall = 0;
        return true;
    }
    shortfall = Clamp32(left);
    return false;
}

int32_t CompanyWorth(const TWorld& world, int32_t& facilityPoints)
{
    const TGameState& state = world.GameState;
    facilityPoints = FacilityPointsOf(state);
    int64_t points = facilityPoints;
    if (state.Cash > Million)
        points += state.Cash / Million;
    if (state.Loan > Million)
        points -= state.Loan / Million;
    points = std::clamp<int64_t>(points, 0, 250);
    return static_cast<int32_t>(points * Million);
}

int32_t PlayerSharePrice(const TWorld& world)
{
    const TGameState& state = world.GameState;
    // The founding value is at least 1,500,000 in any game set up by the start
    // screen; a smaller one (an empty or damaged record) counts as 1 million.
    const int64_t foundingMillions = std::max<int64_t>(state.CompanyValue / Million, 1);
    int32_t facilityPoints = 0;
    const int64_t worth = CompanyWorth(world, facilityPoints);
    int64_t price = worth / 100'000;
    const int64_t net = SaturatingSubtract(state.Cash, state.Loan);
    if (net < 0) {
        // net / 75,000 is at most about 1.2e14 in size, so negating it is safe.
        price -= -(net / 75'000);
    } else {
        // net + worth cannot pass the int64 range by more than the worth;
        // dividing first keeps it inside.
        price += net / 300'000 + (net % 300'000 + worth) / 300'000;
    }
    if (price > 0)
        price = price / foundingMillions / 2;
    return Clamp32(std::max<int64_t>(price, 1));
}

int32_t CreditHeadroom(const TWorld& world, int32_t& headroom)
{
    const int64_t halfPoints = FacilityPointsOf(world.GameState) / 2;
    const int64_t maximum = halfPoints * Million;
    headroom = halfPoints > 0 ? Clamp32(maximum - world.GameState.Loan) : 0;
    return Clamp32(maximum);
}

int32_t LoanInterestRate(const TWorld& world)
{
    const int32_t loan = world.GameState.Loan;
    return loan <= 0 ? 0 : 7 + loan / 800'000;
}

int32_t PublisherBaseShare(const TWorld& world, int32_t company)
{
    if (!TCompanyTable::InRange(company))
        return 5;
    const int32_t cash = world.Companies[company].Cash;
    if (cash <= 500'000)
        return 5;
    return std::min(5 + cash / 500'000, 25);
}

int32_t OfficeCapacity(const TWorld& world)
{
    const TGameState& state = world.GameState;
    return (4 - state.GameLevel) * state.HqLevel * 5 + 20 * state.OfficesLevel +
           10 * state.PublisherBuilding + 20 * state.FactoryLevel;
}
