#pragma once
// The desktop's links and building buttons to the company's screens.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TNavigationPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TNavigationPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
