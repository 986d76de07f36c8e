/*
 * Draws icons and metafiles for import as frames: an icon copies its colours row by row, while a
 * metafile only raises an error.
 */
#include "imaging/gif/gif_graphic.h"

#include <algorithm>

#include "imaging/gif/gif_types.h"

namespace vxgif {

TGIFIcon::TGIFIcon(const TGIFBitmap& colors, const TGIFBitmap& mask) : colors_(colors), mask_(mask)
{
}

void TGIFIcon::Draw(TGIFBitmap& target) const
{
    // Works on a copy because Draw is const and the conversion changes the bitmap.
    TGIFBitmap colors = colors_;
    colors.SetPixelFormat(TPixelFormat::pf24bit);
    const int height = std::min(target.Height(), colors.Height());
    // Three bytes per pixel, limited to the smaller of the two widths.
    const size_t rowBytes = size_t(std::min(target.Width(), colors.Width())) * 3;
    for (int y = 0; y < height; ++y)
        std::copy(colors.ScanLine(y), colors.ScanLine(y) + rowBytes, target.ScanLine(y));
}

TGIFMetafile::TGIFMetafile(int width, int height, std::string bytes)
    : width_(width), height_(height), bytes_(std::move(bytes))
{
}

void TGIFMetafile::Draw(TGIFBitmap&) const
{
    throw EConvertError(gifmsg::MetafileNotPlayable);
}

} // namespace vxgif
