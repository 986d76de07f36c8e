#pragma once
// The cash-flow rule of the desktop's turn bar: how the company's cash moved
// over the last week, the running month and the year. The turn bar applies
// it around each turn it starts, and the turn driver after every week that
// fast forward continued.

struct TWorld;

// Turns CashChange (the cash the last application recorded) into the
// week's change and adds it to CashChangeTotal, records the three figures
// for the desktop, restarts the month total in weeks divisible by 4 and in
// week 1, and records the cash for the next application.
void UpdateCashFlowFigures(TWorld& world, bool gainsWhite = false);

// A new or loaded game starts the figures afresh: the next week's change is
// measured from its own cash, never from the cash of the game played or the
// world caught up before it. A new game also forgets the catch-up's figures,
// so the turn bar shows none until its first week.
void RestartCashFlowFigures(TWorld& world, bool newGame);
