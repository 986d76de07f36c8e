#pragma once
// How the rich edit's text is streamed in and out: the format and mode the
// caller asks for, the stream flags they give, and the file extensions that
// fix the format.

#include <cstdint>
#include <optional>
#include <string>

enum class TRichStreamFormat { sfDefault, sfRichText, sfPlainText };

enum TRichStreamMode : uint8_t {
    smSelection = 1,
    smPlainRtf = 2,
    smNoObjects = 4,
    smUnicode = 8,
};
using TRichStreamModes = uint8_t;

// The control's stream flags.
inline constexpr uint32_t SF_TEXT = 0x0001;
inline constexpr uint32_t SF_RTF = 0x0002;
inline constexpr uint32_t SF_RTFNOOBJS = 0x0003;
inline constexpr uint32_t SF_UNICODE = 0x0010;
inline constexpr uint32_t SFF_PLAINRTF = 0x4000;
inline constexpr uint32_t SFF_SELECTION = 0x8000;

enum class TStreamDirection { In, Out };

// The flags of a stream operation. controlPlainText is the control's
// PlainText property, which decides sfDefault.
uint32_t RichStreamFlags(TRichStreamFormat format, TRichStreamModes modes, bool controlPlainText,
                         TStreamDirection direction);

inline bool IsRichTextFlags(uint32_t flags)
{
    return (flags & SF_RTF) != 0;
}

// The flags of the retry after a failed load: only the other base format.
inline uint32_t OtherBaseFormat(uint32_t flags)
{
    return IsRichTextFlags(flags) ? SF_TEXT : SF_RTF;
}

// A registered file format: its extension (lower case, without the dot) and
// whether it is plain text.
struct TRichConversionFormat {
    std::string fileExt;
    bool isPlainText;
};

// The registered format of a file name's extension ("txt" plain, "rtf"
// rich), compared exactly after lower-casing; none for other extensions.
std::optional<TRichConversionFormat> ConversionFormatOf(const std::string& fileName);
