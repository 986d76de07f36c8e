/*
 * Reads and writes MOD files and turns their exclusion lines into program settings or editor
 * ticks. In the chooser, ListModEntries gives the entries, and an index into that same list goes
 * to ModEntryDescription for display or to ChooseMod to take effect; both read the file through
 * ReadModFile and ParseModText. In the editor, ModEditorItems builds the items, while
 * TicksFromLine and ExclusionLine convert between ticks and a line. IsExcludedByMod then answers
 * for a single name.
 */
#include "engine/new_game/mod_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/database/game_database.h"
#include "model/file_helpers.h"
#include "model/string_table.h"
#include "model/text_helpers.h"

namespace {

constexpr size_t ModPlatformNameLength = 25;
constexpr size_t ModGenreNameLength = 30;

// An exclusion line is ";" alone or ";" + names each followed by ";".
void CheckExclusionLine(const std::string& line, int number, const std::string& what,
                        size_t maxLength, const std::string& fileName)
{
    // An empty line means nothing is excluded. Leaving here also keeps front() and back() below
    // from being called on an empty string.
    if (line.empty())
        return;
    if (line.front() != ';' || line.back() != ';')
        throw DatabaseError(fileName, number,
                            "the excluded " + what + " must be written as ;name;name; (found \"" +
                                line + "\")");
    // Starts behind the leading ";". For ";A;B;" the names end at 2 and 4, and start reaches 5,
    // the line's size; for ";" alone the loop does not run.
    size_t start = 1;
    while (start < line.size()) {
        // A ";" is found every time, because the check above made sure the line ends with one.
        size_t end = line.find(';', start);
        if (end - start > maxLength)
            throw DatabaseError(fileName, number,
                                "the " + what + " name \"" + line.substr(start, end - start) +
                                    "\" is longer than " + std::to_string(maxLength) +
                                    " characters");
        start = end + 1;
    }
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

std::string ModFolder(const std::string& programDir)
{
    return IncludeBackslash(programDir) + ModFolderName + "/";
}

std::vector<std::string> ListModEntries(const std::string& programDir)
{
    std::vector<std::string> names = ListFiles(ModFolder(programDir), ModFileMask);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return UpperCaseText(a) < UpperCaseText(b);
    });
    // Added after the sort so that it stays at index 0, which ChooseMod and ModEntryDescription
    // take as the default.
    names.insert(names.begin(), DefaultModEntry);
    return names;
}

const std::vector<std::string>& DefaultModDescription()
{
    static const std::vector<std::string> lines = {"Default FULL VX2 MOD", "Platforms : All (61)",
                                                   "Genres : All (37)"};
    return lines;
}

TModFile ParseModText(const std::string& text, const std::string& fileName)
{
    std::vector<std::string> lines = SplitLines(text);
    TModFile mod;
    // A missing line replaces the struct's ";" with an empty string. CheckExclusionLine accepts
    // both, and neither excludes a name.
    mod.ExcludedPlatforms = lines.size() > 0 ? lines[0] : std::string();
    mod.ExcludedGenres = lines.size() > 1 ? lines[1] : std::string();
    CheckExclusionLine(mod.ExcludedPlatforms, 1, "platforms", ModPlatformNameLength, fileName);
    CheckExclusionLine(mod.ExcludedGenres, 2, "genres", ModGenreNameLength, fileName);
    // With fewer than two lines, begin() + 2 would lie past the end of the vector.
    if (lines.size() > 2)
        mod.Description.assign(lines.begin() + 2, lines.end());
    return mod;
}

TModFile ReadModFile(const std::string& path)
{
    std::string text;
    std::string resolved = ResolvePathCase(path);
    // The number 0 stands in the error because no single line is to blame; ParseModText reports 1
    // or 2.
    if (!FileExists(resolved) || !ReadWholeFile(resolved, text))
        throw DatabaseError(FileNameOf(path), 0, "the MOD file cannot be read");
    return ParseModText(text, FileNameOf(path));
}

std::string ModFileText(const TModFile& mod)
{
    std::string text = mod.ExcludedPlatforms + "\r\n" + mod.ExcludedGenres + "\r\n";
    for (const std::string& line : mod.Description)
        text += line + "\r\n";
    return text;
}

bool WriteModFile(const std::string& path, const TModFile& mod)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create. A failure to create the folder throws
    // nothing and shows up as the result of the write below.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return WriteFileAtomically(path, ModFileText(mod));
}

std::vector<std::string> ModEntryDescription(const std::string& programDir,
                                             const std::vector<std::string>& entries, int index)
{
    // An index past the end gives the default too, so a stale selection cannot read outside the
    // list.
    if (index <= 0 || index >= static_cast<int>(entries.size()))
        return DefaultModDescription();
    // The error becomes the description text, so moving through the chooser does not throw.
    // ChooseMod lets the same error through to its caller.
    try {
        return ReadModFile(ModFolder(programDir) + entries[static_cast<size_t>(index)]).Description;
    } catch (const DatabaseError& error) {
        return {error.what()};
    }
}

std::vector<std::string> ChooseMod(TProgramRun& program, const std::string& programDir,
                                   const std::vector<std::string>& entries, int index)
{
    if (index <= 0 || index >= static_cast<int>(entries.size())) {
        program.ModExcludedPlatforms.clear();
        program.ModExcludedGenres.clear();
        program.ModChosen = 0;
        return DefaultModDescription();
    }
    // Read and checked into a local first: if this throws, the program still has its former lists
    // and ModChosen.
    TModFile mod = ReadModFile(ModFolder(programDir) + entries[static_cast<size_t>(index)]);
    program.ModExcludedPlatforms = mod.ExcludedPlatforms;
    program.ModExcludedGenres = mod.ExcludedGenres;
    program.ModChosen = 1;
    return mod.Description;
}

void CancelModChoice(TProgramRun& program)
{
    program.ModChosen = 0;
}

bool IsExcludedByMod(const std::string& list, const std::string& name)
{
    // The ";" on both sides makes whole names match: "Sport" is not found in ";Sports;".
    return UpperCaseText(list).find(";" + UpperCaseText(name) + ";") != std::string::npos;
}

std::vector<std::string> ModEditorItems(const StringTable& grid, int nameCol, int countCol)
{
    std::vector<std::string> items;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (!grid.Cell(nameCol, row).empty())
            items.push_back(grid.Cell(nameCol, row) + "(game releases:" + grid.Cell(countCol, row) +
                            ")");
    // Names that differ only in letter case compare equal and keep the grid's order when their
    // counts are the same.
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return UpperCaseText(a) < UpperCaseText(b);
    });
    return items;
}

std::string ModItemName(const std::string& item)
{
    // Without a "(" find gives npos, and the whole item is returned.
    return item.substr(0, item.find('('));
}

std::string ExclusionLine(const std::vector<std::string>& items, const std::vector<bool>& ticked)
{
    std::string line = ";";
    // An item without a tick entry counts as unticked and is excluded: items A, B and C with ticks
    // true, false give ";B;C;".
    for (size_t i = 0; i < items.size(); ++i)
        if (i >= ticked.size() || !ticked[i])
            line += ModItemName(items[i]) + ";";
    return line;
}

std::vector<bool> TicksFromLine(const std::vector<std::string>& items, const std::string& line)
{
    std::vector<bool> ticks;
    ticks.reserve(items.size());
    // The reverse of ExclusionLine: ";B;C;" unticks B and C and leaves A ticked. An empty line
    // ticks every item.
    for (const std::string& item : items)
        ticks.push_back(line.find(";" + ModItemName(item) + ";") == std::string::npos);
    return ticks;
}

std::string ProposedModFileName(const std::string& description)
{
    // A shorter description is taken whole, and an empty one gives an empty name.
    return description.substr(0, 8);
}
