#pragma once
// Feeds a byte stream into the rich edit in chunks, the way its stream-in
// callback does: each call reads half the room it is given, because turning
// every CR, LF and CR LF into CR LF can double the bytes.

#include <functional>
#include <string>

class TKxTextStreamReader {
public:
    // Reads up to count bytes into buffer and returns how many it read; 0 at
    // the end of the stream.
    using TReadFn = std::function<int(char* buffer, int count)>;

    explicit TKxTextStreamReader(TReadFn read) : read_(std::move(read)) {}

    // One callback call: fills at most room bytes of out with normalised text
    // and returns their number; 0 when the stream is done. room must be at
    // least 4 (one read byte and a held-back line break).
    int Fill(char* out, int room);

    // The whole stream, read through Fill with the given room per call.
    static std::string ReadAll(TReadFn read, int room);

private:
    TReadFn read_;
    // A CR that ended the previous read: whether an LF follows is known only
    // with the next read, so its line break is written then.
    bool heldCr_ = false;
};

// Every CR, LF and CR LF of the text becomes CR LF; NUL bytes are dropped.
std::string NormalizeLineBreaks(const std::string& text);
