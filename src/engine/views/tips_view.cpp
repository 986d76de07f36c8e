#include "engine/views/tips_view.h"

namespace {

// The draw leaves a screenful of lines below the chosen start.
constexpr int32_t LinesBelowStart = 16;
// Draws before giving up on a text whose paragraphs all lie above the
// drawn starts.
constexpr int32_t MaxDraws = 64;

bool StartsParagraph(const std::vector<std::string>& lines, int32_t line)
{
    return lines[static_cast<size_t>(line - 1)].empty() &&
           !lines[static_cast<size_t>(line)].empty();
}

} // namespace

int32_t ChooseTipLine(const std::vector<std::string>& lines,
                      const std::function<int32_t(int32_t)>& random)
{
    const auto count = static_cast<int32_t>(lines.size());
    const bool anyParagraph = [&] {
        for (int32_t line = 1; line < count; ++line)
            if (StartsParagraph(lines, line))
                return true;
        return false;
    }();
    if (!anyParagraph)
        return 0;
    // A text too short to leave a screenful is drawn from whole.
    const int32_t span = count >= LinesBelowStart ? count - LinesBelowStart + 1 : count - 1;
    for (int32_t attempt = 0; attempt < MaxDraws; ++attempt) {
        int32_t line = random(span);
        while (line < count - 1) {
            ++line;
            if (StartsParagraph(lines, line))
                return line;
        }
    }
    // Every draw ran off the end: the first paragraph.
    for (int32_t line = 1; line < count; ++line)
        if (StartsParagraph(lines, line))
            return line;
    return 0;
}

std::vector<std::string> SplitTipLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
