/*
 * Trades shares in blocks, both the player's stakes in other companies and the player's own
 * shares. An offer function makes the checks and works out the amount and the question without
 * changing anything; the matching action asks for the offer again and books exactly its amount.
 * Buying back differs, as the sellers are found and the question put to the player within one
 * call. Each trade moves the stake, the cash and the year's income together, and these have to
 * stay in step.
 */
#include "engine/commands/share_commands.h"

#include "engine/turn/turn_helpers.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

const char* const StockCaption = "The stock exchange";
const char* const NoSharesCaption = "No Shares available";
// The founding year must lie after this one, so 1971 is the earliest that passes.
constexpr int32_t FirstBuyerYear = 1970;
// The cash a buyer in the second pass needs at least; a company with exactly this much qualifies.
constexpr int32_t IssueSecondPassCash = 4'000'000;
// Sellers must have less cash than the limit of their round, so a company with exactly this much
// is left for the second round.
constexpr int32_t BuyBackFirstPassCash = 1'500'000;
constexpr int32_t BuyBackSecondPassCash = 15'000'000;

// The range test guards the table access behind it, and a name of spaces only counts as no
// company.
bool IsListedCompany(const TWorld& world, int32_t company)
{
    return TCompanyTable::InRange(company) &&
           !TrimChar(world.Companies[company].Name.View(), ' ').empty();
}

TCommandResult NoCompany()
{
    return TCommandResult::Refused(StockCaption, "Choose a company in the list.");
}

TCommandResult NoMoney(const TWorld& world)
{
    if (world.GameState.Cash <= 0)
        return TCommandResult::Refused("No Money", "You do not have enough money.");
    return TCommandResult::Done();
}

// Founded by now (and not a blank record): may trade in the player's shares.
bool TradesInPlayerShares(const TWorld& world, const TCompany& company)
{
    return company.FirstYear <= world.Run.CurrentYear && company.FirstYear > FirstBuyerYear;
}

// Purchases are booked here too, as a negative amount.
void AddToYearIncome(TWorld& world, int64_t amount)
{
    turn::AddToYear(world.GameState.YearIncome, world.Run.CurrentYear, amount);
}

// Books a purchase of 5% at the price per share into the holding of the
// company: the date, the shares and the average price paid.
void RecordSharePurchase(TWorld& world, int32_t company, int32_t price)
{
    TShareHolding& holding = world.GameState.ShareHoldings[company];
    // With no shares held the old price is ignored and the average starts afresh. The products are
    // formed in 64 bits, so that they cannot overflow before the division.
    int64_t total = holding.Shares > 0 ? int64_t{holding.Price} * holding.Shares : 0;
    total += int64_t{ShareBlock} * price;
    holding.Year = world.Run.CurrentYear;
    holding.Week = world.Run.CurrentWeek;
    holding.Shares += ShareBlock;
    holding.Company = company;
    // The divisor is the count after the purchase. One block held at 100 and another bought at 200
    // give an average of 150.
    holding.Price = Clamp32(total / holding.Shares);
}

} // namespace

// Dividing before multiplying by 100 makes the result a whole number of hundreds: a price of 10
// gives 50000 / 105 = 476 and so 47600, a little under the 50000 that SharePurchasePrice asks.
int64_t ShareSaleProceeds(int32_t price)
{
    return int64_t{price} * 5000 / 105 * 100;
}

int64_t SharePurchasePrice(int32_t price)
{
    return int64_t{price} * 5000;
}

// The counterpart above the plain price: 50000 / 95 = 526, so a price of 10 costs 52600.
int64_t ShareBuyBackPrice(int32_t price)
{
    return int64_t{price} * 5000 / 95 * 100;
}

// Amount and Question are filled in only when the check passes, so a caller has to look at Check
// first.
TShareOffer SellSharesOffer(const TWorld& world, int32_t company)
{
    TShareOffer offer;
    if (!IsListedCompany(world, company)) {
        offer.Check = NoCompany();
        return offer;
    }
    const TCompany& entry = world.Companies[company];
    if (entry.PlayerStake <= 0) {
        offer.Check = TCommandResult::Refused("Shares", "You do not own any shares in " +
                                                            entry.Name.Str() + ".");
        return offer;
    }
    offer.Amount = ShareSaleProceeds(entry.SharePrice[105]);
    offer.Question = "You will get " + std::to_string(offer.Amount) + "\r\n" +
                     "Are you sure you want to sell 5% of your shares in " + entry.Name.Str() +
                     "\r\n" + "?";
    return offer;
}

TCommandResult SellShares(TWorld& world, int32_t company)
{
    const TShareOffer offer = SellSharesOffer(world, company);
    if (!offer.Check.Ok)
        return offer.Check;
    world.Companies[company].PlayerStake -= ShareBlock;
    TShareHolding& holding = world.GameState.ShareHoldings[company];
    holding.Shares -= ShareBlock;
    // An emptied holding keeps no average price, in line with RecordSharePurchase, which starts a
    // new one from nothing.
    if (holding.Shares <= 0)
        holding.Price = 0;
    world.GameState.Cash += offer.Amount;
    AddToYearIncome(world, offer.Amount);
    return TCommandResult::Done();
}

// The player's cash is tested before the company, so a player without money gets that notice even
// with no company chosen.
TShareOffer BuySharesOffer(const TWorld& world, int32_t company)
{
    TShareOffer offer;
    offer.Check = NoMoney(world);
    if (!offer.Check.Ok)
        return offer;
    if (!IsListedCompany(world, company)) {
        offer.Check = NoCompany();
        return offer;
    }
    const TCompany& entry = world.Companies[company];
    if (entry.PlayerStake >= MaxShareStake) {
        offer.Check =
            TCommandResult::Refused(NoSharesCaption, "There is no shares for sale at the moment");
        return offer;
    }
    offer.Amount = SharePurchasePrice(entry.SharePrice[105]);
    offer.Question = "You will have to pay " + std::to_string(offer.Amount) + "\r\n" +
                     "Are you sure you want to buy 5% shares in " + entry.Name.Str() + "\r\n" + "?";
    return offer;
}

TCommandResult BuyShares(TWorld& world, int32_t company)
{
    const TShareOffer offer = BuySharesOffer(world, company);
    if (!offer.Check.Ok)
        return offer.Check;
    TCompany& entry = world.Companies[company];
    entry.PlayerStake += ShareBlock;
    world.GameState.Cash -= offer.Amount;
    AddToYearIncome(world, -offer.Amount);
    // The same price entry the offer was worked out from, so the recorded average matches what was
    // paid per share.
    RecordSharePurchase(world, company, entry.SharePrice[105]);
    return TCommandResult::Done();
}

TShareOffer IssueSharesOffer(const TWorld& world)
{
    TShareOffer offer;
    // The last block can never be issued: the player must hold more than one block to sell one.
    if (world.GameState.SharesOwned <= ShareBlock) {
        offer.Check = TCommandResult::Refused(
            "Shares", "You should keep at least 5% of your shares. You will not be able to sell "
                      "more at the moment");
        return offer;
    }
    offer.Amount = ShareSaleProceeds(PlayerSharePrice(world));
    offer.Question = "You will get " + std::to_string(offer.Amount) + "\r\n" +
                     "Are you sure you want to issue 5% of your shares" + "\r\n" +
                     "Remember to keep an eye out for possible hostile takeovers from competing "
                     "companys";
    return offer;
}

// Looks for a buyer in two passes, each taking the first company in table order that fits. Nothing
// is booked until one is found, so a refusal leaves cash and stakes alone, though the random draws
// have been used up.
TCommandResult IssueShares(TWorld& world)
{
    const TShareOffer offer = IssueSharesOffer(world);
    if (!offer.Check.Ok)
        return offer.Check;
    const int64_t proceeds = offer.Amount;
    int32_t buyer = 0;
    // Companies that already hold a stake may buy more here. A draw of 2 or more means interest,
    // and the price may take at most half the cash, so proceeds of 100000 need 200000. The draw is
    // made only for companies that pass the tests before it, so changing the order of the
    // conditions changes the random sequence.
    for (int32_t index = 1; index <= MaxCompanies && buyer == 0; ++index) {
        const TCompany& company = world.Companies[index];
        if (TradesInPlayerShares(world, company) && company.StakeInPlayer >= 0 &&
            world.Random.Next(10) + 1 > 2 && company.Cash / 2 >= proceeds)
            buyer = index;
    }
    // The fallback uses no draw, but takes only companies without a stake so far and measures
    // their cash against the fixed minimum.
    for (int32_t index = 1; index <= MaxCompanies && buyer == 0; ++index) {
        const TCompany& company = world.Companies[index];
        if (TradesInPlayerShares(world, company) && company.StakeInPlayer == 0 &&
            company.Cash >= IssueSecondPassCash)
            buyer = index;
    }
    if (buyer == 0)
        return TCommandResult::Refused("Shares not sold",
                                       "No one was interrested in buying shares in your company");
    TCompany& company = world.Companies[buyer];
    Add32(company.Cash, -proceeds);
    company.StakeInPlayer += ShareBlock;
    TGameState& state = world.GameState;
    state.SharesOwned -= ShareBlock;
    state.Cash += proceeds;
    Add32(world.Run.TurnEndCash, proceeds);
    AddToYearIncome(world, proceeds);
    // The stake is read after the block was added, so the notice gives the new total.
    return {true, "Shares sold",
            company.Name.Str() + " just bought 5% of your company" + "\r\n" + "They now have " +
                std::to_string(company.StakeInPlayer) + "%"};
}

// The accept callback is called once for each willing seller until it returns true, and nothing is
// booked before that. If it always returns false, the player ends with the refusal and unchanged
// shares and cash.
TCommandResult BuyBackShares(TWorld& world,
                             const std::function<bool(const std::string& question)>& accept)
{
    if (TCommandResult money = NoMoney(world); !money.Ok)
        return money;
    TGameState& state = world.GameState;
    if (state.SharesOwned >= MaxShareStake)
        return TCommandResult::Refused(NoSharesCaption, "Theres no shares for sale at the moment");
    // Fixed once before the rounds, so every seller of a round asks the same.
    const int64_t price = ShareBuyBackPrice(PlayerSharePrice(world));
    const std::string question =
        "\r\nAre you sure you want to buy back the 5% of your shares at that price ?";
    int32_t seller = 0;
    int64_t amount = 0;
    // Companies that hold some of the player's shares and draw a willing
    // mood, asked in turn; cashLimit keeps out the richer ones.
    const auto offerRound = [&](int32_t cashLimit, int64_t asked, const std::string& offerText) {
        for (int32_t index = 1; index <= MaxCompanies && seller == 0; ++index) {
            const TCompany& company = world.Companies[index];
            // A draw above 4 means a willing mood. It comes before the cash test, so companies too
            // rich for the round use up a draw as well.
            if (!(TradesInPlayerShares(world, company) && company.StakeInPlayer > 0 &&
                  world.Random.Next(10) > 4 && company.Cash < cashLimit))
                continue;
            if (accept(company.Name.Str() + offerText + std::to_string(asked) + question)) {
                seller = index;
                amount = asked;
            }
        }
    };
    offerRound(BuyBackFirstPassCash, price,
               " is offering you 5% of you shares. You will have to pay ");
    // Runs only when nobody sold in the first round. Moods are drawn again, so a company turned
    // down before may return, now at three times the price: 157800 instead of 52600.
    if (seller == 0)
        offerRound(BuyBackSecondPassCash, 3 * price,
                   " is offering you 5% of you shares for three times the current value. You "
                   "will have to pay ");
    if (seller == 0)
        return TCommandResult::Refused(NoSharesCaption,
                                       "Nobody is interrested in selling you shares at the moment");
    // The reverse of IssueShares: the block moves from the seller's stake back to the player, and
    // the accepted amount, tripled or not, goes the other way.
    TCompany& company = world.Companies[seller];
    Add32(company.Cash, amount);
    company.StakeInPlayer -= ShareBlock;
    state.SharesOwned += ShareBlock;
    state.Cash -= amount;
    AddToYearIncome(world, -amount);
    return TCommandResult::Done();
}
