// Damaged input of every reader: many random corruptions of valid data must
// end in the reader's exception or a sane image, never in a read or write
// outside a buffer (the test build runs under AddressSanitizer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dib_test_helpers.h"
#include "imaging/dib/bmp_codec.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_format.h"
#include "imaging/dib/dib_picture.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/memory_dib.h"

namespace {

// Flips, overwrites, truncates or extends the bytes at random.
std::string Mutate(const std::string& original, std::mt19937& random)
{
    // One to six edits are made, each to the result of the one before. The loop ends early once a
    // truncation has emptied the string, because the modulo by bytes.size() would otherwise divide
    // by zero.
    std::string bytes = original;
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        size_t at = random() % bytes.size();
        switch (random() % 5) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes[at] = static_cast<char>(random());
            break;
        case 2:
            // A cut at position 0 is possible, so the readers also meet completely empty input.
            bytes.resize(at);
            break;
        case 3:
            // Inserts one to eight copies of a single byte, which shifts everything behind it and
            // so misplaces later fields and rows.
            bytes.insert(at, 1 + random() % 8, static_cast<char>(random()));
            break;
        default:
            // The header fields (sizes, depths, offsets) are where damage hurts.
            bytes[random() % std::min<size_t>(bytes.size(), 60)] = static_cast<char>(random());
            break;
        }
    }
    return bytes;
}

std::string RunLengthBitmap()
{
    // 8-bit run-length bitmap of 6 x 4 with a few runs, literals and a delta.
    std::string file(54 + 16 * 4, '\0');
    // Copies the value in the byte order of the host, which gives the little-endian fields of a
    // bitmap file on a little-endian machine.
    auto put32 = [&file](size_t o, uint32_t v) { std::memcpy(&file[o], &v, 4); };
    file[0] = 'B';
    file[1] = 'M';
    // The string holds just the headers and the 16 palette entries here, so its size, 54 + 64 =
    // 118, is the offset of the pixel data. The same expression after the append below gives the
    // whole file size, 118 + 22 = 140.
    put32(10, static_cast<uint32_t>(file.size()));
    put32(14, 40);
    put32(18, 6);
    put32(22, 4);
    file[26] = 1;
    file[28] = 8;
    put32(30, 1);
    put32(46, 16);
    // A pair is a count and an index, so 4, 3 paints four pixels of index 3. A leading 0 is an
    // escape: 0, 3 starts the three literals 1, 2, 5 and a pad byte, 0, 0 ends a row, 0, 2 is
    // followed by a step of 2 columns and 1 row, and 0, 1 ends the bitmap.
    const uint8_t data[] = {4, 3, 0, 3, 1, 2, 5, 0, 0, 0, 0, 2, 2, 1, 2, 7, 0, 0, 6, 9, 0, 1};
    file.append(reinterpret_cast<const char*>(data), sizeof data);
    put32(2, static_cast<uint32_t>(file.size()));
    return file;
}

} // namespace

// EDIBPictureError is the one accepted failure: another exception type passes the catch and fails
// the test. An accepted image must own exactly four bytes per pixel of the size it reports.
TEST(DibDamagedInput, BitmapDecoderSurvivesCorruption)
{
    TMemoryDIB source(7, 5);
    dibtest::FillPattern(source, 5);
    const std::vector<std::string> seeds = {EncodeBitmapFile(source, 24),
                                            EncodeBitmapFile(source, 32), RunLengthBitmap()};
    // The fixed seed gives the same corruptions in each run, so a failure can be repeated.
    std::mt19937 random(12345);
    int decoded = 0, rejected = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string bytes = Mutate(seeds[i % seeds.size()], random);
        TDIBPicture picture;
        try {
            DecodeBitmapFile(bytes, picture);
            ASSERT_EQ(picture.Pixels.size(),
                      static_cast<size_t>(picture.Width) * picture.Height * 4);
            ++decoded;
        } catch (const EDIBPictureError&) {
            ++rejected;
        }
    }
    // Both outcomes must occur. A decoder that refused everything, or accepted everything, would
    // otherwise pass the loop without testing anything.
    EXPECT_GT(decoded, 0);
    EXPECT_GT(rejected, 0);
}

// Odd rounds feed the data stream reader, even rounds the RSB reader. The target starts at 2 x 2,
// a size neither seed has, so a width of 2 after a failure shows that the old image is still
// there.
TEST(DibDamagedInput, DataStreamAndRsbSurviveCorruption)
{
    TMemoryDIB source(6, 3);
    dibtest::FillPattern(source, 8);
    TDIBMemoryStream data;
    source.WriteDIBData(data);
    TDIBMemoryStream rsb;
    TDIBRSBFormat format;
    format.DIB = &source;
    format.SaveToStream("", rsb);
    const std::string dataSeed(data.Bytes().begin(), data.Bytes().end());
    const std::string rsbSeed(rsb.Bytes().begin(), rsb.Bytes().end());
    std::mt19937 random(777);
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = Mutate(i % 2 ? dataSeed : rsbSeed, random);
        TMemoryDIB target(2, 2);
        TDIBMemoryStream in(bytes.data(), bytes.size());
        try {
            if (i % 2) {
                target.ReadDIBData(in);
                // An empty value is accepted without an exception, and there are no size bytes to
                // compare, so the round ends here.
                if (bytes.empty()) {
                    ASSERT_EQ(target.Width(), 2) << "an empty value changes nothing";
                    continue;
                }
                // The data begins with width and height as 16-bit values. A read that succeeded
                // must have had all the pixels these announce: 6 x 3 needs 4 + 6 * 3 * 4 = 76
                // bytes. Surplus bytes behind them are no error, and a width or height of 0 is
                // raised to 1.
                uint16_t w = 0, h = 0;
                std::memcpy(&w, bytes.data(), 2);
                std::memcpy(&h, bytes.data() + 2, 2);
                ASSERT_GE(bytes.size(), 4u + static_cast<size_t>(w) * h * 4);
                ASSERT_EQ(target.Width(), std::max<int>(w, 1));
                ASSERT_EQ(target.Height(), std::max<int>(h, 1));
            } else {
                TDIBRSBFormat reader;
                reader.DIB = &target;
                reader.LoadFromStream("", in);
            }
        } catch (const std::exception&) {
            ASSERT_EQ(target.Width(), 2) << "a failed read leaves the image";
        }
    }
}
