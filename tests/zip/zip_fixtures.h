#pragma once
// Helpers of the archive tests: shell commands (the Info-ZIP programs), file
// trees, and a tiny archive builder for hand-made (hostile) archives.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zv {
class TZVBaseArchiver;
}

namespace ziptest {

// Runs a shell command; answers its exit status (-1 when it could not run).
int Shell(const std::string& command);
// Runs a shell command and answers what it printed.
std::string Output(const std::string& command);
bool HaveInfoZip();

std::string Quote(const std::string& text);

// Relative path -> contents of every regular file below the folder.
std::map<std::string, std::string> ReadTree(const std::string& folder);

// Name -> "size:crc" of a tree, so that failures print short.
std::map<std::string, std::string> Digest(const std::map<std::string, std::string>& tree);

void WriteFile(const std::string& path, const std::string& contents);
std::string ReadFile(const std::string& path);
// The names of the files in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder);
// The access modes (O_RDONLY, O_RDWR...) of this process's open descriptors
// on `path`.
std::vector<int> AccessModesOn(const std::string& path);

// Pseudo-random bytes that compress somewhat (text-like), fixed by the seed.
std::string SampleData(size_t size, uint32_t seed);
// Pseudo-random bytes that hardly compress, fixed by the seed.
std::string Noise(size_t size, uint32_t seed);

// Entries' names and contents, in the order of an archive's entry list.
using EntryList = std::vector<std::pair<std::string, std::string>>;
// Each entry's name and contents as the open archiver reads them; an entry
// that does not read is a test failure.
EntryList EntriesIn(zv::TZVBaseArchiver& archiver);
// The same for the archive file, opened for it.
EntryList EntryListOf(const std::string& archive);
// Names with "size:crc" of the contents, so that failures print short.
std::vector<std::string> ListDigest(const EntryList& entries);

struct HandEntry {
    std::string name;
    std::string data;          // the stored or compressed bytes as written
    uint32_t crc = 0;          // CRC-32 written in the headers
    uint32_t declaredSize = 0; // uncompressed size written in the headers
    uint16_t method = 0;
    uint16_t flags = 0;
    uint32_t externalAttributes = 0x20;
    uint16_t versionMadeBy = 20; // host system in the high byte (3: Unix)
    std::string extra;           // the extra field, in both headers
    int32_t localFlags = -1;     // the local header's flags where not `flags`
    std::string localExtra;      // added to the local header's extra field
    std::string afterData;       // written behind the data (a data descriptor)
    bool localSizesZero = false; // the local header holds 0 for the CRC and sizes
};

// A stored entry with correct sizes and CRC.
HandEntry StoredEntry(const std::string& name, const std::string& data);
// A deflated entry (raw deflate) with correct sizes and CRC.
HandEntry DeflatedEntry(const std::string& name, const std::string& data);
// The entry as a writer that streams it stores it: flag bit 3 in both
// headers, 0 for the CRC and sizes in the local header, and the signed data
// descriptor that holds them behind the data.
HandEntry Streamed(HandEntry entry);
// A folder entry (the name ends with "/", the folder attribute, no data).
HandEntry FolderEntry(const std::string& name);
std::string RawDeflate(const std::string& data);
uint32_t Crc(const std::string& data);

// The entry encrypted with the traditional cipher: a fixed 12-byte header
// whose last byte is the CRC's high byte, then the stored or deflated data.
HandEntry Encrypted(HandEntry entry, const std::string& password);

// An archive of the entries (local headers, central directory, end record).
std::string BuildArchive(const std::vector<HandEntry>& entries, const std::string& comment = "");

// The same archive with a Zip64 end record and locator in front of the end
// record, which then holds the "see Zip64" markers (0xFFFF, 0xFFFFFFFF).
// `entries` is the count written in the Zip64 record; `endRecordDisks` is
// written in both disk-number fields of the end record (0xFFFF: "see
// Zip64", which the format allows). The archive must have no comment.
std::string WithZip64End(const std::string& archive, uint64_t entries, uint16_t endRecordDisks = 0);

// An extra-field block: id, size, data.
std::string ExtraBlock(uint16_t id, const std::string& data);

// The Unicode-path extra block: version, the CRC-32 of the stored name
// field, the UTF-8 name.
std::string UnicodePath(const std::string& utf8, uint32_t crcOfStored, uint8_t version = 1);

// What an archive's headers hold about one entry's name.
struct NameFields {
    std::string central; // the central header's name field
    std::string centralExtra;
    uint16_t centralFlags = 0;
    uint16_t centralMadeBy = 0; // the host system in the high byte
    std::string local;          // the local header's name field
    std::string localExtra;
    uint16_t localFlags = 0;
};

// The name fields of every entry of an archive without Zip64 records or
// comment, read from the bytes.
std::vector<NameFields> NameFieldsOf(const std::string& archive);

// A number as `bytes` little-endian bytes, and the number those `count`
// bytes at `at` hold.
std::string LittleEndian(uint64_t value, size_t bytes);
uint64_t LittleEndianAt(const std::string& bytes, size_t at, size_t count);

// What is wrong with the layout of an archive without Zip64 records or
// comment, as a reader that walks it from the front sees it: from `start`
// (the end of the bytes in front of the archive) each entry in
// central-directory order must be its local header, name, extra field and
// data, then a data descriptor (signed or not, of 8-byte sizes after a
// local Zip64 block) holding the central CRC and sizes exactly where the
// local flags announce one, and the next entry or the directory right
// behind; the local and central flags must agree on the descriptor. The
// directory's headers follow one another, and the one end record follows
// the last of them: nothing lies between or around them.
std::vector<std::string> LayoutFaults(const std::string& archive, size_t start = 0);

// What the command-line extractor (from VX_BIN_DIR) did with an archive,
// given the arguments after the archive and the destination (a password).
struct VxUnzipRun {
    int status;
    std::string output;              // what it wrote to stdout
    std::vector<std::string> errors; // the lines it wrote to stderr
};
VxUnzipRun RunVxUnzip(const std::string& archive, const std::string& destination,
                      const std::vector<std::string>& more = {});

} // namespace ziptest
