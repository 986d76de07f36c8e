#pragma once
// The company's and the industry's milestones, year by year.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TMilestonesPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TMilestonesPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
