#include "engine/turn/share_prices.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/turn/turn_helpers.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t SharePriceWeeks = 105;
constexpr int32_t StakeBlock = 5;

// Listed: the company's first year lies after 1970 and has come.
bool IsListed(const TCompany& company, int32_t year)
{
    return company.FirstYear > 1970 && company.FirstYear <= year;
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

int32_t SharePriceWith(TRandom& random, const TGameRun& run, const TCompany& company,
                       int32_t released);

// The release-table rows in use of each listed company number, year by
// year, counted in one pass over the table for the weekly price update.
class TListedReleases {
public:
    explicit TListedReleases(const TWorld& world) : year_(world.Run.CurrentYear)
    {
        // No count reaches back before a listed company's first year, and
        // the slot table spans only the listed companies' numbers: it is
        // built every week, and a table of every 16-bit number would be a
        // large block allocated and freed each time.
        int32_t firstYear = LastGameYear + 1;
        int32_t highest = -NumberBias - 1;
        lowest_ = NumberBias;
        for (const TCompany& company : world.Companies)
            if (IsListed(company, world.Run.CurrentYear)) {
                firstYear = std::min(firstYear, company.FirstYear);
                if (Fits(company.CompanyNum)) {
                    lowest_ = std::min(lowest_, company.CompanyNum);
                    highest = std::max(highest, company.CompanyNum);
                }
            }
        if (highest < lowest_)
            return;
        slots_.assign(static_cast<size_t>(highest - lowest_ + 1), -1);
        for (const TCompany& company : world.Companies)
            if (IsListed(company, world.Run.CurrentYear) && Fits(company.CompanyNum) &&
                Slot(company.CompanyNum) < 0) {
                slots_[static_cast<size_t>(company.CompanyNum - lowest_)] =
                    static_cast<int32_t>(counts_.size());
                counts_.emplace_back();
            }
        const int32_t lastYear = std::min(world.Run.CurrentYear, LastGameYear);
        for (int32_t year = std::max(firstYear, FirstGameYear); year <= lastYear; ++year) {
            const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
            for (int32_t row = 1; row <= rows; ++row) {
                const TGameEntry& game = world.Games[year][row];
                const int32_t slot = Slot(game.Company);
                if (slot >= 0 && !game.Title.Empty())
                    ++counts_[static_cast<size_t>(slot)][static_cast<size_t>(year - FirstGameYear)];
            }
        }
    }

    // CountCompanyReleases(firstYear, year, number) for a listed company's
    // number, up to the year the table was counted in.
    int32_t Count(int32_t firstYear, int32_t number) const
    {
        const int32_t slot = Slot(number);
        if (slot < 0)
            return 0;
        int32_t count = 0;
        const int32_t from = std::max(firstYear, FirstGameYear);
        const int32_t to = std::min(year_, LastGameYear);
        for (int32_t year = from; year <= to; ++year)
            count += counts_[static_cast<size_t>(slot)][static_cast<size_t>(year - FirstGameYear)];
        return count;
    }

private:
    // Games name their company in 16 bits, so a number outside that range
    // has no games.
    static constexpr int32_t NumberBias = 32768;
    static bool Fits(int32_t number) { return number >= -NumberBias && number < NumberBias; }
    int32_t Slot(int32_t number) const
    {
        const int64_t offset = int64_t{number} - lowest_;
        return offset >= 0 && offset < static_cast<int64_t>(slots_.size())
                   ? slots_[static_cast<size_t>(offset)]
                   : -1;
    }

    // Each listed number's row in counts_ from lowest_ up, -1 for none.
    std::vector<int32_t> slots_;
    int32_t lowest_ = 0;
    std::vector<std::array<int32_t, LastGameYear - FirstGameYear + 1>> counts_;
    int32_t year_;
};

} // namespace

int32_t CompanySharePrice(TWorld& world, int32_t index)
{
    if (!TCompanyTable::InRange(index))
        return 0;
    const TCompany& company = world.Companies[index];
    // The release table names a company by its number in the company grid.
    return SharePriceWith(
        world.Random, world.Run, company,
        CountCompanyReleases(world, company.FirstYear, world.Run.CurrentYear, company.CompanyNum));
}

namespace {

int32_t SharePriceWith(TRandom& random, const TGameRun& run, const TCompany& company,
                       int32_t released)
{
    int64_t v = (int64_t{company.Cash} - company.Debt) / 100000;
    if (run.CurrentYear < 1983)
        v = (v + int64_t{1983 - run.CurrentYear} * 52 - run.CurrentWeek) * 3;
    if (v < 1)
        v = 10;
    if (company.Cash > 0)
        v += company.Cash / 500000;
    else
        v -= company.Cash / 50000;
    if (company.GameCount - released > 0)
        v += int64_t{5} * (company.GameCount - released);
    if (v < 10)
        v = 8 + random.Next(3);
    return Clamp32(v / 2);
}

} // namespace

void UpdateSharePriceHistory(TWorld& world)
{
    const TListedReleases releases(world);
    for (int32_t index = 1; index <= MaxCompanies; ++index) {
        TCompany& company = world.Companies[index];
        if (!IsListed(company, world.Run.CurrentYear))
            continue;
        // The new price goes into the newest week, then the history moves
        // one week older in one block move, so the two newest weeks both
        // hold the new price.
        company.SharePrice[SharePriceWeeks] =
            SharePriceWith(world.Random, world.Run, company,
                           releases.Count(company.FirstYear, company.CompanyNum));
        std::copy(company.SharePrice.begin() + 1, company.SharePrice.end(),
                  company.SharePrice.begin());
    }
}

bool AIBuyShares(TWorld& world)
{
    const TGameState& state = world.GameState;
    const int32_t largest = LargestStake(state.GameLevel);
    int64_t held = state.SharesOwned;
    for (const TCompany& company : world.Companies)
        if (IsListed(company, world.Run.CurrentYear) && company.StakeInPlayer >= 0)
            held += company.StakeInPlayer;
    if (held > 95)
        return false;
    const int64_t cost =
        (int64_t{state.CompanyValue / 100} * StakeBlock / 105) * PlayerSharePrice(world);
    for (TCompany& company : world.Companies) {
        if (!IsListed(company, world.Run.CurrentYear) || company.StakeInPlayer >= largest ||
            1 + world.Random.Next(10) <= 5 || company.Cash / 3 < cost)
            continue;
        company.Cash = Clamp32(int64_t{company.Cash} - cost);
        company.StakeInPlayer += StakeBlock;
        const std::string text = company.Name.Str() + " just bought 5% of your company\r\n" +
                                 "They now have " + std::to_string(company.StakeInPlayer) + "%";
        if (!world.Run.CatchingUp())
            ShowNotice(world.Run, "Shares bought", text, 3000);
        AddInboxMail(world.Run, "Financial : shares", text);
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
