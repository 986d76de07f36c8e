#include "kxcontrols/kx_text_stream_reader.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Appends the bytes with CR, LF and CR LF turned into CR LF; a CR at the
// very end is left to the caller (it may pair with the next read's LF).
// Returns whether such a CR ended the bytes.
bool AppendNormalized(const char* bytes, int count, std::string& out)
{
    for (int i = 0; i < count; ++i) {
        const char c = bytes[i];
        if (c == '\0')
            continue;
        if (c == kCr) {
            if (i + 1 == count)
                return true;
            if (bytes[i + 1] == kLf)
                ++i;
            out += "\r\n";
        } else if (c == kLf) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return false;
}

} // namespace

int TKxTextStreamReader::Fill(char* out, int room)
{
    if (room < 4)
        throw std::invalid_argument("stream buffer too small");
    std::string text;
    // A read of only NUL bytes gives no text; reading goes on, since an
    // empty fill tells the control that the stream has ended.
    while (text.empty()) {
        // A held CR may still cost two bytes; the read gets half of the rest.
        const int want = (room - (heldCr_ ? 2 : 0)) / 2;
        std::vector<char> bytes(static_cast<size_t>(want));
        const int got = read_(bytes.data(), want);
        int from = 0;
        if (heldCr_) {
            text += "\r\n";
            heldCr_ = false;
            if (got > 0 && bytes[0] == kLf)
                from = 1;
        }
        if (got <= 0)
            break;
        if (got > from)
            heldCr_ = AppendNormalized(bytes.data() + from, got - from, text);
    }
    text.copy(out, text.size());
    return static_cast<int>(text.size());
}

std::string TKxTextStreamReader::ReadAll(TReadFn read, int room)
{
    TKxTextStreamReader reader(std::move(read));
    std::string text;
    std::vector<char> buffer(static_cast<size_t>(room));
    while (const int filled = reader.Fill(buffer.data(), room))
        text.append(buffer.data(), static_cast<size_t>(filled));
    return text;
}

std::string NormalizeLineBreaks(const std::string& text)
{
    std::string out;
    if (AppendNormalized(text.data(), static_cast<int>(text.size()), out))
        out += "\r\n";
    return out;
}
