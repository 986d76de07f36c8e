#pragma once
// The stock exchange's trades, always in blocks of 5%: selling and buying
// shares of a listed company, issuing shares of the player's own company to
// a computer-run buyer, and buying them back from a company that holds some.
// Amounts are formed in 64 bits; the 32-bit fields they land in are held
// within their range.

#include <cstdint>
#include <functional>
#include <string>

#include "model/command_result.h"

struct TWorld;

// The block every trade moves, in percent.
inline constexpr int32_t ShareBlock = 5;
// The most the player holds of his own company or of a listed one before
// nobody sells him more.
inline constexpr int32_t MaxShareStake = 45;

// What 5% brings when sold (price x 5000 / 105, truncated, x 100), what 5%
// of a listed company costs (price x 5000), and what 5% of the player's own
// company costs to buy back (price x 5000 / 95, truncated, x 100).
int64_t ShareSaleProceeds(int32_t price);
int64_t SharePurchasePrice(int32_t price);
int64_t ShareBuyBackPrice(int32_t price);

// A trade before the player agrees: a refusal, or the amount and the
// question put to him under "Are you sure".
struct TShareOffer {
    TCommandResult Check;
    int64_t Amount = 0;
    std::string Question;
};

// Selling 5% of the listed company (a Companies index). Refused when the
// player holds none of it.
TShareOffer SellSharesOffer(const TWorld& world, int32_t company);
TCommandResult SellShares(TWorld& world, int32_t company);

// Buying 5% of the listed company. Refused with no money at all and when
// the player already holds MaxShareStake of it. The price is not limited by
// the cash beyond that.
TShareOffer BuySharesOffer(const TWorld& world, int32_t company);
TCommandResult BuyShares(TWorld& world, int32_t company);

// Issuing 5% of the player's own company: refused unless he holds more than
// 5%. IssueShares looks for a buyer among the companies founded by now; a
// sale is Ok with the "Shares sold" notice as its caption and text, and no
// buyer is a refusal ("Shares not sold").
TShareOffer IssueSharesOffer(const TWorld& world);
TCommandResult IssueShares(TWorld& world);

// Buying back 5% of the player's own company. Refused with no money at all
// and once he holds MaxShareStake. Companies holding some of it offer them
// in turn, first at the price and then, when nobody was taken up, at three
// times the price; accept is asked each offer's question and the first yes
// closes the deal. Nobody selling, or every offer declined, is a refusal.
TCommandResult BuyBackShares(TWorld& world,
                             const std::function<bool(const std::string& question)>& accept);
