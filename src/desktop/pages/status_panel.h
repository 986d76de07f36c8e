#pragma once
// The company block of the desktop: week, company name, cash and unpaid tax.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TStatusPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TStatusPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
