#pragma once
// JPEG encoding of a drawn picture through libjpeg-turbo: the pictures of the
// program folder and the frames of the scene video share it.

#include <QImage>
#include <string>

namespace vxassets {

// Baseline JPEG, 4:2:0, optimised Huffman tables; the same picture always
// gives the same bytes.
std::string EncodeJpeg(const QImage& picture, int quality = 88);

} // namespace vxassets
