#pragma once
// Horizontal alignment of a caption or text, shared by the controls.

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Controls whose text sits on one side of a glyph take only the first two.
using TLeftRight = TAlignment;
