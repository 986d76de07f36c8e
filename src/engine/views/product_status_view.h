#pragma once
// What the product status window shows of one finished product of the
// player: its name and money figures, price, stock and pop-meter, its text
// block, which panels and buttons show, and for a released game the two
// graphs (chart position and weekly income over its weeks on the market).
// Fields are named after the window's controls.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// One piece of the text block, in the font of one of the window's hidden
// style labels; a piece ends its line when EndsLine is set.
enum class TProductTextStyle { Text, Value, Bold, Header };
struct TProductTextPiece {
    std::string Text;
    TProductTextStyle Style = TProductTextStyle::Text;
    bool EndsLine = true;
};

// A line of a graph, in the graph's own pixels (y grows downwards).
struct TGraphSegment {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    bool operator==(const TGraphSegment&) const = default;
};

// The Products entry of the product (its year key and row), or 0.
int32_t ProductSlotOf(const TWorld& world, int32_t key, int32_t row);

// The weeks of a sales history with a chart position: the last week of
// 1..100 whose position is neither 0 nor 255 (not charted), or 0.
int32_t ChartedWeeks(const TWorld& world, int32_t slot);
// The chart line: week w at x = 2w, its position p at y = (255 - p) div 5 - 2,
// up to the charted weeks and stopping before a week with position 0.
std::vector<TGraphSegment> ChartLine(const TWorld& world, int32_t slot);
// The income line: week w at x = w, its income i at y = 50 - i div 4000,
// for weeks 1..100, stopping before a week with no income.
std::vector<TGraphSegment> IncomeLine(const TWorld& world, int32_t slot);

struct TProductStatusView {
    bool Exists = false;
    bool Platform = false; // else a game (or an engine)
    bool Engine = false;
    bool Released = false;
    int32_t Slot = 0; // the Products entry, 0 when the product has none

    std::string Label_projectName;
    std::string LBL_stock;
    std::string LBL_price;
    std::string lbl_hw_cost;
    std::string LBL_expence;
    std::string LBL_sales;
    std::string LBL_Earn;
    std::string Edit1;
    int32_t QProgressBar2_hypemeter = 0;
    std::vector<TProductTextPiece> RichEdit1;

    bool dxContainer3 = false; // engine panel
    bool dxContainer4 = false; // release panel
    bool dxContainer5 = false; // graph panel
    bool BMPButton2 = false;   // "Release"
    bool BMPButton3 = false;   // " Production"
    bool BMPButton4 = false;   // "Advertising"
    bool BMPButton5 = false;   // " Lower cost"
    bool dxButton2 = false;    // "Upgrade Engine"
    bool BudgetEnabled = false; // both budget pricing buttons

    std::vector<TGraphSegment> SW_sales_img;
    std::vector<TGraphSegment> SW_income_img;
};

// The window for the product: key and row are a game's release-table year
// and row, or a platform's index and 0, or (for a listed engine) the
// engine's platform and genre. A product that does not exist gives a view
// with Exists false.
TProductStatusView ProductStatusView(const TWorld& world, int32_t key, int32_t row);
