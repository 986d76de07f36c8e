// The archive component's building blocks: CRC, the keyed hash, cipher,
// masks, names, the hashed list, the entry list, the exception texts and the
// properties.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_cipher.h"
#include "zip/zv_hash.h"
#include "zip/zv_keyed_hash.h"
#include "zip/zv_masks.h"
#include "zip/zv_names.h"
#include "zip/zv_zlib.h"

using namespace zv;

TEST(ZipFoundations, CrcOfAbcAndNullBuffer)
{
    EXPECT_EQ(~ZVCrc32Update(0xFFFFFFFFu, "abc", 3), 0x352441C2u);
    EXPECT_EQ(ZVCrc32Update(0x1234u, nullptr, 10), 0x1234u);
}

// The published values of SipHash-2-4 for the key 00 01 .. 0f: of no bytes,
// of 00 01 .. 0e (one short of two words), and of 00 .. 07 (one word);
// another key gives another hash.
TEST(ZipFoundations, KeyedHashGivesThePublishedValues)
{
    TZVHashKey key{};
    std::vector<uint8_t> message(16);
    for (uint8_t i = 0; i < 16; ++i)
        key[i] = message[i] = i;
    EXPECT_EQ(KeyedHash(key, nullptr, 0), 0x726fdb47dd0e0e31u);
    EXPECT_EQ(KeyedHash(key, message.data(), 15), 0xa129ca6149be45e5u);
    EXPECT_EQ(KeyedHash(key, message.data(), 8), 0x93f5f5799a932462u);
    key[15] ^= 1;
    EXPECT_NE(KeyedHash(key, message.data(), 15), 0xa129ca6149be45e5u);
}

TEST(ZipFoundations, CipherRoundTripAndKnownKeystream)
{
    std::vector<uint8_t> plain(1000);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<uint8_t>(i * 7 + 3);
    std::vector<uint8_t> data = plain;
    TZVCipherKeys writer;
    writer.InitKeys("hK7PuLe");
    writer.EncryptBuffer(data.data(), 0, data.size());
    EXPECT_NE(data, plain);
    TZVCipherKeys reader;
    reader.InitKeys("hK7PuLe");
    reader.DecryptBuffer(data.data(), data.size());
    EXPECT_EQ(data, plain);

    // The initial keys give a fixed first keystream byte for the empty
    // password: t = 0x7892 | 2 = 0x7892; (t * (t ^ 1)) >> 8 & 0xFF.
    TZVCipherKeys empty;
    empty.InitKeys("");
    uint32_t t = (0x34567890u | 2) & 0xFFFF;
    EXPECT_EQ(empty.DecryptByte(), static_cast<uint8_t>((t * (t ^ 1)) >> 8));
}

// The key stream table stands for the multiply over every value the low 16
// bits of key 2 can take, bits 0 and 1 included, which it does not look at.
TEST(ZipFoundations, KeyStreamTableMatchesTheMultiplyForEveryKey)
{
    for (uint32_t key2 = 0; key2 <= 0xFFFF; ++key2) {
        const uint32_t t = (key2 | 2) & 0xFFFF;
        ASSERT_EQ(detail::kKeyStreamTable[(key2 >> 2) & 0x3FFF],
                  static_cast<uint8_t>((t * (t ^ 1)) >> 8))
            << key2;
    }
}

// The keys of each password, worked out with the plain CRC-32 step: the
// cipher's own step table and key constants must give the same keystream.
TEST(ZipFoundations, PasswordKeysFollowTheCrcStepAndTheMultiplier)
{
    auto crcStep = [](uint32_t reg, uint8_t byte) { return ZVCrc32Update(reg, &byte, 1); };
    for (const std::string password : {"a", "pw", "hK7PuLe", "\xE4\xFF"}) {
        SCOPED_TRACE(password);
        uint32_t key0 = 0x12345678u, key1 = 0x23456789u, key2 = 0x34567890u;
        for (const char c : password) {
            key0 = crcStep(key0, static_cast<uint8_t>(c));
            key1 = (key1 + (key0 & 0xFF)) * 134775813u + 1;
            key2 = crcStep(key2, static_cast<uint8_t>(key1 >> 24));
        }
        const uint32_t t = (key2 | 2) & 0xFFFF;
        TZVCipherKeys keys;
        keys.InitKeys(password);
        EXPECT_EQ(keys.DecryptByte(), static_cast<uint8_t>((t * (t ^ 1)) >> 8));
    }
}

TEST(ZipFoundations, MaskTable)
{
    struct Case {
        const char* name;
        const char* mask;
        bool ignoreCase;
        bool matches;
    };
    const Case cases[] = {
        {"a", "a*", true, true},
        {"abc", "a*", true, true},
        {"ba", "*a", true, true},
        {"ac", "a?c", true, false},
        {"a.txt.bak", "*.txt", true, false},
        {"DATA.TXT", "*.txt", true, true},
        {"DATA.TXT", "*.txt", false, false},
        {"noext", "*.*", false, true},
        {"", "*", true, true},
        {"abc", "", true, false},
        {"abc", "abc", true, true},
        {"abcd", "abc", true, false},
        {"x", "*x*", true, true},
        {"vx2_test.txt", "VX2_*.TXT", true, true},
        // "?" stands for one character of a UTF-8 name, whatever its bytes.
        {"\xCE\xB1\xCE\xB2.txt", "??.txt", true, true},
        {"\xCE\xB1\xCE\xB2.txt", "????.txt", true, false},
        {"\xC3\xA9", "?", false, true},
        {"\xC3\xA9", "??", false, false},
        {"\xCE\xB1\xCE\xB2\xCE\xB3", "*?\xCE\xB3", false, true},
        // Greek and Cyrillic letters match their other case.
        {"\xCE\x91\xCE\x92.TXT", "\xCE\xB1\xCE\xB2.*", true, true},
        {"\xCE\x91\xCE\x92.TXT", "\xCE\xB1\xCE\xB2.*", false, false},
        {"\xD0\x96\xD0\xA3\xD0\x9A.txt", "\xD0\xB6\xD1\x83\xD0\xBA*", true, true},
        {"\xCE\xA3.txt", "\xCF\x82.txt", true, true},
        // A letter of a code-page name and the same letter in UTF-8.
        {"\xE9t\xE9.txt", "\xC3\xA9t\xC3\xA9.txt", false, true},
        {"\xC9t\xC9.txt", "\xC3\xA9?\xC3\xA9.txt", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask, c.ignoreCase), c.matches)
            << c.name << " vs " << c.mask;
}

TEST(ZipFoundations, TurkishCasing)
{
    SetMaskLocale(TZVMaskLocale::Turkish);
    EXPECT_EQ(LocaleUpper('i'), 0xDD);
    EXPECT_EQ(LocaleLower('I'), 0xFD);
    EXPECT_FALSE(MatchesMask("FILE", "file", true));
    SetMaskLocale(TZVMaskLocale::Western);
    EXPECT_TRUE(MatchesMask("FILE", "file", true));
    EXPECT_EQ(LocaleLower(0xC9), 0xE9); // E acute
}

// Names are single-byte Windows text whatever the machine: ignoring case,
// accented letters match their other case, and I matches i, under the C
// locale and a UTF-8 one alike, neither of which has single-byte cases.
TEST(ZipFoundations, MasksMatchTheSameUnderEveryProcessLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr)
            continue;
        SCOPED_TRACE(locale);
        EXPECT_TRUE(MatchesMask("\xC9T\xC9.TXT", "\xE9t\xe9.*", true));
        EXPECT_TRUE(MatchesMask("FILE.TXT", "file.*", true));
        EXPECT_FALSE(MatchesMask("\xC9T\xC9.TXT", "\xE9t\xe9.*", false));
        EXPECT_EQ(LocaleUpper(0xFF), 0x9F);
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST(ZipFoundations, StoredNames)
{
    EXPECT_EQ(MakeStoredName("/games/x/a.txt", "/games", TZVStorePathMode::spRelativePath),
              "x/a.txt");
    EXPECT_EQ(MakeStoredName("/games/x/a.txt", "/games", TZVStorePathMode::spFullPath),
              "games/x/a.txt");
    EXPECT_EQ(MakeStoredName("/games/x/a.txt", "/games", TZVStorePathMode::spNoPath), "a.txt");
    EXPECT_EQ(MakeStoredName("/games/x/a.txt", "/games", TZVStorePathMode::spFullPathWithDrive),
              "/games/x/a.txt");
    // Outside the working folder the full path is stored, never "..".
    EXPECT_EQ(MakeStoredName("/other/b.txt", "/games", TZVStorePathMode::spRelativePath),
              "other/b.txt");
    EXPECT_EQ(MakeStoredName("x/y/", "/games", TZVStorePathMode::spRelativePath), "x/y");
}

TEST(ZipFoundations, UnsafeEntryNames)
{
    for (const char* bad : {"../evil.txt", "a/../../evil.txt", "/etc/passwd", "//server/share/x",
                            "\\\\server\\share\\x", "..", "a\\..\\..\\b", ".", "a/."})
        EXPECT_TRUE(IsUnsafeEntryName(bad)) << bad;
    // A colon names no drive here; control characters and a NUL (which
    // extraction refuses for what it is) do not leave the folder either.
    const std::string goodNames[] = {"a.txt",   "dir/a.txt", "dir/",     "..a/b..",
                                     "a/..b/c", "x.y.z",     "C:/x.txt", "c:evil",
                                     "a:b",     "tab\tname", "\x01",     std::string("a\0b", 3),
                                     "./",      "./a.txt",   "a/./b",    ".hidden"};
    for (const std::string& good : goodNames)
        EXPECT_FALSE(IsUnsafeEntryName(good)) << good;
}

TEST(ZipFoundations, ControlCharactersOfNamesBecomeUnderscores)
{
    const struct {
        std::string name;
        std::string onDisk;
    } cases[] = {
        {"\x01"
         "a\x1f",
         "_a_"},
        {"esc\x1b[2J", "esc_[2J"},
        {"del\x7f", "del_"},
        // Space, "~" and bytes from 80 on outside a C1 character (UTF-8
        // letters) are no control characters; a NUL is left for extraction
        // to refuse.
        {" ~\x80\xff caf\xC3\xA9", " ~\x80\xff caf\xC3\xA9"},
        // C1 controls in UTF-8 (C2 80..C2 9F): one "_" each; C2 A0 (a
        // no-break space) is none.
        {"csi\xC2\x9B"
         "2J nel\xC2\x85 \xC2\x80\xC2\x9F\xC2\xA0",
         "csi_2J nel_ __\xC2\xA0"},
        {"cut\xC2", "cut\xC2"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        // Bidirectional embeddings, overrides (U+202A..U+202E) and isolates
        // (U+2066..U+2069): one "_" each; their neighbours U+202F, U+2065
        // and U+206A are none.
        {"evil\xE2\x80\xAEtxt.exe", "evil_txt.exe"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "____"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "____"},
        {"\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
        // The line and paragraph separators (U+2028, U+2029), which break
        // the line a name is shown on, and the bidirectional marks LRM, RLM
        // (U+200E, U+200F) and ALM (U+061C): one "_" each; their neighbours
        // U+2027, U+200D (the joiner of emoji), U+2010, U+061B and U+061D
        // are none.
        {"line\xE2\x80\xA8sep", "line_sep"},
        {"para\xE2\x80\xA9sep", "para_sep"},
        {"mark\xE2\x80\x8Eleft", "mark_left"},
        {"mark\xE2\x80\x8Fright", "mark_right"},
        {"arabic\xD8\x9Cmark", "arabic_mark"},
        {"\xE2\x80\xA7\xE2\x80\x8D\xE2\x80\x90\xD8\x9B\xD8\x9D",
         "\xE2\x80\xA7\xE2\x80\x8D\xE2\x80\x90\xD8\x9B\xD8\x9D"},
        {"cut\xD8", "cut\xD8"},
        {"cut\xE2\x80", "cut\xE2\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutControlCharacters(c.name), c.onDisk) << c.name;
}

// Only well-formed UTF-8 counts: the bit patterns of overlong forms,
// surrogates and code points above 10FFFF are not enough.
TEST(ZipFoundations, OnlyWellFormedUtf8IsTakenForUtf8)
{
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"caf\xC3\xA9", true},
        {"\xC2\x80\xDF\xBF", true},         // the two-byte range's ends
        {"\xE0\xA0\x80\xED\x9F\xBF", true}, // the least three-byte form, the last before surrogates
        {"\xEE\x80\x80\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true}, // U+10000 and U+10FFFF
        {"plain.txt", false},                       // nothing above 7F
        {"", false},
        {"\xC0\xAE\xC0\xAE/evil.txt", false}, // overlong "."
        {"\xC0\xAF", false},                  // overlong "/"
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},     // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", false}, // overlong four-byte form
        {"\xED\xA0\x80", false},     // surrogate U+D800
        {"\xED\xBF\xBF", false},     // surrogate U+DFFF
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", false}, // lead bytes F5..F7
        {"\xF7\xBF\xBF\xBF", false},
        {"\xF8\x88\x80\x80\x80", false}, // five-byte pattern
        {"\xFF", false},
        {"\x80", false},    // a continuation byte alone
        {"caf\xC3", false}, // cut short
        {"\xE2\x82", false},
        {"\xC3\x28", false}, // no continuation byte
        {"\xE2\x28\xA1", false},
        {"\xF0\x90\x80\x28", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNonAsciiUtf8(c.text), c.utf8) << c.text;
    // A name that is no UTF-8 is taken for Windows text on its way to disk.
    EXPECT_EQ(AnsiToDiskName("\xC0\xAE"), "\xC3\x80\xC2\xAE");
}

TEST(ZipFoundations, CodePagesRoundTripWesternLetters)
{
    std::string ansi = "Caf\xE9 M\xFCnchen \xC4";
    std::string oem = AnsiToOem(ansi);
    EXPECT_EQ(oem, std::string("Caf\x82 M\x81nchen \x8E"));
    EXPECT_EQ(OemToAnsi(oem), ansi);
    EXPECT_EQ(AnsiToDiskName("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(AnsiToDiskName("Caf\xC3\xA9"), "Caf\xC3\xA9"); // already UTF-8
    // A byte the Windows page leaves unassigned becomes "_" on disk, not a
    // C1 control; the euro sign keeps its letter; neither has an OEM byte.
    EXPECT_EQ(AnsiToDiskName("a\x81\x80z"), "a_\xE2\x82\xACz");
    EXPECT_EQ(AnsiToOem("a\x81\x80z"), "a__z");
}

TEST(ZipFoundations, DosTimeRoundTrip)
{
    int64_t when = DosDateTimeToUnix((static_cast<uint32_t>(0x5A21) << 16) | 0x6000);
    EXPECT_EQ(UnixToDosDateTime(when), (static_cast<uint32_t>(0x5A21) << 16) | 0x6000u);
}

TEST(ZipFoundations, StringHashFindsFirstAddedAndRemoves)
{
    TZVStringHash hash(7);
    hash.Add("a", 1);
    hash.Add("b", 2);
    hash.Add("a", 3); // duplicates allowed; the newest is found first
    EXPECT_EQ(hash.Find("a"), 3);
    hash.Remove("a");
    EXPECT_EQ(hash.Find("a"), 1);
    EXPECT_EQ(hash.Find("zz"), -1);
    EXPECT_EQ(TZVStringHash::HashOf("ab"), ((uint32_t{'a'} << 2) ^ uint32_t{'b'}));
}

TEST(ZipFoundations, HashedListRebuildsWithItsSize)
{
    TZVHashedStringList list;
    list.Add("first");
    EXPECT_EQ(list.IndexOf("FIRST"), 0);
    EXPECT_EQ(list.NameHashBuckets(), 1000u);
    for (int i = 0; i < 6000; ++i)
        list.Add("name" + std::to_string(i));
    EXPECT_EQ(list.NameHashBuckets(), 0u); // dropped once beyond 5 per bucket
    EXPECT_EQ(list.IndexOf("name5999"), 6000);
    EXPECT_EQ(list.NameHashBuckets(), 6001u);
    list.Put(1, "renamed");
    EXPECT_EQ(list.IndexOf("renamed"), 1);
    EXPECT_EQ(list.IndexOf("name0"), -1);
    list.Add("key=value");
    EXPECT_EQ(list.IndexOfName("KEY"), 6001);
    list.Delete(0);
    EXPECT_EQ(list.IndexOf("renamed"), 0);
}

// Entry names compare without case in every letter of the code page, in
// UTF-8 names as in code-page ones, as the platform's locale casing folds
// them, and in the Greek and Cyrillic letters of UTF-8 names; other
// characters compare as they are.
TEST(ZipFoundations, EntryNamesCompareWithoutCaseInCodePageGreekAndCyrillicLetters)
{
    struct Row {
        const char* label;
        std::string held, asked;
        bool same;
    };
    const Row rows[] = {
        {"ASCII", "Dir/File.TXT", "dir/file.txt", true},
        {"code-page E acute", "\xC9.txt", "\xE9.txt", true},
        {"UTF-8 E acute", "\xC3\x89.txt", "\xC3\xA9.txt", true},
        {"UTF-8 A umlaut in a folder", "DIR/\xC3\x84.TXT", "dir/\xC3\xA4.txt", true},
        {"UTF-8 OE ligature", "\xC5\x92uvre", "\xC5\x93uvre", true},
        {"UTF-8 Y diaeresis", "\xC5\xB8.txt", "\xC3\xBF.txt", true},
        {"E acute is no E", "\xC3\xA9.txt", "e.txt", false},
        {"E acute is no other letter", "\xC3\x89.txt", "\xC3\xA8.txt", false},
        {"a letter the page lacks", "\xCE\xA9.txt", "\xCE\xA9.txt", true},
        {"Greek capital and small omega", "\xCE\xA9.txt", "\xCF\x89.txt", true},
        {"Greek capital and final sigma", "\xCE\xA3.txt", "\xCF\x82.txt", true},
        {"Greek small and final sigma", "\xCF\x83.txt", "\xCF\x82.txt", true},
        {"Greek alpha with tonos", "\xCE\x86.txt", "\xCE\xAC.txt", true},
        {"Cyrillic zhe in a folder", "\xD0\x96/\xD0\x81.TXT", "\xD0\xB6/\xD1\x91.txt", true},
        {"Cyrillic ghe with upturn", "\xD2\x90.txt", "\xD2\x91.txt", true},
        {"Cyrillic a is no Latin a", "\xD0\x90.txt", "a.txt", false},
        {"Greek omega is no omicron", "\xCE\xA9.txt", "\xCE\xBF.txt", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TZVDirArray items;
        TDirItem item;
        item.Name = row.held;
        items.Append(item);
        EXPECT_EQ(items.IndexOfName(row.asked), row.same ? 0 : -1);
        EXPECT_EQ(TZVDirArray::PlaceKeyOf(row.held) == TZVDirArray::PlaceKeyOf(row.asked),
                  row.same);
    }
    // An entry added under a name that differs from one held only in case
    // replaces it.
    vxtest::TempDir dir;
    const std::pair<const char*, const char*> twins[] = {
        {"\xC3\xA9t\xC3\xA9.txt", "\xC3\x89T\xC3\x89.TXT"},
        {"\xCF\x83.txt", "\xCE\xA3.txt"},
        {"\xD0\xB6\xD1\x83\xD0\xBA.txt", "\xD0\x96\xD0\xA3\xD0\x9A.TXT"},
    };
    for (const auto& [first, second] : twins) {
        SCOPED_TRACE(second);
        TZipVault vault;
        vault.FileName = dir.file("c.zip");
        vault.OpenZipMode(fmCreate);
        vault.AddFromBuffer(first, "first");
        vault.AddFromBuffer(second, "second");
        ASSERT_EQ(vault.Count(), 1);
        EXPECT_EQ(vault.Entry(0).Name, second);
        vault.CloseZip();
    }
}

TEST(ZipFoundations, EntryListErrorsAndNameIndex)
{
    TZVDirArray items;
    TDirItem item;
    item.Name = "Dir/File.TXT";
    items.Append(item);
    EXPECT_EQ(items.IndexOfName("dir/file.txt"), 0);
    items.Rename(0, "other.txt");
    EXPECT_EQ(items.IndexOfName("OTHER.TXT"), 0);
    EXPECT_EQ(items.IndexOfName("dir/file.txt"), -1);
    auto code = [](auto&& call) {
        try {
            call();
        } catch (const EZVException& e) {
            return e.NativeError();
        }
        return -1;
    };
    EXPECT_EQ(code([&] { items.Set(5, item); }), 1);
    EXPECT_EQ(code([&] { items.Get(-1); }), 2);
    EXPECT_EQ(code([&] { items.Ref(1); }), 3);
    EXPECT_EQ(code([&] { items.Delete(1); }), 4);
    EXPECT_EQ(items.Capacity(), 500u);
    items.SetCount(600);
    EXPECT_EQ(items.Capacity(), 1500u); // the step doubled after the first growth
    items.SetCount(3);
    EXPECT_EQ(code([&] { items.Set(2, item); }), 58);
    items.Delete(0);
    EXPECT_EQ(items.Count(), 2);
}

TEST(ZipFoundations, VolumeInfo)
{
    TZVVolumeNumberInfo info;
    EXPECT_EQ(info.Number, -1);
    info.MakeLast();
    EXPECT_TRUE(info.IsLast());
    TZVVolumeNumberInfo requested;
    requested.LastNumber = 3;
    requested.MakeNumbered(3);
    EXPECT_TRUE(info.SameVolume(requested));
    requested.MakeNumbered(0);
    EXPECT_TRUE(requested.IsFirst());
    EXPECT_FALSE(info.SameVolume(requested));
}

TEST(ZipFoundations, InflateWholeBufferIsBounded)
{
    std::string data(100000, 'x');
    z_stream zs{};
    deflateInit(&zs, 9);
    std::vector<uint8_t> packed(deflateBound(&zs, data.size()));
    zs.next_in = reinterpret_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = packed.data();
    zs.avail_out = static_cast<uInt>(packed.size());
    deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);
    std::vector<uint8_t> out;
    EXPECT_TRUE(InflateWholeBuffer(packed.data(), packed.size(), 0, 1 << 20, out));
    EXPECT_EQ(out.size(), data.size());
    EXPECT_FALSE(InflateWholeBuffer(packed.data(), packed.size(), 1000, 1000, out));
    EXPECT_FALSE(TryInflateWholeBuffer(packed.data(), packed.size(), 0, 1 << 20, true, out));
    EXPECT_FALSE(TryInflateWholeBuffer(packed.data(), packed.size() / 2, 0, 1 << 20, false, out));
}

TEST(ZipFoundations, CompressionTables)
{
    uint8_t header[2];
    struct Case {
        uint8_t mode;
        uint8_t second;
        size_t block;
    };
    for (auto c : {Case{0, 0xDA, 1 << 20}, Case{1, 0x01, 512 << 10}, Case{3, 0x5E, 512 << 10},
                   Case{5, 0x9C, 1 << 20}, Case{6, 0x9C, 1 << 20}, Case{9, 0xDA, 1536 << 10}}) {
        ZlibHeaderBytes(c.mode, header);
        EXPECT_EQ(header[0], 0x78);
        EXPECT_EQ(header[1], c.second) << int(c.mode);
        EXPECT_EQ(CompressionReadBlock(c.mode), c.block) << int(c.mode);
    }
}

TEST(ZipComponent, ExceptionTexts)
{
    TZipVault vault;
    vault.Name = "ZipVault1";
    EXPECT_STREQ(EZVException(48, &vault).what(),
                 "ZipVault1: Archive is damaged. Open failed - Native error: 00048");
    EXPECT_STREQ(EZVException(99).what(), "Unknown error - Native error: 00099");
    EXPECT_EQ(EZVException(99).ErrorCode(), 0);
    EXPECT_STREQ(EZVException(12, &vault, "x.zip").what(),
                 "ZipVault1: File \"x.zip\" not found - Native error: 00012");
    EXPECT_STREQ(EZVException(34, nullptr, 10, 7).what(),
                 "Invalid compressed size, rfs.size = 10, count = 7 - Native error: 00034");
    EXPECT_EQ(EZVException(57).ErrorCode(), 27);
    EXPECT_EQ(EZVException(59).ErrorCode(), 34);
    try {
        vault.SetCompressionMode(10);
        FAIL() << "mode 10 accepted";
    } catch (const EZVException& e) {
        EXPECT_EQ(e.NativeError(), 5);
        EXPECT_NE(std::string(e.what()).find("ZipVault1: Invalid compression mode"),
                  std::string::npos);
    }
}

TEST(ZipComponent, PropertyDefaultsAndLinks)
{
    TZipVault vault;
    EXPECT_EQ(vault.CompressionLevel(), TZVCompressionLevel::clFastest);
    EXPECT_EQ(vault.CompressionMode(), 1);
    EXPECT_EQ(vault.CompressionMethod(), 8);
    EXPECT_EQ(vault.FormatFlag, 1);
    EXPECT_EQ(vault.Zip64Mode, TZip64Mode::zmDisabled);
    EXPECT_TRUE(vault.Repair);
    EXPECT_EQ(vault.Options.SearchAttr, 0x28BF);
    EXPECT_EQ(vault.Options.OverwriteMode, TZVOverwriteMode::omAlways);
    vault.SetCompressionLevel(TZVCompressionLevel::clNormal);
    EXPECT_EQ(vault.CompressionMode(), 6);
    EXPECT_EQ(vault.CompressionMethod(), 8);
    vault.SetCompressionMode(0);
    EXPECT_EQ(vault.CompressionLevel(), TZVCompressionLevel::clNone);
    EXPECT_EQ(vault.CompressionMethod(), 0);
    vault.SetCompressionMode(8);
    EXPECT_EQ(vault.CompressionLevel(), TZVCompressionLevel::clMax);
    vault.SpanningOptions.SetCustomVolumeSize(1000);
    EXPECT_EQ(vault.SpanningOptions.CustomVolumeSize(), 65536);
    vault.SetCurrentVersion("9.99");
    EXPECT_EQ(vault.CurrentVersion(), "2.70 ");
    TZVBaseArchiver base;
    EXPECT_EQ(base.FormatFlag, 0);
    EXPECT_EQ(base.Zip64Mode, TZip64Mode::zmAuto);
    EXPECT_EQ(base.CompressionMethod(), -1);

    TZVOptions a, b;
    b.ShareMode = TZVFileShareMode::smShareExclusive;
    b.Recurse = false;
    a.Assign(b);
    EXPECT_FALSE(a.Recurse);
    EXPECT_EQ(a.ShareMode, TZVFileShareMode::smShareDenyNone);
    EXPECT_EQ(b.ShareFlags(), 0x10);
    TZVSpanningOptions s;
    s.VolumeSize = TZVVolumeSize::vs1_44MB;
    EXPECT_EQ(s.VolumeSizeLimit(false), 1457664);
    s.FirstVolumeSize = 5000;
    EXPECT_EQ(s.VolumeSizeLimit(true), 5000);
    EXPECT_EQ(TZVSpanningOptions{}.VolumeSizeLimit(false), -1);
}

TEST(ZipComponent, VolumeNames)
{
    TZipVault vault;
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.AdvancedNaming = false;
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", 0, false), "/no/such/x.Z01");
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", 11, false), "/no/such/x.Z12");
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", -1, false), "/no/such/x.zip");
    vault.SpanningOptions.AdvancedNaming = true;
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", 1, false), "/no/such/x_002.zip");
    vault.SFXStub = "stub.bin";
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", 0, false), "/no/such/x.exe");
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.exe", -1, false), "/no/such/x.ZIP");
    vault.SetSpanningMode(TZVSpanningMode::smSpanning);
    vault.SFXStub.clear();
    vault.SpanningOptions.AdvancedNaming = false;
    EXPECT_EQ(vault.MakeVolumeName("/no/such/x.zip", 3, false), "/no/such/x.zip");
}
