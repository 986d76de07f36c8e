/*
 * Lists the people on the job market who pass the hiring page's filters and describes one of them.
 * CandidateFilterOf turns list positions into limits, CandidateRows checks the employees against
 * them, and the last cell of a person's row holds the table number, the key CandidateSheet takes.
 * The work areas differ in which skill and talent count, so AreaFigures picks these for both the
 * comparison and the cells shown.
 */
#include "engine/views/hiring_page_view.h"

#include <iterator>

#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

constexpr const char* HiringPageLineEnd = "\r\n";

std::string IntText(int64_t value)
{
    return std::to_string(value);
}

std::string Skill(int32_t value)
{
    std::string text;
    SkillLevelText(value, text);
    return text;
}

std::string Experience(int32_t level)
{
    // A level outside 1 to 10 gives empty text, which also keeps the index inside the names.
    return level >= 1 && level <= 10 ? std::string(ExperienceLevelNames[level]) : "";
}

// The level a work area compares with the minimum rating, the talent and
// the two cells the grid shows.
struct TAreaFigures {
    // Compared with the minimum rating; it can differ from the number in ratingCell, which is
    // there for display alone.
    int32_t level;
    int32_t talent;
    std::string ratingCell;
    std::string talentCell;
};

TAreaFigures AreaFigures(const TEmployee& p, int32_t workArea)
{
    switch (workArea) {
    case epProgrammer:
        return {p.Programming, p.FlairCoding, IntText(p.Programming), IntText(p.FlairCoding)};
    case epDesigner:
        return {p.Design, p.FlairDesign, IntText(p.Design), IntText(p.FlairDesign)};
    case epGraphicsArtist:
        return {p.Graphics, p.FlairGraphics, IntText(p.Graphics), IntText(p.FlairGraphics)};
    case epHardwareEngineer:
        // Both skills are cut to a tenth: Hardware 57 and Research 34 give level 5 and the cell
        // "5(3)".
        return {p.Hardware / 10, p.FlairHardware,
                IntText(p.Hardware / 10) + "(" + IntText(p.Research / 10) + ")",
                IntText(p.FlairHardware)};
    case epPublisher:
        return {p.Publishing / 10, 1, IntText(p.Publishing), "1"};
    default:
        // Leaders, and an area with no case above, compare a tenth of Leadership but show it
        // whole: 57 meets a minimum of 5 and appears as 57.
        return {p.Leadership / 10, p.FlairLeadership, IntText(p.Leadership),
                IntText(p.FlairLeadership)};
    }
}

bool BlankPersonName(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::vector<std::string> MinRatingItems()
{
    std::vector<std::string> items = {"All"};
    for (int rating = 1; rating <= 10; ++rating)
        items.push_back(IntText(rating));
    return items;
}

std::vector<std::string> MinTalentItems()
{
    std::vector<std::string> items = {"All"};
    // Position n holds 10 * n, the same product CandidateFilterOf uses to read a choice back, so
    // the two must change together.
    for (int talent = 10; talent <= 100; talent += 10)
        items.push_back(IntText(talent));
    return items;
}

TCandidateFilter CandidateFilterOf(int workAreaItem, int maxWageItem, int minRatingItem,
                                   int minTalentItem)
{
    TCandidateFilter filter;
    // Without a work area the other three choices are ignored, and the default WorkArea of 0 makes
    // CandidateRows list nobody.
    if (workAreaItem < 0 || workAreaItem >= static_cast<int>(std::size(WorkAreaItems)))
        return filter;
    filter.WorkArea = workAreaItem + 1;
    // Position 0 is "All" and -1 is no choice; both keep the default limit. Position 1 reads
    // "5000", and these texts must stay plain numbers for stoi.
    if (maxWageItem > 0 && maxWageItem < static_cast<int>(std::size(MaxWageItems)))
        filter.MaxWage = std::stoi(MaxWageItems[maxWageItem]);
    if (minRatingItem > 0)
        filter.MinRating = minRatingItem;
    if (minTalentItem > 0)
        filter.MinTalent = 10 * minTalentItem;
    return filter;
}

TGridRows CandidateRows(const TWorld& world, const TCandidateFilter& filter)
{
    TGridRows rows = {
        {"Name", "Monthly Salary", "Hired by", "Rating(1-10)", "Talent(1-100)", "ID"}};
    if (filter.WorkArea != 0) {
        for (int32_t person = 1; person <= MaxEmployees; ++person) {
            const TEmployee& p = world.Employees[person];
            const std::string name = p.Name.Str();
            if (BlankPersonName(name) || p.MarketYear > world.Run.CurrentYear || p.Age >= 70)
                continue;
            const TAreaFigures figures = AreaFigures(p, filter.WorkArea);
            // The limits are inclusive, so a wage of 5000 passes a maximum of 5000. People appear
            // under their own profession alone, however good their other skills are.
            if (p.Wage > filter.MaxWage || figures.level < filter.MinRating ||
                figures.talent < filter.MinTalent || p.Profession != filter.WorkArea ||
                p.WorksForPlayer)
                continue;
            // Someone between jobs shows no company (row 0 of the names is
            // the list's header).
            std::string employer;
            if (p.Employer > 0)
                LtdCompanyName(world, p.Employer, employer);
            rows.push_back({name, IntText(p.Wage), employer, figures.ratingCell, figures.talentCell,
                            IntText(person)});
        }
    }
    // With nothing but the heading, one row of as many empty cells is added, so the grid still has
    // a row below it.
    if (rows.size() == 1)
        rows.emplace_back(rows.front().size());
    return rows;
}

TEmployeeSheet CandidateSheet(const TWorld& world, int32_t person)
{
    TEmployeeSheet sheet;
    if (!TEmployeeTable::InRange(person))
        return sheet;
    const TEmployee& p = world.Employees[person];
    // A piece is a run of text in one style, not a line, so line ends are part of the texts; age
    // and wage share a line because the first has none.
    const auto add = [&sheet](std::string text, TSheetStyle style) {
        sheet.push_back({std::move(text), style});
    };
    add("Name : ", TSheetStyle::NormalBold);
    add(p.Name.Str() + HiringPageLineEnd, TSheetStyle::Blue);
    add("Age   : " + IntText(p.Age), TSheetStyle::Small);
    add(", Wage  : " + IntText(p.Wage) + HiringPageLineEnd, TSheetStyle::Small);
    add(p.Employer > 0 ? "Hired : Yes\r\n\r\n" : "Hired : No\r\n\r\n", TSheetStyle::Small);
    add("Experince\r\n", TSheetStyle::Header);
    add("Leadership  : " + Skill(p.Leadership) + HiringPageLineEnd, TSheetStyle::Blue);
    add(" Can manage " + IntText(MaxTeamSize(p.Leadership)) + " employees" + HiringPageLineEnd,
        TSheetStyle::Blue);
    // Relies on the three software professions having consecutive numbers.
    if (p.Profession >= epProgrammer && p.Profession <= epGraphicsArtist) {
        add("Programming : " + Experience(p.Programming) + HiringPageLineEnd, TSheetStyle::Blue);
        add("Design      : " + Experience(p.Design) + HiringPageLineEnd, TSheetStyle::Blue);
        add("Graphics    : " + Experience(p.Graphics) + HiringPageLineEnd + HiringPageLineEnd,
            TSheetStyle::Blue);
        const std::string genre =
            TGenreTable::InRange(p.FavouriteGenre) ? world.Genres[p.FavouriteGenre].Name.Str() : "";
        add("Genre Spec. : " + genre + HiringPageLineEnd, TSheetStyle::Blue);
        if (p.Profession == epProgrammer)
            add("Platform    : " + PlatformExpertName(world, person) + HiringPageLineEnd,
                TSheetStyle::Blue);
    } else if (p.Profession == epHardwareEngineer) {
        add("Hardware     : " + Skill(p.Hardware) + HiringPageLineEnd, TSheetStyle::Blue);
        add("Research     : " + Skill(p.Research) + HiringPageLineEnd, TSheetStyle::Blue);
    } else if (p.Profession == epPublisher) {
        add("Publishing   : " + Skill(p.Publishing) + HiringPageLineEnd, TSheetStyle::Blue);
    }
    // The leading line end leaves a blank line above the heading.
    add("\r\nFlair for study\r\n", TSheetStyle::Header);
    for (const std::string& line : FlairLines(p))
        add(line, TSheetStyle::Normal);
    return sheet;
}
