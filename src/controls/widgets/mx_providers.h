#pragma once
// The Mx drawing providers: text in a rectangle (one line with an ellipsis,
// or a block that may wrap), focus frames and graphics with an alpha
// channel. Texts are the project's single-byte strings; the Mx controls'
// wide texts are held the same way.

#include <string>

#include "controls/mx_align_point.h"
#include "platform/alignment.h"
#include "platform/canvas.h"

class TBitmap;

enum TMxBiDiMode { bdLeftToRight, bdRightToLeft };

class TGraphicsProvider {
public:
    // One line, vertically centred, cut with an ellipsis; the brush is left
    // solid afterwards.
    static void DrawTextRect(TCanvas& canvas, const TRect& rect, TAlignment alignment,
                             const std::string& text, bool rightToLeft);
    // With word wrap the text is broken at word ends and its block placed
    // at the top, bottom or centre; without it one line.
    static void DrawTextBlock(TCanvas& canvas, const TRect& rect, TAlignment alignment,
                              TVerticalAlignment vertical, bool wordWrap, const std::string& text,
                              TMxBiDiMode mode);
    // A one-pixel clHighlight frame, or the dotted focus rectangle drawn
    // black on white.
    static void DrawFocus(TCanvas& canvas, const TRect& rect, bool highlight);
};

class TDrawProvider {
public:
    // A 32-bit bitmap is blended through its alpha channel; any other is
    // drawn as it is.
    static void DrawGraphic(TCanvas& canvas, int x, int y, const TBitmap& graphic);
};

void DrawWideTextRect(TCanvas& canvas, const TRect& rect, TAlignment alignment, bool rightToLeft,
                      const std::string& text);
TSize WideTextExtent(const TCanvas& canvas, const std::string& text);
int WideTextWidth(const TCanvas& canvas, const std::string& text);

// Blends a 32-bit bitmap onto the canvas: each channel becomes
// alpha x source / 255 + (1 - alpha / 255) x under, each term rounded.
void DrawAlphaBitmap(TCanvas& canvas, int x, int y, const TBitmap& bitmap);
// The blend of one channel.
int BlendChannel(int source, int under, int alpha);
