/*
 * Unpacks the password-protected data archive into a temporary folder and reports what goes wrong
 * as DatabaseError. The folder object makes its directory on construction, fills it and lists its
 * files in Extract, and removes it on destruction, so the unpacked files live no longer than the
 * object.
 */
#include "engine/game_database_archive.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/game_database.h"
#include "model/file_helpers.h"
#include "zip/zip_vault.h"

namespace {

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

TDataArchiveFolder::TDataArchiveFolder()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        base = "/tmp";
    // mkdtemp replaces the six X in place with a unique ending and creates the folder for the
    // owner alone, so afterwards the string holds the real name.
    std::string pattern = (base / "vx_database_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw DatabaseError(DataArchiveName, 0,
                            "no folder could be made to unpack the archive in " + base.string());
    path_ = pattern + "/";
}

// Error codes instead of exceptions, since an exception leaving a destructor would end the
// program.
TDataArchiveFolder::~TDataArchiveFolder()
{
    Clean();
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TDataArchiveFolder::Extract(const std::string& archivePath, const std::string& password)
{
    std::string archiveName = NameOf(archivePath);
    if (!FileExists(archivePath))
        throw DatabaseError(archiveName, 0,
                            "the data archive is missing from the program folder; the game "
                            "cannot make a world without it");
    try {
        ExtractArchiveEntries(archivePath, password, path_, archiveName);
    } catch (...) {
        // The list is refreshed on failure too, so it shows what was unpacked before the error
        // went on to the caller.
        files_ = ListFiles(path_, "*");
        throw;
    }
    files_ = ListFiles(path_, "*");
    if (files_.empty())
        throw DatabaseError(archiveName, 0, "the data archive holds no files");
}

void TDataArchiveFolder::Clean()
{
    // The folder is private to this build: everything in it, subfolders
    // included, came from the archive.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error))
        std::filesystem::remove_all(entry.path(), error);
    files_.clear();
}

void ExtractArchiveEntries(const std::string& archivePath, const std::string& password,
                           const std::string& folder, const std::string& archiveName)
{
    const std::string damaged =
        "the data archive is damaged or was not packed with the game's password; reinstall "
        "the game's data";
    zv::TZipVault vault;
    vault.FileName = archivePath;
    std::string base = folder;
    // The folder arrives with a closing slash, which is taken off here; a lone "/" stays as it is.
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    vault.BaseDir = base;
    vault.Password = password;
    // One entry that fails its check ends the whole extraction: the build
    // never goes on with part of the data.
    std::string failure;
    // A write that failed (a full disk) says nothing about the archive: it
    // is reported as what it is, never as damage.
    std::string writeFailure;
    vault.OnProcessFileFailure = [&](zv::TZVBaseArchiver&, const std::string& fileName,
                                     zv::TZVProcessOperation, int32_t nativeError, int32_t,
                                     const std::string& message, zv::TZVAction& action) {
        // The first message of each kind is kept, as later ones may just follow from it.
        std::string& slot = nativeError == zv::kErrWriteFailed ? writeFailure : failure;
        if (slot.empty())
            slot = fileName + ": " + message;
        action = zv::TZVAction::aaAbort;
    };
    // Used when the archive check fails and again after extraction, where it runs before the test
    // for damage.
    auto throwIfWriteFailed = [&] {
        if (!writeFailure.empty())
            throw DatabaseError(archiveName, 0,
                                "the game's data could not be unpacked into " + folder +
                                    " (" + writeFailure +
                                    "); free some disk space and start the game again");
    };
    std::vector<std::string> skipped;
    try {
        if (!vault.CheckArchiveFile()) {
            throwIfWriteFailed();
            throw DatabaseError(archiveName, 0, damaged);
        }
        vault.OpenZip();
        vault.ExtractMatching("*.*");
        skipped = vault.SkippedFiles();
        vault.CloseZip();
    } catch (const DatabaseError&) {
        // Already worded for the player; passing it on here keeps the general clause below from
        // wrapping it in the damage text.
        throw;
    } catch (const std::exception& error) {
        throw DatabaseError(archiveName, 0, damaged + " (" + error.what() + ")");
    }
    throwIfWriteFailed();
    if (!failure.empty())
        throw DatabaseError(archiveName, 0, damaged + " (" + failure + ")");
    // Extraction can finish with no failure recorded and still have left entries out; that is
    // treated as a wrong password, and the first such entry is named.
    if (!skipped.empty())
        throw DatabaseError(archiveName, 0,
                            "the game's password does not open " + skipped.front() +
                                "; reinstall the game's data");
}
