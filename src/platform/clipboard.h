#pragma once
// The clipboard with registered formats: a program registers a format by
// name and gets a number for it, the same for the whole run, and puts or
// reads bytes in that format. Over Qt a registered format is a MIME type of
// its own, so the system clipboard carries it between programs too.

#include <optional>
#include <string>

// Registered format numbers start here, as the window system's do.
inline constexpr int FirstRegisteredClipboardFormat = 0xC000;

// The number of the named format; registering a name again gives the same
// number.
int RegisterClipboardFormat(const std::string& name);
// The name a number was registered under; empty for an unknown number.
std::string ClipboardFormatName(int format);

class TClipboard {
public:
    bool HasFormat(int format) const;
    // The bytes in that format, nullopt when the clipboard has none.
    std::optional<std::string> AsBytes(int format) const;
    // Replaces the clipboard's contents with the bytes in that format.
    void SetAsBytes(int format, const std::string& bytes);
    void Clear();
};

TClipboard& Clipboard();
