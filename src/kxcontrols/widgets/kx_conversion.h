#pragma once
// The converter that moves the rich edit's bytes between it and a stream: a
// plain read and write of the requested count. Lines keeps one made from a
// file's extension for later streaming.

#include <iosfwd>

class TKxConversion {
public:
    virtual ~TKxConversion() = default;
    // Returns the number of bytes read, 0 at the end.
    virtual int ConvertReadStream(std::istream& stream, char* buffer, int count);
    // Returns the number of bytes written.
    virtual int ConvertWriteStream(std::ostream& stream, const char* buffer, int count);
};
