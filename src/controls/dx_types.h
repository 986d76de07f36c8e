#pragma once
// The value types the dx controls share: themes, edge sets, draw-state and
// repaint-event sets, glyph placements and tool-glyph kinds. Sets are bit
// masks with the framework's bit order, so stored form values map directly.

#include <cstdint>

enum TdxTheme : uint8_t { WindowsXP, OfficeXP };

// Which edges of a control carry a line.
using TdxBoundLines = uint8_t;
enum TdxBoundLine : uint8_t { blLeft = 1, blTop = 2, blRight = 4, blBottom = 8 };
inline constexpr TdxBoundLines blAll = blLeft | blTop | blRight | blBottom;

enum TdxGlyphLayout : uint8_t { glBottom, glCenter, glTop };

// What a dx control paints from: pointer over it, button (or space) held on
// it, keyboard focus.
using TdxDrawState = uint8_t;
enum TdxDrawStateBit : uint8_t { dsHot = 1, dsPressed = 2, dsFocused = 4 };

// After which events a dx control repaints by itself.
using TdxRedrawEvents = uint16_t;
enum TdxRedrawEvent : uint16_t {
    reTextChanged = 1 << 0,
    reBorderChanged = 1 << 1,
    reEnabledChanged = 1 << 2,
    reFocusChanged = 1 << 3,
    reMouseDown = 1 << 4,
    reMouseEnter = 1 << 5,
    reMouseLeave = 1 << 6,
    reMouseMove = 1 << 7,
    reMouseUp = 1 << 8,
    reParentColorChanged = 1 << 9,
    reParentFontChanged = 1 << 10,
    rePositionChanged = 1 << 11,
    reResized = 1 << 12,
};
// Text, enabled, focus, mouse down/enter/leave/up and parent colour: no
// repaint on border, mouse-move, parent-font, position or size changes.
inline constexpr TdxRedrawEvents kDefaultRedrawEvents = 893;

// Where a push button's glyph stands relative to its caption.
enum TdxLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

enum TdxToolType : uint8_t {
    ttArrowLeft,
    ttArrowRight,
    ttClose,
    ttMaximize,
    ttMinimize,
    ttPopup,
    ttRestore
};

// Whether a container passes its Enabled on to its children.
enum TdxEnabledMode : uint8_t { emAffectChilds, emNormal };

// Caption placement shared with the framework's text controls.
enum TdxAlignment : uint8_t { dxLeftJustify, dxRightJustify, dxCenter };
enum TdxTextLayout : uint8_t { dxTextTop, dxTextCenter, dxTextBottom };
