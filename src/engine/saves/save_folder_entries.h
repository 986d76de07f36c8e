#pragma once
// The entries of a saved-games folder, read once: choosing a save's name
// and listing the saves look names up here, so that neither reads the
// folder once for each name (a folder of 20,000 saves read once per save
// is 400 million entries).

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TSaveFolderEntries {
public:
    // Reads the folder's entries; none when it is missing or unreadable.
    explicit TSaveFolderEntries(const std::string& folder);

    // The folder with a trailing "/".
    const std::string& Folder() const { return folder_; }

    // Every entry's name, in the order the system gave them.
    const std::vector<std::string>& Names() const { return names_; }

    // Whether an entry is spelled exactly so.
    bool HasExactly(const std::string& name) const { return exact_.count(name) != 0; }

    // The entry a file of that name is, as ResolvePathCase finds it: spelled
    // exactly so, else the first spelled so with the letters' case ignored;
    // nothing when none is.
    std::optional<std::string> Find(const std::string& name) const;

private:
    std::string folder_;
    std::vector<std::string> names_;
    std::unordered_set<std::string> exact_;
    std::unordered_map<std::string, std::string> firstOfLetters_; // lower-case ASCII key
};
