/*
 * Moves the hardware market forward week by week, working in place on the world's platforms and
 * game state. A platform whose release date has come goes on sale, which can raise the record bit
 * count and weakens much less powerful platforms; from then on it ages. Other steps shift shares
 * between computers, consoles and handhelds, and adjust advertising, piracy and replacement
 * demand. The accumulated demand feeds a 104-week curve, so the curve reflects only what was added
 * before it is computed. The random steps draw from the world's one generator, so adding or
 * reordering a draw changes later results.
 */
#include "engine/turn/market_step.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/turn/market_globals.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/news_rules.h"
#include "model/rules/scales.h"
#include "model/rules/team_rules.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// One row of the lookup below; Name views a string literal, so the row owns no text.
struct TKnownPlatform {
    std::string_view Name;
    int32_t Bits;
};

// GAMECUBE belongs with the 64-bit generation of its time.
constexpr std::array<TKnownPlatform, 44> PlatformBitsTable = {{
    {"windows 3.X", 16},
    {"NES", 8},
    {"SNES", 16},
    {"TurboGrafx-16", 16},
    {"TurboGrafx CD", 16},
    {"DOS", 8},
    {"AMSTRAD CPC", 8},
    {"COMMODORE 64", 8},
    {"ZX SPECTRUM", 8},
    {"AMIGA", 16},
    {"AMIGA CD32", 32},
    {"ATARI 5200", 8},
    {"ATARI 7800", 8},
    {"ATARI ST", 16},
    {"LYNX", 16},
    {"JAGUAR", 32},
    {"SEGA MASTER SYSTEM", 8},
    {"SEGA CD", 32},
    {"GAME GEAR", 8},
    {"SEGA 32X", 32},
    {"SATURN", 32},
    {"GENESIS", 16},
    {"LINUX", 32},
    {"GAME BOY", 8},
    {"GAME BOY COLOR", 8},
    {"GAME BOY ADVANCE", 8},
    {"NINTENDO 64", 64},
    {"GAMECUBE", 64},
    {"PLAYSTATION", 32},
    {"PLAYSTATION 2", 64},
    {"XBOX", 64},
    {"PSP", 32},
    {"N-GAGE", 16},
    {"XBOX 360", 128},
    {"Playstation 3", 128},
    {"3DO", 32},
    {"WONDERSWAN COLOR", 16},
    {"WONDERSWAN", 8},
    {"J2ME", 32},
    {"Neo Geo Pocket Color", 16},
    {"Nintendo DS", 32},
}};

// A name made up only of spaces counts as empty, so such a slot is ignored even with OnMarket set.
bool IsNamedOnMarket(const TPlatform& platform)
{
    return platform.OnMarket != 0 && !TrimChar(platform.Name.View(), ' ').empty();
}

// Moves up to `amount` points of the hardware market from one kind to the
// other; the losing side never gives more than it has.
void MoveShare(uint8_t& gainer, uint8_t& loser, int32_t amount)
{
    // Clamping to what the loser holds keeps the sum of both shares constant and stops the byte
    // from wrapping: with a loser at 3 and an amount of 8, only 3 points move.
    const int32_t moved = std::clamp<int32_t>(amount, 0, loser);
    gainer = static_cast<uint8_t>(gainer + moved);
    loser = static_cast<uint8_t>(loser - moved);
}

void ComputersGain(TGameState& state, int32_t amount)
{
    MoveShare(state.ComputerShare, state.ConsoleShare, amount);
}

void ConsolesGain(TGameState& state, int32_t amount)
{
    MoveShare(state.ConsoleShare, state.ComputerShare, amount);
}

// Integer division means an appeal below the divisor loses nothing: 7 with a divisor of 10 stays
// 7, while 100 becomes 90. The result is never below 1.
void LowerAppeal(TPlatform& platform, int32_t divisor)
{
    platform.Appeal = std::max(platform.Appeal - platform.Appeal / divisor, 1);
}

// Puts a rival's cost that fell under 100 back near that level; a draw of 12 gives 88. The
// player's platforms keep their cost.
void ResetCheapRivalCost(TRandom& random, TPlatform& platform)
{
    if (platform.PlayerMade == 0 && platform.UnitCost < 100)
        platform.UnitCost = 100 - random.Next(30);
}

// Older platforms lose ground against a new one of the given power; the
// three tiers add up.
void OutclassOlderPlatforms(TWorld& world, int32_t released, int32_t techLevel)
{
    for (int32_t j = 1; j <= MaxPlatforms; ++j) {
        TPlatform& old = world.Platforms[j];
        // The new platform is already marked as on the market when this runs, so it has to be
        // skipped by index.
        if (j == released || old.OnMarket == 0)
            continue;
        // The tiers compare the same unchanged power, so a gap above 600 passes all three. Against
        // a new power of 1000, an old platform at 300 with appeal 100 drops to 90, then 81, then
        // 65.
        if (old.TechLevel + 150 < techLevel) {
            LowerAppeal(old, 10);
            if (old.Popularity > 15)
                old.Popularity -= 5 + world.Random.Next(5);
            ResetCheapRivalCost(world.Random, old);
        }
        if (old.TechLevel + 400 < techLevel) {
            old.UnitCost -= 5 + world.Random.Next(5);
            LowerAppeal(old, 10);
            if (old.Popularity > 15)
                old.Popularity -= old.Popularity / 10;
            // Follows the cost cut of this tier, so that a rival pushed under 100 is lifted again
            // before the next tier cuts.
            ResetCheapRivalCost(world.Random, old);
        }
        if (old.TechLevel + 600 < techLevel) {
            old.UnitCost -= 5 + world.Random.Next(5);
            LowerAppeal(old, 5);
            if (old.Popularity > 15)
                old.Popularity -= old.Popularity / 10;
            ResetCheapRivalCost(world.Random, old);
        }
    }
}

// A new platform of high power makes the player's own platform designs in
// progress look old: each may take longer or fall behind.
void AskAboutCompetingPlatform(TWorld& world, const std::string& name)
{
    for (TProject& project : world.Projects) {
        // Only new platform designs with more than 1000 points of work left are asked about;
        // nearly finished ones go on undisturbed. The subtraction is done in 64 bits so that it
        // cannot overflow.
        if (TrimChar(project.Name.View(), ' ').empty() || project.Kind != pkPlatform ||
            project.SubKind != psNew || int64_t{project.WorkNeeded} - project.WorkDone <= 1000)
            continue;
        const bool answeredYes =
            ShowDialogBox("New Competing Platform released",
                          "New competing Platform released by competitior\r\nThe platform " + name +
                              " was just released.\r\nDo you want your team working on " +
                              project.Platform.Name.Str() +
                              " to research the technology of the new platform. ?\r\nPros : Ensure "
                              "that your new platform won't be out of date before it is ever "
                              "released.\r\nCons : Development of your console will be lengthen",
                          true);
        // Yes costs about 12 percent more work, counted in whole hundreds: 12,550 points add 125 *
        // 12 = 1500. No leaves the work alone and takes at least 25 points off the design's power.
        if (answeredYes)
            Add32(project.WorkNeeded, int64_t{project.WorkNeeded / 100} * 12);
        else
            project.Platform.TechLevel -= 25 + world.Random.Next(25);
    }
}

void AnnounceRelease(TWorld& world, int32_t index)
{
    TPlatform& platform = world.Platforms[index];
    const std::string name = TrimChar(platform.Name.View(), ' ');
    // This call also stores the new record, so the texts below already show the raised bit count.
    if (UpdateTopPlatformBits(world, index)) {
        // The staff's skills decay even while catching up; only the dialog is held back then.
        if (world.GameState.GameLevel > 1) {
            if (!world.Run.CatchingUp())
                ShowDialogBox("New Platforms",
                              "New and more advanced " +
                                  std::to_string(world.Program.TopPlatformBits) +
                                  "bits platforms are starting to emerge which means that you "
                                  "employees will have to study harder to keep up",
                              false);
            DecayStaffSkills(world);
        }
        AddNews(world, nkHardware, "Next generation platform",
                name + " was released this week." +
                    "The platform is the first platform featuring " +
                    std::to_string(world.Program.TopPlatformBits) + " bits\r\n" +
                    PlatformSpecText(world, index));
    } else {
        AddNews(world, nkHardware, "Hardware News",
                name + " was released this week.\r\n" + PlatformSpecText(world, index));
    }
    std::string rating;
    DesignScoreText(platform.TechLevel, rating);
    AddWorldMilestone(world, world.Run.CurrentWeek,
                      name + " was released this week. Rating :" + rating);
}

// Fixes the bits, applies the generation bonus, puts the platform on sale and then weakens the
// others. The order matters: the bonus must be in the power before it is compared with the
// thresholds and the older platforms.
void ReleasePlatformThisWeek(TWorld& world, int32_t index)
{
    TPlatform& platform = world.Platforms[index];
    const std::string name = TrimChar(platform.Name.View(), ' ');
    const int32_t known = KnownPlatformBits(name);
    // An unknown name takes the current record, so it can never exceed it and gets no generation
    // bonus.
    platform.Bits = known > 0 ? known : world.Program.TopPlatformBits;
    // Has to be tested before AnnounceRelease, which may raise the record to this platform's bits
    // and make the comparison fail.
    if (platform.Bits > world.Program.TopPlatformBits) {
        Add32(platform.TechLevel, int64_t{platform.TechLevel} * 10 / 100);
        if (platform.PlayerMade != 0 && !world.Run.CatchingUp())
            ShowDialogBox("Next generation platform",
                          "You just released a next generation platform. Your platform features " +
                              std::to_string(platform.Bits),
                          false);
    }
    // The bonus counts here: a power of 750 raised by 10 percent is 825 and passes the limit.
    if (platform.TechLevel > 800 && !world.Run.CatchingUp())
        AskAboutCompetingPlatform(world, name);
    // Keeps the platform from being released again and lets the caller age it in this same week.
    platform.OnMarket = 1;
    if (world.Program.DesktopCheckBoxes.Chk_inbox_HW)
        AnnounceRelease(world, index);
    platform.WeeksOnMarket = 0;
    OutclassOlderPlatforms(world, index, platform.TechLevel);
}

// One week of wear for a platform on sale. The age tests use the count before it is raised at the
// end, so a fresh release is handled as week 0, which also satisfies the every-4 and
// every-25-weeks tests.
void AgePlatform(TRandom& random, TPlatform& platform, int32_t week)
{
    const bool rival = platform.PlayerMade == 0;
    if (platform.WeeksOnMarket > 150)
        platform.TechLevel -= random.Next(3);
    // This one follows the calendar week, not the platform's own age, so old platforms lose appeal
    // in the same weeks.
    if (platform.WeeksOnMarket > 250 && week % 8 == 0 && platform.Appeal > 10)
        platform.Appeal = std::max(platform.Appeal - random.Next(3), 1);
    if (rival && platform.WeeksOnMarket % 4 == 0 && platform.MakerCash > 100000 &&
        platform.TechLevel > 0) {
        // Beyond a power of 10,000 the divisor would be 0: the cash is kept.
        const int32_t divisor = 10000 / platform.TechLevel;
        if (divisor > 0)
            platform.MakerCash -= platform.MakerCash / divisor;
    }
    if (rival && platform.WeeksOnMarket % 25 == 0) {
        // The cuts build on each other. A cost of 1000 becomes 950; with 800,000 sold it falls by
        // another 15 to 935, and with more than a million sold by 23 to 927. Exactly one million
        // belongs to the first band.
        platform.UnitCost -= platform.UnitCost / 20;
        if (platform.UnitsSold >= 750000 && platform.UnitsSold <= 1000000 &&
            platform.UnitCost > 500)
            platform.UnitCost -= platform.UnitCost / 60;
        if (platform.UnitsSold > 1000000 && platform.UnitCost > 350)
            platform.UnitCost -= platform.UnitCost / 40;
    }
    platform.TechLevel -= 1 + random.Next(3);
    // High power wears faster. Above 900 the quotient is at least 4, so the draw has a positive
    // range; at 1998 it is 9.
    if (platform.TechLevel > 900)
        platform.TechLevel -= 1 + random.Next(platform.TechLevel / 200);
    // This floor also keeps the power positive for the cash division in later weeks.
    if (platform.TechLevel < 10)
        platform.TechLevel = 10;
    if (platform.Appeal < 1)
        platform.Appeal = 1;
    // The count stops at the largest value, since raising it further would be signed overflow.
    if (platform.WeeksOnMarket < INT32_MAX)
        ++platform.WeeksOnMarket;
}

} // namespace

// Ignores case and outer spaces on both sides. Returns 0 for an empty or unlisted name, which the
// release step takes as a sign to use the current record.
int32_t KnownPlatformBits(std::string_view name)
{
    const std::string wanted = UpperCaseText(TrimChar(name, ' '));
    if (wanted.empty())
        return 0;
    for (const TKnownPlatform& row : PlatformBitsTable)
        if (UpperCaseText(TrimChar(row.Name, ' ')) == wanted)
            return row.Bits;
    return 0;
}

// Raises the record bit count and tells whether it rose. A platform index checks that one slot,
// without asking whether it is on sale; 0 scans the named platforms on the market. An index out of
// range returns false and equal bits do not count as a rise.
bool UpdateTopPlatformBits(TWorld& world, int32_t platform)
{
    if (platform != 0) {
        if (!TPlatformTable::InRange(platform))
            return false;
        const int32_t bits = world.Platforms[platform].Bits;
        if (bits <= world.Program.TopPlatformBits)
            return false;
        world.Program.TopPlatformBits = bits;
        return true;
    }
    bool raised = false;
    for (const TPlatform& each : world.Platforms) {
        if (IsNamedOnMarket(each) && each.Bits > world.Program.TopPlatformBits) {
            world.Program.TopPlatformBits = each.Bits;
            raised = true;
        }
    }
    return raised;
}

// Runs three steps at their own pace: expectations in weeks divisible by 20, advertising at every
// call, the market split in even weeks.
void UpdateMarketUpkeep(TWorld& world)
{
    if (world.Run.CurrentWeek % 20 == 0)
        DecayGenreExpectations(world);
    CountDownPlatformAdvertising(world);
    if (world.Run.CurrentWeek % 2 == 0)
        UpdateMarketSplit(world);
}

void DecayGenreExpectations(TWorld& world)
{
    for (TBaseGenre& genre : world.BaseGenres)
        if (genre.ExpectedLevel[1] > 33)
            genre.ExpectedLevel[1] =
                static_cast<uint8_t>(genre.ExpectedLevel[1] - world.Random.Next(3));
}

void CountDownPlatformAdvertising(TWorld& world)
{
    TGameState& state = world.GameState;
    for (TPlatform& platform : world.Platforms) {
        if (platform.AdWeeksLeft <= 0 || platform.PlayerMade == 0)
            continue;
        // Counted down before the effects, so the last paid week still works.
        --platform.AdWeeksLeft;
        for (int32_t region = 1; region <= RegionCount; ++region) {
            if (!HasFlagBit(static_cast<uint16_t>(platform.AdReach), region))
                continue;
            // Sums are formed as int and capped at 255 before the cast, so the byte cannot wrap.
            // In even weeks media above 5 gets both draws, media of 3 to 5 only the first; in odd
            // weeks only media above 5 has an effect.
            uint8_t& image = state.HardwareImage[region];
            if (platform.AdMedia > 2 && world.Run.CurrentWeek % 2 == 0)
                image = static_cast<uint8_t>(std::min(image + world.Random.Next(2), 255));
            if (platform.AdMedia > 5)
                image = static_cast<uint8_t>(std::min(image + world.Random.Next(2), 255));
        }
        // The limit is tested before the gain, so a popularity of 59 with a draw of 3 ends at 62.
        if (platform.Popularity < 60)
            platform.Popularity += world.Random.Next(platform.AdMedia);
    }
}

// Computer and console shares only trade points with each other, so their sum stays the same; the
// handheld share moves on its own. Share limits are tested before a move and can be passed by it:
// computers at 79 gaining 2 reach 81.
void UpdateMarketSplit(TWorld& world)
{
    TGameState& state = world.GameState;
    if (world.Random.Next(10) > 5) {
        if (world.Random.Next(5) == 1) {
            if (world.Run.CurrentYear > 1990) {
                if (state.HandheldShare < 80)
                    state.HandheldShare =
                        static_cast<uint8_t>(state.HandheldShare + world.Random.Next(2));
            } else if (world.Random.Next(20) == 3 && state.HandheldShare < 100) {
                // Up to 1990 this needs a further 1 in 20 style hit, so handhelds grow far more
                // rarely than afterwards.
                state.HandheldShare =
                    static_cast<uint8_t>(state.HandheldShare + world.Random.Next(2));
            }
        }
        const int32_t v = world.Random.Next(3);
        if (world.Random.Next(2) == 1) {
            if (state.ComputerShare < 80)
                ComputersGain(state, v);
        } else if (state.ConsoleShare < 80) {
            ConsolesGain(state, v);
        }
        // Pulls the computer share towards 50: below it computers gain, from 50 on consoles do.
        if (world.Random.Next(2) == 1) {
            const int32_t w = world.Random.Next(3);
            if (state.ComputerShare < 50)
                ComputersGain(state, w);
            else
                ConsolesGain(state, 1 + world.Random.Next(3));
        }
    }
    // The rare jumps below are drawn independently, so several can happen in one call and partly
    // cancel out.
    if (world.Random.Next(1000) < 10 && state.ComputerShare < 65)
        ComputersGain(state, 8);
    if (world.Random.Next(1000) == 1) {
        if (state.ComputerShare < 65)
            ComputersGain(state, 14);
        else
            ConsolesGain(state, 10);
    }
    if (world.Random.Next(1000) == 1) {
        if (state.ConsoleShare < 65)
            ConsolesGain(state, 14);
        else
            ComputersGain(state, 10);
    }
    if (world.Random.Next(1000) < 10 && state.ConsoleShare < 55)
        ConsolesGain(state, 8);
    // Both ends are excluded: from 1983 to 1986 covers 1984 and 1985. The years are tested first,
    // so outside them no random number is drawn.
    if (state.ComputerBoomFrom < world.Run.CurrentYear &&
        world.Run.CurrentYear < state.ComputerBoomTo && world.Random.Next(10) > 7 &&
        state.ComputerShare < 80)
        ComputersGain(state, 4);
    if ((world.Run.CurrentYear == 1994 || world.Run.CurrentYear == 1995) &&
        world.Random.Next(10) > 8 && state.ConsoleShare < 80)
        ConsolesGain(state, 3);
}

// Advertising stops only at 255; this brings the image back into 10 to 100, so 130 becomes 100 and
// 4 becomes 10.
void ClampHardwareImage(TWorld& world)
{
    for (uint8_t& image : world.GameState.HardwareImage)
        image = std::clamp<uint8_t>(image, 10, 100);
}

// Adds to a running total and never lowers it. Platforms of 205 to 519 weeks add to it in any
// year; those of 121 to 203 weeks do so only before 1983. CostReduction is capped at 150 here as
// well, for platforms and for named projects.
void UpdateReplacementDemand(TWorld& world)
{
    TGameState& state = world.GameState;
    if (world.Run.CurrentYear < 1983)
        for (const TPlatform& platform : world.Platforms)
            if (platform.WeeksOnMarket > 120 && platform.WeeksOnMarket < 204)
                Add32(state.ReplacementDemand, 100 + world.Random.Next(200));
    for (TProject& project : world.Projects)
        if (!TrimChar(project.Name.View(), ' ').empty() && project.Platform.CostReduction > 150)
            project.Platform.CostReduction = 150;
    LogVerbose(world.Program, "Checking Number of hardware consumers");
    for (TPlatform& platform : world.Platforms) {
        if (platform.CostReduction > 150)
            platform.CostReduction = 150;
        if (platform.WeeksOnMarket > 204 && platform.WeeksOnMarket < 520)
            Add32(state.ReplacementDemand, 250 + world.Random.Next(250));
    }
}

void UpdateStillInUse(TWorld& world)
{
    LogVerbose(world.Program, "Checking Number of still used on platforms");
    for (TPlatform& platform : world.Platforms) {
        if (platform.WeeksOnMarket <= 52 || platform.WeeksOnMarket % 8 != 0)
            continue;
        if (world.Random.Next(10) > 3) {
            // The loss grows with age in whole hundreds of weeks: none at 56 weeks, 1 at 104, 2 at
            // 208. Computing as int lets 11 - 2 = 9 be lifted to 10 before the cast.
            const int32_t left = platform.StillInUse - platform.WeeksOnMarket / 100;
            platform.StillInUse = static_cast<uint8_t>(left < 10 ? 10 : left);
        }
    }
}

// Raises piracy first for every platform that is due, then lets police raids lower it, so a raid
// sees the value just raised. Multiples of 30 weeks are multiples of 10 too, so both can hit one
// platform in the same call.
void UpdatePiracy(TWorld& world)
{
    for (TPlatform& platform : world.Platforms) {
        if (platform.WeeksOnMarket <= 26 || platform.WeeksOnMarket % 10 != 0)
            continue;
        if (world.Random.Next(10) > 3) {
            int32_t piracy = platform.Piracy + 1 + world.Random.Next(3);
            // Instead of sticking at the cap, the value is drawn anew from 28 upwards: 29 + 1 + 2
            // = 32 becomes 28 with a draw of 0.
            if (piracy > 30)
                piracy = 28 + world.Random.Next(4);
            platform.Piracy = static_cast<uint8_t>(piracy);
        }
    }
    for (TPlatform& platform : world.Platforms) {
        if (platform.Piracy <= 15 || platform.WeeksOnMarket % 30 != 0)
            continue;
        if (world.Random.Next(10) > 6) {
            const int32_t piracy = platform.Piracy - 5 - world.Random.Next(5);
            platform.Piracy = static_cast<uint8_t>(std::max(piracy, 0));
            AddNews(world, nkSoftware,
                    TrimChar(platform.Name.View(), ' ') + " cracker groups caught by police",
                    "A ring of pirates and crackers was caught by the police yesterday");
        }
    }
}

// Rebuilds the 104-week curve from the current demand, with dips around releases and a rise as
// platforms age. The desktop copy of the demand is taken only when the run is not catching up.
void UpdateReplacementTrend(TWorld& world)
{
    TGameState& state = world.GameState;
    const int64_t demand = state.ReplacementDemand;
    if (!world.Run.CatchingUp()) {
        world.Desktop.ReplacementDemand = state.ReplacementDemand;
        world.Desktop.ReplacementDemandRecorded = 1;
    }
    // What each platform adds to or takes from week k of the curve depends
    // only on k, so the platforms are counted per week first.
    constexpr int32_t Weeks = 104;
    // One slot more than the weeks, so that week k is index k; slot 0 stays unused.
    std::array<int32_t, Weeks + 1> twoBefore{}, atRelease{}, twoAfter{}, ageing{};
    for (const TPlatform& platform : world.Platforms) {
        if (TrimChar(platform.Name.View(), ' ').empty())
            continue;
        // A release in w weeks counts at w - 2, w and w + 2, each checked separately because one
        // may lie on the curve while another is outside it.
        const int64_t w = WeeksUntil(world.Run, platform.ReleaseYear, platform.ReleaseWeek);
        if (w + 2 >= 1 && w + 2 <= Weeks)
            ++twoBefore[static_cast<size_t>(w + 2)];
        if (w >= 1 && w <= Weeks)
            ++atRelease[static_cast<size_t>(w)];
        if (w - 2 >= 1 && w - 2 <= Weeks)
            ++twoAfter[static_cast<size_t>(w - 2)];
        // The week in which the platform's age would reach 256 weeks: one aged 200 gives k = 56.
        // Ages 152 to 255 fall on the curve.
        const int64_t k = 256 - int64_t{platform.WeeksOnMarket};
        if (k >= 1 && k <= Weeks)
            ++ageing[static_cast<size_t>(k)];
    }
    int64_t v = demand / 5000 + 10;
    for (int32_t k = 1; k <= Weeks; ++k) {
        const int64_t pressure = demand + 500 * k;
        const size_t at = static_cast<size_t>(k);
        // The dip deepens around a release. With a demand of 50,000 and a release in week 10, it
        // takes 54,000 / 25,000 = 2 in week 8, 55,000 / 18,000 = 3 in week 10 and 56,000 / 10,000
        // = 5 in week 12.
        v -= twoBefore[at] * (pressure / 10000);
        v -= atRelease[at] * (pressure / 18000);
        v -= twoAfter[at] * (pressure / 25000);
        v += ageing[at] * 4;
        if (k % 2 == 0)
            v += 1;
        // The floor changes the running value itself, so later gains start from 3 and not from a
        // hidden deficit.
        if (v < 3)
            v = 3;
        state.ReplacementTrend[k] = Clamp32(v);
    }
}

// Goes through the slots in order, so with two releases in one week the later slot can outclass
// the earlier one, but not the reverse: the later is not yet on the market when the earlier is
// released.
void ReleaseAndAgePlatforms(TWorld& world)
{
    for (int32_t i = 1; i <= MaxPlatforms; ++i) {
        TPlatform& platform = world.Platforms[i];
        if (TrimChar(platform.Name.View(), ' ').empty())
            continue;
        // Year and week must match exactly.
        if (platform.OnMarket == 0 && platform.ReleaseYear == world.Run.CurrentYear &&
            platform.ReleaseWeek == world.Run.CurrentWeek)
            ReleasePlatformThisWeek(world, i);
        // Tested after the release, so a platform put on sale just above gets its first week of
        // ageing at once.
        if (platform.OnMarket != 0)
            AgePlatform(world.Random, platform, world.Run.CurrentWeek);
    }
}
