/*
 * Renders part of a DIB through a palette's lookup table into a temporary 8-bit device and returns
 * the device's image.
 */
#include "imaging/widgets/dib_palette_output.h"

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_palette.h"
#include "imaging/widgets/dib_indexed_image_device.h"

QImage PaletteImageOf(const TAbstractSuperDIB& image, int left, int top, int width, int height,
                      const TDIBPalette& palette)
{
    if (!palette.UseTable() || palette.LookupTable() == nullptr)
        return {};
    TDIBIndexedImageDevice device(width, height);
    image.Render8Bit(device, 0, 0, width, height, static_cast<uint16_t>(left),
                     static_cast<uint16_t>(top), 0, palette);
    return device.Image();
}

TDIBComponent* PaletteComponent(TDIBPalette* palette)
{
    // Converting to the base class needs the complete TDIBPalette type, which the header only
    // declares; null stays null.
    return palette;
}
