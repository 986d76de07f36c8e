#pragma once
// Fixed scales that turn a number into the word a screen shows. Each routine
// writes its text into the out parameter; a value outside every band of a
// scale leaves the text as the caller passed it in.

#include <array>
#include <cstdint>
#include <string>

struct TGameRun;

// "Superb" (120 and above), "Good", "Average", "Mediocre", "Poor" (below 60).
// With tenths the word is followed by " (n/10)", n = 11 - (150 - score) div 10
// kept within 1..10.
void ReviewScoreText(int32_t score, bool withTenths, std::string& text);
// The design label followed by the number and ")": "Previous generation (700)".
void DesignScoreText(int32_t score, std::string& text);
void GenreInterestText(int32_t value, std::string& text);
// 0..200; other values leave the text unchanged.
void FanBaseText(int32_t fans, std::string& text);
// 0..100; other values leave the text unchanged.
void LevelFiveText(int32_t value, std::string& text);
void StarsText(int32_t value, std::string& text);
void PopularityText(int32_t value, std::string& text);
// Up to 200; above leaves the text unchanged.
void SkillLevelText(int32_t value, std::string& text);
// 0..999; other values leave the text unchanged.
void TechLevelText(int32_t value, std::string& text);
// 1..10; other values leave the text unchanged.
void ComplexityText(int32_t value, std::string& text);
// 1..4; other values leave the text unchanged.
void FourStepText(int32_t value, std::string& text);
// "NA" below 0, then "Poor", "Mediocre", "Average" for 0..2 and "Good" from
// 4; 3 leaves the text unchanged.
void StepRatingText(int32_t value, std::string& text);

struct TRamSize {
    int32_t Year; // first year of the size
    int32_t Kilobytes;
};
// The typical memory of a machine from each year on.
extern const std::array<TRamSize, 21> RamSizeTable;

// The typical memory of the run's current year as "128 MB": grade 0 half of
// it, 1 the typical size, 2 double. Another grade, or a year before the
// table, leaves the text unchanged.
void RamSizeText(const TGameRun& run, int32_t ignored, int32_t grade, std::string& text);

// "<years> Year(s),  <weeks> Weeks" from the given week to the run's current
// week.
void TimeSinceText(const TGameRun& run, int32_t year, int32_t week, std::string& text);
