#pragma once
// Picture files for ImportImage: a loader per file extension, as the
// framework's picture class picks a graphic class by extension. Bitmaps
// (".bmp") and JPEG (".jpg", ".jpeg", ".jpe", ".jfif") are built in; other
// libraries add theirs (GIF, icons) with RegisterDIBPictureLoader.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A decoded picture: Width x Height pixels, B,G,R,A, rows bottom-up.
struct TDIBPicture {
    int Width = 0;
    int Height = 0;
    // The picture, taken as a bitmap, is a 32-bit bitmap: its alpha bytes count.
    bool Is32BitBitmap = false;
    std::vector<uint8_t> Pixels;
    // Damage the decoder read around, one message each.
    std::vector<std::string> Warnings;
};

// Largest side a picture may have (the image stores sizes as 16 bits).
constexpr int kMaxPictureSide = 65535;
// Largest pixel count accepted from formats whose size is not bounded by the
// file's length (run-length bitmaps, JPEG): checked before any allocation.
constexpr uint64_t kMaxCompressedPicturePixels = uint64_t(1) << 26;

// Decodes the bytes of a file; raises EDIBPictureError for damaged data.
using TDIBPictureLoader = std::function<void(const std::string& bytes, TDIBPicture& picture)>;

// Extension with its dot, any letter case (".gif").
void RegisterDIBPictureLoader(const std::string& extension, TDIBPictureLoader loader);

// Loads a picture file by its extension. Raises EDIBPictureError when the file
// cannot be read, its extension is unknown or its data is damaged beyond
// reading; damage the decoder read around is written to the session log.
void LoadDIBPicture(const std::string& fileName, TDIBPicture& picture);

// The built-in decoders.
void DecodeBitmapFile(const std::string& bytes, TDIBPicture& picture);
void DecodeJpegFile(const std::string& bytes, TDIBPicture& picture);
