#pragma once
// The milestones panel's text: the company's or the whole industry's
// milestones, year by year from 1980 up to the current year.

#include <cstdint>
#include <string>
#include <vector>

struct TGameState;

enum class TMilestoneKind : uint8_t { Company = 1, World = 2 };

// For each year from 1980 to the current year (at most the last year the
// lists hold): "Year : " + the year, the year's non-empty lines in order,
// then " ". Empty before 1980.
std::vector<std::string> MilestoneLines(const TGameState& state, TMilestoneKind kind,
                                        int32_t currentYear);
