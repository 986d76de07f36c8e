#include "asset_output.h"

#include <stdexcept>
#include <utility>

#include "model/file_helpers.h"

namespace vxassets {

TAssetOutput::TAssetOutput(std::filesystem::path programDir, std::filesystem::path textsDir,
                           std::filesystem::path dataDir, std::string version)
    : programDir_(std::move(programDir)), textsDir_(std::move(textsDir)),
      dataDir_(std::move(dataDir)), version_(std::move(version))
{
}

void TAssetOutput::Write(const std::string& relativePath, const std::string& bytes)
{
    const std::filesystem::path target = programDir_ / relativePath;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // The files are rebuilt from source on every change, so skipping the disk
    // sync costs nothing but keeps the build fast.
    if (error || !WriteFileAtomically(target.string(), bytes, false))
        throw std::runtime_error("cannot write " + target.string());
    ++filesWritten_;
    bytesWritten_ += bytes.size();
}

} // namespace vxassets
