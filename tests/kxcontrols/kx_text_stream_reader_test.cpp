#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kxcontrols/kx_text_stream_reader.h"

namespace {

// A source that hands out the bytes in reads of at most the count asked,
// and records the counts.
struct TRecordingSource {
    explicit TRecordingSource(std::string data) : bytes(std::move(data)) {}
    std::string bytes;
    size_t at = 0;
    std::vector<int> asked;

    int Read(char* buffer, int count)
    {
        asked.push_back(count);
        const size_t n = std::min(static_cast<size_t>(count), bytes.size() - at);
        bytes.copy(buffer, n, at);
        at += n;
        return static_cast<int>(n);
    }
};

std::string ReadAllOf(TRecordingSource& source, int room)
{
    return TKxTextStreamReader::ReadAll(
        [&](char* buffer, int count) { return source.Read(buffer, count); }, room);
}

} // namespace

TEST(KxTextStreamReader, EachReadAsksHalfTheRoom)
{
    TRecordingSource source{std::string(5000, 'x')};
    const std::string text = ReadAllOf(source, 4096);
    EXPECT_EQ(text, std::string(5000, 'x'));
    ASSERT_GE(source.asked.size(), 3u);
    EXPECT_EQ(source.asked[0], 2048);
    EXPECT_EQ(source.asked[1], 2048);
}

TEST(KxTextStreamReader, LineEndsBecomeCrLf)
{
    struct TCase {
        const char* input;
        const char* expected;
    };
    const TCase cases[] = {
        {"a\r\nb", "a\r\nb"},     {"a\nb", "a\r\nb"},           {"a\rb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"}, {"a\r\n\r\nb", "a\r\n\r\nb"}, {"a\r", "a\r\n"},
        {"a\0b", "ab"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string input(c.input, c.input == std::string("a\0b") ? 3 : std::strlen(c.input));
        TRecordingSource source{input};
        EXPECT_EQ(ReadAllOf(source, 4096), c.expected);
        EXPECT_EQ(NormalizeLineBreaks(input), c.expected);
    }
}

// Room 8 reads four bytes at a time: "abc\r" then "\ndef" splits a CR LF.
TEST(KxTextStreamReader, CrLfSplitAcrossReadsGivesOneBreak)
{
    TRecordingSource source{"abc\r\ndef\r\nghi"};
    EXPECT_EQ(ReadAllOf(source, 8), "abc\r\ndef\r\nghi");
    EXPECT_EQ(source.asked.front(), 4);
}

// A lone CR ending a read is a line break of its own, not lost.
TEST(KxTextStreamReader, LoneCrEndingAReadKeepsItsBreak)
{
    TRecordingSource source{"abc\rdef\rg\r"};
    EXPECT_EQ(ReadAllOf(source, 8), "abc\r\ndef\r\ng\r\n");
}

// Every fill stays within its room, even when every byte doubles.
TEST(KxTextStreamReader, FillNeverExceedsItsRoom)
{
    TRecordingSource source{std::string(37, '\r') + std::string(41, '\n')};
    TKxTextStreamReader reader([&](char* b, int n) { return source.Read(b, n); });
    std::vector<char> buffer(10 + 16, '#');
    int total = 0;
    while (const int filled = reader.Fill(buffer.data(), 10)) {
        EXPECT_LE(filled, 10);
        EXPECT_TRUE(
            std::all_of(buffer.begin() + 10, buffer.end(), [](char c) { return c == '#'; }));
        total += filled;
    }
    // The last CR and the first LF make one break.
    EXPECT_EQ(total, (36 + 1 + 40) * 2);
}

TEST(KxTextStreamReader, RoomBelowFourIsRefused)
{
    TKxTextStreamReader reader([](char*, int) { return 0; });
    char buffer[3];
    EXPECT_THROW(reader.Fill(buffer, 3), std::invalid_argument);
}
