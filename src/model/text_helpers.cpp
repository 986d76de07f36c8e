/*
 * Helpers for texts in a single-byte code page, plus the conversion to and from UTF-8. FastSearch
 * rejects impossible patterns and then hands over to a forward search with a skip table or a
 * backward scan, both comparing bytes through one mapper. Two case rules exist side by side: the
 * IgnoringCase functions fold ASCII letters only, while UpperCaseText and the searches use a table
 * that also knows accented letters. The UTF-8 conversions go character by character through code
 * points, and UpperCaseLetter and LowerCaseLetter work on code points as well.
 */
#include "model/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

constexpr char kBlank = ' ';

// Count of characters to keep or add, never negative.
size_t NonNegative(long long count)
{
    return count > 0 ? static_cast<size_t>(count) : 0;
}

std::string TwoDigits(long long value)
{
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string ThreeDigits(long long value)
{
    // Pads but never cuts: 7 gives "007" and 1234 stays "1234".
    std::string digits = std::to_string(value);
    return std::string(NonNegative(3 - static_cast<long long>(digits.size())), '0') + digits;
}

std::array<unsigned char, 256> MakeUpperCaseTable()
{
    std::array<unsigned char, 256> table{};
    // Every byte starts as itself, so the steps below touch only letters that have a capital.
    for (int value = 0; value < 256; ++value)
        table[value] = static_cast<unsigned char>(value);
    for (int value = 'a'; value <= 'z'; ++value)
        table[value] = static_cast<unsigned char>(value - 0x20);
    // Accented small letters 0xE0..0xFE map 0x20 down, except the division
    // sign 0xF7; the small sharp s (0xDF) and the micro sign (0xB5) have no
    // single-byte capital and stay.
    for (int value = 0xE0; value <= 0xFE; ++value)
        if (value != 0xF7)
            table[value] = static_cast<unsigned char>(value - 0x20);
    // These four do not follow the distance of 0x20 used above, so each is set by hand.
    table[0x9A] = 0x8A; // s caron
    table[0x9C] = 0x8C; // oe ligature
    table[0x9E] = 0x8E; // z caron
    table[0xFF] = 0x9F; // y diaeresis
    return table;
}

// Maps a byte for comparison: itself, or its upper-case form.
struct ByteMapper {
    const std::array<unsigned char, 256>* upper; // null when case-sensitive
    unsigned char operator()(char c) const
    {
        auto byte = static_cast<unsigned char>(c);
        return upper ? (*upper)[byte] : byte;
    }
};

ByteMapper MapperFor(bool caseSensitive)
{
    // The table is a static object, so the pointer in the mapper stays valid after this call.
    return ByteMapper{caseSensitive ? nullptr : &UpperCaseTable()};
}

bool MatchesAt(std::string_view pattern, std::string_view text, size_t offset, ByteMapper map)
{
    // The test comes before the decrement, so index 0 is still compared and the unsigned counter
    // never wraps inside the loop. The caller must make sure that the whole pattern fits at
    // offset.
    for (size_t j = pattern.size(); j-- > 0;)
        if (map(text[offset + j]) != map(pattern[j]))
            return false;
    return true;
}

int SearchForward(std::string_view pattern, std::string_view text, bool caseSensitive, int start)
{
    // Positions count from 1 here, so a start below 1 is a caller's mistake and not a failed
    // search.
    if (start < 1)
        throw std::invalid_argument("Assertion failure");
    const std::array<size_t, 256> skip = BuildSkipTable(pattern, caseSensitive);
    const ByteMapper map = MapperFor(caseSensitive);
    const size_t k = pattern.size();
    // FastSearch has already checked that the text is at least as long as the pattern; without
    // that, n - k below would wrap to a huge number.
    const size_t n = text.size();
    // offset is the 0-based position of the pattern's first character.
    for (size_t offset = static_cast<size_t>(start) - 1; offset <= n - k;) {
        if (MatchesAt(pattern, text, offset, map))
            return static_cast<int>(offset + 1);
        // The text character under the pattern's last place decides the step. Searching "abc" in
        // "xxabc", the first window ends on "a", which allows a step of 2, and the next window
        // matches at position 3.
        offset += skip[map(text[offset + k - 1])];
    }
    return 0;
}

int SearchBackward(std::string_view pattern, std::string_view text, bool caseSensitive, int start)
{
    const ByteMapper map = MapperFor(caseSensitive);
    const long long k = static_cast<long long>(pattern.size());
    const long long n = static_cast<long long>(text.size());
    long long position = start;
    // A start of 0 means from the end, and a start too far right is pulled back to the last place
    // where the pattern fits: position 3 for 3 characters in a text of 5. A negative start skips
    // the loop and finds nothing.
    if (start == 0 || start + k > n)
        position = n - k + 1;
    for (; position >= 1; --position)
        if (MatchesAt(pattern, text, static_cast<size_t>(position - 1), map))
            return static_cast<int>(position);
    return 0;
}

} // namespace

std::string GetField(std::string_view text, int n, std::string_view separator)
{
    if (separator.empty())
        return {};
    // The added separator closes the last field, so it needs no special case. "a;b" becomes
    // "a;b;": n = 2 gives "b" and n = 3 gives an empty text. An n below 1 reads the first field.
    std::string list = std::string(text) + std::string(separator);
    size_t begin = 0;
    for (int skipped = 1; skipped < n; ++skipped) {
        size_t found = list.find(separator, begin);
        if (found == std::string::npos)
            return {};
        begin = found + separator.size();
    }
    size_t end = list.find(separator, begin);
    if (end == std::string::npos)
        return {};
    return list.substr(begin, end - begin);
}

std::string GetFieldZeroBased(std::string_view separator, std::string_view text, int n)
{
    // A text without the separator gives an empty result even for n = 0, unlike GetField, which
    // returns the whole text as field 1.
    if (separator.empty() || text.find(separator) == std::string_view::npos)
        return {};
    size_t begin = 0;
    // An n past the end stays on the last field: "a;b" with n = 5 gives "b".
    for (int skipped = 0; skipped < n; ++skipped) {
        size_t found = text.find(separator, begin);
        if (found == std::string_view::npos)
            break; // already in the last field: it stays
        begin = found + separator.size();
    }
    size_t end = text.find(separator, begin);
    if (end == std::string_view::npos)
        return std::string(text.substr(begin));
    return std::string(text.substr(begin, end - begin));
}

int CountFields(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        return 0;
    // With a blank as separator a run of blanks counts once, so "a  b" has 2 fields. A leading
    // blank still opens an empty field, and an empty text counts as 1 field.
    std::string list = separator == " " ? CollapseBlanks(text) : std::string(text);
    list += separator;
    int count = 0;
    for (size_t found = list.find(separator); found != std::string::npos;
         found = list.find(separator, found + separator.size()))
        ++count;
    return count;
}

std::string CollapseBlanks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // Runs at either end shrink to one blank as well; they are not removed.
    for (char c : text)
        if (c != kBlank || result.empty() || result.back() != kBlank)
            result += c;
    return result;
}

std::string TrimCharLeft(std::string_view text, char ch)
{
    size_t first = text.find_first_not_of(ch);
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimCharRight(std::string_view text, char ch)
{
    size_t last = text.find_last_not_of(ch);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimChar(std::string_view text, char ch)
{
    // The view refers to the local parameter, which is fine because TrimChars returns a string of
    // its own.
    return TrimChars(text, std::string_view(&ch, 1));
}

std::string TrimChars(std::string_view text, std::string_view set)
{
    const size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos)
        return std::string();
    // A character outside the set exists at this point, so the search from the right cannot fail.
    return std::string(text.substr(first, text.find_last_not_of(set) - first + 1));
}

std::string RemoveEveryChar(std::string_view text, char ch)
{
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), ch), result.end());
    return result;
}

std::string TruncateWithSuffix(std::string_view text, int width, std::string_view suffix)
{
    // A text of exactly the given width is shortened too: "abcde" with width 5 and suffix ".."
    // gives "abc..". A text no longer than the suffix is returned whole, and a suffix wider than
    // the width is still added in full.
    if (suffix.size() < text.size() && static_cast<long long>(text.size()) >= width) {
        size_t keep =
            NonNegative(static_cast<long long>(width) - static_cast<long long>(suffix.size()));
        return std::string(text.substr(0, keep)) + std::string(suffix);
    }
    return std::string(text);
}

std::string PadRightWith(std::string_view text, int width, char fill)
{
    const long long length = static_cast<long long>(text.size());
    // Padding goes one character beyond the width: "ab" with width 4 gets 3 fill characters and
    // ends up 5 long. A text that already has the width gets none.
    if (length < width)
        return std::string(text) + std::string(NonNegative(width - length + 1), fill);
    return std::string(text);
}

std::string FitToWidth(std::string_view text, int width, char fill)
{
    const long long length = static_cast<long long>(text.size());
    // For widths of 1 or more both branches return width + 1 characters. With width 4, "abcdef"
    // becomes "abc.." and "ab" gets 3 fill characters, 5 characters each time.
    if (length > width)
        return std::string(text.substr(0, NonNegative(static_cast<long long>(width) - 1))) + "..";
    return std::string(text) + std::string(NonNegative(width - length + 1), fill);
}

bool ContainsText(std::string_view text, std::string_view part)
{
    // An empty part counts as not contained, whereas find alone would report it at position 0.
    return !text.empty() && !part.empty() && part.size() <= text.size() &&
           text.find(part) != std::string_view::npos;
}

bool IsIntegerText(std::string_view text)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty())
        return false;
    // A lone sign is not a number, so a single character must be a digit.
    if (text.size() == 1)
        return isDigit(text[0]);
    if (!isDigit(text[0]) && text[0] != '+' && text[0] != '-')
        return false;
    // Only the form is checked; the digits may still exceed the range of an integer type.
    return std::all_of(text.begin() + 1, text.end(), isDigit);
}

bool ParseWholeNumber(std::string_view text, int64_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus but no plus, so the plus is skipped here. Without the second test
    // "+-5" would pass as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return false;
    }
    // The whole text must be used up. "12x" returns false although value has become 12, while a
    // text without digits or an overflow leaves value as it was.
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

std::string SecondsToText(bool withMilliseconds, double seconds)
{
    // Negative and non-numeric durations show as nothing elapsed; absurdly
    // long ones are capped so that the whole parts fit in an integer.
    constexpr double kLongestSeconds = 1e15;
    // A comparison with NaN is false, so NaN takes the 0 branch.
    double s = seconds > 0 ? std::min(seconds, kLongestSeconds) : 0.0;

    long long h = 0;
    long long m = 0;
    if (s > 3600) {
        h = static_cast<long long>(s / 3600);
        s -= static_cast<double>(h) * 3600;
    }
    if (s > 60) {
        m = static_cast<long long>(s / 60);
        s -= static_cast<double>(m) * 60;
    }
    long long sec = static_cast<long long>(s);
    // Rounds halves to even, as the rest of the program's arithmetic does.
    long long ms = static_cast<long long>(std::nearbyint((s - static_cast<double>(sec)) * 1000));
    if (ms >= 1000) {
        // 59.9996 s is a whole 60 s, not "59s1000".
        ms = 0;
        ++sec;
    }

    std::string result;
    if (h > 0)
        result += std::to_string(h) + "H";
    // Minutes get two digits only after hours, and "00m" fills the gap when there are none: 61.5 s
    // gives "1m01s500" and 3661.5 s gives "1H01m01s500" with milliseconds on.
    if (m > 0)
        result += (h > 0 ? TwoDigits(m) : std::to_string(m)) + "m";
    else if (h > 0)
        result += "00m";
    result += TwoDigits(sec) + "s";
    if (withMilliseconds)
        result += ThreeDigits(ms);
    return result;
}

char LowerCaseAscii(char c)
{
    // Bytes outside A to Z pass unchanged, so accented capitals and small letters stay different
    // in the comparisons built on this.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::string LowerCaseAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = LowerCaseAscii(c);
    return result;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerCaseAscii(x) == LowerCaseAscii(y);
           });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail)
{
    // The size test also keeps the start of the substring from wrapping below zero.
    return text.size() >= tail.size() &&
           SameTextIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // char may be signed; the casts make bytes from 0x80 up sort after ASCII instead of before
        // it.
        return static_cast<unsigned char>(LowerCaseAscii(x)) <
               static_cast<unsigned char>(LowerCaseAscii(y));
    });
}

const std::array<unsigned char, 256>& UpperCaseTable()
{
    // Built on first use, so initialisers of other static objects can call this too.
    static const std::array<unsigned char, 256> table = MakeUpperCaseTable();
    return table;
}

std::string UpperCaseText(std::string_view text)
{
    const auto& upper = UpperCaseTable();
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return result;
}

std::array<size_t, 256> BuildSkipTable(std::string_view pattern, bool caseSensitive)
{
    if (pattern.empty())
        throw std::invalid_argument("BufferLen is 0");
    const ByteMapper map = MapperFor(caseSensitive);
    const size_t k = pattern.size();
    std::array<size_t, 256> skip{};
    // A character that is not in the pattern allows a step of its full length. The loop leaves out
    // the last character, whose distance of 0 would keep the search from moving. "abc" gives 2 for
    // a, 1 for b and 3 for c and the rest. Entries are stored under mapped bytes, so a lookup must
    // use the same case setting.
    skip.fill(k);
    // Later occurrences overwrite earlier ones, so the last one wins.
    for (size_t i = 0; i + 1 < k; ++i)
        skip[map(pattern[i])] = k - 1 - i;
    return skip;
}

int FastSearch(std::string_view pattern, std::string_view text, bool caseSensitive, bool forward,
               int start)
{
    // Both searches rely on this test: an empty pattern would make BuildSkipTable throw. Results
    // count from 1, which leaves 0 free for "not found".
    if (pattern.empty() || text.size() < pattern.size())
        return 0;
    return forward ? SearchForward(pattern, text, caseSensitive, start)
                   : SearchBackward(pattern, text, caseSensitive, start);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A line break at the very end adds no empty line: "a\n" gives one line and "a\n\n" gives "a"
    // and an empty one. A carriage return is dropped only directly before the break or at the end
    // of the text.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

namespace {

// The code points of the bytes 0x80..0x9F; below and above them the code
// page is Latin-1. The unassigned bytes stand for the code point of their
// own value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t CodePointOfByte(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControlRange[byte - 0x80] : byte;
}

int ByteOfCodePoint(char32_t code)
{
    // Codes 0x80 to 0x9F are left to the table, since most of those bytes stand for another
    // character: 0x81 is found there as itself, but 0x80 is not and gives -1.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == code)
            return static_cast<int>(0x80 + i);
    return -1;
}

namespace {

// The Greek and Cyrillic letters with two cases: a run of capitals whose
// small letters lie `offset` further on, or, where `paired`, capitals at
// every other code point from `first`, each followed by its small letter.
struct CaseRun {
    char32_t first, last;
    // Added to a capital to get its small letter and subtracted to go back. Paired runs use 1.
    char32_t offset;
    bool paired;
};

constexpr CaseRun kCaseRuns[] = {
    {0x0386, 0x0386, 0x26, false}, // alpha with tonos
    {0x0388, 0x038A, 0x25, false}, // epsilon, eta and iota with tonos
    {0x038C, 0x038C, 0x40, false}, // omicron with tonos
    {0x038E, 0x038F, 0x3F, false}, // upsilon and omega with tonos
    {0x0391, 0x03A1, 0x20, false}, // alpha .. rho
    {0x03A3, 0x03AB, 0x20, false}, // sigma .. upsilon with dialytika
    {0x03D8, 0x03EE, 1, true},     // archaic and Coptic letters
    {0x0400, 0x040F, 0x50, false}, // Cyrillic ie with grave .. dzhe
    {0x0410, 0x042F, 0x20, false}, // a .. ya
    {0x0460, 0x0480, 1, true},     // omega .. koppa
    {0x048A, 0x04BE, 1, true},     // short i with tail .. abkhasian che with descender
    {0x04C0, 0x04C0, 0x0F, false}, // palochka
    {0x04C1, 0x04CD, 1, true},     // zhe with breve .. em with tail
    {0x04D0, 0x052E, 1, true},     // a with breve .. el with descender
};

constexpr char32_t kFinalSigma = 0x03C2;
constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;

bool InRun(const CaseRun& run, char32_t code, char32_t shift)
{
    // A shift of 0 tests for capitals and a shift of run.offset for small letters. In paired runs
    // the parity separates the cases: for the run from 0x0460, 0x0461 with shift 1 leaves 0 and is
    // small, while 0x0462 leaves 1 and is not. The lower bound is tested first, so the subtraction
    // cannot wrap.
    return code >= run.first + shift && code <= run.last + shift &&
           (!run.paired || (code - run.first - shift) % 2 == 0);
}

} // namespace

char32_t UpperCaseLetter(char32_t code)
{
    // Final sigma fits no run: 0x20 below it lies 0x03A2, the gap between the two Greek runs.
    // Latin letters are in no run either and come back unchanged.
    if (code == kFinalSigma)
        return kCapitalSigma;
    for (const CaseRun& run : kCaseRuns)
        if (InRun(run, code, run.offset))
            return code - run.offset;
    return code;
}

char32_t LowerCaseLetter(char32_t code)
{
    // Already a small letter, but mapped to the ordinary sigma so that both forms become equal.
    if (code == kFinalSigma)
        return kSmallSigma;
    for (const CaseRun& run : kCaseRuns)
        if (InRun(run, code, 0))
            return code + run.offset;
    return code;
}

std::pair<char32_t, size_t> Utf8CharAt(std::string_view text, size_t at)
{
    // The first byte is read without a check, so at must lie inside the text.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    size_t length = 0;
    // Bounds for the second byte, narrowed below for the lead bytes where the full range would
    // admit invalid codes.
    unsigned char low = 0x80, high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above 10FFFF
    }
    // The length is tested before byte(1) is read, so a sequence cut off at the end of the text is
    // rejected without reading past it. Failure is told by length 0, not by code 0, because a real
    // zero character returns {0, 1}.
    if (length == 0 || at + length > text.size() || byte(1) < low || byte(1) > high)
        return {0, 0};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {0, 0};
        // Each further byte adds six bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    return {code, length};
}

std::string Utf8Of(char32_t code)
{
    std::string utf8;
    // The limits are the largest values that fit 7, 11 and 16 bits, so the shortest form is used.
    // Surrogates and values above 0x10FFFF are not filtered out here.
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string CodePageToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text)
        utf8 += Utf8Of(CodePointOfByte(static_cast<unsigned char>(c)));
    return utf8;
}

bool IsUnassignedByte(unsigned char byte)
{
    // The table gives an unassigned byte its own value, which is what this test recognises.
    return byte >= 0x80 && byte <= 0x9F && CodePointOfByte(byte) == byte;
}

std::string CodePageToFileName(std::string_view text)
{
    std::string assigned(text);
    // Replaced before the conversion, while each character is still one byte; afterwards 0x81
    // would be the two bytes C2 81.
    for (char& c : assigned)
        if (IsUnassignedByte(static_cast<unsigned char>(c)))
            c = '_';
    return CodePageToUtf8(assigned);
}

std::optional<std::string> Utf8ToCodePage(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto [code, length] = Utf8CharAt(text, at);
        // One malformed sequence or one character outside the code page fails the whole text, and
        // no partial result is returned. An empty text succeeds with an empty string.
        if (length == 0)
            return std::nullopt;
        const int byte = ByteOfCodePoint(code);
        if (byte < 0)
            return std::nullopt;
        bytes += static_cast<char>(byte);
        at += length;
    }
    return bytes;
}
