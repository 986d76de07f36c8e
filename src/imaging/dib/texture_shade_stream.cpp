/*
 * Converts shade objects to and from their binary stream, and wraps that stream in a
 * length-prefixed property. Reading goes through Reader, which checks the remaining bytes before
 * it takes any and throws when they run out. ReadTheData parses the stream it extracts before
 * returning it, so damage surfaces there and not at a later use.
 */
#include "imaging/dib/texture_shade_stream.h"

#include <algorithm>

namespace {

// The smallest object: empty name, kind, visible, four bounds.
constexpr size_t kSmallestObject = 1 + 1 + 1 + 16;

// Holds a reference, so the string must outlive the reader. The position must not pass the end, or
// the unsigned subtraction in Left() would wrap to a huge count.
class Reader {
public:
    explicit Reader(const std::string& bytes, size_t pos = 0) : bytes_(bytes), pos_(pos) {}

    size_t Left() const { return bytes_.size() - pos_; }
    size_t Position() const { return pos_; }
    void Need(size_t count) const
    {
        if (Left() < count)
            throw EShadeStreamError("Shade stream is cut short");
    }
    uint8_t Byte()
    {
        Need(1);
        return static_cast<uint8_t>(bytes_[pos_++]);
    }
    int32_t Int()
    {
        Need(4);
        uint32_t value = 0;
        // The cast to uint8_t stops a signed char such as 0xFF from spreading its sign into the
        // higher bytes.
        for (int i = 0; i < 4; ++i)
            value |= uint32_t(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(value);
    }
    std::string ShortString()
    {
        const size_t length = Byte();
        Need(length);
        std::string text = bytes_.substr(pos_, length);
        pos_ += length;
        return text;
    }

private:
    const std::string& bytes_;
    size_t pos_;
};

void PutInt(std::string& out, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void PutShortString(std::string& out, const std::string& text)
{
    // The length has to fit in one byte, hence the cut at 255.
    const size_t length = std::min<size_t>(text.size(), 255);
    out.push_back(static_cast<char>(length));
    out.append(text, 0, length);
}

} // namespace

void ReadShadeStream(TShadeObjects& objects, const std::string& stream)
{
    const bool withHeader = stream.compare(0, kShadeStreamHeader.size(), kShadeStreamHeader) == 0;
    Reader in(stream, withHeader ? kShadeStreamHeader.size() : 0);
    const int32_t count = in.Int();
    // Checking before the vector is sized keeps a damaged count from causing a huge allocation.
    // With 40 bytes left, at most 40 / 19 = 2 objects are accepted.
    if (count < 0 || size_t(count) > in.Left() / kSmallestObject)
        throw EShadeStreamError("Shade stream has a bad object count");
    // Objects are parsed into a local list, so an exception halfway leaves the caller's list
    // untouched.
    TShadeObjects read(static_cast<size_t>(count));
    for (TShadeObject& object : read) {
        object.Name = in.ShortString();
        object.Kind = in.Byte();
        object.Visible = in.Byte();
        object.Left = in.Int();
        object.Top = in.Int();
        object.Width = in.Int();
        object.Height = in.Int();
        if (withHeader)
            object.KindName = in.ShortString();
    }
    objects = std::move(read);
}

std::string WriteShadeStream(const TShadeObjects& objects)
{
    std::string out = kShadeStreamHeader;
    PutInt(out, static_cast<int32_t>(objects.size()));
    for (const TShadeObject& object : objects) {
        PutShortString(out, object.Name);
        out.push_back(static_cast<char>(object.Kind));
        out.push_back(static_cast<char>(object.Visible));
        PutInt(out, object.Left);
        PutInt(out, object.Top);
        PutInt(out, object.Width);
        PutInt(out, object.Height);
        PutShortString(out, object.KindName);
    }
    return out;
}

std::optional<std::string> ReadTheData(const std::string& data)
{
    Reader in(data);
    const int32_t length = in.Int();
    if (length <= 0)
        return std::nullopt;
    // Without this check substr would quietly return a shorter stream.
    in.Need(static_cast<size_t>(length));
    std::string stream = data.substr(in.Position(), static_cast<size_t>(length));
    TShadeObjects check;
    // The parsed list is discarded; the bytes are returned as stored, in whichever layout they
    // had.
    ReadShadeStream(check, stream);
    return stream;
}

// An empty stream is written as length 0, which ReadTheData reports as nothing.
std::string WriteTheData(const std::string& stream)
{
    std::string out;
    PutInt(out, static_cast<int32_t>(stream.size()));
    return out + stream;
}
