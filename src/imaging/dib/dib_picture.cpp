/*
 * Turns a picture file into checked pixels: the extension picks a decoder from a map, the whole
 * file is read into memory, and the decoder's result is validated before the caller receives it.
 * Libraries can add or replace decoders in the same map, which all loads share.
 */
#include "imaging/dib/dib_picture.h"

#include <map>

#include "imaging/dib/dib_errors.h"
#include "model/file_helpers.h"
#include "model/session_log.h"
#include "model/text_helpers.h"

namespace {

std::map<std::string, TDIBPictureLoader>& Loaders()
{
    // Being a local static, the map is built on first use, so a registration made during static
    // initialisation already finds it.
    static std::map<std::string, TDIBPictureLoader> loaders = {
        {".bmp", DecodeBitmapFile}, {".jpg", DecodeJpegFile},  {".jpeg", DecodeJpegFile},
        {".jpe", DecodeJpegFile},   {".jfif", DecodeJpegFile},
    };
    return loaders;
}

std::string ExtensionOf(const std::string& fileName)
{
    size_t slash = fileName.find_last_of("/\\");
    size_t dot = fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return fileName.substr(dot);
}

} // namespace

void RegisterDIBPictureLoader(const std::string& extension, TDIBPictureLoader loader)
{
    Loaders()[LowerCaseAscii(extension)] = std::move(loader);
}

void LoadDIBPicture(const std::string& fileName, TDIBPicture& picture)
{
    std::string extension = ExtensionOf(fileName);
    auto found = Loaders().find(LowerCaseAscii(extension));
    if (found == Loaders().end())
        throw EDIBPictureError("Unknown picture file extension (" + extension + ")");
    std::string bytes;
    std::string path = ResolvePathCase(fileName);
    if (!ReadWholeFile(path, bytes))
        throw EDIBPictureError("Cannot open file \"" + fileName + "\".");
    // Decoding into a local leaves the caller's picture unchanged when anything below throws.
    TDIBPicture decoded;
    found->second(bytes, decoded);
    if (decoded.Width < 1 || decoded.Height < 1 || decoded.Width > kMaxPictureSide ||
        decoded.Height > kMaxPictureSide ||
        decoded.Pixels.size() != static_cast<size_t>(decoded.Width) * decoded.Height * 4)
        throw EDIBPictureError("Invalid picture size in \"" + fileName + "\".");
    LogPictureWarnings(fileName, decoded.Warnings);
    picture = std::move(decoded);
}
