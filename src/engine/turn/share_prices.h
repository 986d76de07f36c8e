#pragma once
// The stock exchange of the computer-run companies: each listed company's
// weekly share price and its two-year history, the companies' purchases of
// 5 % blocks of the player's company, and the two takeover tests.

#include <cstdint>

struct TWorld;

// The current share price of one company; a price near nothing draws its
// last digits from the game's generator.
int32_t CompanySharePrice(TWorld& world, int32_t company);

// Every listed company whose first year has come: the price of the week is
// appended to its history (element 105; the older entries move down one).
void UpdateSharePriceHistory(TWorld& world);

// One company that can afford it may buy 5 % of the player's company; true
// when one did.
bool AIBuyShares(TWorld& world);

// A company holds a stake as large as the player's own.
bool TakeoverReached(const TWorld& world);
// A company would after one more purchase of 5 %.
bool TakeoverNear(const TWorld& world);
