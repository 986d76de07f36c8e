/*
 * Combines a requested format, mode bits and direction into one flag word, and finds a format from
 * a file name. The base format is settled first, because it decides which mode bits count.
 */
#include "kxcontrols/kx_rich_stream_format.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

const std::array<TRichConversionFormat, 2> kRegistry = {{
    {"txt", true},
    {"rtf", false},
}};

// The extension after the last dot of the file name part, lower-cased.
std::string LowerExtension(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "dir.v1/readme" has no extension.
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = fileName.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

} // namespace

uint32_t RichStreamFlags(TRichStreamFormat format, TRichStreamModes modes, bool controlPlainText,
                         TStreamDirection direction)
{
    uint32_t flags = SF_RTF;
    if (format == TRichStreamFormat::sfPlainText ||
        (format == TRichStreamFormat::sfDefault && controlPlainText))
        flags = SF_TEXT;
    if (flags == SF_RTF) {
        // Replaces the base value instead of adding a bit, and only when writing. SF_RTFNOOBJS
        // still contains the SF_RTF bit, so IsRichTextFlags stays true.
        if (direction == TStreamDirection::Out && (modes & smNoObjects))
            flags = SF_RTFNOOBJS;
        if (modes & smPlainRtf)
            flags |= SFF_PLAINRTF;
    } else if (modes & smUnicode) {
        flags |= SF_UNICODE;
    }
    // Applies to both base formats: plain text with smUnicode and smSelection gives 0x8011.
    if (modes & smSelection)
        flags |= SFF_SELECTION;
    return flags;
}

std::optional<TRichConversionFormat> ConversionFormatOf(const std::string& fileName)
{
    const std::string ext = LowerExtension(fileName);
    for (const TRichConversionFormat& entry : kRegistry) {
        if (entry.fileExt == ext)
            return entry;
    }
    return std::nullopt;
}
