// The Kx readers of whole files (animated cursors, rich text, GIF images,
// icon files) take only regular files: a FIFO or a device of a file's name
// is refused at once, never waited on and never read without end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "kxcontrols/widgets/kx_ani_file.h"
#include "kxcontrols/widgets/kx_gif_image.h"
#include "kxcontrols/widgets/kx_icon_list.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "support/fifo_guard.h"
#include "test_support.h"

namespace {

TEST(KxFileReaders, AFifoOrADeviceIsRefusedWithoutWaiting)
{
    QWidget parent;
    auto* richEdit = new TKxRichEdit(&parent, "KxRichEdit1");
    const std::pair<const char*, std::function<void(const std::string&)>> readers[] = {
        {"animated cursor",
         [](const std::string& path) {
             TAnimatedCursorImage image;
             image.LoadFromFile(path);
         }},
        {"rich text", [&](const std::string& path) { richEdit->Lines().LoadFromFile(path); }},
        {"GIF image",
         [](const std::string& path) {
             TKxGIFImage image;
             image.LoadFromFile(path);
         }},
        {"icon list",
         [](const std::string& path) {
             TIconList icons;
             icons.AddResource(path);
         }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        vxtest::TempDir dir;
        // A FIFO with no writer would hold a read for good.
        const std::string fifo = dir.file("file.bin");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        {
            vxtest::FifoWatch watch(fifo);
            EXPECT_THROW(read(fifo), std::exception);
            EXPECT_FALSE(watch.Blocked());
        }
        // A device that never ends would fill the memory.
        const std::string device = dir.file("zero.bin");
        std::filesystem::create_symlink("/dev/zero", device);
        EXPECT_THROW(read(device), std::exception);
    }
}

} // namespace
