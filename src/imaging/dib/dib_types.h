#pragma once
// Small value types and colour conversions shared by the DIB image classes.

#include <cstdint>
#include <functional>
#include <string>

// A colour as the controls give it: 0x00BBGGRR, or a system colour when the
// high byte is 0x80 (its low byte names the system colour).
using TDIBColor = uint32_t;

constexpr TDIBColor clDIBNone = 0x1FFFFFFF;
constexpr TDIBColor clDIBDefault = 0x20000000;

struct TDIBRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TDIBRect&) const = default;
};

struct TDIBPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TDIBPoint&) const = default;
};

// Resolves a system colour index to 0x00BBGGRR. The window-system layer
// installs the real scheme; until then the classic default scheme answers.
using TDIBSysColorResolver = std::function<TDIBColor(int index)>;
void SetDIBSysColorResolver(TDIBSysColorResolver resolver);

// A plain colour stays; a system colour is resolved.
TDIBColor DIBColorToRGB(TDIBColor color);

// TColor -> pixel order 0x00RRGGBB (alpha 0).
uint32_t ColorToPixel(TDIBColor color);

// Pixel order -> TColor R + G * 256 + B * 65536; alpha is ignored.
TDIBColor PixelToColor(uint32_t pixel);

// Receives an exception raised inside an event handler that the library
// dispatches itself (a timer tick). The application shows it in a message
// box; the default writes it to the error output.
using TDIBExceptionHandler = std::function<void(const std::exception& error)>;
void SetDIBExceptionHandler(TDIBExceptionHandler handler);
void DIBHandleException(const std::exception& error);
