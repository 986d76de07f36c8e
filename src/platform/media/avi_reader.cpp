/*
 * Turns the bytes of a RIFF "AVI " file into JPEG strings with a picture size and frame rate, and
 * decodes one such JPEG into a QImage. LoadAviFile reads the file and passes it to ParseAvi, where
 * ParseRiff takes the headers first and then the frames, from the idx1 index when it fits and
 * otherwise by walking the movi list. Reads go through TRiffScanner, which throws EAviError past
 * the end of the bytes; ParseAvi turns that into a false return and a message. Decoding is a
 * separate call per frame, so loading does not check the JPEG data.
 */
#include "platform/media/avi_reader.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "imaging/dib/dib_picture.h"
#include "model/file_helpers.h"

namespace {

// ParseAvi catches this type alone, so other exceptions, such as std::bad_alloc, pass through to
// its caller.
class EAviError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A chunk found inside a container: its id, the list type for "RIFF" and
// "LIST" chunks, and where its data lies in the file.
struct TChunk {
    std::string id;
    std::string listType;
    size_t dataStart = 0;
    // As stored in the file, without the pad byte. For a list it includes the four-byte list type,
    // which is why children are read from dataStart + 4 up to dataStart + dataSize.
    size_t dataSize = 0;
    size_t Start() const { return dataStart - 8; }
};

class TRiffScanner {
public:
    explicit TRiffScanner(const std::string& bytes) : bytes_(bytes) {}

    uint32_t U32(size_t at) const
    {
        Require(at, 4);
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
        // Little-endian whatever the host's byte order or alignment: bytes 10 27 00 00 (hex) give
        // 0x2710, or 10000. The cast on the top byte keeps a value of 0x80 or more from being
        // shifted into an int's sign bit.
        return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
    }
    int32_t S32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    std::string FourCC(size_t at) const
    {
        Require(at, 4);
        return bytes_.substr(at, 4);
    }
    std::string Bytes(size_t at, size_t size) const
    {
        Require(at, size);
        return bytes_.substr(at, size);
    }

    // The chunks between `begin` and `end`; a chunk that claims more room
    // than its container holds makes the file damaged.
    std::vector<TChunk> Children(size_t begin, size_t end) const
    {
        std::vector<TChunk> chunks;
        size_t at = begin;
        // Fewer than eight bytes left cannot hold an id and a size, so such a tail is ignored. The
        // condition also keeps end - chunk.dataStart below from wrapping.
        while (at + 8 <= end) {
            TChunk chunk;
            chunk.id = FourCC(at);
            chunk.dataStart = at + 8;
            chunk.dataSize = U32(at + 4);
            if (chunk.dataSize > end - chunk.dataStart)
                throw EAviError("truncated chunk '" + Printable(chunk.id) + "' at offset " +
                                std::to_string(at));
            if (IsList(chunk.id)) {
                if (chunk.dataSize < 4)
                    throw EAviError("list without a type at offset " + std::to_string(at));
                chunk.listType = FourCC(chunk.dataStart);
            }
            // The next chunk starts after the data and its padding: a chunk at 12 with 5 data
            // bytes has dataStart 20, so the next one is at 26.
            chunks.push_back(chunk);
            // Chunks are word aligned; a final odd chunk may lack its pad byte.
            at = chunk.dataStart + chunk.dataSize + (chunk.dataSize & 1);
        }
        return chunks;
    }

    static bool IsList(const std::string& id) { return id == "LIST" || id == "RIFF"; }

    static std::string Printable(const std::string& code)
    {
        // Ids come straight from the file; unprintable bytes become '?' so that an error message
        // stays one readable line.
        std::string text;
        for (char c : code)
            text += (c >= 32 && c < 127) ? c : '?';
        return text;
    }

private:
    void Require(size_t at, size_t size) const
    {
        // Subtracting instead of adding keeps a huge size from wrapping around, and the first test
        // keeps the subtraction from going below zero.
        if (at > bytes_.size() || size > bytes_.size() - at)
            throw EAviError("truncated data at offset " + std::to_string(at));
    }

    // Only a reference: the string must outlive the scanner.
    const std::string& bytes_;
};

// Gives a copy of the first match; later duplicates are ignored. Without a list type it finds
// plain chunks only, since Children fills that field for lists.
std::optional<TChunk> FindChunk(const std::vector<TChunk>& chunks, const std::string& id,
                                const std::string& listType = {})
{
    for (const TChunk& chunk : chunks)
        if (chunk.id == id && chunk.listType == listType)
            return chunk;
    return std::nullopt;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// What the headers say about the first video stream.
struct TStreamInfo {
    std::string chunkIdPrefix; // "00" for stream 0: its frames are "00dc"/"00db"
    int64_t width = 0;
    int64_t height = 0; // the header gives top-down pictures a negative height
    double framesPerSecond = 0;
};

// The stream's own rate wins: rate 30000 with scale 1001 gives about 29.97. If either is zero, the
// main header's frame time is used, so 40000 microseconds give 25. With neither, the result is 0,
// which CheckSanity refuses.
double FrameRate(const TRiffScanner& scan, const TChunk& strh, uint32_t microSecPerFrame)
{
    const uint32_t scale = scan.U32(strh.dataStart + 20);
    const uint32_t rate = scan.U32(strh.dataStart + 24);
    if (scale > 0 && rate > 0)
        return static_cast<double>(rate) / scale;
    return microSecPerFrame > 0 ? 1e6 / microSecPerFrame : 0;
}

TStreamInfo ReadVideoStream(const TRiffScanner& scan, const TChunk& hdrl)
{
    const auto children = scan.Children(hdrl.dataStart + 4, hdrl.dataStart + hdrl.dataSize);
    const auto avih = FindChunk(children, "avih");
    if (!avih || avih->dataSize < 40)
        throw EAviError("no main header");
    const uint32_t microSecPerFrame = scan.U32(avih->dataStart);

    // Counts the "strl" lists in file order, because frame chunk ids carry that number. Streams
    // before the video must be counted even though they are skipped.
    int streamNumber = 0;
    for (const TChunk& strl : children) {
        if (strl.listType != "strl")
            continue;
        const auto parts = scan.Children(strl.dataStart + 4, strl.dataStart + strl.dataSize);
        const auto strh = FindChunk(parts, "strh");
        const auto strf = FindChunk(parts, "strf");
        if (!strh || strh->dataSize < 48)
            throw EAviError("stream without a header");
        if (scan.FourCC(strh->dataStart) != "vids") {
            ++streamNumber;
            continue;
        }
        if (!strf || strf->dataSize < 40)
            throw EAviError("video stream without a format");
        const std::string codec = scan.FourCC(strf->dataStart + 16);
        // The first video stream decides: another codec there refuses the file, even if a later
        // stream is Motion-JPEG.
        if (Lower(codec) != "mjpg")
            throw EAviError("unsupported video codec '" + TRiffScanner::Printable(codec) + "'");
        TStreamInfo info;
        info.chunkIdPrefix = {char('0' + streamNumber / 10), char('0' + streamNumber % 10)};
        info.width = scan.S32(strf->dataStart + 4);
        // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
        // positive counterpart in 32 bits.
        info.height = static_cast<int64_t>(scan.S32(strf->dataStart + 8));
        info.height = std::abs(info.height);
        info.framesPerSecond = FrameRate(scan, *strh, microSecPerFrame);
        return info;
    }
    throw EAviError("no video stream");
}

void CheckSanity(const TStreamInfo& info)
{
    // These limits also make it safe for ParseRiff to narrow both sides to int.
    if (info.width < 1 || info.height < 1 || info.width > kMaxAviFrameSide ||
        info.height > kMaxAviFrameSide)
        throw EAviError("absurd frame size " + std::to_string(info.width) + " x " +
                        std::to_string(info.height));
    if (!(info.framesPerSecond > 0.01 && info.framesPerSecond <= 1000))
        throw EAviError("absurd frame rate");
}

bool IsFrameChunk(const std::string& id, const TStreamInfo& info)
{
    return id.compare(0, 2, info.chunkIdPrefix) == 0 &&
           (id.compare(2, 2, "dc") == 0 || id.compare(2, 2, "db") == 0);
}

// An empty frame chunk repeats the frame before it.
void AddFrame(std::vector<std::string>& frames, std::string jpeg)
{
    // A copy keeps one entry per frame, so later frames hold their place in time. An empty chunk
    // at the very start has nothing to repeat and stays empty.
    if (jpeg.empty() && !frames.empty())
        jpeg = frames.back();
    frames.push_back(std::move(jpeg));
}

// Appends frames in file order, going into "rec " lists as they come. Chunks of other streams are
// passed over.
void WalkMovi(const TRiffScanner& scan, size_t begin, size_t end, const TStreamInfo& info,
              std::vector<std::string>& frames)
{
    for (const TChunk& chunk : scan.Children(begin, end)) {
        if (chunk.listType == "rec ")
            WalkMovi(scan, chunk.dataStart + 4, chunk.dataStart + chunk.dataSize, info, frames);
        else if (IsFrameChunk(chunk.id, info))
            AddFrame(frames, scan.Bytes(chunk.dataStart, chunk.dataSize));
    }
}

// The frames the index lists, when every entry of the stream points at a
// matching chunk inside movi; nothing when the index cannot be trusted.
std::optional<std::vector<std::string>> FramesFromIndex(const TRiffScanner& scan,
                                                        const TChunk& idx1, const TChunk& movi,
                                                        const TStreamInfo& info)
{
    const size_t moviEnd = movi.dataStart + movi.dataSize;
    // The id and size in the index must both agree with the chunk header found there, and the
    // whole chunk must end inside movi.
    auto pointsAtChunk = [&](size_t at, const std::string& id, uint32_t size) {
        return at >= movi.dataStart + 4 && at + 8 <= moviEnd && size <= moviEnd - at - 8 &&
               scan.FourCC(at) == id && scan.U32(at + 4) == size;
    };
    // Offsets count from the "movi" code in most files, from the file's
    // start in some.
    std::optional<size_t> base;
    std::vector<std::string> frames;
    // Each entry is 16 bytes, with the id at 0, the offset at 8 and the size at 12. A shorter
    // remainder at the end is ignored.
    for (size_t entry = idx1.dataStart; entry + 16 <= idx1.dataStart + idx1.dataSize; entry += 16) {
        const std::string id = scan.FourCC(entry);
        if (!IsFrameChunk(id, info))
            continue;
        const uint32_t offset = scan.U32(entry + 8);
        const uint32_t size = scan.U32(entry + 12);
        // The first frame entry settles the base for all that follow. With movi.dataStart at 2000,
        // the first chunk lies at 2004: an offset of 4 fits the movi base, while 2004 would point
        // to 4004 there and so fits only base 0.
        if (!base) {
            if (pointsAtChunk(movi.dataStart + offset, id, size))
                base = movi.dataStart;
            else if (pointsAtChunk(offset, id, size))
                base = 0;
            else
                return std::nullopt;
        }
        if (!pointsAtChunk(*base + offset, id, size))
            return std::nullopt;
        AddFrame(frames, scan.Bytes(*base + offset + 8, size));
    }
    // An index without entries for this stream counts as unusable, so ParseRiff walks movi
    // instead.
    if (frames.empty())
        return std::nullopt;
    return frames;
}

void ParseRiff(const std::string& bytes, TAviVideo& video)
{
    const TRiffScanner scan(bytes);
    // The size test comes first so that a tiny file gets this message, not the scanner's
    // truncation error. It also ensures that Children finds at least one chunk, which front()
    // below needs.
    if (bytes.size() < 12 || scan.FourCC(0) != "RIFF" || scan.FourCC(8) != "AVI ")
        throw EAviError("not an AVI file");
    const auto top = scan.Children(0, bytes.size());
    const TChunk& riff = top.front();
    const auto chunks = scan.Children(riff.dataStart + 4, riff.dataStart + riff.dataSize);

    const auto hdrl = FindChunk(chunks, "LIST", "hdrl");
    if (!hdrl)
        throw EAviError("no header list");
    const TStreamInfo info = ReadVideoStream(scan, *hdrl);
    CheckSanity(info);

    const auto movi = FindChunk(chunks, "LIST", "movi");
    if (!movi)
        throw EAviError("no movie list");
    std::optional<std::vector<std::string>> frames;
    if (const auto idx1 = FindChunk(chunks, "idx1"))
        frames = FramesFromIndex(scan, *idx1, *movi, info);
    if (!frames) {
        frames.emplace();
        WalkMovi(scan, movi->dataStart + 4, movi->dataStart + movi->dataSize, info, *frames);
    }
    if (frames->empty())
        throw EAviError("no frames");

    video.width = static_cast<int>(info.width);
    video.height = static_cast<int>(info.height);
    video.framesPerSecond = info.framesPerSecond;
    video.frames = std::move(*frames);
}

} // namespace

bool ParseAvi(const std::string& bytes, TAviVideo& video, std::string& error)
{
    try {
        // Parsed into a local first, so a refused file leaves the caller's video as it was.
        TAviVideo parsed;
        ParseRiff(bytes, parsed);
        video = std::move(parsed);
        return true;
    } catch (const EAviError& failure) {
        error = failure.what();
        return false;
    }
}

bool LoadAviFile(const std::string& fileName, TAviVideo& video, std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes, kMaxAviFileBytes)) {
        error = "cannot read \"" + fileName + "\": " + ReadFailureText(errno, kMaxAviFileBytes);
        return false;
    }
    if (!ParseAvi(bytes, video, error)) {
        error = "\"" + fileName + "\": " + error;
        return false;
    }
    return true;
}

QImage DecodeAviFrame(const std::string& jpeg)
{
    TDIBPicture picture;
    try {
        DecodeJpegFile(jpeg, picture);
    } catch (const std::exception&) {
        return {};
    }
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    const size_t stride = static_cast<size_t>(picture.Width) * 4;
    for (int y = 0; y < picture.Height; ++y) {
        auto* target = image.scanLine(y);
        // The decoded rows are stored bottom-up and QImage's run top-down: with a height of 3, y =
        // 0 takes row 2.
        std::memcpy(target, picture.Pixels.data() + (picture.Height - 1 - y) * stride, stride);
        // Format_RGB32 expects the unused fourth byte of each pixel to be 0xFF.
        for (size_t x = 3; x < stride; x += 4)
            target[x] = 0xFF;
    }
    return image;
}
