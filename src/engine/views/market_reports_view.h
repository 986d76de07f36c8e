#pragma once
// The genre demand and market analysis reports without their windows: the
// prognosis word of a genre, the demand rows, the analysis score of a
// platform on the market, its effects and the ten best-rated platforms.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TGenre;
struct TPlatform;
struct TWorld;

inline constexpr int GenreDemandGenres = 9;
inline constexpr int GenreMeterMaximum = 60;
inline constexpr int AnalysisRows = 10;

// The prognosis value 0..100 of a genre's trend and activity, and its word.
int32_t GenreSalesValue(const TGenre& genre);
std::string GenreSalesText(const TGenre& genre);

struct TGenreDemandRow {
    int32_t Genre = 0; // the genre's table index
    std::string Name;
    std::string Prognosis;
    int32_t MeterPosition = 0;
    std::string MeterCaption;
};
// The available genres among the first nine, without gaps.
std::vector<TGenreDemandRow> GenreDemandView(const TWorld& world);

int32_t PlatformAnalysisScore(const TPlatform& platform);
std::string PlatformStrengthsText(const TPlatform& platform);
std::string PlatformWeaknessesText(const TPlatform& platform);
std::string AnalysisScoreText(int32_t score);

struct TAnalysisRow {
    int32_t Platform = 0;
    int32_t Score = 0;
    std::string Name;
    std::string Strengths;
    std::string Weaknesses;
    std::string ScoreText;
};
struct TPlatformAnalysisView {
    std::string Label2; // "Week <w>, <year>"
    // Rank r in row r - 1; ranks above ten are not shown.
    std::array<TAnalysisRow, AnalysisRows> Rows;
    int32_t PlatformsOnMarket = 0;
};
TPlatformAnalysisView PlatformAnalysisView(const TWorld& world);
