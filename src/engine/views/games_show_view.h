#pragma once
// The yearly games show's award steps without their window: last year's
// five best games overall, per platform and per genre, the five best
// selling games, and the summary with the show's report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/award_rankings.h"
#include "model/turn_popups_state.h"

struct TWorld;

// The heading Label_players_items starts with.
inline constexpr const char* PlayerItemsHeading = "You have the following items in this category :";
// The summary's report when the show noticed nothing of the player's.
inline constexpr const char* NothingNoticedReport =
    "Nothing of yours was noticed at this year's show: you had no booth showing a new game or "
    "platform, and none of your games won a top 5 spot.";

// One place label: "1. Title - Company (Platform)", red for the player's
// own game. Empty when fewer candidates than places qualified.
struct TAwardPlaceView {
    std::string Caption;
    bool PlayerEntry = false;
};

// One ranking as the screen shows it while it runs.
struct TAwardRankingView {
    std::string KxLabel2;
    std::string Label_players_items;
    std::array<TAwardPlaceView, 5> lbl_pos; // places 1..5
};

struct TAwardStepView {
    // The step shown: the per-platform step becomes best selling when the
    // player released nothing last year.
    uint8_t Step = asBestGame;
    // The rankings in the order they are made (several in the platform and
    // genre steps, one in the best game and best selling steps).
    std::vector<TAwardRankingView> Rankings;
    // What stays on show when the step is done: the last ranking's caption
    // and places, and the player's games of the last platform or genre
    // examined.
    std::string KxLabel2;
    std::string Label_players_items;
    std::array<TAwardPlaceView, 5> lbl_pos;
    bool SummaryVisible = false;
    std::string SummaryReport;
};

// The show's step state.AwardStep in the current year (ranking the games
// of the year before).
TAwardStepView AwardStepView(const TWorld& world, const TGamesShowState& state);
