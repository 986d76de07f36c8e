#include "desktop/pages/market_panel.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TMarketPanel::Layout()
{
    return {};
}

TMarketPanel::TMarketPanel(TForm_main& desktop) : desktop_(desktop) {}

void TMarketPanel::Refresh(const TWorld& /*world*/) {}
