/*
 * Reads a folder once into a list and two lookup tables, so that later name searches need no disk
 * access and see the folder as it was then.
 */
#include "engine/saves/save_folder_entries.h"

#include <dirent.h>

#include "model/file_helpers.h"
#include "model/text_helpers.h"

TSaveFolderEntries::TSaveFolderEntries(const std::string& folder)
    : folder_(IncludeBackslash(folder))
{
    // opendir fails on an empty path, so an empty folder_ is read as the current directory.
    DIR* dir = ::opendir(folder_.empty() ? "." : folder_.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        names_.push_back(name);
        exact_.insert(name);
        firstOfLetters_.emplace(LowerCaseAscii(name), name); // keeps the first
    }
    ::closedir(dir);
}

std::optional<std::string> TSaveFolderEntries::Find(const std::string& name) const
{
    if (HasExactly(name))
        return name;
    // ResolvePathCase takes no name with a wildcard as a pattern of letters.
    if (name.find_first_of("*?") != std::string::npos)
        return std::nullopt;
    // With only "Acme.sav" present, "ACME.SAV" becomes the key "acme.sav" and the result is
    // "Acme.sav", the spelling on disk.
    const auto found = firstOfLetters_.find(LowerCaseAscii(name));
    if (found == firstOfLetters_.end())
        return std::nullopt;
    return found->second;
}
