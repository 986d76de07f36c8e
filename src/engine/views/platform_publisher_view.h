#pragma once
// What the platform publisher deal screen lists: the rival publishers with
// games planned or released, and the deals already signed for the design.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/publisher_talks.h"

struct TWorld;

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
