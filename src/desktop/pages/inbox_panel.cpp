#include "desktop/pages/inbox_panel.h"

#include "controls/widgets/sw_string_grid.h"
#include "desktop/form_main.h"

namespace {

constexpr TControlSpec kLayout[] = {
    {ckswStringGrid, "InboxGrid", "", 312, 4, 700, 400, "", {.hidden = true}},
};

} // namespace

std::span<const TControlSpec> TInboxPanel::Layout()
{
    return kLayout;
}

TInboxPanel::TInboxPanel(TForm_main& desktop) : desktop_(desktop) {}

void TInboxPanel::Refresh(const TWorld& /*world*/) {}
