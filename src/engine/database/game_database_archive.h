#pragma once
// Unpacking the data archive for one database build: every entry goes into
// a fresh private folder, so the build deletes exactly the files it
// extracted and never a file of the player's.

#include <string>
#include <vector>

class TDataArchiveFolder {
public:
    // Creates an empty private folder for the archive's files, after removing
    // those that builds which did not end cleanly left behind.
    TDataArchiveFolder();
    // Deletes the extracted files and the folder.
    ~TDataArchiveFolder();
    TDataArchiveFolder(const TDataArchiveFolder&) = delete;
    TDataArchiveFolder& operator=(const TDataArchiveFolder&) = delete;

    // With a trailing "/".
    const std::string& Path() const { return path_; }
    // The names of the files that Extract wrote.
    const std::vector<std::string>& Files() const { return files_; }

    // Extracts every entry of the password-protected archive into the
    // folder. A missing, damaged or wrongly encrypted archive throws
    // DatabaseError naming the archive.
    void Extract(const std::string& archivePath, const std::string& password);

    // Deletes what Extract wrote; called by the destructor.
    void Clean();

private:
    std::string path_;
    std::vector<std::string> files_;
    int lock_ = -1; // the open folder, locked while this build runs
};

// The one routine that reads the archive: extracts every entry ("*.*")
// into the folder with the password. Throws DatabaseError when the archive
// cannot be read.
void ExtractArchiveEntries(const std::string& archivePath, const std::string& password,
                           const std::string& folder, const std::string& archiveName);
