#pragma once
// Shortening a caption to a width by cutting characters off its end and
// adding "...".

#include <functional>
#include <string>

// The text when it fits; else the longest cut of it followed by "..." whose
// width is at most maxWidth, "..." alone as the last try even when that does
// not fit either. widthOf measures a text as it will be drawn.
std::string ShortenText(const std::string& text, int maxWidth,
                        const std::function<int(const std::string&)>& widthOf);
