/*
 * Supplies the zip tests with repeatable data, ways to run other programs, and archives built or
 * parsed byte by byte, so that the library's output can be checked against bytes it did not write.
 * A HandEntry starts in StoredEntry or DeflatedEntry, may pass through Encrypted and then
 * Streamed, and is laid out by BuildArchive; WithZip64End can rewrite the result's end. Encryption
 * has to come before Streamed, which notes the length of the data as it then is. The parsers
 * NameFieldsOf and LayoutFaults expect an archive without a comment, as they take its last 22
 * bytes for the end record.
 */
#include "zip_fixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "zip/zip_vault.h"
#include "zip/zv_cipher.h"

namespace ziptest {

namespace fs = std::filesystem;

// Runs the command in a subshell, so that the redirection covers a chain such as "cd x && zip" as
// a whole. A redirection inside the command still wins over the outer one, which RunVxUnzip relies
// on. The result is the exit status, or -1 if no process could be started.
int Shell(const std::string& command)
{
    int status = std::system(("(" + command + ") >/dev/null 2>&1").c_str());
    if (status == -1)
        return -1;
    return WEXITSTATUS(status);
}

// Collects standard output alone. If the pipe cannot be opened the result is empty, the same as
// for a command that prints nothing.
std::string Output(const std::string& command)
{
    std::string result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.append(buffer, got);
    ::pclose(pipe);
    return result;
}

bool HaveInfoZip()
{
    // Looked up once per process and then remembered. Both programs must be found, since the tests
    // use zip as well as unzip.
    static const bool have = Shell("command -v zip") == 0 && Shell("command -v unzip") == 0;
    return have;
}

// Within single quotes the shell treats no character as special except the quote itself. That one
// is written by closing the quotes, adding an escaped quote and opening them again: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::map<std::string, std::string> ReadTree(const std::string& folder)
{
    std::map<std::string, std::string> tree;
    std::error_code error;
    // The overload with an error code does not throw for a missing folder: it gives the end
    // iterator, and the result is an empty map. Keys are paths relative to `folder`; folders
    // themselves are left out, so an empty one leaves no trace.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error))
            tree[fs::relative(it->path(), folder).string()] = ReadFile(it->path().string());
    }
    return tree;
}

// Turns contents into "size:crc", for example "0:0" for an empty file, which keeps the messages of
// failed comparisons short.
std::map<std::string, std::string> Digest(const std::map<std::string, std::string>& tree)
{
    std::map<std::string, std::string> digest;
    for (const auto& [name, data] : tree)
        digest[name] = std::to_string(data.size()) + ":" + std::to_string(Crc(data));
    return digest;
}

// Creates the missing parent folders first, so tests can name a deep path directly. An existing
// file is replaced.
void WriteFile(const std::string& path, const std::string& contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// A file that is missing gives an empty string, just like an empty file, so tests that care about
// the difference must check for existence.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Lists one level, folders included. Sorting is needed because the order of a directory iterator
// is unspecified.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Makes text that compresses well but is not trivial: about one step in eight adds a raw byte, the
// others a word. One word holds the end record's signature, so a search for that record can meet
// false matches inside the data.
std::string SampleData(size_t size, uint32_t seed)
{
    static const char* words[] = {"alpha ", "beta ", "gamma ",   "delta ",      "vex ", "mora\n",
                                  "42 ",    "1980 ", "console ", "PK\x05\x06 ", "zz "};
    // The standard fixes the output of mt19937, and no library distribution is used, since those
    // may differ between implementations. The same size and seed therefore give the same data.
    std::mt19937 random(seed);
    std::string data;
    data.reserve(size);
    while (data.size() < size) {
        if (random() % 8 == 0)
            data += static_cast<char>(random() & 0xFF);
        else
            data += words[random() % (sizeof words / sizeof words[0])];
    }
    // The last word may run up to 7 bytes past the size, as the longest has 8 letters; the excess
    // is cut off here.
    data.resize(size);
    return data;
}

// Data that deflate can hardly shrink, for tests that need a certain compressed size. The top byte
// of each state is used because the low bits of such a generator repeat after a few steps.
std::string Noise(size_t size, uint32_t seed)
{
    std::string text(size, '\0');
    uint32_t x = seed;
    for (char& c : text) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return text;
}

// Returns a list and not a map, so the order of the entries and any repeated names stay visible.
// An entry that fails to extract is reported and still listed, with the bytes that arrived, so the
// positions of the others do not shift.
EntryList EntriesIn(zv::TZVBaseArchiver& archiver)
{
    EntryList entries;
    for (int32_t i = 0; i < archiver.Count(); ++i) {
        zv::TZVMemoryStream data;
        try {
            archiver.ExtractEntryToStream(i, data);
        } catch (const zv::EZVException& error) {
            ADD_FAILURE() << "entry " << i << " " << archiver.Entry(i).Name << ": " << error.what();
        }
        entries.emplace_back(archiver.Entry(i).Name,
                             std::string(data.Bytes().begin(), data.Bytes().end()));
    }
    return entries;
}

// Sets no password, so it is meant for archives that are not encrypted.
EntryList EntryListOf(const std::string& archive)
{
    zv::TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    EntryList entries = EntriesIn(vault);
    vault.CloseZip();
    return entries;
}

std::vector<std::string> ListDigest(const EntryList& entries)
{
    std::vector<std::string> digest;
    // Gives lines like "a.txt 3:891568578", in the order of the list; a map of digests would sort
    // them and merge repeated names.
    for (const auto& [name, contents] : entries)
        digest.push_back(name + " " + Digest({{name, contents}}).begin()->second);
    return digest;
}

uint32_t Crc(const std::string& data)
{
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

std::string RawDeflate(const std::string& data)
{
    z_stream zs{};
    // Negative window bits ask zlib for a bare deflate stream without its own header and checksum,
    // which is the form that method 8 of a ZIP stores.
    deflateInit2(&zs, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is asked after the init, as its answer depends on the settings chosen there.
    // With that much room, the single call with Z_FINISH below can finish the stream.
    std::string out(deflateBound(&zs, data.size()) + 16, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

HandEntry StoredEntry(const std::string& name, const std::string& data)
{
    HandEntry entry;
    entry.name = name;
    entry.data = data;
    entry.crc = Crc(data);
    entry.declaredSize = static_cast<uint32_t>(data.size());
    return entry;
}

HandEntry DeflatedEntry(const std::string& name, const std::string& data)
{
    // The checksum and declared size stay those of the plain data, as the format wants; just the
    // bytes and the method are exchanged.
    HandEntry entry = StoredEntry(name, data);
    entry.data = RawDeflate(data);
    entry.method = 8;
    return entry;
}

namespace {

// Low byte first, as ZIP stores its numbers: 0x4B50 comes out as 50 4B, the letters PK. Bits above
// the sixteenth are dropped, so larger values wrap silently.
void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

// Makes the entry look as if written to a stream: bit 3 of the flags is set, the local header
// holds zeros, and a descriptor after the data gives the checksum and sizes. The compressed size
// is taken now, so data changed later, such as by 12 more bytes of encryption header, would no
// longer match it.
HandEntry Streamed(HandEntry entry)
{
    entry.flags |= 8;
    entry.localSizesZero = true;
    Put32(entry.afterData, 0x08074B50);
    Put32(entry.afterData, entry.crc);
    Put32(entry.afterData, static_cast<uint32_t>(entry.data.size()));
    Put32(entry.afterData, entry.declaredSize);
    return entry;
}

// 0x10 is the DOS attribute for a directory. The name is stored as given, so the closing slash
// that marks a folder must be part of it.
HandEntry FolderEntry(const std::string& name)
{
    HandEntry entry = StoredEntry(name, "");
    entry.externalAttributes = 0x10;
    return entry;
}

// Puts the 12-byte header of traditional ZIP encryption in front: eleven fixed characters, which
// keep the result repeatable, and the top byte of the checksum, by which a reader can recognise a
// wrong password. Header and data are encrypted in one run because the keys change with each byte.
// The data grows by 12, while the declared size stays that of the plain contents.
HandEntry Encrypted(HandEntry entry, const std::string& password)
{
    std::string header = "0123456789a";
    header += static_cast<char>(entry.crc >> 24);
    std::string plain = header + entry.data;
    zv::TZVCipherKeys keys;
    keys.InitKeys(password);
    keys.EncryptBuffer(reinterpret_cast<uint8_t*>(plain.data()), 0, plain.size());
    entry.data = plain;
    entry.flags |= 1;
    return entry;
}

// Writes the local parts straight to `out` and gathers the central headers on the side, to be
// appended at the end. One stored entry "a" with the data "abc" takes 30 + 1 + 3 = 34 bytes, so
// the directory starts at 34; with its 47 bytes and the 22 of the end record the archive has 103.
std::string BuildArchive(const std::vector<HandEntry>& entries, const std::string& comment)
{
    std::string out;
    std::string central;
    for (const auto& e : entries) {
        uint32_t offset = static_cast<uint32_t>(out.size());
        Put32(out, 0x04034B50);
        Put16(out, 20);
        // A `localFlags` of zero or more overrides the flags in the local header alone, which lets
        // a test make the two headers disagree.
        Put16(out, e.localFlags >= 0 ? static_cast<uint32_t>(e.localFlags) : e.flags);
        Put16(out, e.method);
        // DOS times keep the hour from bit 11 up, and 12 << 11 is 0x6000. Dates keep the years
        // since 1980 from bit 9 and the month from bit 5: 45 << 9, 1 << 5 and 1 add up to 0x5A21.
        Put16(out, 0x6000); // 12:00
        Put16(out, 0x5A21); // 2025-01-01
        Put32(out, e.localSizesZero ? 0 : e.crc);
        Put32(out, e.localSizesZero ? 0 : static_cast<uint32_t>(e.data.size()));
        Put32(out, e.localSizesZero ? 0 : e.declaredSize);
        Put16(out, static_cast<uint32_t>(e.name.size()));
        // The local header gets both extra fields, the central one just `extra`, so a test can
        // place a block in the local header alone.
        Put16(out, static_cast<uint32_t>(e.extra.size() + e.localExtra.size()));
        out += e.name;
        out += e.extra + e.localExtra;
        out += e.data;
        // Lies between this entry's data and the next local header. The next offset is read from
        // the length of `out`, so it allows for these bytes by itself.
        out += e.afterData;
        Put32(central, 0x02014B50);
        Put16(central, e.versionMadeBy);
        Put16(central, 20);
        Put16(central, e.flags);
        Put16(central, e.method);
        Put16(central, 0x6000);
        Put16(central, 0x5A21);
        Put32(central, e.crc);
        // The central header holds the real sizes even for a streamed entry, whose local header
        // has zeros.
        Put32(central, static_cast<uint32_t>(e.data.size()));
        Put32(central, e.declaredSize);
        Put16(central, static_cast<uint32_t>(e.name.size()));
        Put16(central, static_cast<uint32_t>(e.extra.size()));
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, e.externalAttributes);
        Put32(central, offset);
        central += e.name;
        central += e.extra;
    }
    uint32_t directoryOffset = static_cast<uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054B50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, directoryOffset);
    Put16(out, static_cast<uint32_t>(comment.size()));
    out += comment;
    return out;
}

namespace {

void Put64(std::string& out, uint64_t v)
{
    Put32(out, static_cast<uint32_t>(v));
    Put32(out, static_cast<uint32_t>(v >> 32));
}

uint32_t Get32(const std::string& in, size_t at)
{
    uint32_t v = 0;
    // Starts with the highest byte and shifts it up as the lower ones follow: the bytes 01 02 00
    // 00 give 0x0201.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
    return v;
}

} // namespace

// Replaces the plain end record with a Zip64 end record (56 bytes), its locator (20) and a new end
// record (22). The archive must have no comment. The directory itself is not moved, so its old
// offset still holds. `entries` is written as given and need not be the true count.
std::string WithZip64End(const std::string& archive, uint64_t entries, uint16_t endRecordDisks)
{
    const size_t end = archive.size() - 22;
    const uint32_t directorySize = Get32(archive, end + 12);
    const uint32_t directoryOffset = Get32(archive, end + 16);
    std::string out = archive.substr(0, end);
    const uint64_t zip64End = out.size();
    Put32(out, 0x06064B50);
    Put64(out, 44); // the record's size after this field
    Put16(out, 45);
    Put16(out, 45);
    Put32(out, 0);
    Put32(out, 0);
    Put64(out, entries);
    Put64(out, entries);
    Put64(out, directorySize);
    Put64(out, directoryOffset);
    Put32(out, 0x07064B50);
    Put32(out, 0);
    // The locator holds the position of the Zip64 record, which lies right behind the directory.
    Put64(out, zip64End);
    Put32(out, 1);
    Put32(out, 0x06054B50);
    Put16(out, endRecordDisks);
    Put16(out, endRecordDisks);
    // Counts, size and offset are filled with ones, which tells a reader to take the real values
    // from the Zip64 record.
    Put16(out, 0xFFFF);
    Put16(out, 0xFFFF);
    Put32(out, 0xFFFFFFFFu);
    Put32(out, 0xFFFFFFFFu);
    Put16(out, 0);
    return out;
}

std::string ExtraBlock(uint16_t id, const std::string& data)
{
    std::string out;
    Put16(out, id);
    Put16(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

std::string UnicodePath(const std::string& utf8, uint32_t crcOfStored, uint8_t version)
{
    // The block holds a version byte, the checksum of the name in the header, low byte first, and
    // then the UTF-8 name. A six-byte name thus makes 1 + 4 + 6 = 11 bytes of data. The checksum
    // lets a reader notice that the header's name was changed without this block.
    std::string data(1, static_cast<char>(version));
    for (int shift = 0; shift < 32; shift += 8)
        data += static_cast<char>((crcOfStored >> shift) & 0xFF);
    return ExtraBlock(0x7075, data + utf8);
}

// Reads the names, flags and extra fields of both headers directly from the bytes. Reading past
// the end throws, because the lambdas use at(); a wrong signature is reported as a test failure.
std::vector<NameFields> NameFieldsOf(const std::string& archive)
{
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(archive.at(at)) |
                                     static_cast<uint8_t>(archive.at(at + 1)) << 8);
    };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    const size_t end = archive.size() - 22;
    EXPECT_EQ(u32(end), 0x06054b50u);
    std::vector<NameFields> entries;
    size_t at = u32(end + 16);
    for (uint16_t i = 0; i < u16(end + 10); ++i) {
        EXPECT_EQ(u32(at), 0x02014b50u);
        NameFields fields;
        const uint16_t nameLength = u16(at + 28), extraLength = u16(at + 30);
        fields.centralMadeBy = u16(at + 4);
        fields.centralFlags = u16(at + 8);
        fields.central = archive.substr(at + 46, nameLength);
        fields.centralExtra = archive.substr(at + 46 + nameLength, extraLength);
        // The central header leads to the local one, whose lengths are then read from its own
        // fields, as its name or extra field may differ from the central copy.
        const size_t local = u32(at + 42);
        EXPECT_EQ(u32(local), 0x04034b50u);
        fields.localFlags = u16(local + 6);
        fields.local = archive.substr(local + 30, u16(local + 26));
        fields.localExtra = archive.substr(local + 30 + fields.local.size(), u16(local + 28));
        entries.push_back(fields);
        // The next central header follows the 46 fixed bytes, the name, the extra field and the
        // entry's comment.
        at += 46u + nameLength + extraLength + u16(at + 32);
    }
    return entries;
}

VxUnzipRun RunVxUnzip(const std::string& archive, const std::string& destination,
                      const std::vector<std::string>& more)
{
    // The folder of the program comes from the environment, or else is the working folder.
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    EXPECT_TRUE(fs::exists(program)) << program;
    std::string command = Quote(program) + " " + Quote(archive) + " " + Quote(destination);
    for (const std::string& argument : more)
        command += " " + Quote(argument);
    // The two streams go to files beside the destination, not inside it, so they do not appear
    // among the extracted files.
    const std::string output = destination + ".stdout", errors = destination + ".stderr";
    VxUnzipRun run;
    run.status = Shell(command + " > " + Quote(output) + " 2> " + Quote(errors));
    run.output = ReadFile(output);
    std::istringstream lines(ReadFile(errors));
    for (std::string line; std::getline(lines, line);)
        run.errors.push_back(line);
    return run;
}

// Writes the lowest byte first: 0x0102 in two bytes gives 02 01. `bytes` may be at most 8, the
// width of the value.
std::string LittleEndian(uint64_t value, size_t bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes; ++i)
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

// The reverse of LittleEndian. The loop tests i before lowering it, so it ends properly at zero
// although i is unsigned.
uint64_t LittleEndianAt(const std::string& bytes, size_t at, size_t count)
{
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Walks the central directory and checks that the entries lie end to end: the first local header
// at `start`, each next one where the entry before it ends, then the directory and the end record,
// with no gaps. It returns one text for each mismatch, and an empty list if there is none. `start`
// is the number of bytes in front, such as a stub's length.
std::vector<std::string> LayoutFaults(const std::string& archive, size_t start)
{
    std::vector<std::string> faults;
    if (archive.size() < start + 22)
        return {"no room for an end record"};
    const size_t end = archive.size() - 22;
    if (LittleEndianAt(archive, end, 4) != 0x06054B50)
        faults.push_back("no end record in the last 22 bytes");
    const size_t count = LittleEndianAt(archive, end + 10, 2);
    const size_t directory = LittleEndianAt(archive, end + 16, 4);
    size_t central = directory;
    size_t expectedAt = start;
    for (size_t i = 0; i < count && central + 46 <= end; ++i) {
        if (LittleEndianAt(archive, central, 4) != 0x02014B50)
            faults.push_back("no central header at " + std::to_string(central));
        const std::string name(archive, central + 46, LittleEndianAt(archive, central + 28, 2));
        const uint64_t flags = LittleEndianAt(archive, central + 8, 2);
        const uint64_t crc = LittleEndianAt(archive, central + 16, 4);
        const uint64_t compressed = LittleEndianAt(archive, central + 20, 4);
        const uint64_t size = LittleEndianAt(archive, central + 24, 4);
        const size_t local = LittleEndianAt(archive, central + 42, 4);
        // Moves on to the next header before the checks on this entry, whose fields have been read
        // by now.
        central += 46 + name.size() + LittleEndianAt(archive, central + 30, 2) +
                   LittleEndianAt(archive, central + 32, 2);
        if (local != expectedAt)
            faults.push_back(name + ": local header at " + std::to_string(local) + ", not " +
                             std::to_string(expectedAt));
        if (LittleEndianAt(archive, local, 4) != 0x04034B50)
            faults.push_back(name + ": no local header signature at " + std::to_string(local));
        const uint64_t localFlags = LittleEndianAt(archive, local + 6, 2);
        if ((localFlags & 8) != (flags & 8))
            faults.push_back(name + ": local and central flags differ on the descriptor");
        const size_t extraLength = LittleEndianAt(archive, local + 28, 2);
        const std::string extra(archive, local + 30 + LittleEndianAt(archive, local + 26, 2),
                                extraLength);
        size_t at = local + 30 + LittleEndianAt(archive, local + 26, 2) + extraLength + compressed;
        if (localFlags & 8) {
            // A Zip64 block (id 1) at the start of the local extra field means that the descriptor
            // holds its sizes in 8 bytes each, not 4.
            const bool wide = extra.size() >= 2 && LittleEndianAt(extra, 0, 2) == 1;
            // The descriptor's signature is optional, so it is skipped if present.
            if (LittleEndianAt(archive, at, 4) == 0x08074B50)
                at += 4;
            if (LittleEndianAt(archive, at, 4) != crc ||
                LittleEndianAt(archive, at + 4, wide ? 8 : 4) != compressed ||
                LittleEndianAt(archive, at + (wide ? 12 : 8), wide ? 8 : 4) != size)
                faults.push_back(name + ": the descriptor does not hold the central values");
            // The checksum and two sizes take 4 + 8 + 8 = 20 bytes in the wide form and 4 + 4 + 4
            // = 12 in the narrow one.
            at += wide ? 20 : 12;
        }
        // Taken from where this entry really ends, so one misplaced entry does not make the ones
        // after it look wrong too.
        expectedAt = at;
    }
    if (expectedAt != directory)
        faults.push_back("the directory at " + std::to_string(directory) + ", not " +
                         std::to_string(expectedAt));
    if (central != end)
        faults.push_back("the directory's " + std::to_string(count) + " headers end at " +
                         std::to_string(central) + ", the end record lies at " +
                         std::to_string(end));
    if (LittleEndianAt(archive, end + 12, 4) != central - directory)
        faults.push_back("the end record's directory size is not the directory's");
    return faults;
}

// Finds the descriptors this process holds open on a file and returns the access mode of each,
// through Linux's /proc. The list is empty if the file is not open.
std::vector<int> AccessModesOn(const std::string& path)
{
    std::vector<int> modes;
    std::error_code error;
    // The links in /proc show resolved paths, so the path asked for has to be resolved the same
    // way before comparing.
    const fs::path wanted = fs::canonical(path, error);
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        fs::path target = fs::read_symlink(fd.path(), linkError);
        if (linkError || target != wanted)
            continue;
        std::string info = ReadFile("/proc/self/fdinfo/" + fd.path().filename().string());
        auto at = info.find("flags:");
        if (at == std::string::npos)
            continue;
        // The value follows the six characters of "flags:" and is octal; strtol skips the blank in
        // between. For 0100002, the mask leaves 2, which is O_RDWR.
        int flags = static_cast<int>(std::strtol(info.c_str() + at + 6, nullptr, 8));
        modes.push_back(flags & O_ACCMODE);
    }
    return modes;
}

} // namespace ziptest
