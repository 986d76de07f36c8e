#pragma once
// The sales chart without its window: the choices (platforms already
// released, genres already available, the nine regions), the games that
// sold in the chosen region last week ranked by those units, and the
// hundred rows the chart shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

class StringTable;
struct TWorld;

inline constexpr int SalesChartRows = 100;
// A game entry the player publishes in-house carries this company number.
inline constexpr int32_t InHouseCompany = 9999;

// The choice lists: each name keyed by its table index; the first item is
// "All" with key 0.
std::vector<TKeyedItem> SalesChartPlatformItems(const TWorld& world);
std::vector<TKeyedItem> SalesChartGenreItems(const TWorld& world);
// "America" .. "Russia": item position 0..8 stands for region 1..9.
const std::array<std::string, 9>& SalesChartRegionItems();

struct TSalesChartChoice {
    int32_t Platform = 0; // 0: every platform
    int32_t Genre = 0;    // 0: every genre
    int32_t Region = 1;   // 1..9
};

// A game that sold in the chosen region last week, in gathering order
// (year, then row).
struct TSalesChartCandidate {
    int32_t Year = 0;
    int32_t Row = 0;
    int32_t Units = 0;
};
std::vector<TSalesChartCandidate> SalesChartCandidates(const TWorld& world,
                                                       const TSalesChartChoice& choice);
// The rank of each candidate: more units first; on equal units the one
// gathered later first. Ranks are 1..N, each used once.
std::vector<int32_t> SalesChartRanks(const std::vector<TSalesChartCandidate>& candidates);

// How a text of a row is coloured: the player's own game (red), a game that
// earns the player money (aqua) or any other (black).
enum class TChartMark { Plain, PlayerGame, EarnsPlayerMoney };

struct TSalesChartRow {
    std::string Publisher;
    std::string Platform;
    std::string Genre;
    std::string Title;
    std::string LastWeek; // "LW"
    std::string Weeks;    // "NW"
    TChartMark TitleMark = TChartMark::Plain;
    TChartMark PublisherMark = TChartMark::Plain;
};

struct TSalesChartView {
    // Row i - 1 is chart position i; a position nobody holds is all empty.
    std::array<TSalesChartRow, SalesChartRows> Rows;
    int32_t Candidates = 0;
};
TSalesChartView SalesChartView(const TWorld& world, const StringTable& companyGrid,
                               const TSalesChartChoice& choice);
