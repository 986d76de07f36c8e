#pragma once
// The cash-flow rule of the desktop's turn bar: how the company's cash moved
// over the last week, the running month and the year. The turn bar applies
// it around each turn it starts, and the turn driver after every week that
// fast forward continues after, before the next week runs.

struct TWorld;

// Turns CashChange (the cash the last application recorded) into the
// week's change and adds it to CashChangeTotal, records the three figures
// for the desktop, restarts the month total in weeks divisible by 4 and in
// week 1, and records the cash for the next application.
void UpdateCashFlowFigures(TWorld& world, bool gainsWhite = false);

// A new or loaded company starts with nothing moved: the figures are
// cleared and its cash is recorded, so neither an earlier game, nor the
// catch-up of the years before its start year, nor the empty record of a
// program just started shows on its turn bar.
void StartCashFlowFigures(TWorld& world);
