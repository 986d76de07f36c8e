/*
 * Finds a word inside a text without copying either, by lowering both characters at each
 * comparison.
 */
#include "engine/turn/platform_kind_lists.h"

#include <algorithm>

namespace turn {

namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool TextContains(std::string_view text, std::string_view word)
{
    // std::search would report an empty word as found at the start, so it is refused here.
    if (word.empty() || word.size() > text.size())
        return false;
    const auto match = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                   [](char a, char b) { return Lower(a) == Lower(b); });
    return match != text.end();
}

} // namespace turn
