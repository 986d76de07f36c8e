#pragma once
// The company-side rules of the weekly turn: team spirit, the publishing
// department's four lines and its offers to publish rivals' games, the
// publisher building's upkeep, the ports of rival games onto the player's
// platforms, and the company achievements recorded at the end of a turn.
//
// Each step applies its own week and building conditions, so the turn may
// call it every week.

#include <cstdint>

struct TWorld;

// In weeks divisible by 5: idle teams lose spirit now and then, busy teams
// gain it.
void DriftTeamSpirit(TWorld& world);

// Every week: outside deals on the publishing lines count down and free
// their line at the end; in-house lines put a week's output of their game
// into the warehouse.
void RunPublishingLines(TWorld& world);

// Weeks 1..50, with a publisher building and a free line: offers to publish
// rival games released two weeks from now, until one is taken.
void OfferPublishingDeals(TWorld& world);

// The publisher building's weekly upkeep.
void PayPublisherBuilding(TWorld& world);

// Rival games ported to every platform of the player's product list that is
// on the market.
void ReleasePlayerPlatformPorts(TWorld& world);

// The achievements of the player's platform sales, weekly cash and yearly
// profit, dated with the given week (the first form: the current week).
void RecordCompanyAchievements(TWorld& world);
void RecordCompanyAchievements(TWorld& world, int32_t year, int32_t week);
