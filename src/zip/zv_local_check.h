#pragma once
// The checks of an entry's local header against its central header: what an
// extraction reports, and an update that copies the header as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "zip/zv_dir_array.h"
#include "zip/zv_records.h"

namespace zv {

// An entry's local header as read: the fixed part, the name field and the
// extra field.
struct TZVLocalHeaderRead {
    TZVLocalHeader Fixed{};
    std::string Name;
    std::vector<uint8_t> Extra;
};

// What is wrong with the local header, one text per fault: fields that say
// otherwise than the central header (`centralName` is its name field), an
// extra field whose blocks do not parse or repeat, a Unicode-path block that
// does not fit. A signature that is neither the standard local one nor
// `localSignature` is the one fault told, as the bytes are then likely no
// header at all. Empty when the header is sound.
std::vector<std::string> LocalHeaderFaults(const TDirItem& item, const TZVLocalHeaderRead& local,
                                           const std::string& centralName, uint32_t localSignature);

} // namespace zv
