#pragma once
// 24-bit uncompressed BMP, the format the button faces and the start
// screen's emblem are read in.

#include <QImage>
#include <string>

namespace vxassets {

std::string EncodeBmp(const QImage& picture);

} // namespace vxassets
