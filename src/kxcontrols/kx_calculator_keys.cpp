/*
 * Key kinds are numbered from 1, and both the table here and the character string in the header
 * follow that order, so kind minus one is the index into either. A typed character is first
 * normalised, then its position in the string gives its kind, which in turn leads to the caption,
 * place, width and colour. The string covers kinds 1..22 only; the memory keys, OK and Cancel have
 * no character.
 */
#include "kxcontrols/kx_calculator_keys.h"

#include <cctype>
#include <cstring>

#include "kxcontrols/kx_format_float.h"

namespace {

constexpr TCalcKeyInfo kKeys[CalcKindCount] = {
    {"0", -1, 47, 104, 6, 75},    {"1", -1, 47, 80, 6, 52},      {"2", -1, 85, 80, 29, 52},
    {"3", -1, 123, 80, 52, 52},   {"4", -1, 47, 56, 6, 29},      {"5", -1, 85, 56, 29, 29},
    {"6", -1, 123, 56, 52, 29},   {"7", -1, 47, 32, 6, 6},       {"8", -1, 85, 32, 29, 6},
    {"9", -1, 123, 32, 52, 6},    {"\xB1", 2, 85, 104, 52, 75},  {".", -1, 123, 104, 29, 75},
    {"/", -1, 161, 32, 75, 6},    {"*", 3, 161, 56, 75, 29},     {"-", 4, 161, 80, 75, 52},
    {"+", 5, 161, 104, 75, 75},   {"sqrt", -1, 199, 32, -1, -1}, {"%", -1, 199, 56, -1, -1},
    {"1/x", -1, 199, 80, -1, -1}, {"=", -1, 199, 104, 52, 98},   {"<-", -1, 145, 6, 29, 98},
    {"C", -1, 191, 6, 6, 98},     {"MP", -1, 5, 104, -1, -1},    {"MS", -1, 5, 80, -1, -1},
    {"MR", -1, 5, 56, -1, -1},    {"MC", -1, 5, 32, -1, -1},     {"", 1, 47, 6, -1, -1},
    {"", 0, 85, 6, -1, -1},
};

constexpr uint32_t kPurple = 0x00800080;
constexpr uint32_t kMaroon = 0x00000080;
constexpr uint32_t kNavy = 0x00800000;
constexpr uint32_t kButtonText = 0x80000000 | 18;

} // namespace

// The kind must be 1..28, since it indexes the table without a check.
const TCalcKeyInfo& CalcKeyInfo(int kind)
{
    return kKeys[kind - 1];
}

int CalcKeyWidth(int kind, TCalcPanelLayout layout)
{
    if (layout == plNormal)
        return kind == ckBackspace || kind == ckClear ? 44 : 36;
    // Pop-up columns are 23 apart, so the equals key spans two of them: 21 + 2 + 21 = 44, from 52
    // to 96.
    return kind == ckEquals ? 44 : 21;
}

char CalcKeyChar(int kind)
{
    return kind >= 1 && kind <= 22 ? CalcKeyString[kind - 1] : 0;
}

int FindCalcKind(char key)
{
    if (key == ',' || key == '.' || key == KxDecimalSeparator)
        key = '.';
    else if (key == 13)
        key = '=';
    else if (key == 27)
        key = 'C';
    key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // strchr also matches the terminating zero, at offset 22, which would turn a zero key into
    // kind 23, the memory add key.
    if (key == 0)
        return 0;
    const char* found = std::strchr(CalcKeyString, key);
    return found ? static_cast<int>(found - CalcKeyString) + 1 : 0;
}

uint32_t CalcKeyColor(int kind)
{
    if ((kind >= ckDivide && kind <= ckAdd) || kind == ckEquals)
        return kPurple;
    if (kind == ckBackspace || kind == ckClear)
        return kMaroon;
    if ((kind >= ckSqrt && kind <= ckReciprocal) || (kind >= ckMemoryAdd && kind <= ckMemoryClear))
        return kNavy;
    return kButtonText;
}
