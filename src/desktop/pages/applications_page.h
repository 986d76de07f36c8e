#pragma once
// The applications and peripherals page: the in-house applications that
// ship with the player's platforms and the peripherals, each with its level
// and a "Develope" button that starts the next level's development.

#include <array>
#include <span>

#include "engine/commands/research_commands.h"
#include "platform/layout.h"

class TBMPButton;
class TEZTexturePanel;
class TDesktopShell;
class TPanel;
class TLabel;
class TURLtransparantLabel;
struct TWorld;

class TApplicationsPage {
public:
    static std::span<const TControlSpec> Layout();

    TApplicationsPage(TWorld& world, TDesktopShell& shell);

    TBMPButton* BMPButton13; // "Application"
    TEZTexturePanel* EZTexturePanel21;
    TEZTexturePanel* EZTexturePanel23;
    TEZTexturePanel* EZTexturePanel24;
    TEZTexturePanel* EZTexturePanel22;
    TURLtransparantLabel* URLtransparantLabel62; // "Buy peripherals building"
    // In TDevelopment order: BMPButton92, 93, 94, 96, 90, 91, 20, 88.
    std::array<TBMPButton*, DevelopmentCount> Buttons{};

    // Opens the page (the "Application" and "Peripherals" buttons).
    void BMPButton13Click();
    // The "Develope" button of an item.
    void StartDevelopmentClick(TDevelopment item);

private:
    void Show(const TWorld& world);

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_application = nullptr;
    std::array<TLabel*, DevelopmentCount> status_{};
    std::array<TLabel*, DevelopmentCount> level_{};
};
