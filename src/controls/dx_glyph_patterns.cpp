/*
 * Keeps the glyph bitmaps as rows of text and hands them out by reference, with a helper that
 * centres a glyph on its button. PatternSize takes the width from the first row alone, so the rows
 * of one pattern must have equal length. The vectors are filled during static initialization, so
 * another file's static initializers must not rely on them.
 */
#include "controls/dx_glyph_patterns.h"

namespace {

const TdxGlyphPattern kArrowLeft = {"....XX...", "...XXX...", "..XXXXXXX", ".XXXXXXXX", "XXXXXXXXX",
                                    ".XXXXXXXX", "..XXXXXXX", "...XXX...", "....XX..."};
const TdxGlyphPattern kArrowRight = {"...XX....", "...XXX...", "XXXXXXX..",
                                     "XXXXXXXX.", "XXXXXXXXX", "XXXXXXXX.",
                                     "XXXXXXX..", "...XXX...", "...XX...."};
const TdxGlyphPattern kClose = {"..........", ".XX....XX.", "..XX..XX..",
                                "...XXXX...", "....XX....", "...XXXX...",
                                "..XX..XX..", ".XX....XX.", ".........."};
const TdxGlyphPattern kMaximize = {"..........", ".XXXXXXXX.", ".X......X.",
                                   ".X......X.", ".X......X.", ".X......X.",
                                   ".X......X.", ".XXXXXXXX.", ".........."};
// The blank rows keep the same 10 x 9 size as kClose, kMaximize and kRestore; trimming them would
// make ToolGlyphOrigin centre the bar instead of leaving it low.
const TdxGlyphPattern kMinimize = {"..........", "..........", "..........",
                                   "..........", "..........", "..........",
                                   ".XXXXXXXX.", ".XXXXXXXX.", ".........."};
const TdxGlyphPattern kPopup = {"XXXXXXX", ".XXXXX.", "..XXX..", "...X..."};
const TdxGlyphPattern kRestore = {"..........", ".XXXXXXXX.", ".X..X...X.",
                                  ".X..X...X.", ".X..XXXXX.", ".X......X.",
                                  ".X......X.", ".XXXXXXXX.", ".........."};
const TdxGlyphPattern kCheckMark = {"......X", ".....XX", "X...XXX", "XX.XXX.",
                                    "XXXXX..", ".XXX...", "..X...."};

} // namespace

const TdxGlyphPattern& ToolGlyphPattern(TdxToolType type)
{
    switch (type) {
    case ttArrowLeft:
        return kArrowLeft;
    case ttArrowRight:
        return kArrowRight;
    case ttClose:
        return kClose;
    case ttMaximize:
        return kMaximize;
    case ttMinimize:
        return kMinimize;
    case ttPopup:
        return kPopup;
    case ttRestore:
        return kRestore;
    }
    return kClose;
}

const TdxGlyphPattern& CheckMarkPattern()
{
    return kCheckMark;
}

TPoint ToolGlyphOrigin(int width, int height, TSize glyph, bool pressed)
{
    const int p = pressed ? 1 : 0;
    // An odd remainder leaves the spare pixel on the right or bottom: the 7 x 4 kPopup on a 17 x
    // 17 button starts at (5, 6), or (6, 7) while pressed.
    return {(width - glyph.cx) / 2 + p, (height - glyph.cy) / 2 + p};
}
