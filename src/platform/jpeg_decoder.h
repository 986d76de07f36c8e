#pragma once
// JPEG pictures decoded through libjpeg into a 24-bit bitmap (grey and
// CMYK pictures too).

#include <string>

class TBitmap;

// Raise EInvalidGraphic for damaged data (EFOpenError for a file that
// cannot be opened) and leave the bitmap unchanged then.
void LoadJpegFromBytes(const std::string& bytes, TBitmap& bitmap);
void LoadJpegFromFile(const std::string& fileName, TBitmap& bitmap);
