#pragma once
// TZipVault: the archiver with the PK signatures, deflate for compressed
// entries and a choice of Zip64 use when writing.

#include "zip/zv_archiver.h"

namespace zv {

class TZipVault : public TZVBaseArchiver {
public:
    // Sets the PK signatures and Zip64Mode zmDisabled (the published
    // Zip64Mode property lives in the base class, which writes the records).
    TZipVault();

protected:
    void InitCompressionMethod() override;
};

} // namespace zv
