// vx-unzip ARCHIVE DESTDIR [PASSWORD]
// Opens the archive with the archive component, extracts "*.*" below DESTDIR
// and prints "files=N bytes=B seconds=S" as its last line. Any failure (an
// entry that fails its test, an entry no password opened) prints the error
// and ends with a non-zero status.

#include <chrono>
#include <cstdio>
#include <string>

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
    std::string firstError;
    vault.OnProcessFileFailure = [&](zv::TZVBaseArchiver&, const std::string&,
                                     zv::TZVProcessOperation, int32_t, int32_t,
                                     const std::string& message, zv::TZVAction& action) {
        if (firstError.empty())
            firstError = message;
        action = zv::TZVAction::aaAbort;
    };
    auto started = std::chrono::steady_clock::now();
    uint64_t bytes = 0;
    try {
        vault.OpenZip();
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
    if (!firstError.empty()) {
        std::fprintf(stderr, "%s\n", firstError.c_str());
        return 1;
    }
    if (!vault.SkippedFiles().empty()) {
        for (const auto& name : vault.SkippedFiles())
            std::fprintf(stderr, "skipped (wrong password): %s\n", name.c_str());
        return 1;
    }
    std::printf("files=%d bytes=%llu seconds=%.3f\n", vault.FilesDone(),
                static_cast<unsigned long long>(bytes), seconds);
    return 0;
}
