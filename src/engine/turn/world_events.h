#pragma once
// The economic climate of the nine market regions: the scripted and random
// world events of the games industry with their breaking news, the random
// walk of each region's economic state, the drift of each region's demand
// level, and the desktop labels that show them. UpdateWorldMarket runs them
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
// The status and outlook labels of the regions on the desktop.
void ShowRegionalMarkets(const TWorld& world);

// The status word of a demand level: "Very good", "Good", "OK", "Bad" or
// "Very Bad".
const char* DemandStatusWord(int demand);
