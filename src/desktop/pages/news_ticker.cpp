#include "desktop/pages/news_ticker.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TNewsTicker::Layout()
{
    return {};
}

TNewsTicker::TNewsTicker(TForm_main& desktop) : desktop_(desktop) {}

void TNewsTicker::Refresh(const TWorld& /*world*/) {}
