#pragma once
// The constant tables of the game state. The text tables are kept as text,
// the way the rules read them (cell by cell, row 0 the header row).

#include <array>
#include <cstdint>
#include <string_view>

#include "model/indexed_array.h"
#include "model/short_string.h"
#include "model/world_tables.h"

using TTextTable6 = std::array<std::array<std::string_view, 6>, 10>; // rows 0..9, cols 0..5
using TTextTable2 = std::array<std::array<std::string_view, 2>, 10>; // rows 0..9, cols 0..1

// Headquarters locations: "Region", "tax", "vat", "random tax", "random vat",
// "available from year"; rows 1..9 in TRegion order.
extern const TTextTable6 LocationTable;

// Release cost and demand per region: "Region", "Cost of release in 1000",
// "computer demand%", "konsol demand%", "Handheld demand%", "NA".
extern const TTextTable6 RegionDemandTable;
// The same table under the name the product screens use.
extern const TTextTable6& RegionTable;

// "Region", "ANtal cosumers%": the consumer share of each region.
extern const TTextTable2 RegionConsumerShare;

// Entry 0 "Region", entries 1..9 the region names of the locations table.
extern const std::array<std::string_view, 10> RegionNames;

// Short region names used in news and market texts, 1..9, and "None" at 10.
extern const IndexedArray<std::string_view, 1, 10> RegionShortNames;

// The experience-level words for a skill level 1..10 (spaces as shown).
extern const IndexedArray<std::string_view, 1, 10> ExperienceLevelNames;
extern const IndexedArray<std::string_view, 1, 10>& ExperienceLevelTexts;

// Work areas 1..6 (the professions as the hiring screens name them).
extern const IndexedArray<std::string_view, 1, 6> WorkAreaNames;

// The sales factor of each 4-week period 1..13 of the year; 60 is neutral.
extern const IndexedArray<uint8_t, 1, 13> SeasonFactor;

// Advertising media 1..7: caption on the advertising screen and the hype one
// successful weekly roll of a running campaign adds.
extern const IndexedArray<std::string_view, 1, 7> AdvertisingMediumCaptions;
extern const IndexedArray<int32_t, 1, 7> AdvertisingMediumHype;

// Fills the nine base genres from their constants; done at every start of
// play (new game and load).
void SetBaseGenres(TBaseGenreTable& baseGenres);
