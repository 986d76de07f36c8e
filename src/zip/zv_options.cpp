/*
 * Copies the options and turns the spanning settings into one byte limit for a volume.
 */
#include "zip/zv_options.h"

namespace zv {

void TZVOptions::Assign(const TZVOptions& other)
{
    // Whole-object assignment overwrites the share mode too, so it is saved here.
    TZVFileShareMode keep = ShareMode;
    *this = other;
    ShareMode = keep;
}

int64_t TZVSpanningOptions::VolumeSizeLimit(bool firstVolume) const
{
    // A first size of 0 or less falls through to the general setting.
    if (firstVolume && FirstVolumeSize > 0)
        return FirstVolumeSize;
    switch (VolumeSize) {
    case TZVVolumeSize::vsAutoDetect:
        return -1;
    case TZVVolumeSize::vsCustom:
        return customVolumeSize_;
    case TZVVolumeSize::vs1_44MB:
        return 1457664;
    // A megabyte is 1048576 bytes here: 100 * 1048576 = 104857600.
    case TZVVolumeSize::vs100MB:
        return 104857600;
    case TZVVolumeSize::vs200MB:
        return 209715200;
    case TZVVolumeSize::vs250MB:
        return 262144000;
    case TZVVolumeSize::vs600MB:
        return 629145600;
    case TZVVolumeSize::vs650MB:
        return 681574400;
    case TZVVolumeSize::vs700MB:
        return 734003200;
    case TZVVolumeSize::vs4700MB:
        return 4928307200LL;
    }
    return -1;
}

} // namespace zv
