#pragma once
// What the applications and peripherals page shows: each in-house
// application and peripheral with its status, level and whether its
// "Develope" button can start a development.

#include <array>
#include <string>

#include "engine/commands/research_commands.h"

struct TWorld;

struct TDevelopmentItemView {
    std::string Status; // "Ready for use" or "Not available"
    std::string Level;  // "Level :" + level word, or "Level : NA"
    bool ButtonEnabled = false;
};

struct TApplicationsView {
    // In TDevelopment order.
    std::array<TDevelopmentItemView, DevelopmentCount> Items;
    bool PeripheralsBuilding = false; // EZTexturePanel24, else EZTexturePanel22
    bool InternetApplications = false; // EZTexturePanel23
};

TApplicationsView ApplicationsView(const TWorld& world);
