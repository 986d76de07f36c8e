/*
 * Prepares the texts for the hiring interview, the team assignment and the job market, reading the
 * world without changing it. HiringView is the hub of an interview: it combines the state's flags
 * into button visibility, and calls ShowEmployeeProfile for the candidate and FillTeamAssignGrid
 * when the team panel is open. WriteEmployeeProfile makes a shorter profile centred on the
 * person's own profession. FillJobMarketGrid filters the employees separately, with JobMarketLevel
 * putting the chosen skill on the scale that the level filter uses.
 */
#include "engine/views/hiring_view.h"

#include <algorithm>

#include "engine/commands/hiring_commands.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

std::string ProfileSkillText(int32_t value)
{
    std::string text;
    SkillLevelText(value, text);
    return text;
}

// Levels out of range are pulled to the nearest end, so the index stays within 1 to 10: 0 reads as
// level 1 and 14 as level 10.
std::string ClampedExperienceText(int32_t level)
{
    return std::string(ExperienceLevelTexts[std::clamp(level, 1, 10)]);
}

std::string ProfileGenreName(const TWorld& world, int32_t genre)
{
    // A number outside the table gives empty text, so the caller's label is still printed with
    // nothing after it.
    return TGenreTable::InRange(genre) ? world.Genres[genre].Name.Str() : std::string();
}

// Each call makes one entry, and an entry with empty text serves as a blank line.
void Add(TProfile& profile, std::string text, TProfileFont font = TProfileFont::Text)
{
    profile.push_back({std::move(text), font});
}

// The three software levels, a blank line and the favourite genre.
void SoftwareLevels(const TWorld& world, const TEmployee& person, TProfile& profile)
{
    Add(profile, "Programming : " + ClampedExperienceText(person.Programming));
    Add(profile, "Design      : " + ClampedExperienceText(person.Design));
    Add(profile, "Graphics    : " + ClampedExperienceText(person.Graphics));
    Add(profile, "");
    Add(profile, "Genre Spec. : " + ProfileGenreName(world, person.FavouriteGenre));
}

} // namespace

std::string FavouritePlatformName(const TWorld& world, int32_t employee)
{
    if (!TEmployeeTable::InRange(employee))
        return "None";
    const int32_t platform = world.Employees[employee].FavouritePlatform;
    // The range test comes first because the later tests read the table. The release week is not
    // compared, so a platform due later this year is already named, while one due next year reads
    // "None".
    if (!TPlatformTable::InRange(platform) || world.Platforms[platform].Name.Str().empty() ||
        world.Platforms[platform].ReleaseYear > world.Run.CurrentYear)
        return "None";
    return world.Platforms[platform].Name.Str();
}

TProfile ShowEmployeeProfile(const TWorld& world, int32_t employee)
{
    TProfile profile;
    if (!TEmployeeTable::InRange(employee))
        return profile;
    const TEmployee& person = world.Employees[employee];
    Add(profile, "Name : " + person.Name.Str(), TProfileFont::Bold);
    Add(profile,
        "Age   : " + std::to_string(person.Age) + ", Wage  : " + std::to_string(person.Wage));
    Add(profile, person.Employer > 0 ? "Hired : Yes" : "Hired : No");
    Add(profile, "");
    Add(profile, "Experince", TProfileFont::Heading);
    Add(profile, "LeaderShip  : " + ProfileSkillText(person.Leadership));
    // Software staff and hardware engineers get all three software levels; a leader matches no
    // case, so leadership is the one skill listed.
    switch (person.Profession) {
    case epProgrammer:
        SoftwareLevels(world, person, profile);
        Add(profile, "Platform    : " + FavouritePlatformName(world, employee));
        break;
    case epDesigner:
    case epGraphicsArtist:
        SoftwareLevels(world, person, profile);
        break;
    case epHardwareEngineer:
        SoftwareLevels(world, person, profile);
        Add(profile, "Hardware    : " + ProfileSkillText(person.Hardware));
        break;
    case epPublisher:
        Add(profile, "Publishing  : " + ProfileSkillText(person.Publishing));
        break;
    default:
        break;
    }
    Add(profile, "Flair for study", TProfileFont::Heading);
    Add(profile, "Leadership : " + ProfileSkillText(person.FlairLeadership));
    switch (person.Profession) {
    case epProgrammer:
        Add(profile, "Coding     : " + ProfileSkillText(person.FlairCoding));
        break;
    case epDesigner:
        Add(profile, "Design     : " + ProfileSkillText(person.FlairDesign));
        break;
    case epGraphicsArtist:
        Add(profile, "Graphics   : " + ProfileSkillText(person.FlairGraphics));
        break;
    default:
        // Professions without a case above show the text for 0, which keeps the section at three
        // lines: leadership, this one and hardware.
        Add(profile, "Software   : " + ProfileSkillText(0));
        break;
    }
    Add(profile, "Hardware   : " + ProfileSkillText(person.FlairHardware));
    return profile;
}

// The short profile leaves out wage and employment, adds the team size the person can manage, and
// gives software staff the level of their own skill instead of all three.
TProfile WriteEmployeeProfile(const TWorld& world, int32_t employee)
{
    TProfile profile;
    if (!TEmployeeTable::InRange(employee))
        return profile;
    const TEmployee& person = world.Employees[employee];
    Add(profile, "Name : " + person.Name.Str() + ", age " + std::to_string(person.Age),
        TProfileFont::Bold);
    Add(profile, "Experince", TProfileFont::Heading);
    Add(profile, "LeaderShip  : " + ProfileSkillText(person.Leadership));
    Add(profile, " Can manage " + std::to_string(MaxTeamSize(person.Leadership)) + " employees");
    // Three of the professions below add this line, each at its own place, so it is built once
    // ahead of the switch.
    const std::string genre = "Genre Spec. : " + ProfileGenreName(world, person.FavouriteGenre);
    switch (person.Profession) {
    case epProgrammer:
        Add(profile, "Programming : " + ClampedExperienceText(person.Programming));
        Add(profile, genre);
        Add(profile, "Platform    : " + FavouritePlatformName(world, employee));
        break;
    case epDesigner:
        Add(profile, "Design      : " + ClampedExperienceText(person.Design));
        Add(profile, genre);
        break;
    case epGraphicsArtist:
        Add(profile, "Graphics    : " + ClampedExperienceText(person.Graphics));
        Add(profile, "");
        Add(profile, genre);
        break;
    case epHardwareEngineer:
        Add(profile, "Hardware     : " + ProfileSkillText(person.Hardware));
        Add(profile, "Research     : " + ProfileSkillText(person.Research));
        break;
    case epPublisher:
        Add(profile, "Publishing   : " + ProfileSkillText(person.Publishing));
        break;
    default:
        break;
    }
    Add(profile, "Flair for study", TProfileFont::Heading);
    switch (person.Profession) {
    case epLeader:
        Add(profile, "Leadership : " + ProfileSkillText(person.FlairLeadership));
        break;
    case epProgrammer:
        Add(profile, "Coding   : " + ProfileSkillText(person.FlairCoding));
        break;
    case epDesigner:
        Add(profile, "Design   : " + ProfileSkillText(person.FlairDesign));
        break;
    case epGraphicsArtist:
        Add(profile, "Graphics : " + ProfileSkillText(person.FlairGraphics));
        break;
    case epHardwareEngineer:
        Add(profile, "Hardware   : " + ProfileSkillText(person.FlairHardware));
        break;
    default:
        break;
    }
    return profile;
}

std::vector<TTeamAssignRow> FillTeamAssignGrid(const TWorld& world)
{
    std::vector<TTeamAssignRow> rows;
    // The headings take row 0, so a team's number is also its row. The cells pushed below must
    // follow this order.
    rows.push_back({"Team", "Team name", "Employees", "Max emp.", "Team spirit", "Coding", "Design",
                    "GFX", "Hardware", "Research", "Attached to"});
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const TTeam& t = world.GameState.Teams[team];
        rows.push_back({std::to_string(team), t.Name.Str(), std::to_string(TeamSize(world, team)),
                        std::to_string(MaxTeamSize(t.Leadership)), std::to_string(t.Spirit),
                        std::to_string(t.Coding), std::to_string(t.Design),
                        std::to_string(t.Graphics), std::to_string(t.Hardware),
                        std::to_string(t.Research), std::to_string(t.Task)});
    }
    return rows;
}

std::string OpeningWageOffer(const THiringState& state)
{
    // An asking wage of 1500 gives "1600". Widening comes before the addition, so a sum beyond 32
    // bits does not overflow.
    return std::to_string(static_cast<int64_t>(state.AskingWage) + 100);
}

THiringView HiringView(const TWorld& world, const THiringState& state)
{
    THiringView view;
    const bool candidate = TEmployeeTable::InRange(state.InterviewCandidate);
    // Someone who already works for the player gets no profile, so RichEdit3 stays empty even
    // though the number is in range.
    if (candidate && world.Employees[state.InterviewCandidate].WorksForPlayer == 0)
        view.RichEdit3 = ShowEmployeeProfile(world, state.InterviewCandidate);
    view.LBL_MOOD = state.Mood;
    view.MoodColour = state.MoodColour;
    view.Employ_coment = state.Comment;
    view.edt_suggestion = std::to_string(state.AskingWage);
    view.AcceptMarkVisible = state.ReplyMark == 1;
    view.RefuseMarkVisible = state.ReplyMark == 2;
    // Patience counts only while there is a candidate; without that test, patience 0 with nobody
    // to interview would look like lost interest.
    const bool lostInterest = candidate && state.CandidatePatience <= 0;
    // Lost interest hides this button and shows BMPButton2, so the two are never visible together;
    // a completed hiring hides it too.
    view.BMPButton32Visible = !lostInterest && !state.Hired;
    view.BMPButton1Visible = state.Negotiating && state.OfferAccepted;
    view.BMPButton2Visible = lostInterest;
    view.TeamPanelVisible = state.TeamPanelOpen;
    // While the panel is closed the grid stays empty and the teams are not counted.
    if (view.TeamPanelVisible)
        view.TeamGrid = FillTeamAssignGrid(world);
    return view;
}

int32_t JobMarketLevel(const TEmployee& person, int32_t skill)
{
    switch (skill) {
    case jmsProgramming:
        return person.Programming;
    case jmsDesign:
        return person.Design;
    case jmsGraphics:
        return person.Graphics;
    case jmsHardware:
        // Brings the stored figure down to steps of 20: 0 to 19 is level 1, 57 is level 3 and 100
        // is level 6. The software skills above are compared as stored.
        return person.Hardware / 20 + 1;
    case jmsLeadership:
        return person.Leadership / 20 + 1;
    // With jmsAny the result is 1 for everyone, and FillJobMarketGrid then asks for level 1, so
    // the skill test lets all through. Changing one of the two values alone would empty that list.
    default:
        return 1;
    }
}

int32_t JobMarketSkillForArea(int32_t area, int32_t currentSkill)
{
    if (area == 0)
        return jmsProgramming;
    if (area == 1)
        return jmsHardware;
    return currentSkill;
}

std::vector<TJobMarketRow> FillJobMarketGrid(const TWorld& world, const TJobMarketFilter& filter)
{
    std::vector<TJobMarketRow> rows(1);
    // Copying fills existing cells and adds none, so the headings must not outnumber the cells of
    // a row.
    std::copy(std::begin(JobMarketHeadings), std::end(JobMarketHeadings), rows[0].begin());
    // "All" is every rating; the list's own cap would have hidden everyone
    // rated above 30 under that caption.
    const bool capped = filter.Rating > 0;
    // A higher choice raises the cap: 1 gives 45, 2 gives 60 and 4 gives 90, each still admitted.
    // At 0 the cap is not applied.
    const int32_t cap = 30 + 15 * filter.Rating;
    const int32_t level = filter.Skill == jmsAny ? 1 : filter.Level;
    for (int32_t index = 1; index <= MaxEmployees; ++index) {
        const TEmployee& person = world.Employees[index];
        const std::string name = person.Name.Str();
        // The level must match exactly; it is not a minimum, so a level 5 programmer is missing
        // from a search for level 4. Areas count from 0 and professions from 1, hence the added 1.
        if (name.find_first_not_of(' ') == std::string::npos ||
            person.MarketYear > world.Run.CurrentYear || (capped && person.Rating > cap) ||
            JobMarketLevel(person, filter.Skill) != level || person.Profession != filter.Area + 1 ||
            person.WorksForPlayer)
            continue;
        std::string employer;
        if (person.Employer > 0)
            LtdCompanyName(world, person.Employer, employer);
        // The last cell is the table index, which identifies the person even when two share a
        // name.
        rows.push_back({name, std::to_string(person.Wage), employer, std::to_string(person.Rating),
                        std::to_string(index)});
    }
    return rows;
}
