/*
 * Turns the bytes of a MIDI file into tracks of events and builds the map between ticks and
 * milliseconds. ParseMidiFile reads the header, then gives each track chunk to a TTrackParser
 * through a reader limited to that chunk, where delta times are summed into absolute ticks.
 * TMidiTiming later gathers the tempo events of all tracks into one sorted list of points, which
 * both conversions search. Parsing stops at the first error, and the division check in the header
 * is what keeps the timing code from dividing by zero.
 */
#include "platform/media/midi_file.h"

#include <algorithm>
#include <iterator>

#include "model/file_helpers.h"

namespace {

constexpr uint32_t kDefaultMicrosPerQuarter = 500000;

// A cursor over the range from begin to end of a string it does not own, so the string must
// outlive it. The position must never pass the end, or the unsigned subtraction in Remaining would
// wrap around.
class TByteReader {
public:
    TByteReader(const std::string& bytes, size_t begin, size_t end)
        : bytes_(bytes), pos_(begin), end_(end)
    {
    }

    bool AtEnd() const { return pos_ >= end_; }
    size_t Remaining() const { return end_ - pos_; }
    size_t Pos() const { return pos_; }

    bool Byte(uint8_t& value)
    {
        if (AtEnd())
            return false;
        value = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool PeekByte(uint8_t& value) const
    {
        if (AtEnd())
            return false;
        value = static_cast<uint8_t>(bytes_[pos_]);
        return true;
    }
    void Skip(size_t size) { pos_ += std::min(size, Remaining()); }
    // Reads at most four bytes into the value, highest first: 00 00 01 E0 gives 480. Unlike Text
    // and Bytes, a read that fails here has already consumed what was left.
    bool BigEndian(int size, uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < size; ++i) {
            uint8_t b;
            if (!Byte(b))
                return false;
            value = (value << 8) | b;
        }
        return true;
    }
    bool Text(size_t size, std::string& text)
    {
        if (Remaining() < size)
            return false;
        text = bytes_.substr(pos_, size);
        pos_ += size;
        return true;
    }
    bool Bytes(size_t size, std::vector<uint8_t>& out)
    {
        if (Remaining() < size)
            return false;
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        return true;
    }
    // A variable-length number: 7 bits per byte, at most four bytes.
    enum class TVarResult { Ok, Truncated, TooLong };
    // The top bit says that another byte follows: 81 48 gives (1 << 7) | 0x48 = 200. Four bytes
    // hold 28 bits; if the fourth still has its top bit set, the number is too long.
    TVarResult VariableLength(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!Byte(b))
                return TVarResult::Truncated;
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return TVarResult::Ok;
        }
        return TVarResult::TooLong;
    }

private:
    const std::string& bytes_;
    size_t pos_;
    size_t end_;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, other channel messages
// two. The low four bits are the channel, so 0xC5 counts as 0xC0. Valid only for 0x80 to 0xEF.
int ChannelDataBytes(uint8_t status)
{
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Parses a single track. Running status must not leak from one track into the next, so each track
// needs a new parser.
class TTrackParser {
public:
    TTrackParser(TByteReader& in, int trackNumber) : in_(in), trackNumber_(trackNumber) {}

    bool Parse(TMidiTrack& track, std::string& error)
    {
        // 64 bits wide, since a long run of 28-bit deltas could overflow 32 bits.
        uint64_t tick = 0;
        while (!in_.AtEnd()) {
            uint32_t delta;
            if (!ReadVariableLength(delta, error))
                return false;
            tick += delta;
            TMidiEvent event;
            event.tick = tick;
            if (!ParseEvent(event, error))
                return false;
            // Worked out before the event is moved away. Whatever follows the marker inside the
            // chunk is ignored.
            const bool ended = event.status == 0xFF && event.metaType == kMidiMetaEndOfTrack;
            track.events.push_back(std::move(event));
            if (ended)
                return true;
        }
        // A track without its end-of-track marker still plays to its last event.
        return true;
    }

private:
    bool Fail(const std::string& what, std::string& error) const
    {
        error = "track " + std::to_string(trackNumber_) + " " + what;
        return false;
    }

    bool ParseEvent(TMidiEvent& event, std::string& error)
    {
        uint8_t status;
        if (!in_.PeekByte(status))
            return Fail("is truncated", error);
        // A byte without the top bit is already the first data byte of a message that reuses the
        // last channel status. It was only peeked at, so it is still there for Bytes to read:
        // after 90 3C 40, the bytes 3E 40 following the next delta form another 0x90 event.
        if (status & 0x80) {
            in_.Byte(status);
        } else if (runningStatus_ == 0) {
            return Fail("has a data byte without a status byte", error);
        } else {
            status = runningStatus_;
        }
        event.status = status;
        if (status == 0xFF)
            return ParseMeta(event, error);
        if (status == 0xF0 || status == 0xF7)
            return ParseSysEx(event, error);
        if (status >= 0xF0)
            return Fail("has an unknown status byte", error);
        // Only channel statuses, 0x80 to 0xEF, get this far, so nothing else can become the
        // running status.
        runningStatus_ = status;
        if (!in_.Bytes(static_cast<size_t>(ChannelDataBytes(status)), event.data))
            return Fail("is truncated", error);
        for (uint8_t b : event.data)
            if (b & 0x80)
                return Fail("has a status byte where data belongs", error);
        return true;
    }

    bool ReadVariableLength(uint32_t& value, std::string& error)
    {
        switch (in_.VariableLength(value)) {
        case TByteReader::TVarResult::Ok:
            return true;
        case TByteReader::TVarResult::Truncated:
            return Fail("is truncated", error);
        case TByteReader::TVarResult::TooLong:
            return Fail("has a bad variable-length number", error);
        }
        return Fail("is truncated", error);
    }

    bool ParseLengthAndPayload(TMidiEvent& event, std::string& error)
    {
        uint32_t length;
        if (!ReadVariableLength(length, error))
            return false;
        // The length is compared with what remains before anything is copied, so a huge false
        // length fails without a large allocation. A length of 0 gives empty data.
        if (!in_.Bytes(length, event.data))
            return Fail("is truncated", error);
        return true;
    }

    bool ParseMeta(TMidiEvent& event, std::string& error)
    {
        // Meta and system-exclusive events cancel running status.
        runningStatus_ = 0;
        if (!in_.Byte(event.metaType))
            return Fail("is truncated", error);
        if (!ParseLengthAndPayload(event, error))
            return false;
        // TMidiTiming reads a tempo as exactly three bytes.
        if (event.metaType == kMidiMetaTempo && event.data.size() != 3)
            return Fail("has a tempo event of the wrong size", error);
        return true;
    }

    bool ParseSysEx(TMidiEvent& event, std::string& error)
    {
        runningStatus_ = 0;
        return ParseLengthAndPayload(event, error);
    }

    TByteReader& in_;
    int trackNumber_;
    uint8_t runningStatus_ = 0;
};

bool ParseHeader(TByteReader& in, TMidiFile& file, uint32_t& trackCount, std::string& error)
{
    std::string id;
    uint32_t length = 0, format = 0, division = 0;
    if (!in.Text(4, id) || id != "MThd") {
        error = "not a MIDI file (no MThd header)";
        return false;
    }
    // The order matters: the fields are read left to right, and only once the length is known to
    // be at least 6 and present in full. That also keeps the subtraction in the Skip below from
    // wrapping.
    if (!in.BigEndian(4, length) || length < 6 || in.Remaining() < length ||
        !in.BigEndian(2, format) || !in.BigEndian(2, trackCount) || !in.BigEndian(2, division)) {
        error = "the MIDI header is truncated";
        return false;
    }
    in.Skip(length - 6); // header fields of later versions
    if (format > 2) {
        error = "unknown MIDI file format " + std::to_string(format);
        return false;
    }
    if (trackCount == 0) {
        error = "the MIDI file has no tracks";
        return false;
    }
    // With the top bit set, the low byte is the ticks per frame, and TMidiTiming divides by it
    // just as it divides by a plain division.
    if (division == 0 || (division & 0x8000 && (division & 0xFF) == 0)) {
        error = "the MIDI file has no time division";
        return false;
    }
    file.format = static_cast<int>(format);
    file.division = static_cast<uint16_t>(division);
    return true;
}

} // namespace

bool ParseMidiFile(const std::string& bytes, TMidiFile& file, std::string& error)
{
    file = TMidiFile();
    TByteReader in(bytes, 0, bytes.size());
    uint32_t trackCount = 0;
    if (!ParseHeader(in, file, trackCount, error))
        return false;
    // Only MTrk chunks count towards the number in the header; other chunks are passed over.
    // Running out of bytes before the count is reached is an error, while bytes after the last
    // counted track are not looked at. On failure the file may hold the tracks read so far.
    while (file.tracks.size() < trackCount) {
        std::string id;
        uint32_t length = 0;
        const int number = static_cast<int>(file.tracks.size()) + 1;
        if (!in.Text(4, id) || !in.BigEndian(4, length) || in.Remaining() < length) {
            error = "track " + std::to_string(number) + " is truncated";
            return false;
        }
        // The outer reader moves past the whole chunk first, so the next one is found by the
        // declared length even when a track ends early.
        const size_t begin = in.Pos();
        in.Skip(length);
        if (id != "MTrk")
            continue; // a chunk of a kind this reader does not know
        TByteReader trackIn(bytes, begin, begin + length);
        TMidiTrack track;
        if (!TTrackParser(trackIn, number).Parse(track, error))
            return false;
        file.tracks.push_back(std::move(track));
    }
    return true;
}

bool LoadMidiFile(const std::string& fileName, TMidiFile& file, std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        error = "cannot open " + fileName;
        return false;
    }
    if (!ParseMidiFile(bytes, file, error)) {
        error = fileName + ": " + error;
        return false;
    }
    return true;
}

// The first point is always at tick 0 and 0 ms, which the lookups rely on. The file must have
// passed ParseHeader, since a zero division is not checked here.
TMidiTiming::TMidiTiming(const TMidiFile& file)
{
    std::vector<std::pair<uint64_t, uint32_t>> tempos;
    for (const TMidiTrack& track : file.tracks) {
        // Ticks never decrease within a track, so its last event has the highest.
        if (!track.events.empty())
            lastTick_ = std::max(lastTick_, track.events.back().tick);
        for (const TMidiEvent& event : track.events)
            if (event.status == 0xFF && event.metaType == kMidiMetaTempo && event.data.size() == 3)
                tempos.emplace_back(event.tick, (uint32_t{event.data[0]} << 16) |
                                                    (uint32_t{event.data[1]} << 8) | event.data[2]);
    }
    if (file.division & 0x8000) {
        // SMPTE time: frames per second (stored negated) times ticks per frame.
        const int fps = 256 - (file.division >> 8);
        const int ticksPerFrame = file.division & 0xFF;
        points_.push_back({0, 0.0, 1000.0 / (fps * ticksPerFrame)});
        return;
    }
    const double ticksPerQuarter = file.division;
    // Stable, so that of several tempos at one tick the last in track order wins in the loop
    // below.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    points_.push_back({0, 0.0, kDefaultMicrosPerQuarter / 1000.0 / ticksPerQuarter});
    for (const auto& [tick, micros] : tempos) {
        const TTempoPoint& last = points_.back();
        // Each point stores the time elapsed up to it. With 480 ticks per quarter and a tempo of
        // 250000 at tick 960, the default tempo gives 960 * 500 / 480 = 1000 ms there; tick 1440
        // then falls at 1000 + 480 * 250 / 480 = 1250 ms.
        const double ms = last.ms + static_cast<double>(tick - last.tick) * last.msPerTick;
        const double msPerTick = micros / 1000.0 / ticksPerQuarter;
        if (tick == last.tick)
            points_.back().msPerTick = msPerTick;
        else
            points_.push_back({tick, ms, msPerTick});
    }
}

const TMidiTiming::TTempoPoint& TMidiTiming::PointAtTick(uint64_t tick) const
{
    // Finds the first point after the tick and steps back one, so a tick exactly on a tempo change
    // already uses the new tempo.
    auto after = std::upper_bound(points_.begin(), points_.end(), tick,
                                  [](uint64_t t, const TTempoPoint& p) { return t < p.tick; });
    return *std::prev(after);
}

double TMidiTiming::TickToMs(uint64_t tick) const
{
    const TTempoPoint& point = PointAtTick(tick);
    return point.ms + static_cast<double>(tick - point.tick) * point.msPerTick;
}

// The inverse of TickToMs, rounded to the nearest tick. Times before the start give 0, but times
// past the end are not limited to the last tick.
uint64_t TMidiTiming::MsToTick(double ms) const
{
    if (ms <= 0)
        return 0;
    auto after = std::upper_bound(points_.begin(), points_.end(), ms,
                                  [](double m, const TTempoPoint& p) { return m < p.ms; });
    const TTempoPoint& point = *std::prev(after);
    // A tempo of 0 makes ticks take no time, and dividing by it would fail.
    if (point.msPerTick <= 0)
        return point.tick;
    return point.tick + static_cast<uint64_t>((ms - point.ms) / point.msPerTick + 0.5);
}
