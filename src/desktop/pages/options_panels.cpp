#include "desktop/pages/options_panels.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TOptionsPanels::Layout()
{
    return {};
}

TOptionsPanels::TOptionsPanels(TForm_main& desktop) : desktop_(desktop) {}

void TOptionsPanels::Refresh(const TWorld& /*world*/) {}
