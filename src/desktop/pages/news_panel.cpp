#include "desktop/pages/news_panel.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TNewsPanel::Layout()
{
    return {};
}

TNewsPanel::TNewsPanel(TForm_main& desktop) : desktop_(desktop) {}

void TNewsPanel::Refresh(const TWorld& /*world*/) {}
