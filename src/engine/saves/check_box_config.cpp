/*
 * Turns the desktop's option boxes into lines of text and back. Both directions walk
 * CheckBoxFields, so a line's position alone ties it to its box. Loading parses the whole file
 * into a copy before the caller's boxes change, and saving builds the full text before it writes.
 */
#include "engine/saves/check_box_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "model/file_helpers.h"
#include "model/session_log.h"
#include "model/text_helpers.h"

namespace {

std::string Lowered(std::string text)
{
    // tolower is undefined for negative values other than EOF, so a byte above 127 must pass
    // through unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void LogDamaged(const std::string& why)
{
    LogWrite("Warning : vx3 checkbox configuration file vx3.con " + why +
                 ", the options keep their settings",
             SessionLog::KindArrow);
}

} // namespace

std::optional<bool> BooleanFromText(const std::string& text)
{
    const std::string trimmed = TrimChars(text, kAsciiWhiteSpace);
    const std::string lowered = Lowered(trimmed);
    if (lowered == "true")
        return true;
    if (lowered == "false")
        return false;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars takes a leading minus but no plus, so "+7" is read from the 7.
    if (begin != end && *begin == '+')
        ++begin;
    long long number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Refuses empty text or a lone "+", leftovers as in "1x" or "0.5", and numbers too large for
    // long long.
    if (begin == end || stop != end || error != std::errc())
        return std::nullopt;
    return number != 0;
}

std::vector<std::string> CheckBoxConfigLines(const TDesktopCheckBoxes& boxes)
{
    std::vector<std::string> lines;
    // The value carries no name, so reordering CheckBoxFields would give the lines of existing
    // files to other boxes.
    for (const TCheckBoxField& field : CheckBoxFields)
        lines.push_back(boxes.*field.member ? "-1" : "0");
    return lines;
}

TCheckBoxConfigRead LoadCheckBoxConfig(const std::string& folder, TDesktopCheckBoxes& boxes)
{
    const std::string path = folder + CheckBoxConfigFileName;
    if (!FileExists(path)) {
        LogWrite("Info : Could not find vx3 checkbox configuration file vx3.con",
                 SessionLog::KindArrow);
        return TCheckBoxConfigRead::Missing;
    }
    LogWrite("Info : Found vx3 checkbox configuration file vx3.con, Loading...",
             SessionLog::KindArrow);
    std::string contents;
    if (!ReadWholeFile(path, contents)) {
        LogDamaged("cannot be read");
        return TCheckBoxConfigRead::Damaged;
    }
    const std::vector<std::string> lines = SplitLines(contents);
    // Lines beyond the table's size are accepted and never looked at.
    if (lines.size() < CheckBoxFields.size()) {
        LogDamaged("has " + std::to_string(lines.size()) + " of 14 lines");
        return TCheckBoxConfigRead::Damaged;
    }
    TDesktopCheckBoxes read = boxes;
    for (size_t i = 0; i < CheckBoxFields.size(); ++i) {
        const std::optional<bool> value = BooleanFromText(lines[i]);
        if (!value) {
            LogDamaged("has no yes/no value on line " + std::to_string(i + 1));
            return TCheckBoxConfigRead::Damaged;
        }
        read.*CheckBoxFields[i].member = *value;
    }
    boxes = read;
    return TCheckBoxConfigRead::Loaded;
}

bool SaveCheckBoxConfig(const std::string& folder, const TDesktopCheckBoxes& boxes)
{
    std::string contents;
    for (const std::string& line : CheckBoxConfigLines(boxes))
        contents += line + "\r\n";
    if (WriteFileAtomically(folder + CheckBoxConfigFileName, contents))
        return true;
    LogWrite("Error : vx3 checkbox configuration file vx3.con could not be written",
             SessionLog::KindError);
    return false;
}
