#pragma once
// The weekly hardware market: the week's hardware demand, the scores and
// ranks of the platforms on the market (the five best listed on the
// desktop), each platform's unit sales per region, the makers' profits, the
// sale of the player's own platforms from the warehouse, the rival makers'
// price moves and the stopping of platforms whose makers lose money.
// Platform sales count units.

#include <cstdint>

struct TWorld;

// The platform market, run by UpdateWorldMarket after the regional markets.
void UpdatePlatformMarket(TWorld& world);

// TPlatform.Score of every platform.
void PlatformScore(TWorld& world);
// The mean image of the player's hardware over the regions open this year.
int32_t AverageHardwareImage(const TWorld& world);
// TPlatform.ScoreRank of every named platform on the market, and the
// five best (by TPlatform.MarketRank) recorded for the desktop's list.
void RankPlatforms(TWorld& world, bool unused);
// How far the platform is outclassed and overpriced in the region: 5..90.
int32_t PlatformCompetitiveness(const TWorld& world, int32_t platform, int32_t region);
// The week's hardware demand from the market base of this week and of the
// week three years before; weeks past the end of the table read its last
// week.
int32_t WeeklyHardwareDemand(const TWorld& world);
