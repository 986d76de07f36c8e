#pragma once
// The game development wizard's fixed lists: its eight genres with their
// themes, work shares, mode bonuses and genre extras, and the item lists of
// its choice boxes.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/game_wizard_state.h"

struct TWizardTheme {
    std::string_view Name;
    int32_t FrameTimeModifier; // percent added to the frame time
};

struct TWizardGenre {
    std::string_view Name;
    std::vector<TWizardTheme> Themes; // only the themes offered
    int32_t ShareProgramming;         // work shares in percent
    int32_t ShareDesign;
    int32_t ShareGraphics;
    std::array<int32_t, 3> ModeBonus; // text, 2D, 3D
    std::string_view Extra1Name;
    int32_t Extra1Points;
    std::string_view Extra2Name;
    int32_t Extra2Value;
};

// The eight genres in the order of the genre box.
const std::array<TWizardGenre, WizardGenreCount>& WizardGenres();
// The genre at a genre-box position, or nullptr for none or out of range.
const TWizardGenre* WizardGenreAt(int32_t position);

inline constexpr std::array<std::string_view, 3> WizardModeNames = {"2D text", "2D Pixel Graphics",
                                                                    "3D Vector"};
// The "Type :" list of a mode (empty for no mode).
std::vector<std::string_view> WizardTypeNames(int32_t mode);
// The "Objects/sprites :" list: four items before 1990, five from then.
std::vector<std::string_view> WizardObjectNames(int32_t year);
inline constexpr std::array<std::string_view, 4> WizardBorderNames = {
    "None", "Shrink playfield by 10%", "Shrink playfield by 20%", "Shrink playfield by 30%"};
// The music and the sound list.
inline constexpr std::array<std::string_view, 5> WizardQualityNames = {
    "None", "Low Quaility", "Medium Quaility", "High Quaility", "Best Quaility"};
// "Platforms to Show :", default "Max. 5 years old".
inline constexpr std::array<std::string_view, 4> WizardFilterNames = {
    "All", "Max. 2 years old", "Max. 5 years old", "Max. 8 years old"};
// The earliest release year the filter lists.
int32_t WizardFilterYear(int32_t filter, int32_t currentYear);
