// The update check's decisions: the configured host, the local version
// from "ver.txt", the comparison with the server's text and the addresses.

#include <gtest/gtest.h>

#include "engine/views/update_check_view.h"
#include "test_support.h"

namespace {

// Checks the decisions of the update check, mostly with one table of cases for each function.
// ReadLocalVersion turns "ver.txt" into a status and a version, which UpdateOffered and
// NewestVersionStatus then set against the server's text. IsVersionText and IsReleaseNotesText
// decide whether an answer is usable text at all. The remaining functions build the addresses and
// prepare the release notes: their encoding, their line breaks and the pieces they are cut into.
TEST(UpdateCheckView, LocalVersionAndWhetherAnUpdateIsOffered)
{
    struct Case {
        const char* verTxt; // nullptr: no file
        const char* newest; // the server's body
        // The first line as it stands in the file without its line break: "3.1.0 \r\n" keeps its
        // blank here, though the comparison ignores it.
        const char* status;
        // The comparison is one of text and not of numbers: " 3.1.0" has the same numbers as the
        // local version and is still offered.
        bool offered;
    };
    const Case cases[] = {
        {"3.1.0\r\n", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0\r\nbuilt by us\r\n", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0\r\n", "3.2.0", "Local version is :3.1.0", true},
        // The installed version is never offered: line breaks and blanks
        // after either text do not count.
        {"3.1.0\r\n", "3.1.0\r\n", "Local version is :3.1.0", false},
        {"3.1.0\r\n", "3.1.0\n", "Local version is :3.1.0", false},
        {"3.1.0\r\n", "3.1.0 ", "Local version is :3.1.0", false},
        {"3.1.0\r\n", "3.1.0 \t\r\n", "Local version is :3.1.0", false},
        {"3.1.0 \r\n", "3.1.0", "Local version is :3.1.0 ", false},
        {"3.1.0\t\r\n", "3.1.0\n", "Local version is :3.1.0\t", false},
        // Blanks before or inside the text still count.
        {"3.1.0\r\n", " 3.1.0", "Local version is :3.1.0", true},
        {"3.1.0\r\n", "3.1 .0", "Local version is :3.1.0", true},
        {"3.1.0\r\n", "3.1.0.1\r\n", "Local version is :3.1.0", true},
        // Letter case counts.
        {"3.1.0a\r\n", "3.1.0A", "Local version is :3.1.0a", true},
        // An empty "ver.txt" has an empty first line.
        {"", "3.1.0", "Local version is :", true},
        {"", "", "Local version is :", false},
        // Without "ver.txt" the local version never equals a server text.
        {nullptr, "3.1.0", "Local version is 2.9.3 or older...", true},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so the case without a file cannot find the "ver.txt" of
        // the case before.
        vxtest::TempDir dir;
        if (c.verTxt)
            vxtest::WriteTextFile(dir.file("ver.txt"), c.verTxt);
        const TLocalVersion local = ReadLocalVersion(dir.path());
        const std::string label = std::string(c.verTxt ? c.verTxt : "(none)") + " vs " + c.newest;
        EXPECT_EQ(local.Status, c.status) << label;
        EXPECT_EQ(UpdateOffered(local, c.newest), c.offered) << label;
        // The status shows the server's version without what follows it.
        std::string shown = c.newest;
        // For an empty text find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase is
        // still valid. For "3.1.0 \t\r\n" the last kept character is at 4 and the text is cut from
        // 5.
        shown.erase(shown.find_last_not_of(" \t\r\n") + 1);
        EXPECT_EQ(NewestVersionStatus(local, c.newest),
                  std::string(c.status) + "...Newest version is :" + shown)
            << label;
        EXPECT_EQ(NoUpdatesText(c.newest),
                  "You have the newest version " + shown + ". No need to update.")
            << label;
    }
}

TEST(UpdateCheckView, HostFromTheConfigurationFile)
{
    struct Case {
        const char* contents; // nullptr: no file
        const char* host;
    };
    // The host is the first line that holds more than blanks, without the blanks around it. Lines
    // after it are ignored, and a missing file gives the same empty host as a blank one.
    const Case cases[] = {
        {nullptr, ""},
        {"", ""},
        {"  \r\n\t\r\n", ""},
        {"updates.example.org\r\n", "updates.example.org"},
        {"\r\n  127.0.0.1:8080 \r\nignored.example.org\r\n", "127.0.0.1:8080"},
    };
    for (const Case& c : cases) {
        vxtest::TempDir dir;
        if (c.contents)
            vxtest::WriteTextFile(dir.file("update.cfg"), c.contents);
        EXPECT_EQ(ReadUpdateHost(dir.path()), c.host) << (c.contents ? c.contents : "(none)");
    }
}

TEST(UpdateCheckView, AddressesOnTheHost)
{
    EXPECT_EQ(VersionAddress("host.example:81"), "host.example:81/vx3/ver.txt");
    EXPECT_EQ(ReleaseNotesAddress("host.example:81"), "host.example:81/vx3/readme.txt");
    EXPECT_EQ(DownloadAddress("host.example:81"),
              "http://host.example:81/vexmora/vx3/rivedar/vx3setup.zip");
    EXPECT_EQ(NoUpdatesText("3.1.0"), "You have the newest version 3.1.0. No need to update.");
}

TEST(UpdateCheckView, OnlyOneShortLineOfPrintableTextIsAVersion)
{
    struct Case {
        // A std::string, since one answer holds a NUL: the length 4 given with "3.1\0" keeps it,
        // where a C string would end before it and pass as "3.1".
        std::string answer;
        bool version;
    };
    // The limit is 64 characters without the line break, so 64 and CR LF pass and 65 fail. One LF
    // or CR LF may end the text; a lone CR, a second line break or a tab may not occur.
    const Case cases[] = {
        {"3.1.0", true},
        {"3.1.0\r\n", true}, // one line break after it is still one line
        {"3.1.0\n", true},
        {"3.1.0 ", true},
        {"v3 beta 2", true},
        {std::string(64, '3'), true},
        {std::string(64, '3') + "\r\n", true},
        {std::string(65, '3'), false},
        {"", false},
        {"\r\n", false},
        {"   ", false},
        {"3.1.0\r\n\r\n", false},
        {"3.1.0\n3.2.0", false},
        {"3.1.0\r", false},
        {"3.1\t0", false},
        {std::string("3.1\0", 4), false},
        {"3.1.0\xe9", false},
        {"3.1.0\x7f", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVersionText(c.answer), c.version) << "'" << c.answer << "'";
}

TEST(UpdateCheckView, ReleaseNotesAreTextWithoutControlCharacters)
{
    // Empty notes are accepted, unlike an empty version.
    EXPECT_TRUE(IsReleaseNotesText(""));
    // Tab, CR, LF and bytes above 0x7f are allowed, so notes in UTF-8 or in a code page both pass.
    EXPECT_TRUE(IsReleaseNotesText("New:\r\n\t- faster turns\n- caf\xe9\n"));
    EXPECT_FALSE(IsReleaseNotesText(std::string("notes\0", 6)));
    EXPECT_FALSE(IsReleaseNotesText("notes\x1b[1m"));
    EXPECT_FALSE(IsReleaseNotesText("notes\x7f"));
}

TEST(UpdateCheckView, LongLinesOfTheNotesAreBrokenForTheMemo)
{
    struct Case {
        const char* what;
        std::string notes;
        std::string shown;
    };
    // The limit is 10 bytes. In "abc def ghijk" the last blank within it is at index 7, so the
    // first line is "abc def " with the blank kept. Breaking " bcdefghijklm" after its first
    // character would leave a line of one blank, so it is cut at 10. After "abcdefghi" a two-byte
    // character would take bytes 10 and 11, so that line ends at 9.
    const Case cases[] = {
        {"short lines kept, CR LF made LF", "ab cd\r\nef\r\n", "ab cd\nef\n"},
        {"a line of the limit kept", "abcdefghij", "abcdefghij"},
        {"broken after its last blank within the limit", "abc def ghijk", "abc def \nghijk"},
        {"no blank: broken at the limit", "abcdefghijklmnopqrstuvwxy",
         "abcdefghij\nklmnopqrst\nuvwxy"},
        {"a blank first only: broken at the limit", " bcdefghijklm", " bcdefghij\nklm"},
        {"each long line on its own", "abcdefghijkl\nmn\nopqrstuvwxyz",
         "abcdefghij\nkl\nmn\nopqrstuvwx\nyz"},
        {"empty lines kept", "\n\nab\n", "\n\nab\n"},
        // A UTF-8 character at the limit goes whole onto the next line.
        {"no UTF-8 character split", "abcdefghi\xc3\xa9jk", "abcdefghi\n\xc3\xa9jk"},
        {"nor a three-byte one", "abcdefgh\xe4\xb8\xadjk", "abcdefgh\n\xe4\xb8\xadjk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseNotesForDisplay(c.notes, 10), c.shown) << c.what;
}

TEST(UpdateCheckView, NotesAreReadInTheDeclaredCharacterSetOrTheCodePage)
{
    struct Case {
        const char* charset;
        TNotesEncoding encoding;
    };
    // Letter case and the hyphen do not matter for UTF-8. An undeclared set or any other name
    // listed here falls back to the code page.
    const Case cases[] = {
        {"utf-8", TNotesEncoding::Utf8},
        {"UTF-8", TNotesEncoding::Utf8},
        {"utf8", TNotesEncoding::Utf8},
        {"", TNotesEncoding::CodePage},
        {"windows-1252", TNotesEncoding::CodePage},
        {"iso-8859-1", TNotesEncoding::CodePage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseNotesEncoding(c.charset), c.encoding) << c.charset;
}

TEST(UpdateCheckView, NotesPiecesEndWhereACharacterStarts)
{
    struct Case {
        const char* what;
        std::string text;
        size_t start;
        size_t length;
    };
    // The limit is 4 bytes. In "abc\xc3\xa9" a cut at 4 would fall on the continuation byte 0xa9,
    // so it moves back to 3. With continuation bytes alone, moving back would reach 0 and a loop
    // over the pieces would not advance, so the length stays 4. Two texts are split into two
    // literals because a hex escape would take a following "b", "c" or "d" as another digit.
    const Case cases[] = {
        {"the rest fits", "abc", 0, 3},
        {"cut at the limit", "abcdefgh", 2, 4},
        {"moved back before a two-byte character", "abc\xc3\xa9", 0, 3},
        {"moved back before a three-byte character",
         "ab\xe4\xb8\xad"
         "cd",
         0, 2},
        {"a character that ends at the limit stays",
         "a\xc3\xa9"
         "bcd",
         0, 4},
        {"only continuations: cut at the limit", "\x80\x80\x80\x80\x80\x80", 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotesPieceLength(c.text, c.start, 4), c.length) << c.what;
}

} // namespace
