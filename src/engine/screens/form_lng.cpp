#include "engine/screens/form_lng.h"

TForm_lng* Form_lng = nullptr;

namespace {

constexpr TControlSpec kLayout[] = {
    // kind      name              parent left top w    h   caption                style
    {ckCheckBox, "CHK_windowed", "", 16, 16, 300, 24, "Windowed mode", {}},
    {ckCheckBox, "chk_background", "", 16, 48, 300, 24, "No black background", {}},
};

} // namespace

TForm_lng::TForm_lng() : TForm("Form_lng", "Options")
{
    resize(400, 300);
    BuildControls(*this, kLayout);
    Bind(CHK_windowed, *this, "CHK_windowed");
    Bind(chk_background, *this, "chk_background");
}

std::span<const TControlSpec> TForm_lng::Layout() const
{
    return kLayout;
}
