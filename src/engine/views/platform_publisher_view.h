#pragma once
// What the platform publisher deal screen lists: the rival publishers with
// games planned or released, the deals already signed for the design, and
// the publisher's mood line.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// One publisher of the grid: "Publisher", "Planned Games", "Released", "Id"
// (the Companies index) and "HG" (its hit games, planned and released).
struct TPublisherRow {
    std::string Name;
    int32_t Planned = 0;
    int32_t Released = 0;
    int32_t Company = 0;
    int32_t Hits = 0;
};

const std::vector<std::string>& PublisherGridHeadings();

// Companies founded by the current year that have games planned for this
// year and the next three, or released from 1978 to last year.
std::vector<TPublisherRow> PlatformPublisherRows(const TWorld& world);

// The grid's text cells for the rows, in the headings' order.
std::vector<std::vector<std::string>> PublisherGridCells(const std::vector<TPublisherRow>& rows);

// The deals of a platform design (a Projects slot): one "Name(games)" item
// per used slot, and the count followed by "/3".
struct TSignedPublishersView {
    std::vector<std::string> ListBox1;
    std::string LBL_info1;
};
TSignedPublishersView SignedPublishersView(const TWorld& world, int32_t slot);

enum class TPublisherMoodColour { Green, Yellow, Red };

// The mood line for a mood of 0 or more: "Publisher Mood : Great" above 4
// down to "Publisher lost interrested" at 0.
struct TPublisherMoodLine {
    std::string Caption;
    TPublisherMoodColour Colour = TPublisherMoodColour::Green;
};
TPublisherMoodLine PublisherMoodLine(int32_t mood);
