#pragma once
// The desktop's staff management page without its window: the teams grid,
// the members grid of one team, the selected team's labels and marks, the
// employee sheet (also in the variant the publishing department shows), the
// choices of the move and leader panels and the price of faster study.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TEmployee;
struct TWorld;

// A grid's text, the header row first.
using TGridRows = std::vector<std::vector<std::string>>;

// The hidden style labels whose fonts the sheets are written in.
enum class TSheetStyle { NormalBold, Blue, Small, Green, Header, Normal };
struct TSheetPiece {
    std::string Text;
    TSheetStyle Style;
    bool operator==(const TSheetPiece&) const = default;
};
using TEmployeeSheet = std::vector<TSheetPiece>;
// The sheet's pieces joined, for reading it as one text.
std::string SheetText(const TEmployeeSheet& sheet);

// The employee number an "ID." cell holds, or 0 when it holds no whole
// number (an empty cell, the empty first row of a grid).
int32_t IdCellNumber(std::string_view cell);

// Header and the 20 teams.
TGridRows TeamsGridRows(const TWorld& world);
// Header and one row per member of the team who works for the player; one
// empty row when there is none.
TGridRows MembersGridRows(const TWorld& world, int32_t team);

struct TStaffTeamView {
    std::string Label42;               // "Team : " + name
    std::string Label51;               // "Team Leader : " + name
    std::string Label60;               // "Study time : n%"
    std::string Label305;              // monthly team wage
    int32_t FeatureMarks = 0;          // members above the era level, at most 10
    int32_t SpiritMarks = 0;           // spirit div 10 above 9, at most 10
    bool BMPButton33Enabled = false;   // change leader: more than one member
    bool MemberButtonsEnabled = false; // "Fire" and "Move"
};
// The labels of the team (1..20); 0 or another number shows nothing but
// the wage "0".
TStaffTeamView StaffTeamView(const TWorld& world, int32_t team);

// The favourite platform's name, or "None" while it is not out yet.
std::string PlatformExpertName(const TWorld& world, int32_t employee);
std::string PlatformExpertLine(const TWorld& world, int32_t employee);

// The three "Flair for study" lines: leadership, the person's own
// discipline ("Software" with 0 outside the three software professions) and
// hardware.
std::vector<std::string> FlairLines(const TEmployee& person);

// The staff page's sheet of one employee; empty for a number outside the
// table.
TEmployeeSheet EmployeeSheet(const TWorld& world, int32_t employee);
// The publishing department's sheet: the same lines, only those of the
// person's profession.
TEmployeeSheet PublisherEmployeeSheet(const TWorld& world, int32_t employee);

// "Choose team" and the 20 team names (item i = team i).
std::vector<std::string> MoveTeamChoices(const TWorld& world);
// "Choose team leader" and one entry per member: name + " (" + the most he
// could manage + ")"; item 1 is the present leader.
std::vector<std::string> LeaderChoices(const TWorld& world, int32_t team);
// The present leader with the most the team's leadership manages.
std::string LeaderChoiceCaption(const TWorld& world, int32_t team);

// The offers of faster study: books, course, education.
inline constexpr const char* StudyOffers[] = {"Buy Books (Approx.5%)", "Buy Course (Approx.15%)",
                                              "Buy Education (Approx. 30%)"};
