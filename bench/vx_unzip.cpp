// vx-unzip ARCHIVE DESTDIR [PASSWORD]
// Opens the archive with the archive component, extracts "*.*" below DESTDIR
// and prints "files=N bytes=B seconds=S" as its last line. An entry that
// fails (its test, its name, its write) or that no password opened is skipped
// with its error; the others are still extracted, and the status is non-zero.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zip/zip_vault.h"

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: vx-unzip ARCHIVE DESTDIR [PASSWORD]\n");
        return 2;
    }
    zv::TZipVault vault;
    vault.FileName = argv[1];
    vault.BaseDir = argv[2];
    if (argc == 4)
        vault.Password = argv[3];
    std::vector<std::string> failures;
    vault.OnProcessFileFailure = [&](zv::TZVBaseArchiver&, const std::string& name,
                                     zv::TZVProcessOperation, int32_t, int32_t,
                                     const std::string& message, zv::TZVAction& action) {
        failures.push_back("skipped: " + name + ": " + message);
        action = zv::TZVAction::aaSkip;
    };
    auto started = std::chrono::steady_clock::now();
    uint64_t bytes = 0;
    try {
        // Read-only: an extractor never creates a missing archive.
        vault.OpenZipMode(zv::fmOpenRead | zv::fmShareDenyNone);
        vault.ExtractMatching("*.*");
        for (int32_t i = 0; i < vault.Count(); ++i)
            if (!vault.Entry(i).IsDirectory())
                bytes += vault.Entry(i).UncompressedSize();
        vault.CloseZip();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const auto& failure : failures)
        std::fprintf(stderr, "%s\n", failure.c_str());
    for (const auto& name : vault.SkippedFiles())
        std::fprintf(stderr, "skipped (wrong password): %s\n", name.c_str());
    std::printf("files=%d bytes=%llu seconds=%.3f\n", vault.FilesDone(),
                static_cast<unsigned long long>(bytes), seconds);
    return failures.empty() && vault.SkippedFiles().empty() ? 0 : 1;
}
