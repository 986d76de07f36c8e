/*
 * Checks the text helpers: splitting into fields and lines, trimming, padding, reading numbers,
 * showing times, searching, and the step between code-page bytes and UTF-8. Most tests run a table
 * of inputs and expected results through one function and print the input when a case fails. Texts
 * are Windows-1252 bytes unless a test says UTF-8, so letters above 127 appear as hex escapes.
 * FastSearch is also compared with a plain search on thousands of random texts, as a hand-written
 * table would hardly reach the odd overlaps.
 */
#include "model/text_helpers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(GetField, OneBasedFields)
{
    struct Case {
        std::string text;
        int n;
        std::string separator;
        std::string expected;
    };
    // A number below 1 gives the first field and one past the end gives an empty text. An empty
    // field in the middle, as in a;;c, looks the same as a missing one, so the caller can't tell
    // them apart. An empty separator gives nothing for field 2.
    const std::vector<Case> cases = {
        {"a;b;c", 1, ";", "a"},    {"a;b;c", 2, ";", "b"},    {"a;b;c", 3, ";", "c"},
        {"a;b;c", 4, ";", ""},     {"a;b;c", 9, ";", ""},     {"a;b;c", 0, ";", "a"},
        {"a;b;c", -5, ";", "a"},   {"a;b;c", 2, "", ""},      {"", 1, ";", ""},
        {"a;;c", 2, ";", ""},      {"a;;c", 3, ";", "c"},     {"abc", 1, ";", "abc"},
        {"abc", 2, ";", ""},       {"a::b::c", 2, "::", "b"}, {"a::b::c", 3, "::", "c"},
        {"x\ty\tz", 2, "\t", "y"}, {";a", 1, ";", ""},        {";a", 2, ";", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetField(c.text, c.n, c.separator), c.expected)
            << "\"" << c.text << "\" field " << c.n << " by \"" << c.separator << "\"";
}

TEST(GetFieldZeroBased, ZeroBasedFieldsAndLastFieldRepeats)
{
    struct Case {
        std::string separator;
        std::string text;
        int n;
        std::string expected;
    };
    // The separator comes first here, unlike in GetField, and the edges differ too: a number past
    // the end repeats the last field, and a text without the separator gives an empty result even
    // for field 0.
    const std::vector<Case> cases = {
        {";", "abc", 0, ""},     {";", "abc", 2, ""},     {";", "a;b;c", 0, "a"},
        {";", "a;b;c", 1, "b"},  {";", "a;b;c", 2, "c"},  {";", "a;b;c", 3, "c"},
        {";", "a;b;c", 50, "c"}, {";", "a;b;c", -1, "a"}, {";", "a;", 0, "a"},
        {";", "a;", 1, ""},      {";", ";a", 0, ""},      {";", ";a", 1, "a"},
        {"::", "a::b", 1, "b"},  {"::", "a::b", 4, "b"},  {"", "a;b", 0, ""},
        {";", "a;;c", 1, ""},    {";", "a;;c", 2, "c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFieldZeroBased(c.separator, c.text, c.n), c.expected)
            << "\"" << c.text << "\" field " << c.n << " by \"" << c.separator << "\"";
}

TEST(CountFields, SeparatorOccurrencesWithBlankRunsCountingOnce)
{
    struct Case {
        std::string text;
        std::string separator;
        int expected;
    };
    // The result is one more than the separators found, so an empty text has 1 field and a;;b has
    // 3. A run of blanks counts as one separator, but a run of semicolons doesn't. In a:::b the
    // first two colons are used up together, and the one left over is no second match. An empty
    // separator gives 0.
    const std::vector<Case> cases = {
        {"two  words", " ", 2}, {"a;b;", ";", 3},     {"a;b", ";", 2},   {"", ";", 1},
        {"abc", ";", 1},        {"a  b   c", " ", 3}, {"a::b", "::", 2}, {"a:::b", "::", 2},
        {"a;b", "", 0},         {" a", " ", 2},       {"a;;b", ";", 3},  {"a  b", ";", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountFields(c.text, c.separator), c.expected)
            << "\"" << c.text << "\" by \"" << c.separator << "\"";
}

TEST(CountFields, AgreesWithGetFieldOnTheLastField)
{
    // The last field GetField can return is the one CountFields counts.
    for (std::string text : {"a;b;c", "a;;", ";", "x", "a;b;c;d;e"}) {
        int count = CountFields(text, ";");
        EXPECT_EQ(GetField(text, count + 1, ";"), "") << text;
        // A text that ends in the separator has an empty last field, so the check for a field with
        // content applies to the others alone.
        if (text.back() != ';') {
            EXPECT_NE(GetField(text, count, ";"), "") << text;
        }
    }
}

TEST(CollapseBlanks, RunsOfBlanksBecomeOne)
{
    EXPECT_EQ(CollapseBlanks("a   b  c"), "a b c");
    EXPECT_EQ(CollapseBlanks("   "), " ");
    // Blanks at the ends shrink to one as well; they are not trimmed away.
    EXPECT_EQ(CollapseBlanks("  a  "), " a ");
    EXPECT_EQ(CollapseBlanks(""), "");
    EXPECT_EQ(CollapseBlanks("a\t\tb"), "a\t\tb"); // only blanks collapse
}

TEST(TrimChar, LeftRightAndBoth)
{
    using Trim = std::function<std::string(std::string_view, char)>;
    // The three functions share one signature, so the table can name the one to call and a single
    // loop serves them all.
    struct Case {
        const char* name;
        Trim trim;
        std::string text;
        std::string expected;
    };
    // A text made up of nothing but the character must come out empty, and copies between other
    // letters stay: xaxxbx loses its two ends and keeps the middle pair.
    const std::vector<Case> cases = {
        {"left", TrimCharLeft, "xxabcxx", "abcxx"},
        {"right", TrimCharRight, "xxabcxx", "xxabc"},
        {"both", TrimChar, "xxabcxx", "abc"},
        {"left", TrimCharLeft, "xxxx", ""},
        {"right", TrimCharRight, "xxxx", ""},
        {"both", TrimChar, "xxxx", ""},
        {"both", TrimChar, "axb", "axb"},
        {"both", TrimChar, "xaxxbx", "axxb"},
        {"both", TrimChar, "", ""},
        {"left", TrimCharLeft, "abc", "abc"},
        {"right", TrimCharRight, "abc", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trim(c.text, 'x'), c.expected) << c.name << " of \"" << c.text << "\"";
}

TEST(TrimChars, DropsAnyMixOfTheSetAtBothEndsOnly)
{
    // The set is a collection of characters, not a word: xy also removes the yx at the end. An
    // empty set removes nothing.
    const struct {
        std::string_view text;
        std::string_view set;
        const char* expected;
    } cases[] = {
        {" \t a b \t ", " \t", "a b"}, {"\t\t", " \t", ""},    {"", " \t", ""},
        {"a\t b", " \t", "a\t b"},     {"  a  ", "", "  a  "}, {"xyabcyx", "xy", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimChars(c.text, c.set), c.expected) << "\"" << c.text << "\"";
}

// The white space each trimming caller relied on before the sets had one
// home: the calculator and the number fields drop blanks and tabs only, the
// check-box settings what isspace takes, the rich edit's names also the
// no-break space, and the typed values blanks only.
TEST(TrimChars, WhiteSpaceSetsDropWhatTheirCallersDropped)
{
    // The cases come in contrasts. Line ends survive the blanks-and-tabs set, the no-break space
    // A0 survives the ASCII set and goes with the Windows one, and 85, a visible sign in
    // Windows-1252, survives even that.
    const struct {
        std::string_view set;
        std::string_view text;
        const char* expected;
    } cases[] = {
        {kBlanksAndTabs, " \t12.5\t ", "12.5"},
        {kBlanksAndTabs, "\r\n12\n", "\r\n12\n"},
        {kBlanksAndTabs, "\xA0 12 ", "\xA0 12"},
        {kAsciiWhiteSpace, " \t\n\v\f\rtrue\r\n", "true"},
        {kAsciiWhiteSpace, "\xA0true ", "\xA0true"},
        {kWindowsWhiteSpace, "\xA0 Plan \r\n\xA0", "Plan"},
        {kWindowsWhiteSpace, "\x85Plan", "\x85Plan"},
        {" ", "  42  ", "42"},
        {" ", "\t42 ", "\t42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimChars(c.text, c.set), c.expected) << "\"" << c.text << "\"";
}

// The check-box settings once trimmed with isspace: the set is exactly what
// isspace takes in the "C" locale, byte for byte.
TEST(TrimChars, AsciiWhiteSpaceIsWhatIsspaceTakes)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The loop variable is an int from 0 to 255 because isspace accepts just that range and
        // EOF; a negative char passed to it would be undefined.
        const bool inSet = kAsciiWhiteSpace.find(static_cast<char>(byte)) != std::string_view::npos;
        EXPECT_EQ(inSet, std::isspace(byte) != 0) << "byte " << byte;
    }
}

// Only the ASCII letters fold: a Windows-1252 accented letter and its capital
// stay different, and so do the signs between 'Z' and 'a'.
TEST(IgnoringCase, OnlyAsciiLettersFold)
{
    // The last case needs bytes compared as unsigned: after the equal first letter, FF must come
    // after 01. As a signed char, FF would be -1 and sort first.
    const struct {
        std::string_view a;
        std::string_view b;
        bool same;
        bool less; // a before b
    } cases[] = {
        {"Save.SAV", "save.sav", true, false},
        {"", "", true, false},
        {"abc", "ABCD", false, true},
        {"ABCD", "abc", false, false},
        {"Apple", "banana", false, true},
        {"apple", "BANANA", false, true},
        {"\xE9", "\xC9", false, false}, // e acute vs E acute
        {"[", "a", false, true},        // '[' lies between 'Z' and 'a'
        {"Z", "[", false, false},       // 'Z' folds to 'z', after '['
        {"a\xFF", "A\x01", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Equality has to hold in both directions, so each pair is tried the other way round as
        // well.
        EXPECT_EQ(SameTextIgnoringCase(c.b, c.a), c.same) << c.b << " / " << c.a;
        EXPECT_EQ(LessIgnoringCase(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
    EXPECT_EQ(LowerCaseAscii("MiXeD 1252 \xC9\xDE"), "mixed 1252 \xC9\xDE");
}

TEST(IgnoringCase, EndsWith)
{
    // A tail longer than the text, as .sav against sav, must be refused before anything is
    // compared, or the start position would lie before the text. An empty tail fits any text.
    const struct {
        std::string_view text;
        std::string_view tail;
        bool ends;
    } cases[] = {
        {"game.SAV", ".sav", true}, {"game.sav", ".SAV", true},
        {".sav", ".sav", true},     {"sav", ".sav", false},
        {"game.sa", ".sav", false}, {"game.savx", ".sav", false},
        {"anything", "", true},     {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndsWithIgnoringCase(c.text, c.tail), c.ends) << c.text << " / " << c.tail;
}

TEST(RemoveEveryChar, RemovesAllCopies)
{
    EXPECT_EQ(RemoveEveryChar("a.b.c.", '.'), "abc");
    EXPECT_EQ(RemoveEveryChar("...", '.'), "");
    EXPECT_EQ(RemoveEveryChar("abc", '.'), "abc");
    // The length is given because the text has a zero byte in the middle; built from the bare
    // literal, the string would end after the a.
    EXPECT_EQ(RemoveEveryChar(std::string("a\0b", 3), '\0'), "ab");
}

TEST(TruncateWithSuffix, CutsOnlyLongEnoughTexts)
{
    struct Case {
        std::string text;
        int width;
        std::string suffix;
        std::string expected;
    };
    // A text as long as the width is already cut: abcde at width 5 becomes abc.. while abcd stays.
    // The suffix is kept whole even when it is wider than the width, so abcdef at width 2 gives
    // three dots. Negative widths behave like 0.
    const std::vector<Case> cases = {
        {"abcdefgh", 5, "..", "abc.."}, {"abcde", 5, "..", "abc.."}, {"abcd", 5, "..", "abcd"},
        {"ab", 1, "...", "ab"},         {"abc", 1, "...", "abc"},    {"abcdef", 2, "...", "..."},
        {"abc", 0, "..", ".."},         {"abc", -5, "..", ".."},     {"", 0, "", ""},
        {"abcdef", 4, "", "abcd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TruncateWithSuffix(c.text, c.width, c.suffix), c.expected)
            << "\"" << c.text << "\" width " << c.width << " suffix \"" << c.suffix << "\"";
}

TEST(PadRightWith, FillsShortTextsToWidthPlusOne)
{
    EXPECT_EQ(PadRightWith("abcd", 4, '.'), "abcd");
    // A padded text ends up one character longer than the width, 5 for a width of 4, while a text
    // that already has the width is left alone. Columns built with it have to allow for that.
    EXPECT_EQ(PadRightWith("ab", 4, '.'), "ab...");
    EXPECT_EQ(PadRightWith("", 3, '-'), "----");
    EXPECT_EQ(PadRightWith("abcdef", 4, '.'), "abcdef");
    EXPECT_EQ(PadRightWith("ab", -3, '.'), "ab");
}

TEST(FitToWidth, AlwaysWidthPlusOneCharacters)
{
    EXPECT_EQ(FitToWidth("abcdef", 4, ' '), "abc..");
    EXPECT_EQ(FitToWidth("ab", 4, '.'), "ab...");
    // Unlike PadRightWith, this adds a fill character to a text of exactly the width, so that it
    // too comes out at width plus one.
    EXPECT_EQ(FitToWidth("abcd", 4, '.'), "abcd.");
    // Five characters would fit into width plus one, but a text longer than the width is cut
    // regardless, and the cut is marked with two dots whatever the fill character is.
    EXPECT_EQ(FitToWidth("abcde", 4, '.'), "abc..");
    EXPECT_EQ(FitToWidth("", 0, '.'), ".");
    EXPECT_EQ(FitToWidth("abc", 0, '.'), "..");
    EXPECT_EQ(FitToWidth("abc", -3, '.'), "..");
    // Starts at 1, since at width 0 a cut text is two dots long, one more than the rule allows.
    // The lengths run past the largest width, so padding, exact fit and cutting all occur.
    for (int width = 1; width < 12; ++width)
        for (size_t length = 0; length < 15; ++length)
            EXPECT_EQ(FitToWidth(std::string(length, 'a'), width, '-').size(),
                      static_cast<size_t>(width) + 1)
                << "length " << length << " width " << width;
}

TEST(ContainsText, CaseSensitiveAndNeverForEmptyTexts)
{
    EXPECT_TRUE(ContainsText("hello", "ell"));
    EXPECT_TRUE(ContainsText("abc", "abc"));
    EXPECT_FALSE(ContainsText("hello", "Ell"));
    EXPECT_FALSE(ContainsText("", "a"));
    // An empty text is not contained in anything, whereas std::string::find would report it at
    // position 0.
    EXPECT_FALSE(ContainsText("a", ""));
    EXPECT_FALSE(ContainsText("", ""));
    EXPECT_FALSE(ContainsText("ab", "abc"));
}

TEST(IsIntegerText, SignOnlyInFrontAndDigitsAfterIt)
{
    struct Case {
        std::string text;
        bool expected;
    };
    // This looks at the form alone and has no range check: twenty nines pass here, although they
    // don't fit into 64 bits. One sign is allowed, and at least one digit must follow it.
    const std::vector<Case> cases = {
        {"-12", true},  {"+", false},   {"1a", false},
        {" 1", false},  {"", false},    {"7", true},
        {"-", false},   {"+0", true},   {"12 ", false},
        {"1-2", false}, {"--1", false}, {"0123", true},
        {"a", false},   {"+-1", false}, {"99999999999999999999", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsIntegerText(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(ParseWholeNumber, WholeTextWithOptionalSignWithin64Bits)
{
    struct Case {
        std::string text;
        bool parsed;
        int64_t value;
    };
    // Both ends of the 64-bit range are accepted, and one more than the largest value is refused
    // rather than wrapped round. Blanks and thousands separators are refused as well, so callers
    // have to trim the text first.
    const std::vector<Case> cases = {
        {"1985", true, 1985},
        {"+15000", true, 15000},
        {"-7", true, -7},
        {"0", true, 0},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"+-1", false, 0},
        {" 12", false, 0},
        {"12 ", false, 0},
        {"1,000", false, 0},
    };
    for (const Case& c : cases) {
        int64_t value = 0;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.parsed) << "\"" << c.text << "\"";
        // After a failure the output is not compared, so nothing should rely on what it holds
        // then.
        if (c.parsed) {
            EXPECT_EQ(value, c.value) << "\"" << c.text << "\"";
        }
    }
}

TEST(SecondsToText, HoursMinutesSecondsAndMilliseconds)
{
    struct Case {
        bool withMilliseconds;
        double seconds;
        std::string expected;
    };
    // A larger unit appears only once it is exceeded: 60 seconds stay 60s and 61 become 1m01s,
    // 3600 stay 60m00s and 3601 become 1H00m01s. Without milliseconds the fraction is cut, so 59.9
    // shows 59s. With them the time is rounded to the nearest one, so 59.9996 shows 60s000.
    // Negative times count as zero.
    const std::vector<Case> cases = {
        {false, 3903, "1H05m03s"},   {false, 125, "2m05s"},
        {false, 59, "59s"},          {false, 3600, "60m00s"},
        {false, 3601, "1H00m01s"},   {false, 60, "60s"},
        {false, 61, "1m01s"},        {false, 0, "00s"},
        {false, 5, "05s"},           {false, 7322, "2H02m02s"},
        {false, 45296, "12H34m56s"}, {false, 59.9, "59s"},
        {true, 59.25, "59s250"},     {true, 2.5, "02s500"},
        {true, 125.0, "2m05s000"},   {true, 3903.007, "1H05m03s007"},
        {true, 59.9996, "60s000"},   {false, -12, "00s"},
        {true, -0.5, "00s000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondsToText(c.withMilliseconds, c.seconds), c.expected)
            << c.seconds << " s" << (c.withMilliseconds ? " with ms" : "");
}

TEST(UpperCaseTable, Windows1252Letters)
{
    const auto& upper = UpperCaseTable();
    struct Case {
        unsigned char from, to;
    };
    // Most accented letters lie 20 hex below their small form, E9 to C9, but FF goes to 9F and 9A
    // to 8A. The division sign F7 sits among the letters and must stay, and DF and B5 have no
    // capital in this code page.
    const std::vector<Case> cases = {
        {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'{', '{'},   {'`', '`'},   {'0', '0'},
        {0xE9, 0xC9}, {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF7, 0xF7}, {0xDF, 0xDF}, {0xB5, 0xB5},
        {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xC9, 0xC9}, {0x00, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(upper[c.from], c.to) << "byte " << int(c.from);
    // Folding a second time must change nothing; otherwise a text that was already folded would no
    // longer match itself.
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(upper[upper[value]], upper[value]) << "upper case of byte " << value;
    EXPECT_EQ(UpperCaseText("Fatal error caf\xe9"), "FATAL ERROR CAF\xc9");
}

TEST(BuildSkipTable, LastOccurrenceWinsAndEmptyPatternIsAnError)
{
    auto skip = BuildSkipTable("abcab", true);
    // An entry is the distance from the character's last place to the end of the pattern, with the
    // final character left out. In abcab the later a is one step from the end, b counts from its
    // first place and gives 3, and a character that doesn't occur gives the full length of 5.
    EXPECT_EQ(skip['a'], 1u);
    EXPECT_EQ(skip['b'], 3u); // the pattern's last character does not count
    EXPECT_EQ(skip['c'], 2u);
    EXPECT_EQ(skip['z'], 5u);
    EXPECT_EQ(skip['A'], 5u);

    auto folded = BuildSkipTable("aBc", false);
    EXPECT_EQ(folded['A'], 2u);
    EXPECT_EQ(folded['B'], 1u);
    EXPECT_EQ(folded['a'], 3u); // looked up only through the upper-case table

    // Written out by hand because EXPECT_THROW would check the type of the exception but not its
    // message.
    try {
        BuildSkipTable("", true);
        FAIL() << "an empty pattern must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BufferLen is 0");
    }
}

TEST(FastSearch, KnownPositions)
{
    struct Case {
        std::string pattern;
        std::string text;
        bool caseSensitive;
        bool forward;
        int start;
        int expected;
    };
    const std::string text = "xxabcxxabc";
    // Positions count from 1, and 0 means not found; in this text abc stands at 3 and 8. Backward,
    // the start is the last position where a match may begin, so 7 finds 3 and 8 finds 8. A
    // backward start of 0 means from the end, one too near the end is moved back, and a negative
    // one finds nothing.
    const std::vector<Case> cases = {
        {"abc", text, true, true, 1, 3},        {"abc", text, true, true, 3, 3},
        {"abc", text, true, true, 4, 8},        {"abc", text, true, true, 9, 0},
        {"abc", text, true, true, 100, 0},      {"abc", text, true, false, 0, 8},
        {"abc", text, true, false, 7, 3},       {"abc", text, true, false, 8, 8},
        {"abc", text, true, false, 9, 8},       {"abc", text, true, false, 2, 0},
        {"abc", text, true, false, -4, 0},      {"ABC", text, false, true, 1, 3},
        {"ABC", text, true, true, 1, 0},        {"ABC", text, false, false, 0, 8},
        {"\xc9", "caf\xe9", false, true, 1, 4}, {"", text, true, true, 1, 0},
        {"", text, true, false, 0, 0},          {"abcdefghijk", text, true, true, 1, 0},
        {"x", text, true, true, 1, 1},          {"c", text, true, false, 0, 10},
        {text, text, true, true, 1, 1},         {text, text, false, false, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FastSearch(c.pattern, c.text, c.caseSensitive, c.forward, c.start), c.expected)
            << "\"" << c.pattern << "\" in \"" << c.text << "\" "
            << (c.caseSensitive ? "case-sensitive " : "ignoring case ")
            << (c.forward ? "forward" : "backward") << " from " << c.start;
}

TEST(FastSearch, ForwardFromBelowOneIsRefused)
{
    // Forward has no meaning for 0, unlike backward, where it stands for the end of the text, so a
    // start below 1 throws instead of returning not found.
    EXPECT_THROW(FastSearch("abc", "xxabc", true, true, 0), std::invalid_argument);
    EXPECT_THROW(FastSearch("abc", "xxabc", false, true, -3), std::invalid_argument);
    // The size checks come first, as in every mode.
    EXPECT_EQ(FastSearch("", "xxabc", true, true, 0), 0);
}

// The plain search that FastSearch must agree with: std::string::find and
// rfind, on upper-cased copies when case is ignored.
int PlainSearch(std::string pattern, std::string text, bool caseSensitive, bool forward, int start)
{
    // Signed and wide, so that n - k and start + k can be compared with negative starts; with
    // size_t they would wrap round to huge values.
    const long long k = static_cast<long long>(pattern.size());
    const long long n = static_cast<long long>(text.size());
    // Has to come before the searches, because find and rfind report an empty pattern as found.
    if (k < 1 || n < k)
        return 0;
    if (!caseSensitive) {
        pattern = UpperCaseText(pattern);
        text = UpperCaseText(text);
    }
    // Needs a start of 1 or more, as 0 would turn into the largest size_t. A start after the end
    // of the text is fine: find then returns npos, which becomes 0.
    if (forward) {
        size_t found = text.find(pattern, static_cast<size_t>(start - 1));
        return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
    }
    // The last place where the pattern fits is n - k + 1. For 3 characters in 10 that is 8, so a
    // start of 0 or 9 becomes 8, while 7 is used as it is.
    long long from = (start == 0 || start + k > n) ? n - k + 1 : start;
    if (from < 1)
        return 0;
    size_t found = text.rfind(pattern, static_cast<size_t>(from - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

TEST(FastSearch, AgreesWithPlainSearchOnRandomTexts)
{
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(20261212);
    std::string allBytes;
    for (int value = 0; value < 256; ++value)
        allBytes += static_cast<char>(value);
    // Small alphabets give many partial and repeated matches; the mixed-case
    // ones make case folding matter, accented letters included.
    const std::vector<std::string> alphabets = {
        "ab",
        "abc",
        "aAbB",
        "aA\xe9\xc9\xff\x9f",
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        allBytes};
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // There are 6 alphabets, 3000 rounds, two case modes and two directions, 72,000 searches in
    // all. The check at the end wants more than 20,000 of them to have found something.
    int matchesSeen = 0;
    for (const std::string& alphabet : alphabets) {
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            // The length is drawn once, in the loop's first part, and counted down. Drawing it in
            // the condition would give a new limit on each pass.
            for (int i = uniform(0, 60); i > 0; --i)
                text += alphabet[uniform(0, static_cast<int>(alphabet.size()) - 1)];
            std::string pattern;
            if (!text.empty() && uniform(0, 1) == 0) {
                // A substring of the text, so that matches are common.
                int from = uniform(0, static_cast<int>(text.size()) - 1);
                // Near the end of the text substr returns fewer characters than asked for, so no
                // check is needed and the pattern still has at least one.
                pattern = text.substr(from, uniform(1, 6));
            } else {
                // A length of 0 is possible, which exercises the rule for empty patterns too.
                for (int i = uniform(0, 5); i > 0; --i)
                    pattern += alphabet[uniform(0, static_cast<int>(alphabet.size()) - 1)];
            }
            const int length = static_cast<int>(text.size());
            for (bool caseSensitive : {true, false}) {
                // Forward starts begin at 1 because lower ones throw. Backward starts include 0
                // and negative numbers, and both ranges run 3 past the text to cover starts beyond
                // its end.
                int forwardStart = uniform(1, length + 3);
                int backwardStart = uniform(-2, length + 3);
                int expectedForward = PlainSearch(pattern, text, caseSensitive, true, forwardStart);
                int expectedBackward =
                    PlainSearch(pattern, text, caseSensitive, false, backwardStart);
                matchesSeen += (expectedForward > 0) + (expectedBackward > 0);
                // An assertion, so that the first mismatch ends the test instead of repeating the
                // report for thousands of rounds.
                ASSERT_EQ(FastSearch(pattern, text, caseSensitive, true, forwardStart),
                          expectedForward)
                    << "pattern \"" << pattern << "\" text \"" << text << "\" forward from "
                    << forwardStart << (caseSensitive ? "" : " ignoring case");
                ASSERT_EQ(FastSearch(pattern, text, caseSensitive, false, backwardStart),
                          expectedBackward)
                    << "pattern \"" << pattern << "\" text \"" << text << "\" backward from "
                    << backwardStart << (caseSensitive ? "" : " ignoring case");
            }
        }
    }
    // The comparison means little unless many of the searches found something.
    EXPECT_GT(matchesSeen, 20000);
}

} // namespace

TEST(SplitLines, HandlesBothLineEndsAndALastLineWithoutOne)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A line end closes a line and opens no new one, so a final line end adds no empty entry,
    // while an empty line in the middle is kept. A carriage return counts as part of the line end
    // only in front of a line feed; the one in x\ry stays in the text.
    const Case cases[] = {
        {"", {}},       {"a", {"a"}},         {"a\r\nb\n", {"a", "b"}}, {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}}, {"x\ry\n", {"x\ry"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// File names go to disk as UTF-8: each code-page byte becomes its
// character, and back.
TEST(CodePageAndUtf8, EveryByteCrossesAndComesBack)
{
    // One byte can become up to three: 80 is the euro sign, E2 82 AC in UTF-8. The unassigned 81
    // crosses as the control character of the same number, so it can still be turned back.
    const struct {
        const char* what;
        std::string codePage;
        std::string utf8;
    } cases[] = {
        {"plain letters", "Acme 1994", "Acme 1994"},
        {"a Latin-1 letter", "Krak\xF3w", "Krak\xC3\xB3w"},
        {"the letters of 80..9F", "\x80\x8A\x9F", "\xE2\x82\xAC\xC5\xA0\xC5\xB8"},
        {"an unassigned byte", "a\x81z", "a\xC2\x81z"},
        {"the last byte", "\xFF", "\xC3\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CodePageToUtf8(c.codePage), c.utf8);
        // The result is an optional; comparing it with a plain string succeeds only if it holds a
        // value, so a refused conversion fails here as well.
        EXPECT_EQ(Utf8ToCodePage(c.utf8), c.codePage);
    }
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(everyByte)), everyByte);
}

// A file name from code-page text is its UTF-8 but for the five bytes the
// page leaves unassigned, which would be C1 control characters on disk and
// become "_"; every other byte keeps its letter.
TEST(CodePageAndUtf8, FileNamesTakeEveryLetterAndNoControlCharacter)
{
    for (int value = 1; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const std::string text(1, static_cast<char>(byte));
        // The five bytes are spelled out here instead of being taken from the function under test,
        // so that the two can disagree.
        const bool unassigned =
            byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(IsUnassignedByte(byte), unassigned) << value;
        EXPECT_EQ(CodePageToFileName(text), unassigned ? "_" : CodePageToUtf8(text)) << value;
    }
    EXPECT_EQ(CodePageToFileName("Krak\xF3w \x81\x80"), "Krak\xC3\xB3w _\xE2\x82\xAC");
}

// Bytes that are no UTF-8, and UTF-8 letters the code page has no byte for,
// have no code-page text.
TEST(CodePageAndUtf8, NoUtf8AndLettersOutsideTheCodePageHaveNoCodePageText)
{
    // The overlong case is a dot written in two bytes, which strict UTF-8 forbids. The code page
    // does have the second letter of the Polish case, so one foreign letter is enough to refuse
    // the whole text. That literal is split in two because the d after \xB3 would otherwise be
    // read as another hex digit.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a code-page byte", "Krak\xF3w"},
        {"a cut character", "ab\xC3"},
        {"an overlong dot", "\xC0\xAE"},
        {"a surrogate", "\xED\xA0\x80"},
        {"above 10FFFF", "\xF4\x90\x80\x80"},
        {"a letter the code page lacks", "\xC5\x81\xC3\xB3"
                                         "d\xC5\xBA"},
        {"a character of four bytes", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCodePage(c.text), std::nullopt) << c.what;
}

// The Greek and Cyrillic letters fold to their other case, code point by
// code point: the basic alphabets, the accented Greek vowels, the Cyrillic
// letters of other languages (pairs side by side), and the final sigma,
// which upper-cases to the capital sigma and lower-cases to the small one
// so that names compare as the capital alone would. Other characters, the
// Latin ones among them, are left as they are.
TEST(GreekAndCyrillicCase, LettersFoldToTheirOtherCase)
{
    // No single rule fits these pairs. The basic letters lie 20 hex apart, io and dzhe 50, the
    // accented Greek vowels 25, 26, 3F or 40, and palochka F. Neighbouring pairs start on an even
    // number at yat but on an odd one at zhe with breve.
    const struct {
        const char* what;
        char32_t upper, lower;
    } pairs[] = {
        {"alpha", 0x0391, 0x03B1},
        {"rho", 0x03A1, 0x03C1},
        {"sigma", 0x03A3, 0x03C3},
        {"omega", 0x03A9, 0x03C9},
        {"upsilon with dialytika", 0x03AB, 0x03CB},
        {"alpha with tonos", 0x0386, 0x03AC},
        {"iota with tonos", 0x038A, 0x03AF},
        {"omicron with tonos", 0x038C, 0x03CC},
        {"omega with tonos", 0x038F, 0x03CE},
        {"io", 0x0401, 0x0451},
        {"dzhe", 0x040F, 0x045F},
        {"a", 0x0410, 0x0430},
        {"ya", 0x042F, 0x044F},
        {"yat", 0x0462, 0x0463},
        {"ghe with upturn", 0x0490, 0x0491},
        {"palochka", 0x04C0, 0x04CF},
        {"zhe with breve", 0x04C1, 0x04C2},
        {"a with breve", 0x04D0, 0x04D1},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        // Four checks for each pair: both directions, and a letter that already has the wanted
        // case stays as it is.
        EXPECT_EQ(UpperCaseLetter(p.lower), p.upper);
        EXPECT_EQ(UpperCaseLetter(p.upper), p.upper);
        EXPECT_EQ(LowerCaseLetter(p.upper), p.lower);
        EXPECT_EQ(LowerCaseLetter(p.lower), p.lower);
    }
    // This folding goes one way: the final sigma becomes the capital, but the capital's small form
    // is the ordinary sigma 03C3.
    EXPECT_EQ(UpperCaseLetter(0x03C2), 0x03A3u); // final sigma
    EXPECT_EQ(LowerCaseLetter(0x03C2), 0x03C3u);
    // These lie next to or among the letters and would be caught by a range that is too wide: 0387
    // is a sign between accented capitals, 03A2 an empty place between rho and sigma, 0482 a sign
    // between Cyrillic pairs. 2126 is the ohm sign, which merely looks like omega.
    for (const char32_t other : {char32_t('a'), char32_t('A'), char32_t(0xE9), char32_t(0x0387),
                                 char32_t(0x03A2), char32_t(0x0482), char32_t(0x2126)}) {
        EXPECT_EQ(UpperCaseLetter(other), other) << std::hex << uint32_t(other);
        EXPECT_EQ(LowerCaseLetter(other), other) << std::hex << uint32_t(other);
    }
}
