#include "desktop/pages/status_panel.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TStatusPanel::Layout()
{
    return {};
}

TStatusPanel::TStatusPanel(TForm_main& desktop) : desktop_(desktop) {}

void TStatusPanel::Refresh(const TWorld& /*world*/) {}
