/*
 * Turns the new-game choices and years into finished text for the start screen, steps the credit
 * labels' fade and keeps the last names in a file. StartScreenView adds up the points once and
 * grades that same total, so number and word agree. The functions keep no state between calls: the
 * caller holds the credit colour and tick and passes them in again.
 */
#include "engine/views/start_screen_view.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/money_format.h"

namespace {

constexpr int LocationNameWidth = 13;
constexpr uint32_t CreditStep = 0x050505;
constexpr uint32_t CreditFloor = 0x414141;
constexpr int32_t LastCreditsTick = 80;

std::string DifficultyWord(int32_t points)
{
    // The limits rise and the first match wins, so each is the inclusive top of its band: 12 is
    // still Extreme, 13 is Very Hard.
    if (points <= 12)
        return "Extreme";
    if (points <= 15)
        return "Very Hard";
    if (points <= 20)
        return "Hard";
    if (points <= 26)
        return "Medium";
    if (points <= 36)
        return "Easy";
    return "Easiest";
}

// The first start year a row of LocationTable is offered in.
int AvailableFrom(const std::array<std::string_view, 6>& location)
{
    // Stays 0 when the cell does not begin with a number, because from_chars then writes nothing.
    int year = 0;
    std::from_chars(location[5].data(), location[5].data() + location[5].size(), year);
    return year;
}

std::string LocationLine(std::string_view name, std::string_view tax, std::string_view vat)
{
    std::string line(name);
    // Taking the larger length keeps a name longer than the column whole, where a plain resize
    // would cut it.
    line.resize(std::max<size_t>(line.size(), LocationNameWidth), ' ');
    return line + std::string(tax) + "% (" + std::string(vat) + "%)";
}

int32_t StartupPointsOf(const TNewGameSettings& choices)
{
    // A company value of 1 without the board meeting gives 9 + 3 = 12; a value of 3 without it but
    // with all three buildings gives 27 + 3 + 5 + 2 + 3 = 40.
    int32_t points = 0;
    if (choices.CompanyValue > 0)
        points += 9 * choices.CompanyValue;
    if (!choices.BoardMeeting)
        points += 3;
    if (choices.StartWithFactory)
        points += 5;
    if (choices.StartWithWarehouse)
        points += 2;
    if (choices.StartWithPublisher)
        points += 3;
    return points;
}

} // namespace

TStartScreenView StartScreenView(const TNewGameSettings& choices)
{
    TStartScreenView view;
    view.StartupPoints = StartupPointsOf(choices);
    view.LBL_level = DifficultyWord(view.StartupPoints);
    view.lbl_money = "Start cash:" + FormatThousands(StartCash(choices));
    view.Label25 =
        "Your company will start with a loan of : $" + std::to_string(StartLoan(choices));
    return view;
}

TGameLevelWords GameLevelWords(int32_t gameLevel)
{
    switch (gameLevel) {
    case 1:
        return {"Beginner", "Cheap Buildings\r\nEmployees stay\r\nEasy study/level-up"};
    case 3:
        return {"Experinced", "Expensive Buildings\r\nEmployees Switch\r\nHard study/level-up"};
    default:
        return {"Normal", "Standard building prices\r\nEmployees Switch\r\nFair study/level-up"};
    }
}

int32_t CompanyValueOfLevel(int32_t gameLevel)
{
    return 4 - gameLevel;
}

std::vector<std::string> StartLocationLines(int32_t startYear)
{
    std::vector<std::string> lines{"Location     Tax (VAT)"};
    // Row 0 is skipped because the header takes index 0. A row left out moves later ones up, so
    // line and row numbers agree only before the first gap.
    for (size_t row = 1; row < LocationTable.size(); ++row) {
        const auto& location = LocationTable[row];
        if (AvailableFrom(location) <= startYear)
            lines.push_back(LocationLine(location[0], location[1], location[2]));
    }
    return lines;
}

std::string StartLocationWithdrawnText(int32_t location)
{
    const auto& row = LocationTable[static_cast<size_t>(
        std::clamp<int32_t>(location, 1, static_cast<int32_t>(LocationTable.size()) - 1))];
    return std::string(row[0]) + " can be chosen from " + std::to_string(AvailableFrom(row)) +
           " on. Choose another start location";
}

std::string GameEndsText(int32_t endYear, int32_t currentYear)
{
    return "Game ends in : " + std::to_string(endYear - currentYear) +
           " year(s)     End Year :" + std::to_string(endYear);
}

bool BoardMeetingOffered(int32_t startYear)
{
    return startYear == 1980;
}

uint32_t NextCreditColour(uint32_t colour, int32_t creditsTick, int k)
{
    // Each label runs 5 ticks behind the one before. Label 0 brightens on ticks 11 to 33, 23 steps
    // that take 0x414141 to 0xB4B4B4, holds for two ticks and is back at the floor on tick 58;
    // label 4 gets there on tick 78, before the counter wraps.
    if (creditsTick > 10 + 5 * k && creditsTick < 34 + 5 * k)
        return colour + CreditStep;
    if (creditsTick > 35 + 5 * k && colour > CreditFloor)
        return colour - CreditStep;
    return colour;
}

int32_t NextCreditsTick(int32_t creditsTick)
{
    ++creditsTick;
    return creditsTick > LastCreditsTick ? 0 : creditsTick;
}

TStartNames LoadStartNames(const std::string& fileName)
{
    TStartNames names;
    std::string contents;
    if (!ReadWholeFile(fileName, contents))
        return names;
    names.Found = true;
    // Each call consumes one line, so the player name must be read before the company name. Past
    // the end it returns an empty string, so a short file still counts as found.
    auto nextLine = [&contents, position = size_t{0}]() mutable {
        if (position >= contents.size())
            return std::string();
        size_t end = contents.find('\n', position);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
    names.PlayerName = nextLine();
    names.CompanyName = nextLine();
    return names;
}

bool SaveStartNames(const std::string& fileName, const TStartNames& names)
{
    return WriteFileAtomically(fileName, names.PlayerName + "\r\n" + names.CompanyName + "\r\n",
                               false);
}
