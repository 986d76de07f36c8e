/*
 * Converts between Windows-1252 bytes and UTF-16 one unit at a time, using a single table in both
 * directions. Every byte survives a round trip.
 */
#include "platform/text_codec.h"

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals
// Latin-1. Unassigned bytes map to themselves.
constexpr char16_t highControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString ToQt(const std::string& windows1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(windows1252.size()));
    // Read as unsigned: a signed char would make bytes from 0x80 up negative and miss the range
    // test. Byte 0x85 takes entry 5, which is 0x2026.
    for (unsigned char byte : windows1252) {
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(highControlRange[byte - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(byte)));
    }
    return text;
}

std::string FromQt(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t code = ch.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        // Stays '?' for a character outside the code page; one stored as a surrogate pair gives
        // two. A match at index 5 gives back 0x85.
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (highControlRange[i] == code) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.push_back(mapped);
    }
    return bytes;
}
