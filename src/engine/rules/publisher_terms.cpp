/*
 * Decides which companies can publish the player's game and works out their terms. A company must
 * pass the basic check and have releases in the table's window of years. Share, output and
 * advertising all start from the company's base share and are adjusted by image, building and
 * level or by fixed rules on the company index.
 */
#include "engine/rules/publisher_terms.h"

#include <algorithm>
#include <cstdint>

#include "model/rules/finance_rules.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

namespace {

// The release years that show a company is in business: from the oldest
// years of the table to three years ahead.
constexpr int32_t OldestReleaseYear = 1978;
constexpr int32_t ReleaseYearsAhead = 3;

// The in-house value a game's Company takes for the player's own publishing.
constexpr int32_t InHousePublisherNumber = 9999;

} // namespace

bool PublisherCompanyActs(const TWorld& world, int32_t company)
{
    // The range check must come first, as the index is used on the next line.
    if (!TCompanyTable::InRange(company))
        return false;
    const TCompany& record = world.Companies[company];
    return !record.Name.Empty() && record.FirstYear <= world.Run.CurrentYear &&
           record.CompanyNum > 0 && record.CompanyNum <= INT16_MAX &&
           record.CompanyNum != InHousePublisherNumber;
}

std::unordered_set<int32_t> CompanyNumbersWithGames(const TWorld& world)
{
    std::unordered_set<int32_t> numbers;
    // The years are kept within the release table, and the row count below is clamped for the same
    // reason. Rows count from 1.
    const int32_t lastYear = std::min(world.Run.CurrentYear + ReleaseYearsAhead, LastGameYear);
    for (int32_t year = std::max(OldestReleaseYear, FirstGameYear); year <= lastYear; ++year) {
        const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& entry = world.Games[year][row];
            if (!entry.Title.Empty())
                numbers.insert(entry.Company);
        }
    }
    return numbers;
}

int32_t AverageSoftwareImage(const TGameState& state)
{
    int32_t sum = 0;
    for (int32_t region = 1; region <= 7; ++region)
        sum += state.SoftwareImage[region];
    // Sums of 2 to 6 give 0 by integer division, while a sum of 1 stays 1.
    return sum > 1 ? sum / 7 : sum;
}

int32_t PublisherShareWanted(const TWorld& world, int32_t company)
{
    const TGameState& state = world.GameState;
    const int32_t base = PublisherBaseShare(world, company);
    const int32_t image = AverageSoftwareImage(state);
    int32_t share = base;
    // Only base shares above 16 are lowered. A base of 30 becomes 22 at image 80, or 25 at image
    // 40 with a publisher building.
    if (base > 16) {
        if (image >= 70)
            share = base - image / 10;
        else if (state.PublisherBuilding > 0)
            share = base - image / 8;
    }
    // The level is added after the minimum, so the lowest result is 5 plus the level.
    return std::max(share, 5) + state.GameLevel;
}

int32_t PublisherWeeklyOutput(const TWorld& world, int32_t company)
{
    const int32_t i = company;
    // The index alone sets this offset, so a company's output varies only with its base share.
    // Company 60 gets 1 + 1 - 1 + 1 + 1 = 3; with base 20 that makes 23 / 2 = 11, or 22000 copies.
    int32_t k = 0;
    k += i > 50;
    k += i > 100;
    k -= i > 200;
    k += i > 250;
    k += i > 300;
    k -= i > 400;
    k += i % 2 == 0;
    k -= i % 3 == 0;
    k += i % 4 == 0;
    k += i % 5 == 0;
    return ((PublisherBaseShare(world, company) + k) / 2) * 2000;
}

int32_t PublisherAdvertisingScore(const TWorld& world, int32_t company)
{
    const int32_t i = company;
    // The steps add up as the index passes each limit. Company 60 ends at 2, so a base of 20
    // scores 22.
    int32_t a = 0;
    a += i > 5;
    a += i > 15;
    a -= i > 25;
    a += i > 75;
    a += i > 125;
    a -= i > 200;
    a += i % 2 == 0;
    a += i % 3 == 0;
    a -= i % 5 == 0;
    a += i % 8 == 0;
    return PublisherBaseShare(world, company) + a;
}

bool PublisherListed(const TWorld& world, int32_t company)
{
    // The first test also guards the Companies lookup in the second, which runs only when it
    // passes.
    return PublisherCompanyActs(world, company) &&
           CountCompanyReleases(world, OldestReleaseYear, world.Run.CurrentYear + ReleaseYearsAhead,
                                world.Companies[company].CompanyNum) > 0;
}
