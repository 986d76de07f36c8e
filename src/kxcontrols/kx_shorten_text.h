#pragma once
// Shortening a caption with "..." to fit a width, for any text measure.

#include <functional>
#include <string>

using TTextWidth = std::function<int(const std::string& text)>;

// The text when it fits; else the longest head of it followed by "..."
// that fits, dropping at least two characters; "..." alone when nothing
// fits, even when "..." itself is wider than maxWidth.
std::string ShortenText(const std::string& text, const TTextWidth& widthOf, int maxWidth);
