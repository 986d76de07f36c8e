#include "desktop/pages/turn_bar.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TTurnBar::Layout()
{
    return {};
}

TTurnBar::TTurnBar(TForm_main& desktop) : desktop_(desktop) {}

void TTurnBar::Refresh(const TWorld& /*world*/) {}
