#include "commit_fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace ziptest {

namespace fs = std::filesystem;

bool IsBelow(const std::string& file, const std::string& folder)
{
    return !folder.empty() && file.rfind(folder, 0) == 0;
}

EntryList Without(EntryList entries, const std::string& name)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& entry) { return entry.first == name; }),
                  entries.end());
    return entries;
}

EntryList Replaced(EntryList entries, const std::string& name, const std::string& newName,
                   const std::string& data)
{
    for (auto& entry : entries)
        if (entry.first == name)
            entry = {newName, data};
    return entries;
}

EntryList With(EntryList entries, const std::string& name, const std::string& data)
{
    entries.emplace_back(name, data);
    return entries;
}

std::string ArchiveOf(const vxtest::TempDir& dir, const EntryList& entries, size_t stubSize)
{
    const std::string file = dir.file("start.zip");
    zv::TZipVault vault;
    vault.FileName = file;
    if (stubSize > 0) {
        WriteFile(dir.file("stub.exe"), "MZ" + Noise(stubSize - 2, 7));
        vault.SFXStub = dir.file("stub.exe");
    }
    vault.OpenZipMode(zv::fmCreate);
    vault.BeginUpdate();
    for (const auto& [name, data] : entries)
        vault.AddFromBuffer(name, data);
    vault.EndUpdate();
    vault.CloseZip();
    const std::string bytes = ReadFile(file);
    fs::remove(file);
    fs::remove(dir.file("stub.exe"));
    return bytes;
}

OpenArchive::OpenArchive(Place place, const std::string& file, const std::string& tempDir)
{
    vault.TempDir = tempDir;
    if (place == Place::CallerStream) {
        stream_ = std::make_unique<zv::TZVFileStream>(file, zv::fmOpenReadWrite);
        vault.OpenZipStream(*stream_);
    } else {
        vault.FileName = file;
        vault.OpenZip();
    }
}

OpenArchive::~OpenArchive()
{
    vault.CloseZip();
}

int InChildProcess(const std::function<int()>& work, int raised)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int code = raised;
        try {
            code = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "in the child process: %s\n", error.what());
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

Folders::Folders()
{
    fs::create_directories(tempDir);
    fs::create_directories(archiveFolder);
}

} // namespace ziptest
