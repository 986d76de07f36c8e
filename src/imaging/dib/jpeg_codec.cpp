// JPEG decoding through libjpeg into 32-bit pixels. libjpeg reports fatal
// errors through a callback that must not return; it jumps back here with
// longjmp, so this file keeps only plain data alive across the jump.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_picture.h"

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// C names are global even in an unnamed namespace: these carry the
// library's prefix so they never meet another file's callbacks.
extern "C" void OnDibJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

extern "C" void OnDibJpegMessage(j_common_ptr, int) {}

// Reads the header; returns false (with message) on a libjpeg error.
bool ReadJpegHeader(jpeg_decompress_struct& info, ErrorManager& errors, const std::string& bytes)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        info.out_color_space = JCS_CMYK;
    else
        info.out_color_space = JCS_EXT_BGRA;
    return true;
}

// Decodes into pixels (Width x Height x 4 bytes, already allocated), rows
// bottom-up. Returns false on a libjpeg error.
bool ReadPixels(jpeg_decompress_struct& info, ErrorManager& errors, uint8_t* pixels, int width,
                int height)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_start_decompress(&info);
    const bool cmyk = info.out_color_space == JCS_CMYK;
    while (info.output_scanline < info.output_height) {
        int y = static_cast<int>(info.output_scanline);
        uint8_t* row = pixels + static_cast<size_t>(height - 1 - y) * width * 4;
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk) {
            // Stored inverted, as the common writers store it.
            for (int x = 0; x < width; ++x) {
                uint8_t* p = row + x * 4;
                unsigned c = p[0], m = p[1], yel = p[2], k = p[3];
                p[0] = static_cast<uint8_t>(yel * k / 255);
                p[1] = static_cast<uint8_t>(m * k / 255);
                p[2] = static_cast<uint8_t>(c * k / 255);
                p[3] = 255;
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

void DecodeJpegFile(const std::string& bytes, TDIBPicture& picture)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnDibJpegError;
    errors.base.emit_message = OnDibJpegMessage;
    errors.message[0] = '\0';
    jpeg_create_decompress(&info);
    if (!ReadJpegHeader(info, errors, bytes)) {
        jpeg_destroy_decompress(&info);
        throw EDIBPictureError(std::string("JPEG error: ") + errors.message);
    }
    const uint64_t width = info.image_width, height = info.image_height;
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxCompressedPicturePixels) {
        jpeg_destroy_decompress(&info);
        throw EDIBPictureError("JPEG image is too large");
    }
    TDIBPicture decoded;
    decoded.Width = static_cast<int>(width);
    decoded.Height = static_cast<int>(height);
    decoded.Pixels.assign(width * height * 4, 0);
    bool ok = ReadPixels(info, errors, decoded.Pixels.data(), decoded.Width, decoded.Height);
    jpeg_destroy_decompress(&info);
    if (!ok)
        throw EDIBPictureError(std::string("JPEG error: ") + errors.message);
    picture = std::move(decoded);
}
