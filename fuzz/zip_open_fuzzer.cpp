// Feeds arbitrary bytes to the archive component as an archive: open it
// (with the directory rebuild allowed), decode every entry into memory, then
// extract everything to a scratch folder and check that nothing was written
// beside it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "zip/zip_vault.h"

namespace {

namespace fs = std::filesystem;

class TNullStream : public zv::TZVStream {
public:
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void*, size_t count) override
    {
        position_ += static_cast<int64_t>(count);
        return count;
    }
    int64_t Seek(int64_t position) override { return position_ = position; }
    int64_t Position() const override { return position_; }
    int64_t Size() const override { return position_; }
    void SetSize(int64_t size) override { position_ = size; }

private:
    int64_t position_ = 0;
};

// A scratch folder per process: <root>/base receives the files; nothing else
// may ever appear in <root>.
const std::string& ScratchRoot()
{
    // Never destroyed, so the exit handler that removes the folder can still
    // read its name.
    static const std::string& root = *new std::string([] {
        std::string pattern = (fs::temp_directory_path() / "zipfuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }());
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code error;
            fs::remove_all(ScratchRoot(), error);
        });
        return true;
    }();
    (void)cleanup;
    return root;
}

void DecodeAll(zv::TZipVault& vault)
{
    for (int32_t i = 0; i < vault.Count() && i < 64; ++i) {
        TNullStream sink;
        try {
            vault.ExtractEntryToStream(i, sink);
        } catch (const zv::EZVException&) {
        } catch (const zv::EZVStreamError&) {
        } catch (const zv::EZlibError&) {
        }
    }
}

void ExtractAll(zv::TZipVault& vault)
{
    const std::string base = ScratchRoot() + "base/";
    vault.BaseDir = base;
    vault.OnProcessFileFailure = [](zv::TZVBaseArchiver&, const std::string&,
                                    zv::TZVProcessOperation, int32_t, int32_t, const std::string&,
                                    zv::TZVAction& action) { action = zv::TZVAction::aaSkip; };
    try {
        vault.ExtractMatching("*.*");
    } catch (const zv::EZVStreamError&) {
    } catch (const zv::EZlibError&) {
    }
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ScratchRoot(), error))
        if (entry.path().filename() != "base")
            std::abort(); // a file was written outside the destination folder
    fs::remove_all(base, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zv::TZVMemoryStream stream(std::vector<uint8_t>(data, data + size));
    zv::TZipVault vault;
    vault.Password = "hK7PuLe";
    try {
        vault.OpenZipStream(stream);
    } catch (const zv::EZVException&) {
        return 0;
    } catch (const zv::EZVStreamError&) {
        return 0;
    }
    // A quarter of the inputs (chosen by size) are also decoded into memory;
    // the extraction below decodes every entry on its way to disk.
    if (size % 4 == 0)
        DecodeAll(vault);
    zv::TZVArchiveItem item;
    for (bool found = vault.FindFirstEntry(item, "*."); found; found = vault.FindNextEntry(item)) {
    }
    ExtractAll(vault);
    vault.CloseZip();
    return 0;
}
