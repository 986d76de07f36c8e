#pragma once
// DIB images whose pixels the window system can draw on: the bitmap is
// selected into a memory device context with a canvas on it. The pixel
// memory itself is kept here (zero-filled, same layout); the window-system
// layer binds a canvas and a device-context handle to it through
// SetDIBCanvasFactory, and drawing on that canvas reports CanvasChanged.

#include <cstdint>
#include <functional>
#include <memory>

#include "imaging/dib/abstract_super_dib.h"

class TCustomWinDIB;

// What the window-system layer attaches to a window-system DIB.
class TDIBCanvasBinding {
public:
    virtual ~TDIBCanvasBinding() = default;
    // The pixels were (re)allocated: Width x Height, 32 bits, bottom-up.
    virtual void Attach(uint8_t* bits, int width, int height) = 0;
    // The pixels are about to be freed.
    virtual void Detach() = 0;
    // The memory device context (the published Handle).
    virtual uintptr_t Handle() const = 0;
};

using TDIBCanvasFactory = std::function<std::unique_ptr<TDIBCanvasBinding>(TCustomWinDIB& dib)>;
void SetDIBCanvasFactory(TDIBCanvasFactory factory);
const TDIBCanvasFactory& DIBCanvasFactory();

class TCustomWinDIB : public TAbstractSuperDIB {
public:
    TCustomWinDIB();
    TCustomWinDIB(uint16_t width, uint16_t height);
    ~TCustomWinDIB() override;

    std::string ClassName() const override { return "TCustomWinDIB"; }

    // Nil until the window-system layer installed a canvas factory.
    TDIBCanvasBinding* Canvas() const { return canvas_.get(); }
    uintptr_t Handle() const { return canvas_ ? canvas_->Handle() : 0; }
    // Called by the canvas when something was drawn on it.
    void CanvasChanged() { NotifyChanged(); }

protected:
    void AllocPixels() override;
    void FreePixels() override;

private:
    std::unique_ptr<TDIBCanvasBinding> canvas_;
    std::unique_ptr<uint8_t[]> memory_;
};

class TWinDIB : public TCustomWinDIB {
public:
    TWinDIB() = default;
    TWinDIB(uint16_t width, uint16_t height) : TCustomWinDIB(width, height) {}
    std::string ClassName() const override { return "TWinDIB"; }
};
