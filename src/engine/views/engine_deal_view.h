#pragma once
// The engine licensing deal: what a rival developer would pay for one of the
// player's engines for one of its upcoming games, and whether it takes an
// offer.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// The negotiation under way.
struct TEngineDealState {
    int32_t EngineDealGameYear = 0;
    int32_t EngineDealGameRow = 0;
    int32_t EngineDealPlatform = 0;
    int32_t EngineDealGenre = 0;
    int32_t EngineDealPrice = 0;
    int32_t EngineDealPercent = 0;
    int32_t EngineDealWeeks = 78;
    int32_t EngineDealLimit = 0;
    uint8_t EngineDealInterested = 0;
};

// The developer's limit for the game: 0 when it is not interested (the game
// outrates the player's engine, or the rival engine is far ahead). Sets the
// sales share and the price it would pay, and whether it is interested.
int32_t ComputeEngineDealPrice(TWorld& world, TEngineDealState& deal);

// True when the offer (price, sales share in percent, support weeks) is below
// the developer's limit for a game of this rating.
bool EvaluateEngineDealOffer(const TEngineDealState& deal, int32_t rating, int32_t price,
                             int32_t percent, int32_t weeks);

// The game's facts for the form: the developer, the title, the preview
// score and the release date.
struct TEngineDealFacts {
    std::string Developer;
    std::string Title;
    std::string PreviewScore;
    std::string ReleaseDate;
    int32_t Rating = 0;
};
TEngineDealFacts EngineDealFacts(const TWorld& world, int32_t year, int32_t row);

// A rival game the player could license an engine for: not the player's,
// not released, due within the next 104 weeks, and of a platform and genre
// for which the player has an engine. Cells: title, release date, year, row.
struct TEngineDealCandidate {
    int32_t Year = 0;
    int32_t Row = 0;
    int32_t Platform = 0;
    int32_t Genre = 0;
    std::string Title;
    std::string ReleaseDate;
};
std::vector<TEngineDealCandidate> EngineDealCandidates(const TWorld& world);
