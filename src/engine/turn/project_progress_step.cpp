/*
 * Advances the player's tasks by one week. CheckTasks walks the project slots and AdvanceProject
 * picks one handler from the task's Kind and SubKind. Applications, libraries and buildings count
 * WorkDone up to WorkNeeded, while hardware research, peripherals, new platforms and cost
 * reductions count WorkNeeded down to zero. Games burn three separate work amounts and roll their
 * quality each week, then pass through FinishGameProject, which needs a publisher before it makes
 * release rows. Most handlers apply the result to the game state and clear the slot as their last
 * step, because the project they read is the slot itself; a finished platform design is handed to
 * a screen instead.
 */
#include "engine/turn/project_progress_step.h"

#include <algorithm>
#include <string>

#include "engine/turn/bug_events.h"
#include "engine/turn/market_globals.h"
#include "engine/turn/turn_helpers.h"
#include "engine/turn/turn_step.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/news_rules.h"
#include "model/rules/project_rules.h"
#include "model/rules/release_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/session_log.h"
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

const std::string MailCrLf = "\r\n";

// A task's team, or nullptr for a task without a valid team.
TTeam* ProjectTeam(TWorld& world, const TProject& project)
{
    if (project.Team < 1 || project.Team > TeamCount)
        return nullptr;
    return &world.GameState.Teams[project.Team];
}

// The caller names the skill by a pointer to a TTeam field. Without a valid team the skill is 0,
// so a task that lives on this value stands still instead of failing.
int32_t TeamSkill(TWorld& world, const TProject& project, int32_t TTeam::*skill)
{
    const TTeam* team = ProjectTeam(world, project);
    return team ? team->*skill : 0;
}

// The leader's name for the closing line of a mail; empty without a leader.
std::string LeaderName(TWorld& world, const TProject& project)
{
    // Member slot 1 holds the leader, and the slot may hold a number that names no employee.
    const TTeam* team = ProjectTeam(world, project);
    if (!team || !TEmployeeTable::InRange(team->Members[1]))
        return {};
    return world.Employees[team->Members[1]].Name.Str();
}

void ShowProgressNotice(const TGameRun& run, const std::string& caption, const std::string& text)
{
    if (!run.CatchingUp())
        ShowNotice(run, caption, text, 2000);
}

void Milestone(TWorld& world, const std::string& text)
{
    AddCompanyMilestone(world, world.Run.CurrentWeek, text);
}

// --- Section 1: game development -------------------------------------------------

void AskToReserveLine(TWorld& world, int32_t weeksLeft)
{
    TGameState& state = world.GameState;
    const int32_t openLines = std::min<int32_t>(state.OpenLines, PublishingLineCount);
    int32_t candidate = 0;
    for (int32_t line = 1; line <= openLines; ++line) {
        const TPublishingLine& current = state.PublishingLines[line];
        // One open line already kept for in-house use is enough, so the question is not asked at
        // all.
        if (current.InhouseOnly)
            return;
        if (current.WeeksLeft <= 0) {
            if (candidate == 0)
                candidate = line;
            continue;
        }
        const int32_t gap = weeksLeft - current.WeeksLeft;
        if (candidate == 0 ||
            (gap > 0 && gap <= weeksLeft - state.PublishingLines[candidate].WeeksLeft))
            candidate = line;
    }
    if (candidate == 0 || world.Run.CatchingUp())
        return;
    const bool answeredYes =
        ShowDialogBox("Publisher lines",
                      "Your next game is going to be publisher soon but no publisher production in "
                      "your publishing department will be available, should line " +
                          std::to_string(candidate) +
                          " be locked to ensure in-house production facility for the game",
                      true);
    if (answeredYes)
        state.PublishingLines[candidate].InhouseOnly = 1;
}

void AdvanceGameProject(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    const TGameState& state = world.GameState;
    // Game level 3 with test centre level 1 gives 450 - 200 = 250 before the random part. A high
    // enough test centre makes the sum negative, which rules out bugs for the week.
    const int32_t risk =
        state.GameLevel * 150 - (state.GameTestCenterLevel + 1) * 100 + world.Random.Next(50);
    const int32_t weeksLeft = ProjectWeeksLeft(world, slot);
    const bool bugsPossible = risk >= 0 && weeksLeft <= 10;
    if (state.PublisherBuilding > 0 && (weeksLeft == 15 || weeksLeft == 10))
        AskToReserveLine(world, weeksLeft);
    // Bugs can strike only in every fourth week, within the last ten weeks of work. The draw comes
    // last, so it is made only when the other conditions hold; moving it forward would change the
    // sequence of random numbers for everything after it.
    if (world.Run.CurrentWeek % 4 == 0 && bugsPossible && world.Random.Next(1000) < risk + 1) {
        ProjectBugEvent(world, slot);
        CurrentTurnObserver().FiguresChanged();
    }
    // Only a cost of exactly -1 takes in the team's weekly cost here; with other values just the
    // freelancers are added below.
    if (project.Cost == -1)
        Add32(project.Cost, TeamWeeklyCost(world, project.Team));
    // Asked again instead of reusing weeksLeft, so that a change made by the bug event above would
    // count.
    if (ProjectWeeksLeft(world, slot) > 0) {
        Add32(project.Cost, FreelancerWeeklyCost(world, slot));
        int32_t coding = 0;
        int32_t design = 0;
        int32_t graphics = 0;
        ProjectTeamCapacity(world, slot, coding, design, graphics);
        // The three amounts may drop below zero here; WorkDone grows by the full capacity of the
        // week, not by the work that was really left.
        Add32(project.Game.WorkLeftProgramming, -int64_t{coding});
        Add32(project.Game.WorkLeftDesign, -int64_t{design});
        Add32(project.Game.WorkLeftGraphics, -int64_t{graphics});
        Add32(project.WorkDone, int64_t{coding} + design + graphics);
        RollProjectQuality(world, slot);
        return;
    }
    // The result can be ignored: a game still waiting for a publisher keeps its slot, has no weeks
    // left and arrives here again next week.
    FinishGameProject(world, slot);
}

// --- Sections 2 and 3: application cores and core libraries ----------------------

uint8_t* ApplicationLevel(TGameState& state, uint8_t subKind)
{
    // Maps an application sub-kind to its entry in AppLevel, which is used from 1 to 6. Another
    // sub-kind gives nullptr, and AdvanceApplication then clears the task without raising a level.
    switch (subKind) {
    case psSpreadsheet:
        return &state.AppLevel[1];
    case psWordProcessor:
        return &state.AppLevel[2];
    case psPaint:
        return &state.AppLevel[3];
    case psDatabase:
        return &state.AppLevel[4];
    case psEmailNews:
        return &state.AppLevel[5];
    case psBrowser:
        return &state.AppLevel[6];
    default:
        return nullptr;
    }
}

// Adds ten times the team's coding skill and tells whether the task is complete. A skill of 40
// adds 400 a week, so 2000 units of work take five weeks.
bool AddCodingWork(TWorld& world, TProject& project)
{
    Add32(project.WorkDone, 10 * int64_t{TeamSkill(world, project, &TTeam::Coding)});
    return project.WorkDone >= project.WorkNeeded;
}

void AdvanceApplication(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    if (!AddCodingWork(world, project))
        return;
    ShowProgressNotice(world.Run, "Application core finished",
                       "Application Project : " + project.Name.Str() + " finished this week.");
    if (uint8_t* level = ApplicationLevel(world.GameState, project.SubKind))
        ++*level;
    ClearProjectSlot(world, slot);
    RaiseStopEvent(world.Run, world.Program.DesktopCheckBoxes.ChkEvent_Employee);
}

void AdvanceCoreLibrary(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    if (!AddCodingWork(world, project))
        return;
    ShowProgressNotice(world.Run, "Research project finished",
                       "Research Project : " + project.Name.Str() + " finished this week.");
    // The platform may lie outside the knowledge table, in which case the task still ends but
    // teaches nothing. Otherwise one of three knowledge fields gains 10, chosen by the library's
    // sub-kind.
    if (world.GameState.Knowledge.InRange(project.TargetPlatform)) {
        TPlatformKnowledge& knowledge = world.GameState.Knowledge[project.TargetPlatform];
        if (project.SubKind == psTextLibrary)
            knowledge.TextMode += 10;
        else if (project.SubKind == ps2DLibrary)
            knowledge.Pixel2D += 10;
        else if (project.SubKind == ps3DLibrary)
            knowledge.Vector3D += 10;
    }
    ClearProjectSlot(world, slot);
    RaiseStopEvent(world.Run, world.Program.DesktopCheckBoxes.ChkEvent_Employee);
}

// --- Section 4: buildings ----------------------------------------------------------

struct TBuildingLevel {
    uint8_t kind;
    // A pointer to the level field, so one loop can raise any building's level without a switch.
    uint8_t TGameState::*level;
};

const TBuildingLevel BuildingLevels[] = {
    {pkWarehouse, &TGameState::WarehouseLevel},
    {pkResearch, &TGameState::ResearchLevel},
    {pkPublisherBuilding, &TGameState::PublisherBuilding},
    {pkOffice, &TGameState::OfficesLevel},
    {pkHeadquarters, &TGameState::HqLevel},
    {pkFactory, &TGameState::FactoryLevel},
    {pkChipCentre, &TGameState::ChipCenterLevel},
    {pkPeripherals, &TGameState::PeripheralsBuilding},
};

// Progress comes from a fixed amount plus a random part, with no team skill involved. On
// completion the full cost is taken from cash in one go and booked to the year's building cost,
// then the level of the matching building rises.
void AdvanceBuilding(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    Add32(project.WorkDone, 84 + world.Random.Next(33));
    if (project.WorkDone < project.WorkNeeded)
        return;
    // Copied because the notice, the mail and the milestone all need the name before the slot is
    // cleared.
    const std::string name = project.Name.Str();
    ShowProgressNotice(world.Run, "Building project finished",
                       "Building Project " + name + " finished this week.");
    AddInboxMail(world.Run, "Building finished",
                 "Building Project " + name + " finished this week." + MailCrLf +
                     "Your account was credited, " + std::to_string(project.Cost) + "$");
    TGameState& state = world.GameState;
    state.Cash -= project.Cost;
    turn::AddToYear(state.YearBuildingCost, world.Run.CurrentYear, project.Cost);
    for (const TBuildingLevel& building : BuildingLevels) {
        // A kind missing from the table still pays and frees its slot, but raises no level and
        // writes no milestone. Each kind stands in the table once, so at most one level rises.
        if (building.kind != project.Kind)
            continue;
        uint8_t& level = state.*building.level;
        // The level is a single byte; without this limit, 255 would wrap to 0.
        if (level < 255)
            ++level;
        Milestone(world, "Building Project " + name + " was finished." + " Level " +
                             std::to_string(level) + " acquired");
    }
    ClearProjectSlot(world, slot);
}

// --- Section 5: hardware research --------------------------------------------------

THwResearch* ResearchRecord(TGameState& state, uint8_t subKind, bool& isChip)
{
    // Set first, so that the sub-kinds below which are not chips, and the nullptr case, leave it
    // false.
    isChip = false;
    switch (subKind) {
    case ps2DChip:
        isChip = true;
        return &state.BlitterChip;
    case ps3DChip:
        isChip = true;
        return &state.VectorChip;
    case psFloatChip:
        isChip = true;
        return &state.CoProcessor;
    case psMotherboard:
        return &state.MotherboardQuality;
    case psChipSize:
        return &state.Miniaturization;
    case psChipSpeed:
        return &state.ChipSpeedTweak;
    default:
        return nullptr;
    }
}

void AdvanceHardwareResearch(TWorld& world, int32_t slot, THwResearch& record, bool isChip)
{
    TProject& project = world.Projects[slot];
    // Here WorkNeeded is what remains. A research skill of 30 at research level 2 removes 30 * 3 =
    // 90 a week, so 200 goes to 110, 20 and -70 and finishes in the third week.
    if (project.WorkNeeded > 0) {
        const int64_t research = TeamSkill(world, project, &TTeam::Research);
        Add32(project.WorkNeeded, -research * (world.GameState.ResearchLevel + 1));
    }
    if (project.WorkNeeded > 0)
        return;
    if (record.Level < 255)
        ++record.Level;
    // Only the three chips are stamped with the date they were made; the other records keep their
    // date fields untouched.
    if (isChip) {
        record.YearMade = world.Run.CurrentYear;
        record.WeekMade = world.Run.CurrentWeek;
    }
    Milestone(world, "Research Project " + project.Name.Str() + " was finished." + " Level " +
                         std::to_string(record.Level) + " acquired");
    ClearProjectSlot(world, slot);
    RaiseStopEvent(world.Run, world.Program.DesktopCheckBoxes.chkEvent_HardwareResearch);
}

// --- Section 6: peripherals --------------------------------------------------------

void AdvancePeripheral(TWorld& world, int32_t slot)
{
    // The team's hardware skill is taken off the remaining work. The raised level is read back in
    // the same step, so the milestone names the new level and not the old one.
    TProject& project = world.Projects[slot];
    Add32(project.WorkNeeded, -int64_t{TeamSkill(world, project, &TTeam::Hardware)});
    if (project.WorkNeeded > 0)
        return;
    TGameState& state = world.GameState;
    int32_t level = 0;
    if (project.SubKind == psController)
        level = ++state.ControllerLevel;
    else if (project.SubKind == psCasing)
        level = ++state.CasingLevel;
    Milestone(world, "Peripherals Project " + project.Name.Str() + " was finished." + " Level " +
                         std::to_string(level) + " acquired");
    ClearProjectSlot(world, slot);
    RaiseStopEvent(world.Run, world.Program.DesktopCheckBoxes.chkEvent_HardwareResearch);
}

// --- Section 7: platforms ----------------------------------------------------------

void RollCostReduction(TWorld& world, TProject& project, int32_t member, int32_t range)
{
    // One chance for one member to find a saving. The skill helps three times: it shortens the
    // range, raises the limit to stay under, and sets the gain. With skill 60 and range 112, the
    // draw from Next(52) must be below 6 and then adds 6. A skill below 10 divides to 0 and adds
    // nothing.
    if (!TEmployeeTable::InRange(member))
        return;
    const int32_t hardware = world.Employees[member].Hardware;
    if (world.Random.Next(range - hardware) < hardware / 10)
        project.CostReduction += hardware / 10;
}

// Spends one week of a cost reduction, whose WorkNeeded counts weeks and ignores team skill.
// Savings gather in the project during the run and reach the platform only in the last week, which
// makes no rolls itself.
void LowerPlatformCost(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    --project.WorkNeeded;
    TPlatform* target = TPlatformTable::InRange(project.TargetPlatform)
                            ? &world.Platforms[project.TargetPlatform]
                            : nullptr;
    const TTeam* team = ProjectTeam(world, project);
    if (project.WorkNeeded > 0) {
        if (!target || target->CostReduction >= 150 || !team)
            return;
        // The leader gets a roll of his own with the shorter range, whatever his skill. The loop
        // below starts at slot 1 too, so a leader with hardware skill 35 or more rolls twice.
        if (team->Members[1] != 0)
            RollCostReduction(world, project, team->Members[1], 112);
        for (int32_t memberSlot = 1; memberSlot <= TeamMemberCount; ++memberSlot) {
            const int32_t member = team->Members[memberSlot];
            if (TEmployeeTable::InRange(member) && world.Employees[member].Hardware >= 35)
                RollCostReduction(world, project, member, 120);
        }
        return;
    }
    const std::string name = project.Name.Str();
    const std::string leader = LeaderName(world, project);
    if (project.CostReduction > 0) {
        // The platform's total stops at 140: 130 plus a project saving of 25 ends at 140, while
        // the mail quotes the project's own 25.
        if (target)
            target->CostReduction = std::min(140, target->CostReduction + project.CostReduction);
        AddInboxMail(world.Run, "Product : " + name,
                     "Cost Reduction project for " + name + " is done" + MailCrLf +
                         "Total reduction in hardware cost was " +
                         std::to_string(project.CostReduction) + "$." + MailCrLf + MailCrLf +
                         "Kind regards " + leader);
    } else {
        AddInboxMail(world.Run, "Product : " + name,
                     "Cost Reduction project for " + name + " is done" + MailCrLf +
                         "Unfortunately we did not find a way to reduce cost." + MailCrLf +
                         "Production cost per unit stand at : " +
                         std::to_string(target ? target->UnitCost : 0) + "$." + MailCrLf +
                         MailCrLf + "Kind regards " + leader);
    }
    ClearProjectSlot(world, slot);
}

int32_t PlatformDealCount(const TPlatform& platform)
{
    // A deal slot with company 0 is free and does not count.
    int32_t deals = 0;
    for (const TPublisherDeal& deal : platform.PublisherDeals)
        if (deal.Company != 0)
            ++deals;
    return deals;
}

// Only a new design loses work here. The slot is not cleared at the end, so a finished design
// opens its screen again each week for as long as the task stays in this state. Catch-up mode
// opens no screens, and the design simply waits.
void AdvancePlatformDesign(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    if (project.SubKind == psNew)
        Add32(project.WorkNeeded, -int64_t{TeamSkill(world, project, &TTeam::Hardware)});
    if (world.Run.CatchingUp())
        return;
    GameUi& ui = CurrentGameUi();
    // An improvement is timed by ImproveWeeksLeft, which is only read here, and its WorkNeeded
    // plays no part.
    if (project.Improving) {
        if (project.ImproveWeeksLeft <= 0)
            ui.OpenScreenFor(TProjectFinishedRequest{slot});
        return;
    }
    if (project.WorkNeeded > 0)
        return;
    // The publisher screen comes before the finish screen, so deals can still be made while the
    // design is in its slot.
    if (PlatformDealCount(project.Platform) < 3) {
        ShowBox("Publisher",
                "You still have space for more main Game publishers on your platform" + MailCrLf +
                    "By establishing relations with publishers you can sell even more if they make "
                    "good games for the platform",
                false, false);
        ui.OpenScreenFor(TPlatformPublishersRequest{slot});
    }
    ui.OpenScreenFor(TProjectFinishedRequest{slot});
}

// --- Dispatch ----------------------------------------------------------------------

void AdvanceProject(TWorld& world, int32_t slot)
{
    // The order of the tests matters, because kinds and sub-kinds overlap. Construction is known
    // by its sub-kind alone and must be tested before the research and peripherals kinds: both
    // also have buildings, which would otherwise be sent to the handlers for research work or
    // peripheral devices. Likewise, libraries must be taken out before the remaining research goes
    // to ResearchRecord.
    TProject& project = world.Projects[slot];
    if (project.Kind == pkGame && project.SubKind == psNew) {
        AdvanceGameProject(world, slot);
        return;
    }
    if (project.Kind == pkApplication) {
        AdvanceApplication(world, slot);
        return;
    }
    if (project.Kind == pkResearch && project.SubKind >= psTextLibrary &&
        project.SubKind <= psLibraryLast) {
        AdvanceCoreLibrary(world, slot);
        return;
    }
    if (project.SubKind == psConstruction) {
        AdvanceBuilding(world, slot);
        return;
    }
    bool isChip = false;
    if (project.Kind == pkResearch) {
        if (THwResearch* record = ResearchRecord(world.GameState, project.SubKind, isChip))
            AdvanceHardwareResearch(world, slot, *record, isChip);
        // Research with a sub-kind that has no record ends here and stays as it is.
        return;
    }
    if (project.Kind == pkPeripherals) {
        AdvancePeripheral(world, slot);
        return;
    }
    if (project.Kind == pkPlatform) {
        if (project.SubKind == psLowerCost)
            LowerPlatformCost(world, slot);
        else
            AdvancePlatformDesign(world, slot);
    }
}

// --- Quality rolls -----------------------------------------------------------------

int32_t RaiseStep(int32_t gap)
{
    // Turns the distance to the focus into quality points per week. Even the smallest gap gives 1,
    // so a rising quality keeps moving until its cap.
    if (gap >= 50)
        return 5;
    if (gap >= 35)
        return 4;
    if (gap >= 25)
        return 3;
    if (gap >= 10)
        return 2;
    return 1;
}

// Turns an excess of standard over focus into points lost. It is milder than RaiseStep at the low
// end: a gap below 5 costs nothing.
int32_t LowerStep(int32_t gap)
{
    if (gap >= 30)
        return 5;
    if (gap >= 20)
        return 3;
    if (gap >= 15)
        return 2;
    if (gap >= 5)
        return 1;
    return 0;
}

// Compares the focus with the standard plus 20. A higher focus lifts the quality, otherwise it
// decays. Standard 40 and focus 98 leave a gap of 38, worth 4 points; if study 30 wins the first
// two draws, the gap falls to 13 and only 2 points remain. Study thus slows the gain.
void MoveGameplayQuality(TRandom& random, TGameEntry& game, int32_t study)
{
    const int32_t focus = game.GameplayFocus;
    const int32_t standard = game.StandardQuality;
    if (standard + 20 < focus) {
        int32_t gap = focus - (standard + 20);
        if (study > 0) {
            // The draw stands before the fixed limit, so any study above 0 uses up four random
            // numbers, even when it is too low for the later cuts.
            if (random.Next(150) < study && study > 10)
                gap -= 10;
            if (random.Next(150) < study && study > 25)
                gap -= 15;
            if (random.Next(200) < study && study > 50)
                gap -= 15;
            if (random.Next(200) < study && study > 75)
                gap -= 15;
            gap = std::max(gap, 1);
        }
        // The quality cannot end above the standard plus 20; one that was already higher is pulled
        // down to that cap.
        game.GameplayQuality =
            static_cast<uint8_t>(std::min(game.GameplayQuality + RaiseStep(gap), standard + 20));
        return;
    }
    const int32_t step = LowerStep(standard + 20 - focus);
    // The subtraction is done in int, so a small quality cannot wrap, and the result is never
    // below 10.
    game.GameplayQuality = static_cast<uint8_t>(std::max(game.GameplayQuality - step, 10));
}

// Study time gets the first chance to block the member's week. After that, each threshold above
// the focus is one more chance: a focus of 56 lies under 70, 65, 60 and 57 and faces four draws,
// while 70 or more faces none. A focus below 45 is blocked in the end whatever the draws say.
bool NewFeatureWeekBlocked(TRandom& random, int32_t focus, int32_t study)
{
    if (random.Next(102) < study)
        return true;
    for (const int32_t threshold : {70, 65, 60, 57, 55, 52, 50})
        if (focus < threshold && random.Next(120) > focus)
            return true;
    return focus < 45;
}

// Each member can add at most one point a week, after passing the era test, the focus draw, the
// block test and the programming draw. Programming 6 needs a draw below 60. The team number must
// be valid, as it indexes the teams unchecked; RollProjectQuality sees to that.
void WorkOnNewFeatures(TWorld& world, int32_t teamNumber, TGameEntry& game, int32_t study)
{
    const TTeam& team = world.GameState.Teams[teamNumber];
    const int32_t size = TeamSize(world, teamNumber);
    for (int32_t memberSlot = 1; memberSlot <= size; ++memberSlot) {
        const int32_t member = team.Members[memberSlot];
        if (!TEmployeeTable::InRange(member) || !AboveEraLevel(world, member))
            continue;
        if (world.Random.Next(150) >= game.NewFeaturesFocus)
            continue;
        if (NewFeatureWeekBlocked(world.Random, game.NewFeaturesFocus, study))
            continue;
        if (world.Random.Next(130) < 10 * world.Employees[member].Programming &&
            game.NewFeaturesProgress < 15)
            ++game.NewFeaturesProgress;
    }
}

// --- Finishing a game --------------------------------------------------------------

void AdoptFavourites(TWorld& world, const TTeam* team, const TGameEntry& game)
{
    // Genre and platform are drawn separately for each member, so someone may adopt both, one or
    // neither. The skill is tested after the draw, so a weak skill still uses up its random
    // number.
    if (!team)
        return;
    for (int32_t memberSlot = 1; memberSlot <= TeamMemberCount; ++memberSlot) {
        const int32_t member = team->Members[memberSlot];
        if (!TEmployeeTable::InRange(member))
            continue;
        TEmployee& person = world.Employees[member];
        if (world.Random.Next(10) > 3 && person.Design > 2)
            person.FavouriteGenre = game.Genre;
        if (world.Random.Next(10) > 3 && person.Programming > 2)
            person.FavouritePlatform = game.Platform;
    }
}

// Asks for a publisher until one is chosen; a screen that closes without a
// choice twice in a row leaves the game waiting for next week.
bool ChooseGamePublisher(const TGameRun& run, int32_t slot, TGameEntry& game)
{
    // Nobody can be asked during catch-up, so a game without a company stays unfinished until
    // normal play resumes.
    if (run.CatchingUp())
        return game.Company != 0;
    for (int attempt = 0; attempt < 2 && game.Company == 0; ++attempt)
        CurrentGameUi().OpenScreenFor(TGamePublishersRequest{slot});
    return game.Company != 0;
}

// Adjusts the score for new features and gameplay, then limits it to 50..150. A score of 90 with
// feature progress 15 gains 25, and gameplay 60 against standard 50 adds 5 more, giving 120.
// Gameplay up to 3 above the standard changes nothing.
void ScoreReview(TGameEntry& game)
{
    uint8_t score = game.ReviewScore;
    if (game.NewFeaturesProgress >= 15)
        score = static_cast<uint8_t>(score + game.NewFeaturesProgress + 10);
    const int32_t gameplay = game.GameplayQuality;
    const int32_t standard = game.StandardQuality;
    if (gameplay > standard + 3)
        score = static_cast<uint8_t>(score + (gameplay - standard) / 2);
    else if (gameplay <= standard)
        score = static_cast<uint8_t>(score - (standard - gameplay) / 2);
    // The score is an unsigned byte, so 3 minus 10 becomes 249. The test for over 200 turns such a
    // wrapped value into 50 and must stay ahead of the cap at 150, which would make it a top
    // score.
    if (score < 50 || score > 200)
        score = 50;
    else if (score > 150)
        score = 150;
    game.ReviewScore = score;
    game.Rating = score;
}

// Adds one release row per extra platform by writing the port's platform and rating into the
// slot's own game. That overwrites the main version's values, so the main row must exist before
// this runs. The loop covers as many slots as there are ports, which requires the ports to fill
// the list from slot 1 without gaps.
void ReleasePorts(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    TGameEntry& game = project.Game;
    int32_t platforms = 1;
    for (int32_t e = 1; e <= 5; ++e)
        if (project.ExtraPlatforms[e] != 0)
            ++platforms;
    // Kept aside because Rating is overwritten for each port. A port with work 80 and a base of
    // 120 is rated 80 * 120 / 100 = 96.
    const int32_t base = game.Rating;
    for (int32_t e = 1; e <= platforms - 1; ++e) {
        game.Rating = static_cast<uint8_t>(base);
        if (project.ExtraPlatforms[e] <= 0)
            continue;
        game.Platform = static_cast<uint8_t>(project.ExtraPlatforms[e]);
        game.Rating = static_cast<uint8_t>(project.ExtraPlatformWork[e] * base / 100);
        game.ReviewScore = game.Rating;
        const int32_t row = AddReleaseRow(world, slot, 1978, platforms);
        if (row > 0)
            AddProductionEntryKeep(world, 0, 1978, row, ptGame, 0);
    }
}

} // namespace

// Gameplay moves even without a team, with study taken as 0, but new features need members.
void RollProjectQuality(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    const TTeam* team = ProjectTeam(world, project);
    const int32_t study = team ? team->StudyTime : 0;
    TGameEntry& game = project.Game;
    MoveGameplayQuality(world.Random, game, study);
    if (team)
        WorkOnNewFeatures(world, project.Team, game, study);
    // Once the features are complete, the effort shifts to gameplay. The change takes effect with
    // the next roll, as this week's gameplay step has already run, and a features focus of 2 is
    // always blocked from then on.
    if (game.NewFeaturesProgress >= 15) {
        game.GameplayFocus = 98;
        game.NewFeaturesFocus = 2;
    }
}

// Returns false only when no publisher was chosen; true covers both a released game and one that
// still has work left. After false the slot is kept, and the next call starts again from the top,
// with the freelancers' pay, the mail and the favourites draws.
bool FinishGameProject(TWorld& world, int32_t slot)
{
    TProject& project = world.Projects[slot];
    TGameEntry& game = project.Game;
    // Stops at zero, unlike the weekly reduction in AdvanceGameProject.
    auto lower = [](int32_t& left, int32_t amount) {
        left = std::max(0, Clamp32(int64_t{left} - amount));
    };
    lower(game.WorkLeftProgramming, TeamSkill(world, project, &TTeam::Coding));
    lower(game.WorkLeftDesign, TeamSkill(world, project, &TTeam::Design));
    lower(game.WorkLeftGraphics, TeamSkill(world, project, &TTeam::Graphics));
    int32_t coding = 0;
    int32_t design = 0;
    int32_t graphics = 0;
    const int32_t left = ProjectWorkAmounts(world, slot, coding, design, graphics);
    const int32_t freelancers = FreelancerWeeklyCost(world, slot);
    TGameState& state = world.GameState;
    state.Cash -= freelancers;
    Add32(state.WeekWages[world.Run.CurrentWeek], freelancers);
    Add32(project.Cost, freelancers);
    if (left > 1)
        return true;

    const std::string name = project.Name.Str();
    RaiseStopEvent(world.Run, world.Program.DesktopCheckBoxes.chkEvent_engine);
    ShowProgressNotice(world.Run, "Game project finished",
                       "Game Project " + name + " finished this week.");
    AddInboxMail(world.Run, "Game finished",
                 "Project " + name + " finished this week." + MailCrLf +
                     "Game is ready for release." + MailCrLf + "Kind Regards " +
                     LeaderName(world, project));
    AdoptFavourites(world, ProjectTeam(world, project), game);
    if (!ChooseGamePublisher(world.Run, slot, game))
        return false;
    // Must come before the release rows, because ReleasePorts scales the ports from the Rating set
    // here.
    ScoreReview(game);
    if (!world.Run.CatchingUp())
        CurrentGameUi().OpenScreenFor(TDistributionRequest{slot});
    if (game.IsPlayerGame && game.PublishedByPlayer && project.ExtraPlatforms[1] > 0 &&
        !world.Run.CatchingUp())
        ShowDialogBox("Multi release",
                      "This is a multiplatform game so remember to produce enough copies of the "
                      "games for all platforms before release. Only the main platform game version "
                      "will be put on the production lines as default",
                      false);
    Milestone(world, "Game " + name + " finished.");
    const int32_t row = AddReleaseRow(world, slot, 1978, 1);
    if (row > 0) {
        AddProductionEntry(world, slot, 1978, row, ptGame, 0, false);
        // With this company number, PublisherAdvertising is read as the number of a publishing
        // line, so it is checked against the line count before it is used as an index.
        if (game.Company == 9999 && game.PublisherAdvertising >= 1 &&
            game.PublisherAdvertising <= PublishingLineCount) {
            TPublishingLine& line = state.PublishingLines[game.PublisherAdvertising];
            line.Year = 1978;
            line.Game = row;
        }
    }
    // Comes after the main row, since it replaces the game's platform and rating, and before the
    // slot is cleared, since it still reads the list of ports.
    ReleasePorts(world, slot);
    ClearProjectSlot(world, slot);
    return true;
}

// Slots are worked in ascending order, which also fixes the order in which they use random
// numbers. A handler may clear its own slot, so nothing may read the project after AdvanceProject
// returns.
void CheckTasks(TWorld& world)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        // A team the last member left keeps its task without working it: the
        // task goes on as it was when someone is put back into the team.
        if (project.Name.Empty() || project.Finished || TaskWaitsForMembers(world, project))
            continue;
        LogVerbose(world.Program, "Checking task:" + project.Name.Str());
        AdvanceProject(world, slot);
    }
}
