/*
 * Gathers what is needed to choose between a publisher and an in-house production line.
 * GamePublisherView builds the publisher list and the line states together, since the way out
 * depends on both being without a choice. A list row later goes to PublisherDealQuestion for its
 * wording, and PublisherOfRow turns its number back into a company index.
 */
#include "engine/views/game_publisher_view.h"

#include <algorithm>
#include <cstdint>

#include "engine/rules/publisher_terms.h"
#include "model/rules/finance_rules.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

const char* const NoPublishingDepartmentText =
    "You do not have inhouse publishing department.\r\n"
    "To be able to publish your own games you need to built a\r\n"
    "publishing department.\r\n"
    "Goto Headquarter and choose new buildings to start building.";

namespace {

// The closed-line test comes first, so a line beyond OpenLines reads "N/A" even if it is marked as
// running.
std::string LineCaption(const TGameState& state, int32_t line, bool& enabled)
{
    enabled = false;
    if (line > state.OpenLines)
        return "N/A";
    if (state.PublishingLines[line].Running)
        return "Line in use";
    enabled = true;
    return "Available";
}

} // namespace

void AdvertisingLevelText(int32_t score, std::string& text)
{
    // The bounds are inclusive: 12 to 16 is fair, 17 to 21 is high, and 22 or more is Superb.
    if (score < 12)
        text = "Low";
    else if (score <= 16)
        text = "fair";
    else if (score <= 21)
        text = "high";
    else
        text = "Superb";
}

TGamePublisherView GamePublisherView(const TWorld& world, int32_t slot)
{
    TGamePublisherView view;
    // A slot outside the project table leaves the title empty, and the rest of the view is still
    // filled.
    if (TProjectTable::InRange(slot))
        view.Label6 = world.Projects[slot].Game.Title.Str();
    // The header takes row 0, so companies start at row 1. PublisherOfRow and the empty-list test
    // below rely on this.
    view.swStringGrid1.push_back({"Publisher", "% of sales", "Weekly OutPut", "Advertising", "Id"});
    const std::unordered_set<int32_t> withGames = CompanyNumbersWithGames(world);
    for (int32_t company = 1; company <= MaxCompanies; ++company) {
        // The set holds company numbers, so the lookup goes through CompanyNum, whereas the Id
        // cell carries the index in Companies.
        if (!PublisherCompanyActs(world, company) ||
            !withGames.contains(world.Companies[company].CompanyNum))
            continue;
        std::string advertising;
        AdvertisingLevelText(PublisherAdvertisingScore(world, company), advertising);
        view.swStringGrid1.push_back({world.Companies[company].Name.Str(),
                                      std::to_string(PublisherShareWanted(world, company)),
                                      std::to_string(PublisherWeeklyOutput(world, company)),
                                      advertising, std::to_string(company)});
    }

    const TGameState& state = world.GameState;
    const bool department = state.PublisherBuilding > 0;
    view.KxLabel1Visible = !department;
    view.LineBoxesVisible = department;
    bool freeLine = false;
    for (int32_t line = 1; line <= 4; ++line) {
        TPublishingLineView& shown = view.Lines[static_cast<size_t>(line - 1)];
        shown.Caption = LineCaption(state, line, shown.Enabled);
        // LineCaption knows nothing of the department, so an open, idle line counts as a choice
        // only when the department exists.
        freeLine = freeLine || (department && shown.Enabled);
    }
    // A size of 1 means that the header stands alone and no company can be chosen.
    view.BMPButton77Visible = view.swStringGrid1.size() == 1 && !freeLine;
    return view;
}

std::string PublisherDealQuestion(const TPublisherGridRow& row)
{
    return "Publisher : " + row[0] + "\r\n" + "They want : " + row[1] + " % of the sales" + "\r\n" +
           "Weekly max Output : " + row[2] + " copys" + "\r\n" + "Advertising Amount : " + row[3] +
           "\r\n" + "Do you want do make a deal with this publiher ?";
}

int32_t PublisherOfRow(const TGamePublisherView& view, int32_t row)
{
    if (row < 1 || static_cast<size_t>(row) >= view.swStringGrid1.size())
        return 0;
    std::string id = view.swStringGrid1[static_cast<size_t>(row)][PublisherGridIdColumn];
    // Trims spaces at both ends. For a cell of spaces the first erase empties the text, and in the
    // second npos + 1 wraps to 0, which is valid on an empty string.
    id.erase(0, id.find_first_not_of(' '));
    id.erase(id.find_last_not_of(' ') + 1);
    // Digits only and at most four of them, so stoi can neither throw nor overflow: " 12 " gives
    // 12, while "12a" and "12345" give 0.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 4)
        return 0;
    return std::stoi(id);
}
