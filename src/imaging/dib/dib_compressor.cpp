/*
 * Keeps the registered compressors and finds one by the identifier stored with the data.
 */
#include "imaging/dib/dib_compressor.h"

TDIBCompressor* DefaultDIBCompressor = nullptr;

std::vector<std::unique_ptr<TDIBCompressor>>& DIBCompressors()
{
    // Created on the first call, so registering also works during static initialisation of other
    // files.
    static std::vector<std::unique_ptr<TDIBCompressor>> compressors;
    return compressors;
}

void RegisterDIBCompressor(std::unique_ptr<TDIBCompressor> compressor)
{
    if (compressor)
        DIBCompressors().push_back(std::move(compressor));
}

TDIBCompressor* FindDIBDecompressor(const TDIBCompressorId& id)
{
    auto& list = DIBCompressors();
    // Searched from the back, so a later registration takes precedence over an earlier one for the
    // same identifier.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->CanDecompress(id))
            return it->get();
    return nullptr;
}
