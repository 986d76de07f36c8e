/*
 * Gives the settings as plain fields with usable defaults, so an object works without any set-up.
 * Two of them are turned into other forms on request: ShareFlags makes file mode bits from
 * ShareMode, and VolumeSizeLimit makes a byte count from the volume fields. Only the custom volume
 * size goes through a setter, as it has a lower bound.
 */
#pragma once
// The archiver's enumerations and its two option objects.

#include <cstdint>

#include "zip/zv_names.h"
#include "zip/zv_stream.h"

namespace zv {

enum class TZVSpanningMode : uint8_t { smNone, smSpanning, smSplitting };
// The order matters, as ShareFlags computes with the numeric values.
enum class TZVFileShareMode : uint8_t {
    smShareCompat,
    smShareExclusive,
    smShareDenyWrite,
    smShareDenyRead,
    smShareDenyNone
};
enum class TZVOverwriteMode : uint8_t { omPrompt, omAlways, omNever, omIfNewer, omIfOlder };
enum class TZVVolumeSize : uint8_t {
    vsAutoDetect,
    vsCustom,
    vs1_44MB,
    vs100MB,
    vs200MB,
    vs250MB,
    vs600MB,
    vs650MB,
    vs700MB,
    vs4700MB
};
enum class TZip64Mode : uint8_t { zmDisabled, zmAuto, zmAlways };

// Operation codes passed to the events.
using TZVProcessOperation = uint8_t;
constexpr TZVProcessOperation poAdd = 0;
constexpr TZVProcessOperation poMove = 1;
constexpr TZVProcessOperation poDelete = 2;
constexpr TZVProcessOperation poUpdate = 3;
constexpr TZVProcessOperation poExtract = 4;
constexpr TZVProcessOperation poTest = 5;
constexpr TZVProcessOperation poRename = 6;
constexpr TZVProcessOperation poCopy = 7;
constexpr TZVProcessOperation poCopyOther = 8;

// Answers of the failure event.
enum class TZVAction : uint8_t { aaRetry = 0, aaSkip = 1, aaAbort = 2 };

enum class TZVProgressPhase : uint8_t { ppStart = 0, ppProcess = 1, ppEnd = 2 };

constexpr int32_t kDefaultSearchAttr = 0x28BF;

struct TZVOptions {
    TZVStorePathMode StorePath = TZVStorePathMode::spRelativePath;
    bool Recurse = true;
    TZVFileShareMode ShareMode = TZVFileShareMode::smShareDenyNone;
    TZVOverwriteMode OverwriteMode = TZVOverwriteMode::omAlways;
    bool CreateDirs = true;
    bool ReplaceReadOnly = true;
    bool SetAttributes = true;
    int32_t SearchAttr = kDefaultSearchAttr;
    bool FlushBuffers = true;
    bool OEMFileNames = true;

    // Copies every field except ShareMode.
    void Assign(const TZVOptions& other);
    // The file sharing flags of ShareMode.
    TZVFileMode ShareFlags() const
    {
        // Moves the value up one hex digit, clear of the low two bits that select the access:
        // smShareDenyWrite is 2 and gives 0x20.
        return static_cast<TZVFileMode>(static_cast<int>(ShareMode) * 0x10);
    }
};

class TZVSpanningOptions {
public:
    bool AdvancedNaming = true;
    // When positive, it overrides VolumeSize for the first volume, and it has no lower bound of
    // 65536.
    int64_t FirstVolumeSize = 0;
    TZVVolumeSize VolumeSize = TZVVolumeSize::vsAutoDetect;
    bool SaveDirToFirstVolume = false;

    int64_t CustomVolumeSize() const { return customVolumeSize_; }
    // Smaller sizes are raised, not refused: 1000 is stored as 65536.
    void SetCustomVolumeSize(int64_t size) { customVolumeSize_ = size < 65536 ? 65536 : size; }
    void Assign(const TZVSpanningOptions& other) { *this = other; }

    // Bytes a volume may hold; -1 for no limit (the free space decides).
    int64_t VolumeSizeLimit(bool firstVolume) const;

private:
    // Stays 0 until a size is set; the setter stores no less than 65536.
    int64_t customVolumeSize_ = 0;
};

} // namespace zv
