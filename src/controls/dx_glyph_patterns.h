#pragma once
// The small black-on-silver glyphs of the dx controls: the tool buttons'
// seven symbols and the check box's mark, as rows of "X" (black) and "."
// (the silver background, which draws transparent).

#include <string_view>
#include <vector>

#include "controls/dx_types.h"
#include "platform/graphics_types.h"

using TdxGlyphPattern = std::vector<std::string_view>;

const TdxGlyphPattern& ToolGlyphPattern(TdxToolType type);
const TdxGlyphPattern& CheckMarkPattern();

inline TSize PatternSize(const TdxGlyphPattern& pattern)
{
    return {pattern.empty() ? 0 : static_cast<int>(pattern.front().size()),
            static_cast<int>(pattern.size())};
}

// A glyph centred on a width x height tool button, one pixel further right
// and down while pressed.
TPoint ToolGlyphOrigin(int width, int height, TSize glyph, bool pressed);
