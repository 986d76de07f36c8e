/*
 * Converts an edit's text to typed values and back. The readers lean on private parsers that
 * return false on failure, and then raise through NotA with the text as it was passed in;
 * StrToBool and StrToFloat share ParseFloat. Dates pass through two opposite functions,
 * DaysFromCivil and CivilFromDays, which ValidDate also plays against each other.
 */
#include "controls/mx_typed_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/text_helpers.h"

namespace {

std::string Lower(std::string text)
{
    // tolower needs a value in the unsigned char range, so the lambda takes its byte unsigned.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[noreturn]] void NotA(const char* what, const std::string& text)
{
    throw EValueConvertError("'" + text + "' is not a valid " + what);
}

// The whole text as a number of the base; false when anything is left over.
bool ParseWhole(const std::string& digits, int base, long long& value)
{
    if (digits.empty())
        return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc() && stop == end;
}

bool ParseInteger(const std::string& text, int& value)
{
    std::string digits = TrimChar(text, ' ');
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    int base = 10;
    if (!digits.empty() && digits[0] == '$') {
        base = 16;
        digits.erase(0, 1);
    } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.erase(0, 2);
    }
    // from_chars accepts a minus itself, so without this "--5" and "$-5" would pass as numbers.
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
        return false;
    // Wider than int so that -2147483648 passes: its magnitude alone does not fit in an int.
    long long magnitude = 0;
    if (!ParseWhole(digits, base, magnitude))
        return false;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() ||
        signedValue > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

bool ParseFloat(const std::string& text, double& value)
{
    const std::string number = TrimChar(text, ' ');
    if (number.empty())
        return false;
    const char* begin = number.data();
    const char* end = begin + number.size();
    // from_chars rejects a leading plus, so it is skipped here.
    if (*begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // isfinite turns away "inf" and "nan", which from_chars reads as numbers.
    return error == std::errc() && stop == end && std::isfinite(value);
}

// Days from 30 December 1899 to the civil date (proleptic Gregorian).
long long DaysFromCivil(int year, int month, int day)
{
    // January and February count to the year before, which puts the leap day at the end of the
    // year.
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yoe = year - era * 400;
    // Days since 1 March, with months numbered from March as 0, so 1 January gives (153 * 10 + 2)
    // / 5 = 306.
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days; 1 January 1900 comes out as 2.
    return era * 146097 + doe - 719468 + 25569;
}

void CivilFromDays(long long days, int& year, int& month, int& day)
{
    const long long z = days - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Taking out the leap days first makes the division by 365 land on the right year of the era.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February of the next calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool ValidDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    int y = 0, m = 0, d = 0;
    // An impossible day runs over into the next month: 2023-02-30 comes back as 2 March and fails
    // the comparison.
    CivilFromDays(DaysFromCivil(year, month, day), y, m, d);
    return y == year && m == month && d == day;
}

} // namespace

bool StrToBool(const std::string& text)
{
    const std::string word = Lower(TrimChar(text, ' '));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    double number = 0;
    if (!ParseFloat(text, number))
        NotA("Boolean value", text);
    return number != 0;
}

std::string BoolToStr(bool value)
{
    return value ? "True" : "False";
}

int StrToInt(const std::string& text)
{
    int value = 0;
    if (!ParseInteger(text, value))
        NotA("integer value", text);
    return value;
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

double StrToFloat(const std::string& text)
{
    double value = 0;
    if (!ParseFloat(text, value))
        NotA("floating point value", text);
    return value;
}

std::string FloatToStr(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    // "1E+20" reads "1E20"; exponents keep no leading zeros ("1E-05" -> "1E-5").
    const auto e = text.find('E');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return mantissa + "E" + (sign == '-' ? "-" : "") + exponent;
}

double StrToDateTime(const std::string& text)
{
    const std::string trimmed = TrimChar(text, ' ');
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The %c catches a character after the seconds, which makes read 7 and fails the check below.
    const int read = std::sscanf(trimmed.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day,
                                 &hour, &minute, &second, &tail);
    // A lone date needs all ten characters, so "2024-1-5" is refused.
    const bool dateOnly = read == 3 && trimmed.size() == 10;
    if ((read != 6 && !dateOnly) || !ValidDate(year, month, day) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        NotA("date and time", text);
    return static_cast<double>(DaysFromCivil(year, month, day)) +
           (hour * 3600 + minute * 60 + second) / 86400.0;
}

std::string DateTimeToStr(double value)
{
    // floor rather than truncation keeps the time of day from going negative: -0.25 becomes day -1
    // and 64800 seconds, or 18:00:00.
    long long days = static_cast<long long>(std::floor(value));
    long long seconds = std::llround((value - static_cast<double>(days)) * 86400.0);
    // Rounding can fill the day: 1.999999 gives 86400 seconds, which become midnight of day 2.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    std::string text = buffer;
    if (seconds == 0)
        return text;
    std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text + buffer;
}
