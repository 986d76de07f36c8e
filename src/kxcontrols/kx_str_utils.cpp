/*
 * Builds edited copies of strings and leaves the arguments as they were. The trim functions strip
 * spaces only, so tabs and line breaks stay, and a text of nothing but spaces becomes empty.
 */
#include "kxcontrols/kx_str_utils.h"

namespace {

constexpr char kBlank = ' ';

} // namespace

std::string ReplaceEvery(const std::string& s, const std::string& search,
                         const std::string& replacement)
{
    // An empty search would be found at every position without moving from forward, and the loop
    // would never end.
    if (search.empty())
        return s;
    std::string result;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type found = s.find(search, from);
        if (found == std::string::npos)
            break;
        result.append(s, from, found - from);
        result += replacement;
        // Continues behind the match in the source string, so replacing "aa" by "b" in "aaa" gives
        // "ba".
        from = found + search.size();
    }
    result.append(s, from, std::string::npos);
    return result;
}

std::string StripChar(const std::string& s, char ch)
{
    std::string result;
    result.reserve(s.size());
    for (char c : s)
        if (c != ch)
            result += c;
    return result;
}

std::string TrimLeadBlanks(const std::string& s)
{
    const std::string::size_type first = s.find_first_not_of(kBlank);
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string TrimTrailBlanks(const std::string& s)
{
    const std::string::size_type last = s.find_last_not_of(kBlank);
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string TrimBothBlanks(const std::string& s)
{
    return TrimLeadBlanks(TrimTrailBlanks(s));
}

std::string FillString(char ch, int n)
{
    return n <= 0 ? std::string() : std::string(static_cast<std::string::size_type>(n), ch);
}
