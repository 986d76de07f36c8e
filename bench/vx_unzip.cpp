// vx-unzip ARCHIVE DESTDIR [PASSWORD]
// Opens the archive with the archive component, extracts "*.*" below DESTDIR
// and prints "files=N bytes=B seconds=S" as its last line: the files written
// and their bytes, so an entry skipped (for its password, its name, a link
// in the destination on its path, a failed test or write, a method it does
// not decode) counts in neither. Each
// skipped entry is reported with its reason and the status is then
// non-zero; so is a folder entry that carries data, which has no file to go
// to. Damage the component worked around (a directory rebuilt from the local
// headers, an entry cut short there, which is skipped, a local header that
// is damaged or differs from the central one, bytes before the first entry,
// a wrong entry count, a directory that lies elsewhere than the end record
// says, a Zip64 end record that disagrees with the end record) is reported
// as a warning naming the entry; the sound entries are extracted all the
// same, and the status is 0 unless an entry was skipped. An archive without
// entries is named in a warning too. An empty PASSWORD is no password.
// Files are named as the component writes them, control characters
// replaced; names in messages are written with their control characters
// (C1 controls, line separators and bidirectional controls included)
// escaped, so that entries whose names differ only there stay told apart.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zip/zip_vault.h"
#include "zip/zv_names.h"

namespace {

// A line as the terminal may safely show it: every control character (a
// name may hold ESC sequences, CR, TAB, a line break, even a NUL, a C1
// control such as CSI, C2 9B in UTF-8, a line separator, or a bidirectional
// override that reorders the rest of the line) written as a visible escape,
// so nothing in an archive moves the cursor, recolours the screen, cuts the
// line or disguises a name.
std::string Visible(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t wide = zv::Utf8ControlLengthAt(text, i);
        char escape[8];
        if (byte == '\t' || byte == '\r' || byte == '\n') {
            shown += byte == '\t' ? "\\t" : byte == '\r' ? "\\r" : "\\n";
        } else if (wide > 0) {
            for (size_t k = 0; k < wide; ++k) {
                std::snprintf(escape, sizeof escape, "\\x%02x",
                              static_cast<unsigned char>(text[i + k]));
                shown += escape;
            }
            i += wide - 1;
        } else if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void WriteLine(std::FILE* stream, const std::string& line)
{
    const std::string shown = Visible(line) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stream);
}

} // namespace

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
    std::vector<std::string> warnings;
    vault.OnProcessFileFailure = [&](zv::TZVBaseArchiver&, const std::string& name,
                                     zv::TZVProcessOperation, int32_t, int32_t,
                                     const std::string& message, zv::TZVAction& action) {
        failures.push_back("skipped: " + name + ": " + message);
        action = zv::TZVAction::aaSkip;
    };
    auto started = std::chrono::steady_clock::now();
    try {
        // Read-only: an extractor never creates a missing archive.
        vault.OpenZipMode(zv::fmOpenRead | zv::fmShareDenyNone);
        vault.ExtractMatching("*.*");
        for (int32_t i = 0; i < vault.Count(); ++i) {
            const auto& entry = vault.Entry(i);
            if (entry.IsDirectory() && entry.UncompressedSize() > 0)
                // A folder is made for it, its data has no file to go to.
                failures.push_back("skipped: " + entry.Name + ": folder entry with " +
                                   std::to_string(entry.UncompressedSize()) +
                                   " bytes of data; the data is not extracted");
        }
        warnings = vault.Warnings();
        if (vault.Count() == 0)
            warnings.push_back("the archive holds no entries; nothing was extracted");
        vault.CloseZip();
    } catch (const std::exception& error) {
        WriteLine(stderr, error.what());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const auto& failure : failures)
        WriteLine(stderr, failure);
    for (const auto& warning : warnings)
        WriteLine(stderr, "warning: " + warning);
    // An empty password is no password: the entry was not tried with one.
    const std::string passwordFault =
        argc < 4             ? "needs a password"
        : argv[3][0] == '\0' ? "needs a password; none was given, the password is empty"
                             : "wrong password";
    for (const auto& name : vault.SkippedFiles())
        WriteLine(stderr, "skipped (" + passwordFault + "): " + name);
    std::printf("files=%d bytes=%llu seconds=%.3f\n", vault.FilesWritten(),
                static_cast<unsigned long long>(vault.BytesWritten()), seconds);
    return failures.empty() && vault.SkippedFiles().empty() ? 0 : 1;
}
