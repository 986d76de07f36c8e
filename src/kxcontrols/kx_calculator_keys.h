#pragma once
// The calculator's keys: for each kind (1..28) its caption, the character
// it stands for, its place in the two layouts and its glyph cell; which key
// a typed character finds; the colour of each key's caption.

#include <cstdint>

enum TCalcPanelLayout : uint8_t { plNormal, plPopup };

struct TCalcKeyInfo {
    const char* Caption;
    // The glyph cell shown in place of the caption in plNormal, or -1.
    int GlyphCell;
    int NormalLeft, NormalTop;
    // -1: the key is not in the pop-up layout.
    int PopupLeft, PopupTop;
};

inline constexpr int CalcKindCount = 28;
enum TCalcKind : uint8_t {
    ckDigit0 = 1,
    ckSign = 11,
    ckPoint = 12,
    ckDivide = 13,
    ckMultiply = 14,
    ckSubtract = 15,
    ckAdd = 16,
    ckSqrt = 17,
    ckPercent = 18,
    ckReciprocal = 19,
    ckEquals = 20,
    ckBackspace = 21,
    ckClear = 22,
    ckMemoryAdd = 23,
    ckMemoryStore = 24,
    ckMemoryRecall = 25,
    ckMemoryClear = 26,
    ckOk = 27,
    ckCancel = 28,
};

// Kinds 1..22 in order: the characters they pass to the calculator.
inline constexpr char CalcKeyString[] = "0123456789_./*-+Q%R=\bC";

const TCalcKeyInfo& CalcKeyInfo(int kind);
// The key's width in the layout (the wide keys are 44).
int CalcKeyWidth(int kind, TCalcPanelLayout layout);
// The character a key kind 1..22 passes on; 0 for the others.
char CalcKeyChar(int kind);
// The key kind a typed character stands for ("," "." the point, Enter "=",
// Escape "C", letters in either case), or 0.
int FindCalcKind(char key);
// Caption colours as 0x00BBGGRR, or the button text system colour.
uint32_t CalcKeyColor(int kind);
