#pragma once
// Small text routines shared across the program: field splitting, trimming,
// fixed-width filling, a duration text, a strict integer test and a fast
// substring search. Texts are single-byte (Windows-1252) strings; positions
// that cross the interface are 1-based, as everywhere in the game's rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The n-th field (1-based) of a separated list. The separator is appended to
// the text, n - 1 fields are dropped and the text before the next separator
// is returned. n of 1 or less gives the first field; a field beyond the last
// and an empty separator give an empty text.
std::string GetField(std::string_view text, int n, std::string_view separator);

// The n-th field counting from 0. A text without any separator gives an
// empty text, whatever n. The last field is the whole rest after its
// separator; an index beyond the last field gives the last field again.
std::string GetFieldZeroBased(std::string_view separator, std::string_view text, int n);

// The number of separator occurrences in text + separator. With a single
// blank as separator every run of blanks counts once. An empty separator
// gives 0.
int CountFields(std::string_view text, std::string_view separator);

// Every run of blanks becomes a single blank.
std::string CollapseBlanks(std::string_view text);

// The lines of a text file's contents, without their line ends (LF or
// CR LF); a last line without a line end counts too.
std::vector<std::string> SplitLines(std::string_view text);

// Without leading copies of the character.
std::string TrimCharLeft(std::string_view text, char ch);

// Without trailing copies of the character.
std::string TrimCharRight(std::string_view text, char ch);

// Without trailing and leading copies of the character.
std::string TrimChar(std::string_view text, char ch);

// Without trailing and leading characters of the set.
std::string TrimChars(std::string_view text, std::string_view set);

// The white space the program trims with TrimChars (a bare blank is
// TrimChar's ' '):
// blanks and tabs, as typed into a number field;
inline constexpr std::string_view kBlanksAndTabs = " \t";
// what the C library's isspace takes in the "C" locale;
inline constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";
// the same and the no-break space (0xA0): what a Qt string trims, in
// Windows-1252.
inline constexpr std::string_view kWindowsWhiteSpace = " \t\n\v\f\r\xA0";

std::string RemoveEveryChar(std::string_view text, char ch);

// When the suffix is shorter than the text and the text has at least width
// characters: the first (width - suffix length) characters and the suffix.
// Otherwise the text.
std::string TruncateWithSuffix(std::string_view text, int width, std::string_view suffix);

// A text shorter than width is followed by (width - length + 1) fill
// characters, width + 1 characters in all; a longer one stays as it is.
std::string PadRightWith(std::string_view text, int width, char fill);

// Always width + 1 characters: a text longer than width is cut to width - 1
// characters and ".."; a shorter one is filled as by PadRightWith.
std::string FitToWidth(std::string_view text, int width, char fill);

// True when both are non-empty and part occurs in text (case-sensitive).
bool ContainsText(std::string_view text, std::string_view part);

// True for one digit, or for two or more characters of which the first is
// "+", "-" or a digit and all others are digits.
bool IsIntegerText(std::string_view text);

// The whole number the text holds, with an optional leading "+" or "-";
// false when the text holds anything else or a number beyond 64 bits.
bool ParseWholeNumber(std::string_view text, int64_t& value);

// A duration such as "1H05m03s", "2m05s" or "59s"; with milliseconds the
// three-digit count follows the "s" ("59s250").
std::string SecondsToText(bool withMilliseconds, double seconds);

// Comparisons that ignore the case of the ASCII letters only, whatever the
// machine's locale; every other byte compares as it is.
char LowerCaseAscii(char c);
std::string LowerCaseAscii(std::string_view text);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view tail);
// The order of the texts with their ASCII letters in lower case.
bool LessIgnoringCase(std::string_view a, std::string_view b);

// The upper-case form of every byte value under the Windows-1252 letter
// rules, independent of the machine's locale.
const std::array<unsigned char, 256>& UpperCaseTable();

// The text with every byte mapped through UpperCaseTable.
std::string UpperCaseText(std::string_view text);

// The bad-character table of the Horspool search: for each byte value how
// far the pattern may move when that byte lies under the pattern's last
// position. Throws std::invalid_argument("BufferLen is 0") for an empty
// pattern.
std::array<size_t, 256> BuildSkipTable(std::string_view pattern, bool caseSensitive);

// The 1-based position of the pattern in the text, or 0.
// Forward: the first match at or after start (Boyer-Moore-Horspool); a start
// below 1 is a caller error and throws std::invalid_argument.
// Backward: the last match at or before start; a start of 0, or one that
// would let the pattern run past the end, searches from the last possible
// position.
// An empty pattern, or one longer than the text, gives 0.
int FastSearch(std::string_view pattern, std::string_view text, bool caseSensitive, bool forward,
               int start);

// The Unicode code point of a code-page byte. The code page is Latin-1 but
// for the bytes 0x80..0x9F; the five of them it leaves unassigned (81, 8D,
// 8F, 90, 9D) stand for the code point of their own value.
char32_t CodePointOfByte(unsigned char byte);

// The code-page byte of a code point, or -1 where the page has none.
int ByteOfCodePoint(char32_t code);

// The code point of the well-formed UTF-8 character that starts at `at` and
// its length in bytes; a length of 0 where none does. The bit patterns alone
// are not enough: overlong forms (C0 AE for "."), UTF-16 surrogates (ED
// A0..BF ..) and code points above 10FFFF fit them but are no UTF-8.
std::pair<char32_t, size_t> Utf8CharAt(std::string_view text, size_t at);

// The upper- and lower-case forms of a Greek or Cyrillic letter; every other
// code point as it is (the code page's letters have their own tables). The
// final sigma upper-cases to the capital sigma and lower-cases to the small
// one, so that both fold as the capital does.
char32_t UpperCaseLetter(char32_t code);
char32_t LowerCaseLetter(char32_t code);

// The UTF-8 form of one code point (at most U+10FFFF).
std::string Utf8Of(char32_t code);

// The text as UTF-8, the encoding of file names on disk. Every byte maps to
// one character: the five bytes the code page leaves unassigned map to the
// code points of their own value, so the conversion loses nothing.
std::string CodePageToUtf8(std::string_view text);

// Whether the code page leaves the byte unassigned (81, 8D, 8F, 90, 9D):
// its code point is a C1 control character.
bool IsUnassignedByte(unsigned char byte);

// The text as a file name on disk: UTF-8 as CodePageToUtf8 gives it, but
// each byte the code page leaves unassigned as "_", since its C1 control
// character is no letter for a file name (a terminal listing the folder may
// take it for an escape). Every name the program writes to disk from
// code-page text goes through here.
std::string CodePageToFileName(std::string_view text);

// The code-page text of well-formed UTF-8; nothing when the text is no
// UTF-8 (an overlong form, a surrogate, a cut character) or holds a
// character the code page has no byte for.
std::optional<std::string> Utf8ToCodePage(std::string_view text);
