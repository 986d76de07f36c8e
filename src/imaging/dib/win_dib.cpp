/*
 * Keeps a DIB's pixel memory and tells an optional canvas binding when that memory comes and goes.
 * A factory has to be installed before a DIB is constructed, because the constructor asks for the
 * canvas only once.
 */
#include "imaging/dib/win_dib.h"

#include <new>

#include "imaging/dib/dib_errors.h"

namespace {

TDIBCanvasFactory& Factory()
{
    static TDIBCanvasFactory factory;
    return factory;
}

} // namespace

void SetDIBCanvasFactory(TDIBCanvasFactory factory)
{
    Factory() = std::move(factory);
}

const TDIBCanvasFactory& DIBCanvasFactory()
{
    return Factory();
}

TCustomWinDIB::TCustomWinDIB()
{
    if (Factory())
        canvas_ = Factory()(*this);
}

TCustomWinDIB::TCustomWinDIB(uint16_t width, uint16_t height) : TCustomWinDIB()
{
    InitSize(width, height);
}

TCustomWinDIB::~TCustomWinDIB()
{
    // Released here because a virtual call from the base destructor would no longer reach this
    // class's FreePixels.
    ReleaseImage();
    canvas_.reset();
}

void TCustomWinDIB::AllocPixels()
{
    try {
        memory_ = std::make_unique<uint8_t[]>(ByteCount());
    } catch (const std::bad_alloc&) {
        throw EDIBSystemError(
            "Windows error (8) Not enough memory resources are available to process this "
            "command.");
    }
    SetBits(memory_.get());
    if (canvas_)
        canvas_->Attach(memory_.get(), Width(), Height());
}

void TCustomWinDIB::FreePixels()
{
    // The canvas lets go while the memory it was attached to still exists.
    if (canvas_)
        canvas_->Detach();
    memory_.reset();
    SetBits(nullptr);
}
