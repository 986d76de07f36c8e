#pragma once
// The running tasks as tiles in three groups, and the hidden task list.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TTaskTiles {
public:
    static std::span<const TControlSpec> Layout();

    explicit TTaskTiles(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
