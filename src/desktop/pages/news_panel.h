#pragma once
// The news panel: the week's headlines by section.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TNewsPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TNewsPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
