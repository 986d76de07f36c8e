#pragma once
// The texture panel's list of shade objects (which child controls cast a
// drop shade, and how) and its binary forms: the shade stream and the
// panel's stored "TheData" property that wraps it. Integers little-endian;
// strings one length byte and then the characters.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum TShadeKind : uint8_t { skNone = 0, skRect = 1, skLabel = 2, skShape = 3 };

struct TShadeObject {
    std::string Name;
    uint8_t Kind = skNone;
    uint8_t Visible = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string KindName; // "None", "Shape", "Label", "Window" or "EZTex"
    bool operator==(const TShadeObject&) const = default;
};
using TShadeObjects = std::vector<TShadeObject>;

// A stream or property that is cut short, has a negative count or more
// objects than its bytes can hold.
class EShadeStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "EZT14" and a zero byte: the stream carries kind names.
inline const std::string kShadeStreamHeader{"EZT14\0", 6};

// A new panel's stream: a count of 0 in the layout without header.
inline const std::string kEmptyShadeStream(4, '\0');

// Reads either layout (with the header, or the earlier one that starts with
// the count and has no kind names). Raises EShadeStreamError for damaged
// bytes and leaves objects as they were then.
void ReadShadeStream(TShadeObjects& objects, const std::string& stream);

// Always the layout with the header; strings over 255 characters are cut.
std::string WriteShadeStream(const TShadeObjects& objects);

// The stored property: a 4-byte length L and, when L > 0, L stream bytes.
// Reading raises EShadeStreamError when the bytes are short or the stream
// inside is damaged; a length of 0 or less gives nothing (the panel keeps
// the stream it has).
std::optional<std::string> ReadTheData(const std::string& data);
std::string WriteTheData(const std::string& stream);
