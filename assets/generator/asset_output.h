#pragma once
// Where the generator writes: the program folder, plus the inputs it reads
// (hand-written texts, the data set) and a count of what it wrote.

#include <filesystem>
#include <string>

namespace vxassets {

class TAssetOutput {
public:
    TAssetOutput(std::filesystem::path programDir, std::filesystem::path textsDir,
                 std::filesystem::path dataDir, std::string version);

    // Writes bytes to a path below the program folder ("gfx/platf/null.jpg"),
    // creating its folders; the file is replaced whole or not at all.
    // Throws std::runtime_error when it cannot be written.
    void Write(const std::string& relativePath, const std::string& bytes);

    const std::filesystem::path& ProgramDir() const { return programDir_; }
    const std::filesystem::path& TextsDir() const { return textsDir_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::string& Version() const { return version_; }
    int FilesWritten() const { return filesWritten_; }
    uint64_t BytesWritten() const { return bytesWritten_; }

private:
    std::filesystem::path programDir_;
    std::filesystem::path textsDir_;
    std::filesystem::path dataDir_;
    std::string version_;
    int filesWritten_ = 0;
    uint64_t bytesWritten_ = 0;
};

} // namespace vxassets
