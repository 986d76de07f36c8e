// libjpeg reports fatal errors through a callback that must not return; it
// jumps back with longjmp, so the functions that set the jump point keep
// only plain data alive across it.
#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

#include "model/file_helpers.h"
#include "platform/bitmap.h"
#include "platform/graphics_errors.h"

namespace {

// Pictures larger than this are refused before memory is taken.
constexpr uint64_t kMaxPixels = uint64_t(1) << 26;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr, int) {}

bool ReadHeader(jpeg_decompress_struct& info, ErrorManager& errors, const std::string& bytes)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    return true;
}

// Stored inverted, as the common writers of CMYK pictures store it.
void CmykToBgr(const uint8_t* cmyk, uint8_t* bgr, int width)
{
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const unsigned k = cmyk[3];
        bgr[0] = static_cast<uint8_t>(cmyk[2] * k / 255);
        bgr[1] = static_cast<uint8_t>(cmyk[1] * k / 255);
        bgr[2] = static_cast<uint8_t>(cmyk[0] * k / 255);
    }
}

bool ReadPixels(jpeg_decompress_struct& info, ErrorManager& errors, uint8_t* const* rows,
                uint8_t* cmykRow)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        uint8_t* row = rows[info.output_scanline];
        JSAMPROW target[1] = {cmykRow ? cmykRow : row};
        jpeg_read_scanlines(&info, target, 1);
        if (cmykRow)
            CmykToBgr(cmykRow, row, static_cast<int>(info.output_width));
    }
    jpeg_finish_decompress(&info);
    return true;
}

[[noreturn]] void Fail(jpeg_decompress_struct& info, const std::string& message)
{
    jpeg_destroy_decompress(&info);
    throw EInvalidGraphic("JPEG image is not valid: " + message);
}

} // namespace

void LoadJpegFromBytes(const std::string& bytes, TBitmap& bitmap)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = OnJpegMessage;
    errors.message[0] = '\0';
    jpeg_create_decompress(&info);
    if (!ReadHeader(info, errors, bytes))
        Fail(info, errors.message);
    const uint64_t width = info.image_width, height = info.image_height;
    if (width < 1 || height < 1 || width * height > kMaxPixels)
        Fail(info, "too large");
    TBitmap decoded(static_cast<int>(width), static_cast<int>(height), pf24bit);
    std::vector<uint8_t*> rows(height);
    for (size_t y = 0; y < height; ++y)
        rows[y] = decoded.ScanLine(static_cast<int>(y));
    std::vector<uint8_t> cmykRow;
    if (info.out_color_space == JCS_CMYK)
        cmykRow.resize(width * 4);
    if (!ReadPixels(info, errors, rows.data(), cmykRow.empty() ? nullptr : cmykRow.data()))
        Fail(info, errors.message);
    jpeg_destroy_decompress(&info);
    const bool transparent = bitmap.Transparent;
    bitmap.Assign(decoded);
    bitmap.Transparent = transparent;
}

void LoadJpegFromFile(const std::string& fileName, TBitmap& bitmap)
{
    std::ifstream in(ResolvePathCase(fileName), std::ios::binary);
    if (!in)
        throw EFOpenError("Cannot open file \"" + fileName + "\".");
    LoadJpegFromBytes(std::string(std::istreambuf_iterator<char>(in), {}), bitmap);
}
