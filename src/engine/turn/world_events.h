#pragma once
// The economic climate of the nine market regions: the scripted and random
// world events of the games industry with their breaking news, the random
// walk of each region's economic state, the drift of each region's demand
// level, and what the desktop shows of them. UpdateWorldMarket runs them
// and then the platform market.

struct TWorld;

// The weekly step: world events, regional markets, then the platform market.
void UpdateWorldMarket(TWorld& world);

// Its parts, in the order it runs them.
void RunWorldEvents(TWorld& world);
void WalkRegionalEconomies(TWorld& world);
// Even weeks only: each region's demand drifts with its economic state and
// is kept within 31..100.
void DriftRegionalDemand(TWorld& world);
// Even weeks: records each region's demand for the desktop's status words
// (the eastern regions 8 and 9 from 1990 only); odd weeks keep the last.
void RecordRegionalMarketStatus(TWorld& world);
