/*
 * Checks the checksum of memory buffers and of files against a known value and against zlib.
 * Buffers are summed whole or piece by piece, files through a result that carries checksum, size
 * and error together.
 */
#include "model/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "test_support.h"

TEST(Crc32, KnownValueOfAbc)
{
    EXPECT_EQ(Crc32Of("abc", 3), 0x352441C2u);
}

TEST(Crc32, AgreesWithZlibOnRandomBuffers)
{
    // A fixed seed, so a failing buffer can be made again.
    std::mt19937 random(12345);
    // The sizes include 32768 and one byte more, to cross a block edge.
    for (size_t size : {1u, 2u, 7u, 64u, 1000u, 32768u, 32769u, 100000u}) {
        std::vector<unsigned char> buffer(size);
        for (auto& byte : buffer)
            byte = static_cast<unsigned char>(random());
        uLong expected = crc32(0L, buffer.data(), static_cast<uInt>(buffer.size()));
        EXPECT_EQ(Crc32Of(buffer.data(), buffer.size()), expected) << "size " << size;
    }
}

TEST(Crc32, RunningUpdateOverPiecesEqualsWhole)
{
    std::string text = "The quick brown fox jumps over the lazy dog";
    // The running value starts with all bits set and is inverted once at the end; the pieces in
    // between are passed on uninverted.
    uint32_t running = 0xFFFFFFFFu;
    running = Crc32Update(text.data(), 10, running);
    running = Crc32Update(text.data() + 10, text.size() - 10, running);
    EXPECT_EQ(~running, Crc32Of(text.data(), text.size()));
}

TEST(FileCrc32, WholeFileAcrossBlockBoundaries)
{
    vxtest::TempDir dir;
    std::mt19937 random(7);
    // Two blocks of 32768 bytes and a short rest of 5.
    std::string contents(32768 * 2 + 5, '\0');
    for (auto& c : contents)
        c = static_cast<char>(random());
    vxtest::WriteTextFile(dir.file("data.bin"), contents);

    FileCrcResult result = FileCrc32(dir.file("data.bin"));
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.size, static_cast<int64_t>(contents.size()));
    EXPECT_EQ(result.crc, crc32(0L, reinterpret_cast<const Bytef*>(contents.data()),
                                static_cast<uInt>(contents.size())));
}

TEST(FileCrc32, EmptyFileGivesZero)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("empty"), "");
    FileCrcResult result = FileCrc32(dir.file("empty"));
    EXPECT_EQ(result.crc, 0u);
    EXPECT_EQ(result.size, 0);
    EXPECT_EQ(result.error, 0);
}

TEST(FileCrc32, MissingFileReportsErrorAndKeepsSize)
{
    // The second argument is the size reported when the file cannot be read.
    FileCrcResult result = FileCrc32("/nonexistent/file", 77);
    EXPECT_NE(result.error, 0);
    EXPECT_EQ(result.crc, 0u);
    EXPECT_EQ(result.size, 77);
}
