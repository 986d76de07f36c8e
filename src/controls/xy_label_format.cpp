/*
 * Turns tick values into label text in two separate ways. For numbers, the format is split into
 * sections, the section that suits the value's sign is parsed into a TPicture, and Apply joins its
 * literals with the rounded digits. For date-times, Decode splits the day count into calendar and
 * clock parts, and the format is then read run by run, each run of one letter choosing a part and
 * its width. Both ways share AppendLiteral for quoted text, and neither keeps state between calls.
 */
#include "controls/xy_label_format.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "model/money_format.h"

namespace {

// The format's sections split at semicolons outside quotes.
std::vector<std::string> Sections(const std::string& format)
{
    // Starts with one section, so even an empty format yields sections[0], which FormatTickNumber
    // reads without a check.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            // Only the quote character that opened the text closes it, so an apostrophe inside
            // double quotes is ordinary text.
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

bool IsPlaceholder(char c)
{
    return c == '0' || c == '#';
}

// One parsed section. "#,##0.0# kg" gives thousands, intZeros 1, fracZeros 1, fracDigits 2 and the
// suffix " kg", so 3.5 shows as "3.5 kg" and 3 as "3.0 kg".
struct TPicture {
    std::string prefix, suffix; // literal text around the digits
    int intZeros = 0;           // '0's before the point: digits always shown
    int fracZeros = 0;          // '0's after the point
    int fracDigits = 0;         // all placeholders after the point
    bool thousands = false;
    bool digits = false; // a section of literal text only shows no number
};

// Copies a literal, dropping the quotes of quoted text.
void AppendLiteral(std::string& out, const std::string& text, size_t& i)
{
    const char c = text[i];
    if (c == '"' || c == '\'') {
        const size_t end = text.find(c, i + 1);
        // An unclosed quote runs to the end of the text. The index is left on the closing quote,
        // and the caller's own increment steps past it.
        const size_t stop = end == std::string::npos ? text.size() : end;
        out += text.substr(i + 1, stop - i - 1);
        i = stop;
        return;
    }
    out += c;
}

TPicture ParsePicture(const std::string& section)
{
    TPicture picture;
    size_t first = std::string::npos, last = 0;
    for (size_t i = 0; i < section.size(); ++i)
        if (IsPlaceholder(section[i]) || section[i] == '.' || section[i] == ',') {
            first = std::min(first, i);
            last = i;
        }
    if (first == std::string::npos) {
        for (size_t i = 0; i < section.size(); ++i)
            AppendLiteral(picture.prefix, section, i);
        return picture;
    }
    picture.digits = true;
    for (size_t i = 0; i < first; ++i)
        AppendLiteral(picture.prefix, section, i);
    for (size_t i = last + 1; i < section.size(); ++i)
        AppendLiteral(picture.suffix, section, i);
    bool afterPoint = false;
    for (size_t i = first; i <= last; ++i) {
        const char c = section[i];
        if (c == '.')
            afterPoint = true;
        else if (c == ',' && !afterPoint)
            picture.thousands = true;
        else if (IsPlaceholder(c) && afterPoint) {
            ++picture.fracDigits;
            picture.fracZeros += c == '0' ? 1 : 0;
        } else if (c == '0')
            ++picture.intZeros;
    }
    return picture;
}

// The magnitude through the picture: rounded to its decimals (halves away
// from zero), trailing optional decimals dropped.
std::string PictureDigits(const TPicture& picture, double magnitude)
{
    // The largest double has 309 digits before the point; snprintf cuts off whatever would pass
    // the end of the buffer.
    char buffer[400];
    // Rounding comes before printing because printf may round an exact half to even: 0.125 with
    // two decimals becomes 12.5, then 13, and prints as 0.13 rather than 0.12.
    std::snprintf(buffer, sizeof buffer, "%.*f", picture.fracDigits,
                  std::round(magnitude * std::pow(10.0, picture.fracDigits)) /
                      std::pow(10.0, picture.fracDigits));
    std::string text = buffer;
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    while (static_cast<int>(fraction.size()) > picture.fracZeros && fraction.back() == '0')
        fraction.pop_back();
    // Without a '0' before the point the leading zero goes, so "#.##" shows 0.5 as ".5"; a plain 0
    // loses both parts and gets its "0" back below.
    if (whole == "0" && picture.intZeros == 0)
        whole.clear();
    // Zeros are filled in before grouping, so that they are counted into the groups as well.
    while (static_cast<int>(whole.size()) < picture.intZeros)
        whole.insert(whole.begin(), '0');
    if (picture.thousands)
        whole = GroupDigits(whole);
    if (whole.empty() && fraction.empty())
        whole = "0";
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Apply(const TPicture& picture, const std::string& sign, double magnitude)
{
    if (!picture.digits)
        return picture.prefix;
    return picture.prefix + sign + PictureDigits(picture, magnitude) + picture.suffix;
}

std::string GeneralNumber(double value)
{
    char buffer[64];
    // Fifteen digits hide the last-bit noise of tick arithmetic: 0.30000000000000004 prints as
    // "0.3".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// Rounded to the picture, does the value still show a digit other than 0?
bool RoundsToZero(const TPicture& picture, double magnitude)
{
    return std::round(magnitude * std::pow(10.0, picture.fracDigits)) == 0;
}

} // namespace

std::string FormatTickNumber(const std::string& format, double value)
{
    if (format.empty())
        return GeneralNumber(value);
    const std::vector<std::string> sections = Sections(format);
    const double magnitude = std::fabs(value);
    TPicture picture = ParsePicture(sections[0]);
    // Zero is judged after rounding to the first section's decimals, so -0.04 under "0.0" counts
    // as zero and shows "0.0" without a minus.
    const bool zero = RoundsToZero(picture, magnitude);
    // A negative section gets no automatic minus and must show the sign itself: "0.0;(0.0)" turns
    // -2.5 into "(2.5)". A missing or empty section falls back to the first one.
    if (zero && sections.size() > 2 && !sections[2].empty())
        picture = ParsePicture(sections[2]);
    else if (value < 0 && !zero && sections.size() > 1 && !sections[1].empty())
        return Apply(ParsePicture(sections[1]), "", magnitude);
    return Apply(picture, value < 0 && !zero ? "-" : "", magnitude);
}

namespace {

constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// Days since 30 December 1899 counted as days since 1 January 1970.
constexpr int64_t DayOffset = 25569;

struct TCivilDate {
    int year, month, day;
};

// Gregorian date of a day count from 1 January 1970 (proleptic calendar).
TCivilDate CivilFromUnixDays(int64_t days)
{
    // Moves day 0 to 1 March of year 0. With years starting in March the leap day comes last and
    // month lengths follow one formula. Day 0 becomes 719468: era 4, yoe 369, doy 306, mp 10,
    // which is 1 January 1970.
    days += 719468;
    // Integer division truncates toward zero; subtracting 146096 first makes it round down for
    // days before the era's start.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Five months from March on hold 31 + 30 + 31 + 30 + 31 = 153 days, so mp counts months with
    // March as 0 and February as 11.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// Inverse of CivilFromUnixDays on the same March-based year. Nothing is range checked: a day past
// the month's end runs on, so 32 January gives the number of 1 February.
int64_t UnixDaysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct TDateTimeParts {
    TCivilDate date;
    int weekDay; // 0 Sunday
    int hour, minute, second;
};

TDateTimeParts Decode(double value)
{
    // Whole milliseconds, so 0.5 days is exactly 12:00:00.
    const auto ms = static_cast<int64_t>(std::llround(value * 86400000.0));
    // For 1.75 this leaves day 1 and 64800000 ms, which is 31 December 1899, 18:00:00.
    int64_t days = ms / 86400000;
    int64_t msOfDay = ms % 86400000;
    if (msOfDay < 0) {
        // Before the epoch the fraction still counts forward from midnight.
        msOfDay = -msOfDay;
    }
    const int64_t unixDays = days - DayOffset;
    // The remainder lies between -6 and 6, so adding 11, which is 4 for Thursday plus 7, keeps the
    // sum positive for early dates.
    const int weekDay = static_cast<int>(((unixDays % 7) + 11) % 7); // 1 Jan 1970: Thursday
    return {CivilFromUnixDays(unixDays), weekDay, static_cast<int>(msOfDay / 3600000),
            static_cast<int>(msOfDay / 60000 % 60), static_cast<int>(msOfDay / 1000 % 60)};
}

std::string Padded(int value, size_t width)
{
    std::string text = std::to_string(value);
    while (text.size() < width)
        text.insert(text.begin(), '0');
    return text;
}

// Length of the run of one letter from i, upper and lower case alike. It is at least 1, so the
// format loop moves forward; i must lie inside the format.
size_t RunLength(const std::string& format, size_t i)
{
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
    size_t n = 1;
    while (i + n < format.size() && std::tolower(static_cast<unsigned char>(format[i + n])) == c)
        ++n;
    return n;
}

std::string DayText(const TDateTimeParts& parts, size_t n)
{
    if (n >= 4)
        return DayNames[parts.weekDay];
    if (n == 3)
        return std::string(DayNames[parts.weekDay]).substr(0, 3);
    // Here n is 1 or 2 and acts as a minimum width: "d" shows 5 as "5" and 12 as "12", "dd" shows
    // 5 as "05".
    return Padded(parts.date.day, n);
}

std::string MonthText(int month, size_t n)
{
    if (n >= 4)
        return MonthNames[month - 1];
    if (n == 3)
        return std::string(MonthNames[month - 1]).substr(0, 3);
    return Padded(month, n);
}

std::string YearText(int year, size_t n)
{
    // One or two letters keep the last two digits, 2005 becoming "05"; three or more give the full
    // year.
    return n <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
}

} // namespace

std::string FormatTickDateTime(const std::string& format, double value)
{
    const TDateTimeParts parts = Decode(value);
    std::string out;
    bool afterHour = false; // "m" right after an hour means minutes
    for (size_t i = 0; i < format.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
        if (format[i] == '"' || format[i] == '\'') {
            AppendLiteral(out, format, i);
            ++i;
            continue;
        }
        const size_t n = RunLength(format, i);
        switch (c) {
        case 'd':
            out += DayText(parts, n);
            break;
        case 'm':
            out += afterHour ? Padded(parts.minute, std::min<size_t>(n, 2))
                             : MonthText(parts.date.month, n);
            break;
        case 'y':
            out += YearText(parts.date.year, n);
            break;
        case 'h':
            out += Padded(parts.hour, std::min<size_t>(n, 2));
            break;
        case 'n':
            out += Padded(parts.minute, std::min<size_t>(n, 2));
            break;
        case 's':
            out += Padded(parts.second, std::min<size_t>(n, 2));
            break;
        default:
            out += format.substr(i, n);
            break;
        }
        // Only letters change the flag, so the colon in "hh:mm" keeps it and "mm" gives minutes,
        // while in "hh d mm" the "d" clears it and "mm" gives the month.
        if (std::isalpha(static_cast<unsigned char>(c)))
            afterHour = c == 'h';
        i += n;
    }
    return out;
}

double EncodeTickDate(int year, int month, int day)
{
    return static_cast<double>(UnixDaysFromCivil(year, month, day) + DayOffset);
}
