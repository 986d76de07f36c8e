/*
 * Prepares the texts, grids and control states of a staff page from the world's teams and
 * employees. Employee sheets are built as styled pieces by one shared routine, and a set of
 * switches decides which skill lines a variant contains. Team functions read the 1-based member
 * slots, of which slot 1 is the leader, and look each member up in the employee table. Invalid
 * teams or employees give empty or default results, because indexes are checked before the tables
 * are read.
 */
#include "engine/views/staff_page_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Upper limit for both the feature marks and the spirit marks of a team.
constexpr int32_t MaxMarks = 10;
constexpr const char* SheetLineEnd = "\r\n";

std::string SheetSkill(int32_t value)
{
    std::string text;
    SkillLevelText(value, text);
    return text;
}

std::string SheetExperience(int32_t level)
{
    // Levels outside 1..10 have no text here, and the check keeps the name table from being read
    // out of range.
    if (level < 1 || level > 10)
        return "";
    return std::string(ExperienceLevelNames[level]);
}

std::string SheetGenreName(const TWorld& world, int32_t genre)
{
    return TGenreTable::InRange(genre) ? world.Genres[genre].Name.Str() : "";
}

std::string Str(int64_t value)
{
    return std::to_string(value);
}

// Which lines of the sheet a variant writes.
struct TSheetLines {
    // Everything is on by default, so EmployeeSheet gets the full sheet by passing {}, while
    // PublisherEmployeeSheet sets each switch by profession.
    bool leadership = true;
    bool software = true; // programming, design, graphics, genre, platform
    bool hardware = true;
    bool publishing = true;
};

TEmployeeSheet Sheet(const TWorld& world, int32_t employee, const TSheetLines& lines)
{
    TEmployeeSheet sheet;
    if (!TEmployeeTable::InRange(employee))
        return sheet;
    const TEmployee& person = world.Employees[employee];
    const auto add = [&sheet](std::string text, TSheetStyle style) {
        sheet.push_back({std::move(text), style});
    };
    add("Name : ", TSheetStyle::NormalBold);
    add(person.Name.Str() + SheetLineEnd, TSheetStyle::Blue);
    add("Age   : " + Str(person.Age), TSheetStyle::Small);
    add(", Wage  : " + Str(person.Wage) + SheetLineEnd, TSheetStyle::Small);
    // The check also prevents a division by zero. StudyPoints counts what is left: 30 of 120 gives
    // 100 - 25 = 75%. The product is 64-bit so that multiplying by 100 cannot overflow.
    if (person.StudyPointsTotal > 0)
        add("\r\nCurrent study progress : " +
                Str(100 - int64_t{person.StudyPoints} * 100 / person.StudyPointsTotal) + "%" +
                SheetLineEnd + SheetLineEnd,
            TSheetStyle::Green);
    add("Experince\r\n", TSheetStyle::Header);
    if (lines.leadership) {
        add("Leadership  : " + SheetSkill(person.Leadership) + SheetLineEnd, TSheetStyle::Blue);
        add("Can manage max. " + Str(MaxTeamSize(person.Leadership)) + " employees" + SheetLineEnd,
            TSheetStyle::Blue);
    }
    if (lines.software) {
        add("Programming : " + SheetExperience(person.Programming) + SheetLineEnd,
            TSheetStyle::Blue);
        add("Design      : " + SheetExperience(person.Design) + SheetLineEnd, TSheetStyle::Blue);
        add("Graphics    : " + SheetExperience(person.Graphics) + SheetLineEnd + SheetLineEnd,
            TSheetStyle::Blue);
        add("Genre Spec. : " + SheetGenreName(world, person.FavouriteGenre) + SheetLineEnd,
            TSheetStyle::Blue);
        // A named platform already brings its own line break from PlatformExpertLine, so an empty
        // line follows it; "None" has no such break.
        add("Expert on   : " + PlatformExpertLine(world, employee) + SheetLineEnd,
            TSheetStyle::Blue);
    }
    if (lines.hardware)
        add("Hardware    : " + SheetSkill(person.Hardware) + SheetLineEnd, TSheetStyle::Blue);
    if (lines.publishing)
        add("Publishing  : " + SheetSkill(person.Publishing) + SheetLineEnd, TSheetStyle::Blue);
    add("\r\nFlair for study\r\n", TSheetStyle::Header);
    // The flair lines end in their own line breaks, so they are added unchanged.
    for (const std::string& line : FlairLines(person))
        add(line, TSheetStyle::Normal);
    return sheet;
}

} // namespace

std::vector<std::string> FlairLines(const TEmployee& person)
{
    // Professions without a case below keep this label and a flair of 0, so the result has three
    // lines for every employee.
    std::string label = "Software   : ";
    int32_t flair = 0;
    switch (person.Profession) {
    case epProgrammer:
        label = "Coding     : ";
        flair = person.FlairCoding;
        break;
    case epDesigner:
        label = "Design     : ";
        flair = person.FlairDesign;
        break;
    case epGraphicsArtist:
        label = "Graphics   : ";
        flair = person.FlairGraphics;
        break;
    default:
        break;
    }
    return {"Leadership : " + SheetSkill(person.FlairLeadership) + SheetLineEnd,
            label + SheetSkill(flair) + SheetLineEnd,
            "Hardware   : " + SheetSkill(person.FlairHardware) + SheetLineEnd};
}

std::string SheetText(const TEmployeeSheet& sheet)
{
    // Line breaks are part of the pieces, so joining them keeps the layout and drops only the
    // styles.
    std::string text;
    for (const TSheetPiece& piece : sheet)
        text += piece.Text;
    return text;
}

int32_t IdCellNumber(std::string_view cell)
{
    int64_t value = 0;
    // The tests run left to right, so value is compared only after a successful parse. Anything
    // unusable becomes 0: "-3" is negative and "3000000000" exceeds INT32_MAX.
    if (!IsIntegerText(cell) || !ParseWholeNumber(cell, value) || value < 0 || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}

TGridRows TeamsGridRows(const TWorld& world)
{
    // The heading is row 0, which puts team n in row n. Cells below must keep the order of these
    // headings.
    TGridRows rows = {{"Team", "Team name", "Employees", "Max emp.", "Team spirit", "Coding",
                       "Design", "GFX", "Hardware", "Research", "Attached to"}};
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const TTeam& t = world.GameState.Teams[team];
        rows.push_back({Str(team), t.Name.Str(), Str(TeamSize(world, team)),
                        Str(MaxTeamSize(t.Leadership)), Str(t.Spirit), Str(t.Coding), Str(t.Design),
                        Str(t.Graphics), Str(t.Hardware), Str(t.Research), Str(t.Task)});
    }
    return rows;
}

TGridRows MembersGridRows(const TWorld& world, int32_t team)
{
    TGridRows rows = {{"Name", "Lead", "Code", "GUI", "GFX", "HW", "Research", "Pub", "ID."}};
    if (ValidTeam(team)) {
        for (int32_t employee : world.GameState.Teams[team].Members) {
            // The range check must come first, as the slot value indexes the employee table.
            // Members not working for the player are left out.
            if (!TEmployeeTable::InRange(employee) || !world.Employees[employee].WorksForPlayer)
                continue;
            const TEmployee& p = world.Employees[employee];
            // The last cell holds the employee's table index, which identifies the person even
            // though skipped slots shift the rows.
            rows.push_back({p.Name.Str(), Str(p.Leadership), Str(p.Programming), Str(p.Design),
                            Str(p.Graphics), Str(p.Hardware), Str(p.Research), Str(p.Publishing),
                            Str(employee)});
        }
    }
    // With only the heading present, one row of empty cells of the same width is added, so the
    // grid has a body row even for an invalid or empty team.
    if (rows.size() == 1)
        rows.emplace_back(rows.front().size());
    return rows;
}

TStaffTeamView StaffTeamView(const TWorld& world, int32_t team)
{
    TStaffTeamView view;
    view.Label305 = "0";
    if (!ValidTeam(team))
        return view;
    const TTeam& t = world.GameState.Teams[team];
    const int32_t size = TeamSize(world, team);
    // Needs at least two members; a team of one leaves it off.
    view.BMPButton33Enabled = size > 1;
    // Four weeks of cost, multiplied in 64 bits to avoid overflow.
    view.Label305 = Str(int64_t{TeamWeeklyCost(world, team)} * 4);
    view.Label42 = "Team : " + t.Name.Str();
    view.Label60 = "Study time : " + Str(t.StudyTime) + "%";
    // Cost, name and study time are already filled in at this point; marks and member buttons keep
    // their defaults for an empty team.
    if (size == 0) {
        view.Label51 = "Team Leader : No team Leader";
        return view;
    }
    const int32_t leader = t.Members[1];
    view.Label51 = "Team Leader : " +
                   (TEmployeeTable::InRange(leader) ? world.Employees[leader].Name.Str() : "");
    // Stops once ten marks are reached, however many more members are above the era level.
    for (int32_t slot = 1; slot <= size && view.FeatureMarks < MaxMarks; ++slot)
        if (TEmployeeTable::InRange(t.Members[slot]) && AboveEraLevel(world, t.Members[slot]))
            ++view.FeatureMarks;
    // One mark for each full ten points: spirit 37 gives 3, and anything from 100 up gives 10.
    if (t.Spirit > 9)
        view.SpiritMarks = std::min(t.Spirit / 10, MaxMarks);
    view.MemberButtonsEnabled = true;
    return view;
}

std::string PlatformExpertName(const TWorld& world, int32_t employee)
{
    if (!TEmployeeTable::InRange(employee))
        return "None";
    const int32_t platform = world.Employees[employee].FavouritePlatform;
    // Equivalent to a release year after the current one: in 1990 a platform of 1991 gives "None",
    // while one of 1990 is named whatever its week.
    if (!TPlatformTable::InRange(platform) ||
        world.Platforms[platform].ReleaseYear - 1 >= world.Run.CurrentYear)
        return "None";
    std::string name;
    PlatformNameOf(world, platform, name);
    return name;
}

std::string PlatformExpertLine(const TWorld& world, int32_t employee)
{
    const std::string name = PlatformExpertName(world, employee);
    // "None" is recognised by its text, so it must match what PlatformExpertName returns.
    return name == "None" ? name : name + " " + SheetLineEnd;
}

TEmployeeSheet EmployeeSheet(const TWorld& world, int32_t employee)
{
    return Sheet(world, employee, {});
}

TEmployeeSheet PublisherEmployeeSheet(const TWorld& world, int32_t employee)
{
    // Checked here as well as in Sheet, because the profession is read before Sheet is called.
    if (!TEmployeeTable::InRange(employee))
        return {};
    const int32_t profession = world.Employees[employee].Profession;
    TSheetLines lines;
    lines.leadership = profession == epLeader;
    // Relies on the profession codes for programmer through graphics artist lying next to each
    // other, with no other profession between them.
    lines.software = profession >= epProgrammer && profession <= epGraphicsArtist;
    lines.hardware = profession == epHardwareEngineer;
    lines.publishing = profession == epPublisher;
    return Sheet(world, employee, lines);
}

std::vector<std::string> MoveTeamChoices(const TWorld& world)
{
    // The prompt takes position 0, so position n in the list is team n.
    std::vector<std::string> choices = {"Choose team"};
    for (int32_t team = 1; team <= TeamCount; ++team)
        choices.push_back(world.GameState.Teams[team].Name.Str());
    return choices;
}

std::vector<std::string> LeaderChoices(const TWorld& world, int32_t team)
{
    std::vector<std::string> choices = {"Choose team leader"};
    if (!ValidTeam(team))
        return choices;
    const TTeam& t = world.GameState.Teams[team];
    for (int32_t slot = 1; slot <= TeamSize(world, team); ++slot) {
        const int32_t member = t.Members[slot];
        if (!TEmployeeTable::InRange(member))
            continue;
        const TEmployee& p = world.Employees[member];
        // The bracketed number is the team size this member could manage as leader, from their own
        // leadership.
        choices.push_back(p.Name.Str() + " (" + Str(MaxTeamSize(p.Leadership)) + ")");
    }
    return choices;
}

std::string LeaderChoiceCaption(const TWorld& world, int32_t team)
{
    if (!ValidTeam(team))
        return "";
    const TTeam& t = world.GameState.Teams[team];
    const int32_t leader = t.Members[1];
    const std::string name =
        TEmployeeTable::InRange(leader) ? world.Employees[leader].Name.Str() : "";
    // The limit here comes from the team's leadership value, not from the leader's record. Without
    // a valid leader the name part is empty and only the bracketed number remains.
    return name + " (" + Str(MaxTeamSize(t.Leadership)) + ")";
}
