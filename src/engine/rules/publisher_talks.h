#pragma once
// The rival publisher a platform deal is talked over with, and the line that
// tells the publisher's mood during the talks.

#include <cstdint>
#include <string>

// One publisher of the grid: "Publisher", "Planned Games", "Released", "Id"
// (the Companies index) and "HG" (its hit games, planned and released).
struct TPublisherRow {
    std::string Name;
    int32_t Planned = 0;
    int32_t Released = 0;
    int32_t Company = 0;
    int32_t Hits = 0;
};

enum class TPublisherMoodColour { Green, Yellow, Red };

// The mood line for a mood of 0 or more: "Publisher Mood : Great" above 4
// down to "Publisher lost interrested" at 0.
struct TPublisherMoodLine {
    std::string Caption;
    TPublisherMoodColour Colour = TPublisherMoodColour::Green;
};
TPublisherMoodLine PublisherMoodLine(int32_t mood);
