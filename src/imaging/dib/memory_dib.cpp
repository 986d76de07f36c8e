/*
 * Supplies heap storage for the pixels of a DIB and carries the names of the imported files along.
 * The base class does the image work; the overrides here allocate and free the block, and add the
 * file names and the optional data property around the inherited calls.
 */
#include "imaging/dib/memory_dib.h"

#include <cstring>

#include "imaging/dib/dib_stream.h"

TCustomMemoryDIB::~TCustomMemoryDIB()
{
    // Virtual calls made from here still reach this class's FreePixels; from the base destructor
    // they would not.
    ReleaseImage();
}

void TCustomMemoryDIB::AllocPixels()
{
    // Zeroed, so that a fresh image reads the same on every run.
    memory_ = std::make_unique<uint8_t[]>(ByteCount());
    // get() passes only the address: memory_ stays the owner, so the bits must be set again
    // whenever the block changes.
    SetBits(memory_.get());
}

void TCustomMemoryDIB::FreePixels()
{
    memory_.reset();
    SetBits(nullptr);
}

void TCustomMemoryDIB::AssignTo(TDIBPersistent& dest) const
{
    TAbstractSuperDIB::AssignTo(dest);
    if (auto* target = dynamic_cast<TCustomMemoryDIB*>(&dest)) {
        target->ImageFilename = ImageFilename;
        target->MaskFilename = MaskFilename;
    }
}

void TCustomMemoryDIB::ImportImage(const std::string& fileName)
{
    // The name is recorded only after the import returns; if it throws, the previous name stays.
    TAbstractSuperDIB::ImportImage(fileName);
    ImageFilename = fileName;
}

void TCustomMemoryDIB::ImportMask(const std::string& fileName)
{
    TAbstractSuperDIB::ImportMask(fileName);
    MaskFilename = fileName;
}

void TCustomMemoryDIB::ReadDIBData(TDIBStream& stream)
{
    // Accepts the empty property that WriteDIBData leaves when StoreData is false, and keeps the
    // current image.
    if (stream.Remaining() == 0)
        return;
    TAbstractSuperDIB::ReadDIBData(stream);
}

void TCustomMemoryDIB::WriteDIBData(TDIBStream& stream) const
{
    if (!StoreData)
        return;
    TAbstractSuperDIB::WriteDIBData(stream);
}

std::unique_ptr<TMemoryDIB> TMemoryDIB::CreateCopy(const TAbstractSuperDIB& source)
{
    auto copy = std::make_unique<TMemoryDIB>();
    // The copy constructor skips the usual set-up: no stored data flag.
    copy->StoreData = false;
    copy->InitCopy(source);
    return copy;
}
