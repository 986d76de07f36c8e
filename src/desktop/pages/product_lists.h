#pragma once
// The ready and the released products.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TProductLists {
public:
    static std::span<const TControlSpec> Layout();

    explicit TProductLists(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
