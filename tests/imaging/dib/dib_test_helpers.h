/*
 * Fills DIB images with known pixels and stands in for the window that a palette talks to. The
 * pixel functions write 32-bit values straight into scan lines, with blue in the low byte. The
 * palette form counts or stores the calls it gets and answers with values a test can set
 * beforehand.
 */
#pragma once
// Small fixtures for the DIB image tests.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_palette.h"

namespace dibtest {

inline uint32_t Pixel(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    // Alpha is widened to unsigned first, since 255 << 24 would overflow an int. Pixel(1, 2, 3, 4)
    // gives 0x04030201.
    return b | (g << 8) | (r << 16) | (static_cast<uint32_t>(a) << 24);
}

inline void SetPixel(TAbstractSuperDIB& dib, int x, int y, uint32_t value)
{
    // Assumes four bytes per pixel and does not check x or y, so the caller must stay inside the
    // image.
    std::memcpy(dib.ScanLine(y) + x * 4, &value, 4);
}

inline void FillPixels(TAbstractSuperDIB& dib, uint32_t value)
{
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            SetPixel(dib, x, y, value);
}

// A distinct value for every pixel, so misplaced copies show.
inline void FillPattern(TAbstractSuperDIB& dib, uint32_t seed = 0)
{
    // y * 1000 + x is unique while the width is at most 1000, and multiplying by an odd number
    // modulo 2^32 keeps values distinct.
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            SetPixel(dib, x, y, seed + static_cast<uint32_t>(y * 1000 + x) * 2654435761u);
}

// A palette form that records what the palette asks of the window.
class FakePaletteForm : public TDIBComponent, public TDIBPaletteForm {
public:
    // Counts before returning, so the first handle is 1 and not 0.
    uintptr_t CreateGdiPalette(const TDIBPaletteEntries&) override { return ++created; }
    void DeleteGdiPalette(uintptr_t) override { ++deleted; }
    int RealizeOnForm(uintptr_t, bool foreground) override
    {
        // Logs the foreground flag per call; the result is whatever the test put in mapped.
        realized.push_back(foreground);
        return mapped;
    }
    void Invalidate() override { ++invalidated; }
    void PaletteChanged(bool) override { ++paletteChanged; }
    uintptr_t WindowHandle() const override { return 77; }
    void HookWindowProc(std::function<void(TDIBWindowMessage&)> h) override { hook = std::move(h); }
    void UnhookWindowProc() override { hook = nullptr; }
    void CallSavedWindowProc(TDIBWindowMessage&) override { ++savedCalls; }
    std::string MainFormCaption() const override { return caption; }
    void SetMainFormCaption(const std::string& c) override
    {
        captions.push_back(c);
        caption = c;
    }

    uintptr_t created = 0;
    int deleted = 0, invalidated = 0, paletteChanged = 0, savedCalls = 0, mapped = 0;
    std::vector<bool> realized;
    std::function<void(TDIBWindowMessage&)> hook;
    std::string caption = "Main";
    std::vector<std::string> captions;
};

} // namespace dibtest
