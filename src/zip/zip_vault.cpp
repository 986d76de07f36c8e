/*
 * Selects PK signatures and repeats the method choice, since the base constructor cannot reach
 * this override.
 */
#include "zip/zip_vault.h"

namespace zv {

TZipVault::TZipVault()
{
    FormatFlag = 1;
    Zip64Mode = TZip64Mode::zmDisabled;
    InitCompressionMethod();
}

void TZipVault::InitCompressionMethod()
{
    compressionMethod_ = CompressionMode() != 0 ? 8 : 0;
}

} // namespace zv
