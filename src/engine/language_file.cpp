/*
 * Joins the entries into one translation text, in the order given and without touching the disk.
 */
#include "engine/language_file.h"

namespace {
const std::string DashLine(67, '-');
constexpr const char* LineEnd = "\r\n";

void AddLine(std::string& out, const std::string& line)
{
    out += line;
    out += LineEnd;
}
} // namespace

// Each block opens and closes with its own dash line, so two dash lines stand together between
// neighbouring entries.
std::string FormatLanguageFile(const std::vector<TLanguageEntry>& entries)
{
    std::string out;
    for (const TLanguageEntry& entry : entries) {
        AddLine(out, DashLine);
        AddLine(out, "*OBJ=" + entry.Owner + "." + entry.Name);
        // Text and Caption differ just in the key written; None writes no line here.
        if (entry.TextLine == TLanguageTextLine::Text)
            AddLine(out, "**TEXT=" + entry.Text);
        else if (entry.TextLine == TLanguageTextLine::Caption)
            AddLine(out, "**Caption=" + entry.Text);
        AddLine(out, "**HINT=" + entry.Hint);
        AddLine(out, DashLine);
    }
    return out;
}
