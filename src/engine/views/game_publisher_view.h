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

// The public image of the software side averaged over regions 1..7 (a sum
// of 0 or 1 is taken as it is).
int32_t AverageSoftwareImage(const TGameState& state);

// The share of the sales (in %) the company wants for the game, the game
// level included.
int32_t PublisherShareWanted(const TWorld& world, int32_t company);
// The copies the company produces a week: a multiple of 2000.
int32_t PublisherWeeklyOutput(const TWorld& world, int32_t company);
// The strength of the company's advertising.
int32_t PublisherAdvertisingScore(const TWorld& world, int32_t company);
// "Low", "fair", "high" or "Superb" for an advertising score.
void AdvertisingLevelText(int32_t score, std::string& text);

// A company may publish the player's game when it acts this year, has a
// number a game can name it by (not 0, not the in-house 9999) and has games
// in the release table: in the last years or the coming three.
bool PublisherListed(const TWorld& world, int32_t company);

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
