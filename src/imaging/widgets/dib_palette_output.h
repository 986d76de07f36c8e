#pragma once
// A container's picture on an 8-bit display: the buffer reduced to the
// palette's colours through its lookup table. Kept apart from the control
// headers, whose message type shares its name with the palette's.

#include <QImage>

class TAbstractSuperDIB;
class TDIBComponent;
class TDIBPalette;

// The rectangle of the image as an indexed picture through the palette; a
// null image when the palette has no lookup table.
QImage PaletteImageOf(const TAbstractSuperDIB& image, int left, int top, int width, int height,
                      const TDIBPalette& palette);
// The palette as the component its free notifications come from.
TDIBComponent* PaletteComponent(TDIBPalette* palette);
