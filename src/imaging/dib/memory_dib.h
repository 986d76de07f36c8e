#pragma once
// DIB images whose pixels live in plain heap memory. They remember the
// picture files they were imported from, and the image lists keep their
// pictures in them.

#include <memory>
#include <string>
#include <vector>

#include "imaging/dib/abstract_super_dib.h"

class TCustomMemoryDIB : public TAbstractSuperDIB {
public:
    TCustomMemoryDIB() = default;
    TCustomMemoryDIB(uint16_t width, uint16_t height) { InitSize(width, height); }
    ~TCustomMemoryDIB() override;

    std::string ClassName() const override { return "TCustomMemoryDIB"; }

    std::string ImageFilename;
    std::string MaskFilename;
    // When False the "Data" property is written empty.
    bool StoreData = true;

    void ImportImage(const std::string& fileName) override;
    void ImportMask(const std::string& fileName) override;
    void ReadDIBData(TDIBStream& stream) override;
    void WriteDIBData(TDIBStream& stream) const override;
    // "ImageFilename" and "MaskFilename" are written only when not empty.
    bool ImageFilenameIsStored() const { return !ImageFilename.empty(); }
    bool MaskFilenameIsStored() const { return !MaskFilename.empty(); }

protected:
    void AssignTo(TDIBPersistent& dest) const override;
    void AllocPixels() override;
    void FreePixels() override;

private:
    std::unique_ptr<uint8_t[]> memory_;
};

class TMemoryDIB : public TCustomMemoryDIB {
public:
    TMemoryDIB() = default;
    // CreateSize: a scratch image of the given size.
    TMemoryDIB(uint16_t width, uint16_t height) : TCustomMemoryDIB(width, height) {}
    // CreateCopy: an image that shares Source's pixels with a copy of its settings.
    static std::unique_ptr<TMemoryDIB> CreateCopy(const TAbstractSuperDIB& source);

    std::string ClassName() const override { return "TMemoryDIB"; }
};
