#pragma once
// Market share, software and hardware demand, capacity, news and warning lines.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TMarketPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TMarketPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
