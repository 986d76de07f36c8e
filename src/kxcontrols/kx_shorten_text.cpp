/*
 * Measures the whole text first, then ever shorter heads with the dots already appended, calling
 * widthOf once per try until one fits.
 */
#include "kxcontrols/kx_shorten_text.h"

#include <algorithm>

std::string ShortenText(const std::string& text, const TTextWidth& widthOf, int maxWidth)
{
    if (widthOf(text) <= maxWidth)
        return text;
    const int length = static_cast<int>(text.size());
    std::string result = "...";
    for (int drop = 2; drop <= length + 1; ++drop) {
        result = text.substr(0, static_cast<size_t>(std::max(0, length - drop))) + "...";
        if (widthOf(result) <= maxWidth)
            break;
    }
    return result;
}
