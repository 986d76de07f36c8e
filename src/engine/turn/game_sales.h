#pragma once
// The weekly sales of every released game of the last four years in the
// nine regions, for the rivals' games and the player's alike: the ageing of
// ratings, the factors of platform, piracy, genre, region, season and
// launch, the developers' pay, the player's supply limits, income and tax,
// the publishing and engine-licence shares, and the charts with the player's
// sales history and chart achievements.

#include <cstdint>
#include <string>

struct TGameEntry;
struct TWorld;

// The weekly step.
void CalculateSales(TWorld& world);

// Why a released game sells nothing more, as the product screens tell the
// player; empty while it can sell.
std::string NoSalesReason(const TWorld& world, const TGameEntry& game);

// The chart position of a game of the release table: 1 plus the number of
// other released rows of the last four years that have sold something and
// sold more this week; 255 for a game that sold nothing this week.
int32_t ChartPosition(const TWorld& world, int32_t year, int32_t row);

// Chart position, sales history and chart achievements of one of the
// player's games (nothing when it is not in the product list).
void CheckHitGames(TWorld& world, int32_t year, int32_t row);
// Chart position of a rival's game.
void UpdateChartPosition(TWorld& world, int32_t year, int32_t row);
