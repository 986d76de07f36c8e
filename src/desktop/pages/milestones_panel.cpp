#include "desktop/pages/milestones_panel.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TMilestonesPanel::Layout()
{
    return {};
}

TMilestonesPanel::TMilestonesPanel(TForm_main& desktop) : desktop_(desktop) {}

void TMilestonesPanel::Refresh(const TWorld& /*world*/) {}
