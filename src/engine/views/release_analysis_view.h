#pragma once
// The release analysis of a finished game: releasing now against releasing
// in three months, judged by the seasonal consumer demand and by the games
// due on the same platform in the following 21 weeks. Nothing in the world
// changes; the analysis is paid for by the window that opens it.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

constexpr int32_t CompetitionWindowWeeks = 21;
constexpr int32_t ReleaseDelayWeeks = 13;
// The demand of a period counts against the score above this level.
constexpr int32_t NeutralDemand = 60;

// The start of a 21-week window: a week of a year.
struct TAnalysisWeek {
    int32_t Year = 0;
    int32_t Week = 0;
};

// Games due in a window on the platform: each rated above 75 adds 1; of
// the same genre, rated above 70 adds 2 more and rated above 100 another
// 2, and the latter is a high-rated game.
struct TCompetition {
    int32_t Score = 0;
    int32_t HighRated = 0;
};

// Weeks past 52 continue as weeks 1.. of the next year; a year past the
// games table holds no games.
TCompetition CompetitionScore(const TWorld& world, TAnalysisWeek start, int32_t platform,
                              int32_t genre);

// "No problem at all" (6 or less) .. "Grounds for great concern" (above 50).
std::string CompetitorText(int32_t score);
// "Perfect Timing" (6 or less), "Good Timing" (7..15), "Fair Timing"
// (16..25), "Bad Timing" (26..50), "Do not release!" (above 50); the bands
// are those of the competitor line.
std::string ReleaseTimingVerdict(int32_t score);

// A run of text in one of the two fonts of the panes.
enum class TAnalysisFont { Caption, Value };
struct TAnalysisPiece {
    std::string Text;
    TAnalysisFont Font = TAnalysisFont::Value;
};

struct TReleaseAnalysisPane {
    TAnalysisWeek WindowStart;
    int32_t Demand = 0;       // the seasonal demand shown
    TCompetition Competition; // of the window
    int32_t Score = 0;        // after the demand adjustment
    std::vector<TAnalysisPiece> Text;
};

struct TReleaseAnalysisView {
    std::string Label4;             // title
    std::string Label5;             // platform name
    std::string Label6;             // genre name
    TReleaseAnalysisPane RichEdit1; // "Release now"
    TReleaseAnalysisPane RichEdit2; // "Release in 3 months"
};

// The analysis at CurrentYear/CurrentWeek.
TReleaseAnalysisView ReleaseAnalysisView(const TWorld& world, const std::string& title,
                                         int32_t platform, int32_t genre);
