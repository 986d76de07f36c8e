#pragma once
// The check-box configuration file "vx3.con" in the program folder: the
// fourteen option boxes of the desktop, one line each in a fixed order,
// "-1" for ticked and "0" for empty, lines ending in CR LF. The file
// outlives a game so the player's choices carry over from run to run.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/game_run.h"

inline constexpr const char* CheckBoxConfigFileName = "vx3.con";

// The boxes in the order of the file's lines.
struct TCheckBoxField {
    const char* name;
    bool TDesktopCheckBoxes::*member;
};
inline constexpr std::array<TCheckBoxField, 14> CheckBoxFields{{
    {"Chk_autosave", &TDesktopCheckBoxes::Chk_autosave},
    {"chk_inbox_prod_stopped", &TDesktopCheckBoxes::chk_inbox_prod_stopped},
    {"Chk_inbox_SW", &TDesktopCheckBoxes::Chk_inbox_SW},
    {"Chk_inbox_HW", &TDesktopCheckBoxes::Chk_inbox_HW},
    {"chk_inbox_Emp", &TDesktopCheckBoxes::chk_inbox_Emp},
    {"chk_inbox_half_year", &TDesktopCheckBoxes::chk_inbox_half_year},
    {"chk_box_publisher_deals", &TDesktopCheckBoxes::chk_box_publisher_deals},
    {"chk_refresh", &TDesktopCheckBoxes::chk_refresh},
    {"ChkEvent_hardware", &TDesktopCheckBoxes::ChkEvent_hardware},
    {"chkEvent_HardwareResearch", &TDesktopCheckBoxes::chkEvent_HardwareResearch},
    {"chkEvent_warehouse", &TDesktopCheckBoxes::chkEvent_warehouse},
    {"chkEvent_engine", &TDesktopCheckBoxes::chkEvent_engine},
    {"chkEvent_software", &TDesktopCheckBoxes::chkEvent_software},
    {"ChkEvent_Employee", &TDesktopCheckBoxes::ChkEvent_Employee},
}};

// The text-to-boolean conversion of the file: any whole number (0 is false,
// every other number true), "true" or "false" in any letter case, with
// surrounding blanks ignored. nullopt for any other text.
std::optional<bool> BooleanFromText(const std::string& text);

// The file's fourteen lines, without line ends.
std::vector<std::string> CheckBoxConfigLines(const TDesktopCheckBoxes& boxes);

enum class TCheckBoxConfigRead { Missing, Loaded, Damaged };

// Reads folder + "vx3.con" into the boxes and logs what it found. A missing
// file, or one with fewer than fourteen lines or a line that is not a
// boolean text, leaves every box as it was (a damaged file is logged with
// the line at fault).
TCheckBoxConfigRead LoadCheckBoxConfig(const std::string& folder, TDesktopCheckBoxes& boxes);

// Writes folder + "vx3.con" through a temporary file, so a failed write
// leaves the old file whole. False, with a log line, when it cannot be
// written.
bool SaveCheckBoxConfig(const std::string& folder, const TDesktopCheckBoxes& boxes);
