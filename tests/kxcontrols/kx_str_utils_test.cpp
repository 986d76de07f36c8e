// The number-text helpers: replacing, stripping, trimming and filling.
#include <gtest/gtest.h>

#include "kxcontrols/kx_str_utils.h"

namespace {

TEST(KxStrUtils, ReplaceEveryReplacesLeftToRightWithoutRescanning)
{
    struct Case {
        const char* s;
        const char* search;
        const char* replacement;
        const char* expected;
    };
    // The search goes on behind each match, so "aaa" gives "Xa": the first two letters are used up
    // and one is left. Replacements are not searched again; otherwise "a" to "aa" would never
    // finish. An empty search text changes nothing.
    const Case cases[] = {
        {"1,,2", ",", ";", "1;;2"},
        {"aaa", "aa", "X", "Xa"},
        {"abca", "a", "aa", "aabcaa"},
        {"keep", "", "X", "keep"},
        {"", "a", "b", ""},
        {"50 000 000", " ", ",", "50,000,000"},
        {"no match", "xyz", "!", "no match"},
        {"1.234.567", ".", "", "1234567"},
        {"ab", "ab", "abab", "abab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceEvery(c.s, c.search, c.replacement), c.expected)
            << '"' << c.s << "\" / \"" << c.search << "\" -> \"" << c.replacement << '"';
}

TEST(KxStrUtils, StripCharDeletesEveryOccurrence)
{
    struct Case {
        const char* s;
        char ch;
        const char* expected;
    };
    // Deletion is not limited to the ends or to spaces: "-5-" loses both signs, and a text made up
    // only of the character becomes empty.
    const Case cases[] = {
        {"1 234 567", ' ', "1234567"}, {"", ' ', ""},       {"   ", ' ', ""},
        {"1,000.50", ',', "1000.50"},  {"abc", 'x', "abc"}, {"-5-", '-', "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripChar(c.s, c.ch), c.expected) << '"' << c.s << "\" without " << c.ch;
}

TEST(KxStrUtils, TrimmingRemovesSpacesOnlyNotTabs)
{
    struct Case {
        const char* s;
        const char* lead;
        const char* trail;
        const char* both;
    };
    // A tab stops the trimming even with spaces near it: "\t12 " loses only its last space. Spaces
    // between digits stay, so " 1 2 " becomes "1 2".
    const Case cases[] = {
        {"  12  ", "12  ", "  12", "12"},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {"\t12 ", "\t12 ", "\t12", "\t12"},
        {" 1 2 ", "1 2 ", " 1 2", "1 2"},
        {"x", "x", "x", "x"},
        {" 12\t", "12\t", " 12\t", "12\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimLeadBlanks(c.s), c.lead) << '"' << c.s << '"';
        EXPECT_EQ(TrimTrailBlanks(c.s), c.trail) << '"' << c.s << '"';
        EXPECT_EQ(TrimBothBlanks(c.s), c.both) << '"' << c.s << '"';
    }
}

TEST(KxStrUtils, FillStringMakesNCopiesAndNothingForNoneOrFewer)
{
    EXPECT_EQ(FillString('0', 3), "000");
    EXPECT_EQ(FillString('*', 1), "*");
    EXPECT_EQ(FillString('0', 0), "");
    // A negative count needs its own handling, because converted to an unsigned size -4 would
    // become a huge length.
    EXPECT_EQ(FillString('0', -4), "");
}

} // namespace
