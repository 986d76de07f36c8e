/*
 * Builds the language file's text in memory, one dash-framed block per entry in the order given;
 * saving it is left to the caller.
 */
#include "engine/database/language_file.h"

namespace {
const std::string DashLine(67, '-');
constexpr const char* LineEnd = "\r\n";

void AddFileLine(std::string& out, const std::string& line)
{
    out += line;
    out += LineEnd;
}
} // namespace

std::string FormatLanguageFile(const std::vector<TLanguageEntry>& entries)
{
    std::string out;
    for (const TLanguageEntry& entry : entries) {
        AddFileLine(out, DashLine);
        AddFileLine(out, "*OBJ=" + entry.Owner + "." + entry.Name);
        // An entry with None matches neither branch, so its block has four lines instead of five.
        if (entry.TextLine == TLanguageTextLine::Text)
            AddFileLine(out, "**TEXT=" + entry.Text);
        else if (entry.TextLine == TLanguageTextLine::Caption)
            AddFileLine(out, "**Caption=" + entry.Text);
        AddFileLine(out, "**HINT=" + entry.Hint);
        AddFileLine(out, DashLine);
    }
    return out;
}
