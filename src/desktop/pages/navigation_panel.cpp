#include "desktop/pages/navigation_panel.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TNavigationPanel::Layout()
{
    return {};
}

TNavigationPanel::TNavigationPanel(TForm_main& desktop) : desktop_(desktop) {}

void TNavigationPanel::Refresh(const TWorld& /*world*/) {}
