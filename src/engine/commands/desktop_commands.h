#pragma once
// Changes the desktop itself makes: paying the unpaid tax from its link, and
// acknowledging the production shortage once the warning line showed it.

struct TWorld;

// Pays the whole unpaid tax from the cash (which may go negative) and books
// it as this year's development cost. Returns false and changes nothing when
// nothing is unpaid.
bool PayUnpaidTax(TWorld& world);

// The warning line has shown the platform stock shortage; it is not shown
// again until a turn finds a new shortage.
void ClearPlatformStockShortage(TWorld& world);
