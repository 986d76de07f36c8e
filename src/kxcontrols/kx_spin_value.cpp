/*
 * Converts a spin edit's number between text and long double, with one reader and one writer per
 * value type, and filters typed characters. The filter is looser than the readers: it lets a sign
 * through at any place, and ParseSpinValue then falls back to the minimum when the finished text
 * is no number. Hexadecimal and integer output both go through RoundSpinValue, while fixed-point
 * output works on decimal digits held as text. Range checking is a separate step that neither
 * parsing nor formatting performs.
 */
#include "kxcontrols/kx_spin_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A decimal integer with optional leading blanks and sign, in 32 bits.
bool ParseInteger(const std::string& text, long long& result)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Stops before the sum can overflow on a long text. The bound is one above the largest
        // positive value because -2147483648 is valid; the range test at the end refuses the same
        // magnitude without the minus.
        if (magnitude > 2147483648LL)
            return false;
    }
    result = negative ? -magnitude : magnitude;
    return result >= std::numeric_limits<int32_t>::min() &&
           result <= std::numeric_limits<int32_t>::max();
}

// Up to eight hexadecimal digits; values above 7FFFFFFF wrap to negative
// as a 32-bit integer does.
bool ParseHex(const std::string& text, long long& result)
{
    if (text.empty() || text.size() > 8)
        return false;
    uint32_t value = 0;
    // For an unsigned target from_chars takes neither a sign nor a 0x prefix, and the check on end
    // refuses trailing characters. FFFFFFFF comes out as -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    result = static_cast<int32_t>(value);
    return true;
}

// Optional blanks, sign, digits with one ".", an optional exponent, blanks.
// Read without the C library's locale, which the toolkit sets from the
// machine.
bool ParseFloat(const std::string& text, long double& result)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    std::string body = text.substr(begin, end - begin);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.erase(0, 1);
    }
    // The sign was removed above because from_chars accepts no plus, so a second one must be
    // refused here or "--5" would pass. Asking for a digit keeps out words such as "inf", which
    // from_chars would read.
    if (body.empty() || body[0] == '+' || body[0] == '-' ||
        body.find_first_of("0123456789") == std::string::npos)
        return false;
    const char* last = body.data() + body.size();
    const auto [stop, error] =
        std::from_chars(body.data(), last, result, std::chars_format::general);
    if (error != std::errc() || stop != last || !std::isfinite(result))
        return false;
    if (negative)
        result = -result;
    return true;
}

// Adds one to the last digit, carrying; true when a new leading digit was
// needed.
bool IncrementDigits(std::string& digits)
{
    // Works from the right: "129" becomes "130" and returns false, while "99" becomes "100" and
    // returns true, which tells the caller to move the decimal point.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// The value's 15 significant decimal digits, rounded once more to the
// decimals, halves away from zero, as the run-time library formats.
std::string FormatFixed(long double value, int decimals)
{
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    // One digit before the point and 14 after it make the 15 significant digits.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string scientific(buffer, written.ptr);
    // From this size on the 15 digits reach no decimals, so the text stays in scientific form and
    // the decimals argument has no effect.
    if (std::fabs(value) >= 1e15L)
        return (value < 0 ? "-" : "") + scientific;
    const size_t mark = scientific.find('e');
    // Drops the point and keeps its place as a count of whole digits. 12.345 becomes
    // 123450000000000 with point 2; with 2 decimals keep is 4, the digit there is 5, and 1234 is
    // rounded up to 1235, giving "12.35".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, mark - 2);
    int point = std::stoi(scientific.substr(mark + 1)) + 1;
    const int keep = point + decimals;
    if (keep < static_cast<int>(digits.size())) {
        // A negative keep means the first digit lies below the rounding place, so the result is
        // zero. With keep 0 the carry creates the digit: 0.6 without decimals becomes "1".
        const bool roundUp = keep >= 0 && digits[keep] >= '5';
        digits.resize(std::max(keep, 0));
        if (roundUp && IncrementDigits(digits))
            ++point;
    }
    std::string whole = "0", fraction;
    if (point > 0) {
        // Needed when rounding to 15 digits reaches 1e15: 999999999999999.9 then has 16 whole
        // digits but only 15 in the string.
        digits.resize(std::max<size_t>(digits.size(), point), '0');
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
    } else {
        fraction = std::string(-point, '0') + digits;
    }
    fraction.resize(decimals, '0');
    // Tests the rounded digits, not the value, so -0.001 with 2 decimals is written "0.00" without
    // a minus.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero ? "-" : "") + whole;
    return decimals > 0 ? text + KxSpinDecimalSeparator + fraction : text;
}

} // namespace

long double CheckSpinValue(long double value, long double minValue, long double maxValue)
{
    if (maxValue == minValue)
        return value;
    if (value < minValue)
        return minValue;
    if (value > maxValue)
        return maxValue;
    return value;
}

long double ParseSpinValue(const std::string& text, TValueType type, long double minValue)
{
    if (type == vtFloat) {
        long double result = 0;
        return ParseFloat(text, result) ? result : minValue;
    }
    long long result = 0;
    const bool parsed = type == vtHex ? ParseHex(text, result) : ParseInteger(text, result);
    return parsed ? static_cast<long double>(result) : std::trunc(minValue);
}

long long RoundSpinValue(long double value)
{
    // Just inside the range of a 64-bit integer, since llrint gives no defined result for a value
    // that does not fit.
    constexpr long double limit = 9.2e18L;
    if (!std::isfinite(value))
        return 0;
    return std::llrint(std::fmax(-limit, std::fmin(limit, value)));
}

std::string FormatSpinValue(long double value, TValueType type, int decimals)
{
    switch (type) {
    case vtFloat:
        return FormatFixed(value, decimals);
    case vtHex: {
        char text[24];
        const long long rounded = RoundSpinValue(value);
        // Within signed 32 bits a negative value is written as eight digits that ParseHex reads
        // back: -1 gives FFFFFFFF. Beyond that range the 64-bit form is used.
        const bool fits = rounded >= std::numeric_limits<int32_t>::min() &&
                          rounded <= std::numeric_limits<int32_t>::max();
        if (fits)
            std::snprintf(text, sizeof text, "%X", static_cast<uint32_t>(rounded));
        else
            std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(rounded));
        return text;
    }
    case vtInteger:
        break;
    }
    return std::to_string(RoundSpinValue(value));
}

bool SpinAcceptsChar(char c, const std::string& text, TValueType type, bool editorEnabled)
{
    const auto code = static_cast<unsigned char>(c);
    if (!editorEnabled)
        return code < 32 && code != 8;
    if (code < 32)
        return true;
    if (c == '+' || c == '-' || std::isdigit(code))
        return true;
    if (type == vtFloat) {
        if (c == KxSpinDecimalSeparator && text.find(KxSpinDecimalSeparator) == std::string::npos)
            return true;
        // Looks at the whole text passed in, wherever the new character would go, so one mark
        // anywhere blocks a second.
        const bool hasExponent = text.find_first_of("Ee") != std::string::npos;
        if ((c == 'E' || c == 'e') && !hasExponent)
            return true;
    }
    if (type == vtHex)
        return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    return false;
}
