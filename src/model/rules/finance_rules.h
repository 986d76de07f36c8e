#pragma once
// The money rules shared by the screens and the weekly turn: the funds check
// before a purchase, the company's worth, the player's share price, the
// bank's credit limit and interest rate, a publisher's asking share and the
// office space. None of them changes the world.

#include <cstdint>

struct TWorld;

// True when the cash covers the amount (shortfall 0); otherwise false and
// the shortfall is cash - amount, a negative number. The caller books the
// amount itself.
bool CanAfford(const TWorld& world, int32_t amount, int32_t& shortfall);

// The company's worth in dollars (0..250,000,000) from its buildings, cash and
// loan; facilityPoints receives the buildings' share in millions (20 with no
// buildings).
int32_t CompanyWorth(const TWorld& world, int32_t& facilityPoints);

// The price of one share of the player's company, at least 1.
int32_t PlayerSharePrice(const TWorld& world);

// The credit maximum (half the facility points, in millions); headroom is the
// maximum less the loan.
int32_t CreditHeadroom(const TWorld& world, int32_t& headroom);

// The bank's yearly interest rate in percent; 0 without a loan.
int32_t LoanInterestRate(const TWorld& world);

// The share of sales (5..25 percent) that a computer-run publisher asks.
int32_t PublisherBaseShare(const TWorld& world, int32_t company);

// How many people the company's buildings hold.
int32_t OfficeCapacity(const TWorld& world);
