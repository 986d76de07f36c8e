#pragma once
// Two fillers of the main desktop that the turn and the desktop share: the
// four headlines of one kind of news, and the list of the most popular
// genres.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

struct TNewsPanelTexts {
    std::array<std::string, 4> Headlines; // lbl_news1 .. lbl_news4
    std::array<std::string, 4> Texts;     // lbl_news1_1 .. lbl_news4_1
};

// The headlines of the news kind 1..3 and their texts followed by a line
// break, " - " and the date; empty texts for free slots and other kinds.
TNewsPanelTexts NewsPanelTexts(const TWorld& world, int32_t kind);

// The genres available this year (named, YearAvailable not after the
// current year) of which fewer than five others rank above (higher
// popularity, or equal with a lower number), in genre-number order.
std::vector<int32_t> TopGenres(const TWorld& world);
