#include "kxcontrols/kx_shorten_text.h"

#include <algorithm>

std::string ShortenText(const std::string& text, int maxWidth,
                        const std::function<int(const std::string&)>& widthOf)
{
    if (widthOf(text) <= maxWidth)
        return text;
    const int length = static_cast<int>(text.size());
    std::string candidate = "...";
    // The first try keeps all but two characters, each further one a
    // character less, down to the dots alone.
    for (int drop = 2; drop <= length + 1; ++drop) {
        candidate = text.substr(0, static_cast<size_t>(std::max(0, length - drop))) + "...";
        if (widthOf(candidate) <= maxWidth)
            break;
    }
    return candidate;
}
