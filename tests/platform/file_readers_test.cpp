// The readers of pictures, icons, video and music files take only regular
// files: a FIFO, a device or a folder of a file's name is refused at once,
// never waited on and never read without end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <QWidget>

#include "platform/bitmap.h"
#include "platform/controls/image.h"
#include "platform/graphics_errors.h"
#include "platform/icon.h"
#include "platform/jpeg_decoder.h"
#include "platform/media/avi_reader.h"
#include "platform/media/midi_file.h"
#include "platform/media/midi_synth.h"
#include "support/fifo_guard.h"
#include "test_support.h"

namespace {

// True when the reader refused the file (threw or answered false).
using Reader = std::function<bool(const std::string& path)>;

bool Throws(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

// Each reader meets a FIFO with no writer (which would block a read for
// good), a link to /dev/zero (which never ends) and a folder, all named
// like its files, and refuses each.
void ExpectEachRefused(std::span<const std::pair<const char*, Reader>> readers,
                       const std::string& suffix)
{
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        vxtest::TempDir dir;
        const std::string fifo = dir.file("fifo" + suffix);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        {
            vxtest::FifoWatch watch(fifo);
            EXPECT_TRUE(read(fifo)) << "FIFO";
            EXPECT_FALSE(watch.Blocked()) << "FIFO";
        }
        const std::string device = dir.file("zero" + suffix);
        std::filesystem::create_symlink("/dev/zero", device);
        EXPECT_TRUE(read(device)) << "/dev/zero";
        std::filesystem::create_directory(dir.file("folder" + suffix));
        EXPECT_TRUE(read(dir.file("folder" + suffix))) << "folder";
    }
}

TEST(FileReaders, AFifoOrAFolderIsRefusedWithoutWaiting)
{
    const std::pair<const char*, Reader> readers[] = {
        {"bitmap",
         [](const std::string& path) {
             TBitmap bitmap;
             return Throws([&] { bitmap.LoadFromFile(path); });
         }},
        {"JPEG",
         [](const std::string& path) {
             TBitmap bitmap;
             return Throws([&] { LoadJpegFromFile(path, bitmap); });
         }},
        {"icon",
         [](const std::string& path) {
             TIcon icon;
             return Throws([&] { icon.LoadFromFile(path); });
         }},
        {"video",
         [](const std::string& path) {
             TAviVideo video;
             std::string error;
             return !LoadAviFile(path, video, error) && !error.empty();
         }},
        {"MIDI file",
         [](const std::string& path) {
             TMidiFile file;
             std::string error;
             return !LoadMidiFile(path, file, error) && !error.empty();
         }},
        {"MIDI player",
         [](const std::string& path) {
             std::string error;
             return TMidiSynth::Open(path, 44100, error) == nullptr && !error.empty();
         }},
    };
    ExpectEachRefused(readers, ".bin");
}

// The picture control takes a GIF through its own decoder and every other
// picture through the platform's: both refuse what is no regular file.
TEST(FileReaders, ThePictureControlRefusesAFifoADeviceOrAFolder)
{
    QWidget parent;
    auto* image = new TImage(&parent, "Image1");
    const std::pair<const char*, Reader> readers[] = {
        {"picture", [&](const std::string& path) { return !image->LoadFromFile(path); }},
    };
    for (const char* suffix : {".jpg", ".gif", ".png"}) {
        SCOPED_TRACE(suffix);
        ExpectEachRefused(readers, suffix);
        EXPECT_TRUE(image->Picture().isNull());
    }
}

} // namespace
