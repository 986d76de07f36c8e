#pragma once
// The yearly games show's award rankings: last year's five best games
// overall, per platform and per genre, and the five best selling games. The
// rankings name which of the player's games win an award.

#include <array>
#include <cstdint>
#include <vector>

struct TWorld;

// The steps of the show.
enum TAwardStep : uint8_t {
    asBestGame = 0,
    asPerPlatform = 1,
    asPerGenre = 2,
    asBestSelling = 3,
    asSummary = 4,
};

enum class TAwardRanker { BestGames, GenreGames, BestSelling };

// An award of a player's game: its row in last year's release table, its
// place, and whether a genre ranking gave it (the report's wording differs).
struct TAwardWinner {
    int32_t Row = 0;
    int32_t Place = 0;
    bool GenreRanking = false;
};

inline constexpr int32_t AwardPlaces = 5;

// One category a step examines: all games (Filter 0), a platform or a genre.
// Only a category where the player released a game is ranked, except the
// overall ones, which always are.
struct TAwardRanking {
    TAwardRanker Ranker = TAwardRanker::BestGames;
    int32_t Filter = 0;
    bool Ranked = false;
    std::array<int32_t, AwardPlaces> PlaceRows{}; // rows at places 1..5; 0 = none qualified
    std::vector<TAwardWinner> Winners;            // in slot order; never for best selling
};

// The step the show takes for a step: the per-platform step becomes best
// selling when the player released nothing last year.
uint8_t AwardStepTaken(const TWorld& world, uint8_t step);

// The categories of a step taken, in the order they are examined, ranking
// the games of the year before the current one. None for the summary.
std::vector<TAwardRanking> AwardRankings(const TWorld& world, uint8_t step);

// The rows of the player's games released last year in the ranking's
// category, in row order.
std::vector<int32_t> PlayerGamesInCategory(const TWorld& world, const TAwardRanking& ranking);
