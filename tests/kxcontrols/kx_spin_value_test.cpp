// The spin edit's number: clamping, reading, formatting, accepted keys.
#include <gtest/gtest.h>

#include "kxcontrols/kx_spin_value.h"

namespace {

TEST(KxSpinValue, ClampsOnlyWhenTheBoundsDiffer)
{
    struct Case {
        long double value, min, max, expected;
    };
    // Equal bounds mean no bounds, whatever their value: 7 stays 7 between 5 and 5, and 0 to 0
    // lets -1 and 5000000 through. Once they differ, both ends are allowed values, and a fraction
    // below the minimum, such as 0.5 under 1, is raised to it.
    for (const Case& c : {Case{-1, 0, 0, -1}, Case{5e6L, 0, 0, 5e6L}, Case{1977, 1978, 2050, 1978},
                          Case{2051, 1978, 2050, 2050}, Case{2000, 1978, 2050, 2000},
                          Case{99, 1, 10, 10}, Case{0.5L, 1, 10, 1}, Case{7, 5, 5, 7}})
        EXPECT_EQ(CheckSpinValue(c.value, c.min, c.max), c.expected)
            << static_cast<double>(c.value);
}

TEST(KxSpinValue, FormatsByValueType)
{
    struct Case {
        long double value;
        TValueType type;
        int decimals;
        const char* text;
    };
    // Integer and hex round halves to the even neighbour, so 254.5 becomes 254, "FE". Float rounds
    // them away from zero on both sides: 0.125 gives "0.13" and -0.125 gives "-0.13". A negative
    // number that rounds to nothing loses its sign, a carry may add a digit (99.995 to "100.00"),
    // and no thousands separators appear. Hex shows a negative value as its 32-bit pattern, so -1
    // is "FFFFFFFF".
    for (const Case& c :
         {Case{2.5L, vtInteger, 2, "2"}, Case{3.5L, vtInteger, 2, "4"},
          Case{-2.5L, vtInteger, 2, "-2"}, Case{2050, vtInteger, 2, "2050"},
          Case{10000000, vtInteger, 0, "10000000"}, Case{12.5L, vtFloat, 2, "12.50"},
          Case{0.125L, vtFloat, 2, "0.13"}, Case{-0.125L, vtFloat, 2, "-0.13"},
          Case{-0.001L, vtFloat, 2, "0.00"}, Case{2.75L, vtFloat, 0, "3"},
          Case{0.5L, vtFloat, 0, "1"}, Case{99.995L, vtFloat, 2, "100.00"},
          Case{1234567.891L, vtFloat, 1, "1234567.9"}, Case{5000, vtFloat, 2, "5000.00"},
          Case{0.0001L, vtFloat, 4, "0.0001"}, Case{255, vtHex, 2, "FF"}, Case{0, vtHex, 2, "0"},
          Case{254.5L, vtHex, 2, "FE"}, Case{-1, vtHex, 2, "FFFFFFFF"}})
        EXPECT_EQ(FormatSpinValue(c.value, c.type, c.decimals), c.text)
            << static_cast<double>(c.value) << " type " << c.type;
}

TEST(KxSpinValue, ReadsTextOrFallsBackToMinValue)
{
    struct Case {
        const char* text;
        TValueType type;
        long double min, expected;
    };
    // The whole text has to be a number of its type, otherwise the minimum is returned: "2.75" as
    // an integer gives 0, not 2. Integer and hex cut the fallback toward zero, so 1.9 gives 1 and
    // -2.7 gives -2, while float returns it whole. The integer range is 32 bits: 2147483647 is
    // read, one more falls back to 5. Hex takes the full 32-bit pattern, so "FFFFFFFF" is -1, but
    // a ninth digit is too much.
    for (const Case& c : {Case{"1990", vtInteger, 0, 1990},
                          Case{"  -12", vtInteger, 0, -12},
                          Case{"+7", vtInteger, 0, 7},
                          Case{"", vtInteger, 1978, 1978},
                          Case{"2.75", vtInteger, 0, 0},
                          Case{"abc", vtInteger, 1.9L, 1},
                          Case{"-", vtInteger, -2.7L, -2},
                          Case{"2147483647", vtInteger, 0, 2147483647},
                          Case{"2147483648", vtInteger, 5, 5},
                          Case{"-2147483648", vtInteger, 0, -2147483648.0L},
                          Case{"12.5", vtFloat, 0, 12.5L},
                          Case{"-1e3", vtFloat, 0, -1000},
                          Case{"3.", vtFloat, 0, 3},
                          Case{".5", vtFloat, 0, 0.5L},
                          Case{"1,5", vtFloat, 0.25L, 0.25L},
                          Case{"1e", vtFloat, 0.25L, 0.25L},
                          Case{"", vtFloat, 0.25L, 0.25L},
                          Case{"ff", vtHex, 0, 255},
                          Case{"7FFFFFFF", vtHex, 0, 2147483647},
                          Case{"FFFFFFFF", vtHex, 0, -1},
                          Case{"100000000", vtHex, 3, 3},
                          Case{"G1", vtHex, 3, 3},
                          Case{"", vtHex, 3.5L, 3}})
        EXPECT_EQ(ParseSpinValue(c.text, c.type, c.min), c.expected) << '"' << c.text << '"';
}

TEST(KxSpinValue, FormattedValuesReadBack)
{
    // The values are whole and fit in 32 bits, so none of the three types may lose anything. The
    // fallback 12345 is not among them, so a failed read cannot pass as a success. In hex, -1978
    // travels as "FFFFF846" and must come back negative.
    for (TValueType type : {vtInteger, vtFloat, vtHex})
        for (long double value : {0.0L, 1.0L, -1.0L, 255.0L, 2050.0L, -1978.0L, 10000000.0L})
            EXPECT_EQ(ParseSpinValue(FormatSpinValue(value, type, 2), type, 12345), value)
                << type << " " << static_cast<double>(value);
}

TEST(KxSpinValue, AcceptsTheCharactersOfItsType)
{
    struct Case {
        char c;
        const char* text;
        TValueType type;
        bool editorEnabled, accepted;
    };
    // Each case asks about one character given the text already there. That text matters for
    // float, where a second point or a second exponent mark of either case is refused. A sign is
    // accepted even after a digit, so an accepted character does not promise a readable number;
    // ParseSpinValue falls back for such text. With the editor disabled, only Enter and Escape
    // pass, and even Backspace is refused.
    for (const Case& c : {
             Case{'7', "", vtInteger, true, true},    Case{'-', "1", vtInteger, true, true},
             Case{'+', "", vtInteger, true, true},    Case{'a', "", vtInteger, true, false},
             Case{'.', "1", vtInteger, true, false},  Case{' ', "", vtInteger, true, false},
             Case{'\b', "12", vtInteger, true, true}, Case{'\r', "", vtInteger, true, true},
             Case{'.', "1", vtFloat, true, true},     Case{'.', "1.5", vtFloat, true, false},
             Case{',', "1", vtFloat, true, false},    Case{'E', "1.5", vtFloat, true, true},
             Case{'e', "1.5", vtFloat, true, true},   Case{'E', "1E5", vtFloat, true, false},
             Case{'e', "1E5", vtFloat, true, false},  Case{'e', "1e5", vtFloat, true, false},
             Case{'A', "", vtHex, true, true},        Case{'f', "", vtHex, true, true},
             Case{'g', "", vtHex, true, false},       Case{'G', "", vtHex, true, false},
             Case{'E', "", vtInteger, true, false},   Case{'5', "", vtInteger, false, false},
             Case{'-', "", vtInteger, false, false},  Case{'\b', "12", vtInteger, false, false},
             Case{'\r', "", vtInteger, false, true},  Case{'\x1b', "", vtInteger, false, true},
         })
        EXPECT_EQ(SpinAcceptsChar(c.c, c.text, c.type, c.editorEnabled), c.accepted)
            << "'" << c.c << "' after \"" << c.text << "\" type " << c.type
            << (c.editorEnabled ? "" : " editor disabled");
}

} // namespace
