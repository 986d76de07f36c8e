#include "engine/views/game_publisher_view.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/game_globals.h"
#include "model/rules/finance_rules.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

const char* const NoPublishingDepartmentText =
    "You do not have inhouse publishing department.\r\n"
    "To be able to publish your own games you need to built a\r\n"
    "publishing department.\r\n"
    "Goto Headquarter and choose new buildings to start building.";

namespace {

// The release years that show a company is in business: from the oldest
// years of the table to three years ahead.
constexpr int32_t OldestReleaseYear = 1978;
constexpr int32_t ReleaseYearsAhead = 3;

// The in-house value a game's Company takes for the player's own publishing.
constexpr int32_t InHouseCompany = 9999;

// A company that acts this year and whose number a game can carry: games
// name their company in 16 bits, where 0 means none and 9999 in-house.
bool CompanyActs(const TWorld& world, int32_t company)
{
    if (!TCompanyTable::InRange(company))
        return false;
    const TCompany& record = world.Companies[company];
    return !record.Name.Empty() && record.FirstYear <= CurrentYear && record.CompanyNum > 0 &&
           record.CompanyNum <= INT16_MAX && record.CompanyNum != InHouseCompany;
}

// The company numbers of the release-table rows in the years that list a
// publisher, gathered in one pass over the table.
std::unordered_set<int32_t> CompanyNumbersWithGames(const TWorld& world)
{
    std::unordered_set<int32_t> numbers;
    const int32_t lastYear = std::min(CurrentYear + ReleaseYearsAhead, LastGameYear);
    for (int32_t year = std::max(OldestReleaseYear, FirstGameYear); year <= lastYear; ++year) {
        const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& entry = world.Games[year][row];
            if (!entry.Title.Empty())
                numbers.insert(entry.Company);
        }
    }
    return numbers;
}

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

int32_t AverageSoftwareImage(const TGameState& state)
{
    int32_t sum = 0;
    for (int32_t region = 1; region <= 7; ++region)
        sum += state.SoftwareImage[region];
    return sum > 1 ? sum / 7 : sum;
}

int32_t PublisherShareWanted(const TWorld& world, int32_t company)
{
    const TGameState& state = world.GameState;
    const int32_t base = PublisherBaseShare(world, company);
    const int32_t image = AverageSoftwareImage(state);
    int32_t share = base;
    if (base > 16) {
        if (image >= 70)
            share = base - image / 10;
        else if (state.PublisherBuilding > 0)
            share = base - image / 8;
    }
    return std::max(share, 5) + state.GameLevel;
}

int32_t PublisherWeeklyOutput(const TWorld& world, int32_t company)
{
    const int32_t i = company;
    int32_t k = 0;
    k += i > 50;
    k += i > 100;
    k -= i > 200;
    k += i > 250;
    k += i > 300;
    k -= i > 400;
    k += i % 2 == 0;
    k -= i % 3 == 0;
    k += i % 4 == 0;
    k += i % 5 == 0;
    return ((PublisherBaseShare(world, company) + k) / 2) * 2000;
}

int32_t PublisherAdvertisingScore(const TWorld& world, int32_t company)
{
    const int32_t i = company;
    int32_t a = 0;
    a += i > 5;
    a += i > 15;
    a -= i > 25;
    a += i > 75;
    a += i > 125;
    a -= i > 200;
    a += i % 2 == 0;
    a += i % 3 == 0;
    a -= i % 5 == 0;
    a += i % 8 == 0;
    return PublisherBaseShare(world, company) + a;
}

void AdvertisingLevelText(int32_t score, std::string& text)
{
    if (score < 12)
        text = "Low";
    else if (score <= 16)
        text = "fair";
    else if (score <= 21)
        text = "high";
    else
        text = "Superb";
}

bool PublisherListed(const TWorld& world, int32_t company)
{
    return CompanyActs(world, company) &&
           CountCompanyReleases(world, OldestReleaseYear, CurrentYear + ReleaseYearsAhead,
                                world.Companies[company].CompanyNum) > 0;
}

TGamePublisherView GamePublisherView(const TWorld& world, int32_t slot)
{
    TGamePublisherView view;
    if (TProjectTable::InRange(slot))
        view.Label6 = world.Projects[slot].Game.Title.Str();
    view.swStringGrid1.push_back({"Publisher", "% of sales", "Weekly OutPut", "Advertising", "Id"});
    const std::unordered_set<int32_t> withGames = CompanyNumbersWithGames(world);
    for (int32_t company = 1; company <= MaxCompanies; ++company) {
        if (!CompanyActs(world, company) ||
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
        freeLine = freeLine || (department && shown.Enabled);
    }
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
    id.erase(0, id.find_first_not_of(' '));
    id.erase(id.find_last_not_of(' ') + 1);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 4)
        return 0;
    return std::stoi(id);
}
