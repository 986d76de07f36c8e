#pragma once
// The news ticker of the top bar and the blinking warning line.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TNewsTicker {
public:
    static std::span<const TControlSpec> Layout();

    explicit TNewsTicker(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
