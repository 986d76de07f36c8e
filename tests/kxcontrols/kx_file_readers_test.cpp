// The Kx readers of whole files (animated cursors, rich text) take only
// regular files: a FIFO of a file's name is refused at once, never waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QWidget>
#include <functional>
#include <string>

#include "kxcontrols/widgets/kx_ani_file.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "support/fifo_guard.h"
#include "test_support.h"

namespace {

TEST(KxFileReaders, AFifoIsRefusedWithoutWaiting)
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
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        vxtest::TempDir dir;
        const std::string fifo = dir.file("file.bin");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        vxtest::FifoWatch watch(fifo);
        EXPECT_THROW(read(fifo), std::exception);
        EXPECT_FALSE(watch.Blocked());
    }
}

} // namespace
