/*
 * Moves a string grid's rows to and from separated text. Loading reads the whole file, splits it
 * into lines, lets the first line fix the field count and fills one row per kept line; the column
 * count is set last, from a width that FillRows reports through a reference. Saving builds the
 * complete text before the file is written. The separator is used as given, so a caller holding
 * "#9" must pass it through EffectiveSeparator first.
 */
#include "controls/separated_text_file.h"

#include <algorithm>
#include <exception>

#include "model/file_helpers.h"
#include "model/string_table.h"
#include "model/text_helpers.h"

namespace {

constexpr int ColumnsBeforeAnyLine = 2;

// The framework's Trim: without blanks and control characters at both ends.
std::string_view TrimBlanksAndControls(std::string_view text)
{
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // trimmed as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// With a single space as separator a line is read without its outer spaces
// and with every run of spaces as one; other separators read it as it is.
std::string FieldSource(std::string_view line, std::string_view separator)
{
    // This has to match the clean-up in SeparatedFieldCount, or field numbers and count would
    // disagree: " a  b " is two fields in both.
    if (separator == " ")
        return CollapseBlanks(TrimChar(line, ' '));
    return std::string(line);
}

void FillRow(StringTable& grid, int row, std::string_view line, std::string_view separator,
             int fieldCount)
{
    const std::string source = FieldSource(line, separator);
    for (int col = 0; col < fieldCount; ++col)
        grid.SetCell(col, row, GetFieldZeroBased(separator, source, col));
}

// Fills rows from row 1 with the kept lines; widest grows to the field count
// as soon as a row is filled, so it holds even when filling stops early.
void FillRows(StringTable& grid, const std::vector<std::string>& lines, std::string_view separator,
              int& widest)
{
    // Room for every line plus the title row; each skipped line gives one row back, so 5 lines
    // with 1 skipped end at 6 - 1 = 5 rows.
    grid.SetRowCount(static_cast<int>(lines.size()) + 1);
    // Needs at least one line, which LoadGridTextFile checks. The first line sets the count even
    // when it is itself skipped below.
    const int fieldCount = SeparatedFieldCount(lines.front(), separator);
    int row = 1;
    for (const std::string& line : lines) {
        if (IsSkippedGridLine(line, separator)) {
            grid.SetRowCount(grid.RowCount() - 1);
            continue;
        }
        FillRow(grid, row++, line, separator, fieldCount);
        widest = std::max(widest, fieldCount);
    }
}

} // namespace

std::string EffectiveSeparator(std::string_view seperator)
{
    return seperator == "#9" ? std::string("\t") : std::string(seperator);
}

std::vector<std::string> SplitFileLines(std::string_view contents)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(contents.substr(start));
            break;
        }
        lines.emplace_back(contents.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one end, so "a", CR LF, LF, "b" gives "a", an empty line and "b".
        if (contents[end] == '\r' && start < contents.size() && contents[start] == '\n')
            ++start;
    }
    return lines;
}

int SeparatedFieldCount(std::string_view line, std::string_view separator)
{
    std::string text = TrimChar(line, ' ');
    if (text.empty())
        return 0;
    if (separator == " ")
        text = CollapseBlanks(text);
    // An empty separator is found at every position without advancing, so the loop below would
    // never end.
    if (separator.empty())
        return 1;
    int count = 1;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, at + separator.size()))
        ++count;
    return count;
}

bool IsSkippedGridLine(std::string_view line, std::string_view separator)
{
    // Trimming comes before the comparison, so " ; " is skipped for ";".
    return line.size() < 2 || TrimBlanksAndControls(line) == separator;
}

bool LoadGridTextFile(StringTable& grid, const std::string& fileName, std::string_view separator,
                      std::string& lastError)
{
    int widest = ColumnsBeforeAnyLine;
    bool loaded = false;
    std::string contents;
    if (!FileExists(fileName)) {
        lastError = " File does not exist (" + fileName + ")";
    } else if (!ReadWholeFile(fileName, contents)) {
        lastError = " File Locked (" + fileName + ")";
    } else {
        // An exception while splitting or filling becomes a message here; rows filled before it
        // stay in the grid.
        try {
            const std::vector<std::string> lines = SplitFileLines(contents);
            if (lines.empty()) {
                lastError = " File Empty (" + fileName + ")";
            } else {
                FillRows(grid, lines, separator, widest);
                loaded = true;
            }
        } catch (const std::exception&) {
            lastError = " File Locked (" + fileName + ")";
        }
    }
    // Reached on success and failure alike; with no row filled, widest is still 2 and the grid
    // gets 3 columns.
    grid.SetColCount(widest + 1);
    return loaded;
}

std::string GridTextFileContents(const StringTable& grid, std::string_view separator)
{
    std::string text;
    for (int row = 1; row < grid.RowCount(); ++row) {
        text += grid.Cell(0, row);
        for (int col = 1; col < grid.ColCount(); ++col) {
            text += separator;
            text += grid.Cell(col, row);
        }
        text += "\r\n";
    }
    return text;
}

void SaveGridTextFile(const StringTable& grid, const std::string& fileName,
                      std::string_view separator)
{
    // The write reports failure by its result, which is turned into an exception here so that a
    // caller cannot overlook it.
    if (!WriteFileAtomically(fileName, GridTextFileContents(grid, separator), false))
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
}
