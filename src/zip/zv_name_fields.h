#pragma once
// How a name an update writes goes into an entry's header fields.

#include <string>

#include "zip/zv_dir_array.h"
#include "zip/zv_names.h"
#include "zip/zv_records.h"

namespace zv {

// The flag a name written now carries: UTF-8 text other than plain ASCII
// goes out as it is under the flag; any other is converted to the OEM page.
inline uint16_t Utf8NameFlagOf(const std::string& name)
{
    return IsNonAsciiUtf8(name) ? kUtf8NameFlag : 0;
}

// Gives a header the name flag of the name field it goes out with. Readers
// take a FAT host's names for the OEM page whatever the flag says, so a
// UTF-8 name leaves a FAT host for an NTFS one.
inline void SetNameFlag(TZVCentralHeader& h, uint16_t nameFlag)
{
    h.Flags = static_cast<uint16_t>((h.Flags & ~kUtf8NameFlag) | nameFlag);
    if (nameFlag && (h.VersionMadeBy >> 8) == kFatHost)
        h.VersionMadeBy = static_cast<uint16_t>(kNtfsHost << 8 | (h.VersionMadeBy & 0xFF));
}

inline bool IsFolderName(const std::string& name)
{
    return !name.empty() && name.back() == '/';
}

} // namespace zv
