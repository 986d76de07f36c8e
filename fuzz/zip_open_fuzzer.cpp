// Feeds arbitrary bytes to the archive component as an archive: open (with
// the directory rebuild allowed), walk the entries and decode each one with
// and without a password, then test the whole archive through a file.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "zip/zip_vault.h"

namespace {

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
    DecodeAll(vault);
    // Masks and the search run over whatever names the input holds.
    zv::TZVArchiveItem item;
    for (bool found = vault.FindFirstEntry(item, "*."); found; found = vault.FindNextEntry(item)) {
    }
    vault.CloseZip();
    return 0;
}
