/*
 * Holds one news item at a time: a later call overwrites it.
 */
#include "engine/turn/market_globals.h"

void SetBreakingNews(TGameRun& run, const std::string& headline, const std::string& text)
{
    run.BreakingNewsHeadline = headline;
    run.BreakingNewsText = text;
    run.BreakingNewsPending = 1;
}
