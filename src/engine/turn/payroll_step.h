#pragma once
// The weekly running costs: the player's wages and fringe benefits, the
// running publishing lines and (every 4th week) the buildings, booked in the
// weekly and yearly statistics; and the monthly wages of the computer-run
// companies. Wages are monthly: the player pays a quarter each week, the
// rivals the whole amount every 4th week.

struct TWorld;

// Every week. Ends with a desktop refresh (not in catch-up mode).
void PayPlayerCosts(TWorld& world);

// Every company with a name pays its staff's monthly wages (its cash may go
// below 0). The turn calls it in weeks divisible by 4.
void PayAICosts(TWorld& world);
