/*
 * Turns doubles into text by picture strings and reads text back into doubles; snprintf does the
 * rounding and this code places the digits. FormatFloat picks one section, ReadPicture counts its
 * placeholders, FixedDigits or ScientificDigits makes digit strings to suit, and Render walks the
 * same section again to lay them out. Both walks must skip quoted text in the same way, or the
 * counts no longer fit the placeholders Render meets. Nothing is kept between calls.
 */
#include "kxcontrols/kx_format_float.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What one section of a format picture asks for.
struct TSectionPicture {
    // In a scientific picture this is also how many mantissa digits stand before the point.
    int integerPlaceholders = 0;
    // Counted from the leftmost "0" to the point, so a "#" to its right is forced too: "#0#" gives
    // 2.
    int minIntegerDigits = 0;
    int maxDecimals = 0;
    // The position of the last "0" after the point: ".0#0#" gives 3 of 4 decimals.
    int minDecimals = 0;
    bool thousands = false;
    bool scientific = false;
    bool exponentAlwaysSigned = false;
    int exponentDigits = 0;
};

bool IsQuote(char c)
{
    return c == '\'' || c == '"';
}

// Index just past the quoted literal that starts at i.
size_t SkipQuoted(const std::string& s, size_t i)
{
    // Only the same quote character closes, so an apostrophe may stand inside double quotes. An
    // unclosed quote takes the rest of the text.
    const size_t close = s.find(s[i], i + 1);
    return close == std::string::npos ? s.size() : close + 1;
}

bool StartsExponent(const std::string& s, size_t i)
{
    // The sign is required; an "E" without one stays literal text.
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// Quotes stay in the pieces because ReadPicture and Render must still recognise them, and a ";"
// within quotes does not split. There is at least one section, even for an empty one, so
// FormatFloat may index the first without a test.
std::vector<std::string> SplitSections(const std::string& format)
{
    std::vector<std::string> sections(1);
    for (size_t i = 0; i < format.size();) {
        if (IsQuote(format[i])) {
            const size_t end = SkipQuoted(format, i);
            sections.back() += format.substr(i, end - i);
            i = end;
        } else if (format[i] == ';') {
            sections.emplace_back();
            ++i;
        } else {
            sections.back() += format[i++];
        }
    }
    return sections;
}

TSectionPicture ReadPicture(const std::string& section)
{
    TSectionPicture p;
    bool afterPoint = false;
    int firstZero = -1;
    for (size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (IsQuote(c)) {
            i = SkipQuoted(section, i);
            continue;
        }
        if (StartsExponent(section, i)) {
            p.scientific = true;
            p.exponentAlwaysSigned = section[i + 1] == '+';
            i += 2;
            // The zeros set the least number of exponent digits, counted up to 4.
            while (i < section.size() && section[i] == '0' && p.exponentDigits < 4) {
                ++p.exponentDigits;
                ++i;
            }
            // Placeholders behind the exponent are not counted; the mantissa is complete here.
            break;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            if (c == '0' && firstZero < 0)
                firstZero = p.integerPlaceholders;
            ++p.integerPlaceholders;
        } else if ((c == '0' || c == '#') && afterPoint) {
            ++p.maxDecimals;
            if (c == '0')
                p.minDecimals = p.maxDecimals;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',') {
            p.thousands = true;
        }
        ++i;
    }
    // For "#,##0.0#" firstZero is 3 of 4 placeholders, which leaves 1 digit that must show.
    p.minIntegerDigits = firstZero < 0 ? 0 : p.integerPlaceholders - firstZero;
    return p;
}

// The digits of |value| rounded to the picture's decimals: integer part
// (without a lone leading zero) and fraction (without optional zeros).
void FixedDigits(double value, const TSectionPicture& p, std::string& integer,
                 std::string& fraction)
{
    // FormatFloat lets only values below 1e18 through, so at most 18 integer digits arrive and
    // about 380 decimals fit; snprintf cuts a longer text.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", p.maxDecimals, std::fabs(value));
    std::string text = buffer;
    const size_t point = text.find('.');
    integer = text.substr(0, point);
    fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // An empty integer part lets "#.##" show 0.5 as ".5"; Render puts the zero back where the
    // picture has a "0".
    if (integer == "0")
        integer.clear();
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();
}

// Mantissa digits and exponent for the scientific picture.
void ScientificDigits(double value, const TSectionPicture& p, std::string& integer,
                      std::string& fraction, int& exponent)
{
    // With "00.0E+0", 12345 gives leading 2 and the text "1.23e+04"; the digits "123" split into
    // "12" and "3", and the exponent drops from 4 to 3, for "12.3E+3".
    const int leading = std::max(1, p.integerPlaceholders);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", leading - 1 + p.maxDecimals, std::fabs(value));
    std::string text = buffer;
    const size_t e = text.find('e');
    exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            digits += text[i];
    // Zero has no magnitude to shift; without this case two leading digits would show it with
    // exponent -1.
    if (value == 0)
        exponent = 0;
    else
        exponent -= leading - 1;
    integer = digits.substr(0, leading);
    fraction = digits.substr(leading);
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();
}

std::string ExponentText(int exponent, const TSectionPicture& p)
{
    // The picture's zeros only pad: 5 becomes "05" for two of them, while a longer exponent is
    // kept whole.
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < p.exponentDigits)
        digits.insert(digits.begin(), '0');
    if (exponent < 0)
        return "-" + digits;
    return (p.exponentAlwaysSigned ? "+" : "") + digits;
}

// Lays the digits into the section's placeholders; literals stay where the
// picture has them, extra integer digits go in front of the first placeholder.
std::string Render(const std::string& section, const TSectionPicture& p, double value, bool sign)
{
    std::string integer, fraction;
    int exponent = 0;
    if (p.scientific)
        ScientificDigits(value, p, integer, fraction, exponent);
    else
        FixedDigits(value, p, integer, fraction);
    // FixedDigits may have emptied the integer part, so the required zeros are added before the
    // digits are counted below.
    while (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(integer.begin(), '0');
    // Judged on the rounded digits, so -0.001 in "0.00" shows "0.00" without a minus.
    const bool isZero = integer.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;

    std::string out = sign && !isZero ? "-" : "";
    bool afterPoint = false;
    int integerSeen = 0;
    int fractionSeen = 0;
    const int integerDigits = static_cast<int>(integer.size());
    int nextDigit = 0;
    // nextDigit only moves forward, so a digit is written once however often this is called. The
    // separator depends on the digits still to come: in 1234567 it follows the "1" (6 left) and
    // the "4" (3 left).
    auto emitIntegerUpTo = [&](int lastIndex) {
        for (; nextDigit <= lastIndex && nextDigit < integerDigits; ++nextDigit) {
            out += integer[nextDigit];
            const int left = integerDigits - 1 - nextDigit;
            if (p.thousands && left > 0 && left % 3 == 0)
                out += KxThousandSeparator;
        }
    };
    for (size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (IsQuote(c)) {
            const size_t end = SkipQuoted(section, i);
            // The first test covers a lone quote at the very end, where the opening quote would
            // otherwise count as its own close.
            const bool closed = end - 1 > i && section[end - 1] == c;
            out += section.substr(i + 1, (closed ? end - 1 : end) - (i + 1));
            i = end;
            continue;
        }
        if (p.scientific && StartsExponent(section, i)) {
            out += c;
            out += ExponentText(exponent, p);
            i += 2;
            // Skips zeros beyond the 4 that were counted as well, so none is copied as text.
            while (i < section.size() && section[i] == '0')
                ++i;
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            ++integerSeen;
            // Placeholders line up with the right end of the number. For 12345 in "0-0" the first
            // one writes up to index 3 and the second the rest: "1234-5". With too few digits the
            // index is negative and nothing is written.
            emitIntegerUpTo(integerDigits - (p.integerPlaceholders - integerSeen) - 1);
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fractionSeen < static_cast<int>(fraction.size()))
                out += fraction[fractionSeen];
            ++fractionSeen;
        } else if (c == '.' && !afterPoint) {
            // Digits no placeholder has taken must come out before the point: 12.5 in ".00" gives
            // "12.50". The point itself is left out when no decimals remain, so 5 in "0.##" is
            // "5".
            emitIntegerUpTo(integerDigits - 1);
            afterPoint = true;
            if (!fraction.empty())
                out += KxDecimalSeparator;
        } else if (c != ',') {
            out += c;
        }
        ++i;
    }
    // A section without placeholders gets its integer digits here, behind its literals. For zero
    // the integer part is empty, so a zero section of plain quoted text stands alone.
    emitIntegerUpTo(integerDigits - 1);
    return out;
}

bool RoundsToZero(const std::string& section, double value)
{
    // The first section's rounding decides: 0.004 in "0.00" counts as zero. A scientific picture
    // keeps a nonzero digit for a nonzero value, so there the value itself is compared.
    const TSectionPicture p = ReadPicture(section);
    if (p.scientific)
        return value == 0;
    std::string integer, fraction;
    FixedDigits(value, p, integer, fraction);
    return integer.find_first_not_of('0') == std::string::npos &&
           fraction.find_first_not_of('0') == std::string::npos;
}

} // namespace

std::string FormatFloat(const std::string& format, double value)
{
    if (format.empty() || !std::isfinite(value) || std::fabs(value) >= 1e18)
        return FloatToStr(value);
    const std::vector<std::string> sections = SplitSections(format);
    const bool hasZeroSection = sections.size() >= 3 && !sections[2].empty();
    // Tested before the negative section, so -0.001 with "0.00;(0.00);none" takes the third
    // section.
    if (hasZeroSection && RoundsToZero(sections[0], value))
        return Render(sections[2], ReadPicture(sections[2]), 0, false);
    // The section carries its own mark for negatives, hence no minus: -5 in "0;(0)" is "(5)". An
    // empty section falls through to the first one, with a minus.
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return Render(sections[1], ReadPicture(sections[1]), value, false);
    return Render(sections[0], ReadPicture(sections[0]), value, value < 0);
}

std::string FloatToStrGeneral(double value, int precision)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Zero would otherwise pass the small-value test below and come out as "0E0".
    if (value == 0)
        return "0";
    precision = std::max(1, precision);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const std::string text = buffer;
    const size_t e = text.find('e');
    // Read from the rounded text, so a carry is included: 999.9 at precision 3 becomes "1.00e+03"
    // and is shown as "1E3".
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            digits += text[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (exponent >= precision || std::fabs(value) < 0.00001) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += KxDecimalSeparator + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    // 0.00125 has digits "125" and exponent -3, so two zeros go between the point and the digits.
    if (exponent < 0)
        return out + "0" + KxDecimalSeparator + std::string(-exponent - 1, '0') + digits;
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Puts back zeros stripped above: 1200 has digits "12" and four integer places.
    if (digits.size() <= integerDigits)
        return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + KxDecimalSeparator +
           digits.substr(integerDigits);
}

// Checks the text by hand and passes strtod only the accepted parts, since strtod alone would also
// take "inf" or hexadecimal and ignore trailing text. A malformed text leaves value untouched; one
// that overflows, such as "1e999", also returns false but has already stored an infinity.
bool TextToFloat(const std::string& text, double& value)
{
    size_t i = 0;
    const size_t n = text.size();
    auto blank = [&](size_t at) { return at < n && (text[at] == ' ' || text[at] == '\t'); };
    auto digit = [&](size_t at) {
        return at < n && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    while (blank(i))
        ++i;
    std::string clean;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        clean += text[i++];
    bool mantissa = false;
    while (digit(i)) {
        clean += text[i++];
        mantissa = true;
    }
    if (i < n && text[i] == KxDecimalSeparator) {
        clean += '.';
        ++i;
        // A point alone is enough for a mantissa, so "." reads as 0.
        mantissa = true;
        while (digit(i))
            clean += text[i++];
    }
    if (!mantissa)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        std::string exponent = "e";
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        bool exponentDigits = false;
        while (digit(i)) {
            exponent += text[i++];
            exponentDigits = true;
        }
        // "1E" and "1E+" read as 1 because the unfinished exponent is dropped here.
        if (exponentDigits)
            clean += exponent;
    }
    while (blank(i))
        ++i;
    if (i != n)
        return false;
    // strtod needs a digit: "-." becomes "-0.".
    if (clean == "." || clean == "-." || clean == "+.")
        clean.insert(clean.size() - 1, "0");
    value = std::strtod(clean.c_str(), nullptr);
    return std::isfinite(value);
}
