// Reading GIF files through the buffered file stream: every read and seek
// gives what the same bytes in memory give, across buffer ends and when the
// file is cut short after opening; pictures load from files as from memory.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_test_images.h"
#include "model/file_helpers.h"

using namespace vxgif;

namespace {

// Bytes that differ from their neighbours, so a read from a wrong place shows.
std::vector<uint8_t> CountingBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = uint8_t(i * 7 + i / 251);
    return bytes;
}

struct StreamStep {
    TSeekOrigin origin;
    int64_t offset;
    int64_t count; // bytes asked for after the seek
};

struct StreamCase {
    const char* name;
    std::vector<StreamStep> steps;
};

class GifFileStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = (std::filesystem::temp_directory_path() /
                 ("gif_file_stream_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    void Write(const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::unique_ptr<TFileReadStream> Open()
    {
        int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0) << path_;
        return std::make_unique<TFileReadStream>(fd);
    }

    void ExpectReadsAsInMemory(const std::vector<uint8_t>& bytes,
                               const std::vector<StreamCase>& cases);

    std::string path_;
};

} // namespace

TEST_F(GifFileStream, ReadsAndSeeksAsTheSameBytesInMemory)
{
    const std::vector<StreamCase> cases = {
        {"byte by byte over a buffer end",
         {{TSeekOrigin::soBeginning, 65534, 1},
          {TSeekOrigin::soCurrent, 0, 1},
          {TSeekOrigin::soCurrent, 0, 1},
          {TSeekOrigin::soCurrent, 0, 1}}},
        {"a read across two buffer ends", {{TSeekOrigin::soBeginning, 65000, 70000}}},
        {"larger than a buffer from the middle of one",
         {{TSeekOrigin::soBeginning, 10, 5}, {TSeekOrigin::soCurrent, 0, 150000}}},
        {"back into the buffered bytes and forward past them",
         {{TSeekOrigin::soBeginning, 70000, 100},
          {TSeekOrigin::soCurrent, -150, 300},
          {TSeekOrigin::soCurrent, 100000, 20}}},
        {"before the start is the start", {{TSeekOrigin::soCurrent, -5, 10}}},
        {"past the end reads short and then nothing",
         {{TSeekOrigin::soEnd, -10, 100},
          {TSeekOrigin::soCurrent, 0, 1},
          {TSeekOrigin::soEnd, 50, 1}}},
        {"the whole file at once", {{TSeekOrigin::soBeginning, 0, 300000}}},
        {"nothing asked, nothing read",
         {{TSeekOrigin::soBeginning, 5, 0}, {TSeekOrigin::soCurrent, 0, -3}}},
    };
    // A file smaller than the buffer, and one of three buffers and a part,
    // whose reads start, end and cross buffer ends.
    for (size_t fileSize : {size_t(5000), size_t(3 * 65536 + 1234)})
        ExpectReadsAsInMemory(CountingBytes(fileSize), cases);
}

void GifFileStream::ExpectReadsAsInMemory(const std::vector<uint8_t>& bytes,
                                          const std::vector<StreamCase>& cases)
{
    Write(bytes);
    const int64_t size = int64_t(bytes.size());
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", a file of " + std::to_string(size) + " bytes");
        std::unique_ptr<TFileReadStream> file = Open();
        TReadOnlyStream memory(bytes.data(), bytes.size());
        EXPECT_EQ(file->Size(), size) << c.name;
        for (const StreamStep& step : c.steps) {
            EXPECT_EQ(file->Seek(step.offset, step.origin), memory.Seek(step.offset, step.origin))
                << c.name;
            size_t room = size_t(std::max<int64_t>(step.count, 0));
            std::vector<uint8_t> fromFile(room, 0xAA), fromMemory(room, 0xAA);
            EXPECT_EQ(file->Read(fromFile.data(), step.count),
                      memory.Read(fromMemory.data(), step.count))
                << c.name;
            EXPECT_TRUE(fromFile == fromMemory) << c.name << ": other bytes";
            EXPECT_EQ(file->Position(), memory.Position()) << c.name;
        }
    }
}

TEST_F(GifFileStream, FileCutShortAfterOpeningReadsShortWithoutFailing)
{
    const std::vector<uint8_t> bytes = CountingBytes(200000);
    Write(bytes);
    std::unique_ptr<TFileReadStream> file = Open();
    std::filesystem::resize_file(path_, 1000);
    std::vector<uint8_t> read(bytes.size());
    EXPECT_EQ(file->Read(read.data(), int64_t(read.size())), 1000);
    EXPECT_TRUE(std::equal(read.begin(), read.begin() + 1000, bytes.begin()));
    EXPECT_EQ(file->Read(read.data(), 10), 0);
}

TEST_F(GifFileStream, PicturesLoadFromFilesAsFromMemory)
{
    // A noisy 8-bit still spans many sub-blocks and several file buffers;
    // the animation has frames at offsets, with disposal and transparency.
    std::vector<uint8_t> noisy(400 * 300);
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = uint8_t((i * 2654435761u) >> 13);
    auto still = giftest::MakeImage(400, 300, {{0, 0, 400, 300, 0, -1, -1, 0, noisy}}, 256);
    auto animation = giftest::MakeImage(
        30, 20, {{0, 0, 30, 20, 3, 1}, {5, 4, 10, 8, 9, 2, 9, 5}, {2, 2, 4, 4, 1, 3}});
    for (TGIFImage* source : {still.get(), animation.get()}) {
        TMemoryStream encoded;
        source->SaveToStream(encoded);
        Write(encoded.Data());
        TGIFImage fromFile;
        fromFile.LoadFromFile(path_);
        TGIFImage fromMemory;
        TReadOnlyStream memory(encoded.Data().data(), encoded.Data().size());
        fromMemory.LoadFromStream(memory);
        ASSERT_EQ(fromFile.FrameCount(), fromMemory.FrameCount());
        ASSERT_EQ(fromFile.FrameCount(), source->FrameCount());
        for (int i = 0; i < fromFile.FrameCount(); ++i) {
            EXPECT_TRUE(fromFile.Frame(i).Data() == fromMemory.Frame(i).Data()) << "frame " << i;
            EXPECT_TRUE(fromFile.Frame(i).Data() == source->Frame(i).Data()) << "frame " << i;
            EXPECT_EQ(fromFile.Frame(i).FrameRect(), source->Frame(i).FrameRect());
        }
    }
}

// A file that cannot be read is refused by name and with the reason; one
// larger than any whole-file reader takes says the limit.
TEST_F(GifFileStream, MissingFoldersAndTooLargeFilesAreRefusedByNameAndReason)
{
    const std::string large = path_ + ".large";
    {
        // 296 MB without the disk space: a file with a hole.
        std::ofstream grow(large, std::ios::binary);
        grow.seekp(296'000'000 - 1);
        grow.put('\0');
    }
    const std::pair<std::string, std::string> cases[] = {
        {path_ + ".missing", "No such file or directory"},
        {std::filesystem::temp_directory_path().string(), "is not a regular file"},
        {large, "is larger than " + std::to_string(MaxWholeFileBytes) + " bytes"},
    };
    for (const auto& [path, reason] : cases) {
        TGIFImage image;
        try {
            image.LoadFromFile(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\": " + reason);
        }
    }
    std::filesystem::remove(large);
}
