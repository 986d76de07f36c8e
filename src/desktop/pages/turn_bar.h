#pragma once
// The turn bar: Next Week, Fast forward and the cash movement of the week, month and year.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TTurnBar {
public:
    static std::span<const TControlSpec> Layout();

    explicit TTurnBar(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
