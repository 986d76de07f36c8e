#include "engine/turn/market_globals.h"

#include "model/game_globals.h"

void SetBreakingNews(const std::string& headline, const std::string& text)
{
    BreakingNewsHeadline = headline;
    BreakingNewsText = text;
    BreakingNewsPending = 1;
}
