// The readers of pictures, icons, video and music files take only regular
// files: a FIFO or a folder of a file's name is refused at once, never
// waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/bitmap.h"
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
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        vxtest::TempDir dir;
        const std::string fifo = dir.file("fifo.bin");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::filesystem::create_directory(dir.file("folder.bin"));
        vxtest::FifoWatch watch(fifo);
        EXPECT_TRUE(read(fifo));
        EXPECT_FALSE(watch.Blocked());
        EXPECT_TRUE(read(dir.file("folder.bin")));
    }
}

} // namespace
