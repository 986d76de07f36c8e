#pragma once
// The inbox: the mails, the reading pane and deleting.

#include <span>

#include "platform/layout.h"

class TForm_main;
struct TWorld;

class TInboxPanel {
public:
    static std::span<const TControlSpec> Layout();

    explicit TInboxPanel(TForm_main& desktop);
    void Refresh(const TWorld& world);

private:
    TForm_main& desktop_;
};
