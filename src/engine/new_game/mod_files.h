#pragma once
// MOD files: small text files in the "MODS" folder that remove platforms
// and genres from the world a new game generates. Line 1 lists the
// excluded platforms and line 2 the excluded genres, each name between ";"
// (";" alone when none is excluded); the lines after them are the MOD's
// description. The chooser and the editor on the database screen call the
// routines here.

#include <string>
#include <vector>

#include "model/game_run.h"

class StringTable;

inline constexpr const char* ModFolderName = "MODS";
inline constexpr const char* ModFileMask = "*.vxm";
inline constexpr const char* DefaultModEntry = "Default VX2";

struct TModFile {
    std::string ExcludedPlatforms = ";";
    std::string ExcludedGenres = ";";
    std::vector<std::string> Description;
};

// The program's MOD folder, with a trailing "/".
std::string ModFolder(const std::string& programDir);

// The chooser's entries: "Default VX2", then the MOD files of the folder
// in alphabetical order. No folder gives the default entry alone.
std::vector<std::string> ListModEntries(const std::string& programDir);

// The description shown for the default entry.
const std::vector<std::string>& DefaultModDescription();

// Reads a MOD file. Missing lines 1 and 2 count as empty lists. A file that
// cannot be read or whose exclusion lines are not lists of names between
// ";" throws DatabaseError naming the file and line.
TModFile ReadModFile(const std::string& path);
TModFile ParseModText(const std::string& text, const std::string& fileName);
// The file's lines (CR LF).
std::string ModFileText(const TModFile& mod);
// Writes the file in one piece, creating the MOD folder when missing.
// False when it cannot be written.
bool WriteModFile(const std::string& path, const TModFile& mod);

// The description lines the chooser shows for entry index (0 or below: the
// default entry). A MOD that cannot be read shows why.
std::vector<std::string> ModEntryDescription(const std::string& programDir,
                                             const std::vector<std::string>& entries, int index);

// "Choose": the default entry (index 0 or below) clears both lists and
// leaves ModChosen false; a MOD file sets ModExcludedPlatforms and
// ModExcludedGenres from its lines 1 and 2 and ModChosen true. Returns the
// description lines. A MOD that cannot be read throws DatabaseError and
// changes nothing.
std::vector<std::string> ChooseMod(TProgramRun& program, const std::string& programDir,
                                   const std::vector<std::string>& entries, int index);
// "Cancel": ModChosen false, the lists keep their values.
void CancelModChoice(TProgramRun& program);

// The world generator's rule: the name is excluded when the upper-cased
// list contains ";" + its upper-cased name + ";".
bool IsExcludedByMod(const std::string& list, const std::string& name);

// The editor's items of a table (platforms: name column 0, count 1; genres:
// name column 2, count 1): name + "(game releases:" + count + ")" for every
// row with a name, sorted without regard to case.
std::vector<std::string> ModEditorItems(const StringTable& grid, int nameCol, int countCol);
// The name of an item: its text before the first "(".
std::string ModItemName(const std::string& item);
// The exclusion line of the unticked items: ";" + each name + ";".
std::string ExclusionLine(const std::vector<std::string>& items, const std::vector<bool>& ticked);
// The ticks of the items for an exclusion line: every item ticked unless
// the line contains ";" + its name + ";" (letter case counts).
std::vector<bool> TicksFromLine(const std::vector<std::string>& items, const std::string& line);
// The file name the save dialog proposes: the description's first 8
// characters.
std::string ProposedModFileName(const std::string& description);
