#pragma once
// The game publisher screen without its window: each computer-run
// company's terms for publishing the player's finished game (share of the
// sales, weekly output, advertising), the list of companies that may
// publish it, and the state of the in-house production lines.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;
struct TGameState;

// The list's columns: name, share wanted, weekly output, advertising word
// and the company's index in Companies.
inline constexpr int PublisherGridColumns = 5;
inline constexpr int PublisherGridIdColumn = 4;
using TPublisherGridRow = std::array<std::string, PublisherGridColumns>;

// "Low", "fair", "high" or "Superb" for an advertising score.
void AdvertisingLevelText(int32_t score, std::string& text);

struct TPublishingLineView {
    std::string Caption; // "Line in use", "Available" or "N/A"
    bool Enabled = false;
};

struct TGamePublisherView {
    std::string Label6; // the game's title
    // The header row, then one row per company that may publish the game,
    // in the order of Companies.
    std::vector<TPublisherGridRow> swStringGrid1;
    // Without a publishing department the panel shows why, not the lines.
    bool KxLabel1Visible = false;
    bool LineBoxesVisible = false;
    std::array<TPublishingLineView, 4> Lines;
    // The way out when neither a publisher nor a free line can be chosen:
    // the game then waits for a later week instead of the player being held
    // on a screen that offers nothing.
    bool BMPButton77Visible = false;
};
TGamePublisherView GamePublisherView(const TWorld& world, int32_t slot);

// The text of the in-house panel without a publishing department.
extern const char* const NoPublishingDepartmentText;

// The question asked before a deal, from the row's cells.
std::string PublisherDealQuestion(const TPublisherGridRow& row);
// The company index a list row carries; 0 for the header, an empty Id or a
// row not there.
int32_t PublisherOfRow(const TGamePublisherView& view, int32_t row);
