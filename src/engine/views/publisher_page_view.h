#pragma once
// The desktop's publishing department page without its window: the
// department's figures and prices, the four production lines, the staff
// grid and the products that can be put on a line.

#include <array>
#include <cstdint>
#include <string>

#include "engine/views/staff_page_view.h"

struct TGameState;
struct TWorld;

// "$2", "$1.5", "$1", "$0.5" by the production level.
std::string MediaCostText(int32_t pressLevel);
// Title + "/" (cut to 31) + the platform's name, cut to 56.
std::string PublisherProductText(const TWorld& world, int32_t year, int32_t row);

struct TPublisherLineView {
    bool Shown = false; // line 1 always; line k while k lines are bought
    bool Filled = false;
    std::string Status; // "Running" / "Stopped"
    bool Running = false;
    bool InhouseOnly = false;
    std::string Deal; // "n week(s) left" / "Own product"
    bool DealVisible = false;
    std::string Product;
    bool ProductEnabled = false;
    std::string InStorage;
    std::string MaxOutput;
    bool StartStopEnabled = false;
    bool ChangeEnabled = false;
};

struct TPublisherPageView {
    std::string Label163; // output level
    std::string Label167; // department level
    std::string Label172; // lines the department allows
    std::string Label175; // staff
    std::string Label219; // production upgrade price / "Highest level"
    std::string Label222; // storage medium
    std::string Label225; // media cost per unit
    std::string Label180; // output upgrade price / "Highest level"
    std::string Label181; // new line price / "Maximum lines"
    std::string Label218; // production level
    std::string Label173; // lines the staff can run
    bool BMPButton60Enabled = true;
    bool BMPButton87Enabled = true;
    bool BMPButton57Enabled = true;
    std::array<TPublisherLineView, 4> Lines;
};
// The page as the world stands; the department's output limit must be
// current (UpdatePublisherMaxOutput).
TPublisherPageView PublisherPageView(const TWorld& world);

// Header "Name", "Pubslisher", "Wage", "ID." and one row per staff member
// working for the player, after an empty first row.
TGridRows PublisherStaffRows(const TWorld& world);
// Header "Product", "Released", "ID Year", "ID Num", an empty first row and
// the player's own published games that a line can make.
TGridRows PublisherProductRows(const TWorld& world);
