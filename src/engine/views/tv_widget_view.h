#pragma once
// What the desktop's little TV shows between turns: the page its automatic
// cycle reaches on each tick, the four company graphs, and the paragraph
// its tips page scrolls to.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TWorld;

enum class TTvPage { None, AreaSales, Graphs, RetroTv, Tips };

// One 500 ms tick of the cycle: a running cycle (tag above 0) counts on;
// area sales at its start, the graphs at 20, the retro TV at 40, and after
// 80 it starts again. A tag of 0 (the player chose a page) stays 0.
struct TTvCycleStep {
    int32_t Tag = 0;
    TTvPage Show = TTvPage::None;
};
TTvCycleStep TvCycleStep(int32_t tag);

struct TTvPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TTvPoint&) const = default;
};

// The graphs page: cash and wages of every past week of this year, income
// and development cost of every year so far after a zero point for 1979.
struct TTvGraphs {
    std::vector<TTvPoint> Money;  // sp_XYLine2
    std::vector<TTvPoint> Wages;  // sp_XYLine3
    std::vector<TTvPoint> Income; // sp_XYLine4
    std::vector<TTvPoint> Cost;   // sp_XYLine5
};
TTvGraphs TvGraphs(const TWorld& world, int32_t currentYear, int32_t currentWeek);

// The line the tips page scrolls to: the first paragraph start (a text line
// after an empty one) past a random line in the upper part of the text,
// else the first paragraph start of the text, else the top. A text of 16
// lines or fewer shows its top. random(n) draws 0 .. n - 1.
int32_t TipsParagraphLine(const std::vector<std::string>& lines,
                          const std::function<int32_t(int32_t)>& random);
