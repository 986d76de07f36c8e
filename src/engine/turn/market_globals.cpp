#include "engine/turn/market_globals.h"

#include "model/game_globals.h"

int32_t TopPlatformBits = 8;
std::string BreakingNewsHeadline;
std::string BreakingNewsText;
uint8_t PublishingOfferAccepted = 0;
uint8_t PublishingOfferChoice = 0;
TDesktopCheckBoxes DesktopCheckBoxes;

void SetBreakingNews(const std::string& headline, const std::string& text)
{
    BreakingNewsHeadline = headline;
    BreakingNewsText = text;
    BreakingNewsPending = 1;
}

void ResetMarketGlobals()
{
    BreakingNewsHeadline.clear();
    BreakingNewsText.clear();
    PublishingOfferAccepted = 0;
    PublishingOfferChoice = 0;
    DesktopCheckBoxes = TDesktopCheckBoxes{};
}
