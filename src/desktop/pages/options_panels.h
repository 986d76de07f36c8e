#pragma once
// The option check boxes, their panels and the options panel.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TOptionsPanels {
public:
    static std::span<const TControlSpec> Layout();

    explicit TOptionsPanels(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
