// Placeholder of the board step: only its container, so the wizard builds
// and its other steps can be tried until the board step itself lands.

#include "development/platform_wizard/board_step.h"

#include "controls/widgets/dx_container.h"
#include "platform/form.h"
#include "platform/layout.h"

namespace {

constexpr TControlSpec kLayout[] = {
    {ckdxContainer, "dxContainer5", "", 0, 0, 1024, 768, "", {.hidden = true}},
};

} // namespace

std::span<const TControlSpec> THwBoardStep::Layout()
{
    return kLayout;
}

THwBoardStep::THwBoardStep(TForm& form, TPlatformDesign&)
{
    setParent(&form);
}

void THwBoardStep::Enter()
{
    auto* form = qobject_cast<QWidget*>(parent());
    if (QWidget* board = form ? form->findChild<QWidget*>("dxContainer5") : nullptr) {
        board->move(0, 0);
        board->show();
        board->raise();
    }
}

void THwBoardStep::SetUpBoardStep() {}

void THwBoardStep::HideHeatZones() {}
