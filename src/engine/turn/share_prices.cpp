#include "engine/turn/share_prices.h"

#include <string>

#include "engine/turn/turn_helpers.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t SharePriceWeeks = 105;
constexpr int32_t StakeBlock = 5;

// Listed: the company's first year lies after 1970 and has come.
bool IsListed(const TCompany& company)
{
    return company.FirstYear > 1970 && company.FirstYear <= CurrentYear;
}

int32_t LargestStake(int32_t gameLevel)
{
    switch (gameLevel) {
    case 1:
        return 15;
    case 2:
        return 25;
    default:
        return 40;
    }
}

} // namespace

int32_t CompanySharePrice(const TWorld& world, int32_t index)
{
    if (!TCompanyTable::InRange(index))
        return 0;
    const TCompany& company = world.Companies[index];
    int64_t v = (int64_t{company.Cash} - company.Debt) / 100000;
    if (CurrentYear < 1983)
        v = (v + int64_t{1983 - CurrentYear} * 52 - CurrentWeek) * 3;
    if (v < 1)
        v = 10;
    if (company.Cash > 0)
        v += company.Cash / 500000;
    else
        v -= company.Cash / 50000;
    // The release table names a company by its number in the company grid.
    const int32_t released =
        CountCompanyReleases(world, company.FirstYear, CurrentYear, company.CompanyNum);
    if (company.GameCount - released > 0)
        v += int64_t{5} * (company.GameCount - released);
    if (v < 10)
        v = 8 + Random(3);
    return turn::Clamp32(v / 2);
}

void UpdateSharePriceHistory(TWorld& world)
{
    for (int32_t index = 1; index <= MaxCompanies; ++index) {
        TCompany& company = world.Companies[index];
        if (!IsListed(company))
            continue;
        company.SharePrice[SharePriceWeeks] = CompanySharePrice(world, index);
        for (int32_t week = 1; week < SharePriceWeeks; ++week)
            company.SharePrice[week] = company.SharePrice[week + 1];
    }
}

bool AIBuyShares(TWorld& world)
{
    const TGameState& state = world.GameState;
    const int32_t largest = LargestStake(state.GameLevel);
    int64_t held = state.SharesOwned;
    for (const TCompany& company : world.Companies)
        if (IsListed(company) && company.StakeInPlayer >= 0)
            held += company.StakeInPlayer;
    if (held > 95)
        return false;
    const int64_t cost =
        (int64_t{state.CompanyValue / 100} * StakeBlock / 105) * PlayerSharePrice(world);
    for (TCompany& company : world.Companies) {
        if (!IsListed(company) || company.StakeInPlayer >= largest || 1 + Random(10) <= 5 ||
            company.Cash / 3 < cost)
            continue;
        company.Cash = turn::Clamp32(int64_t{company.Cash} - cost);
        company.StakeInPlayer += StakeBlock;
        const std::string text = company.Name.Str() + " just bought 5% of your company\r\n" +
                                 "They now have " + std::to_string(company.StakeInPlayer) + "%";
        if (!CatchUpMode)
            ShowNotice("Shares bought", text, 3000);
        AddInboxMail("Financial : shares", text);
        return true;
    }
    return false;
}

// Only a company that holds a stake can take the player over, and only an
// existing company can be about to: a free record never counts, even when
// the player holds (almost) nothing himself.
bool TakeoverReached(const TWorld& world)
{
    for (const TCompany& company : world.Companies)
        if (company.StakeInPlayer > 0 && company.StakeInPlayer >= world.GameState.SharesOwned)
            return true;
    return false;
}

bool TakeoverNear(const TWorld& world)
{
    for (const TCompany& company : world.Companies)
        if (!company.Name.Empty() &&
            int64_t{company.StakeInPlayer} + StakeBlock >= world.GameState.SharesOwned)
            return true;
    return false;
}
