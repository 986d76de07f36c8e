// The tips file is optional and small: a file up to the bound a tips file
// holds loads into the tip box, a larger one is skipped as an unreadable one
// is, without a byte of it read, and the box keeps the tips it had.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "management/tips_file.h"
#include "test_support.h"

namespace {

// A tips text of exactly `size` bytes: short paragraphs split by empty lines.
void WriteTips(const std::string& path, uintmax_t size)
{
    const std::string tip = "Did you know? A tip of the game.\r\n\r\n";
    std::string text = "First tip\r\n\r\n";
    while (text.size() + tip.size() <= size)
        text += tip;
    text.append(size - text.size(), '.');
    std::ofstream(path, std::ios::binary) << text;
}

// A file of `size` bytes that holds nothing on disk past its first tip.
void WriteSparse(const std::string& path, uintmax_t size)
{
    std::ofstream(path, std::ios::binary) << "First tip\r\n\r\n";
    std::filesystem::resize_file(path, size);
}

// The reads of the files in the folder since the watch began.
class ReadWatch {
public:
    explicit ReadWatch(const std::string& folder) : events_(::inotify_init1(IN_NONBLOCK))
    {
        ::inotify_add_watch(events_, folder.c_str(), IN_ACCESS);
    }
    ~ReadWatch() { ::close(events_); }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool Valid() const { return events_ >= 0; }
    bool AnyRead() const
    {
        alignas(inotify_event) char buffer[4096];
        return ::read(events_, buffer, sizeof buffer) > 0;
    }

private:
    int events_;
};

TEST(TipsFile, AFileLargerThanATipsFileHoldsIsSkippedUnread)
{
    struct Case {
        const char* name;
        uintmax_t size;
        void (*write)(const std::string&, uintmax_t);
        bool loaded;
    };
    const Case cases[] = {
        {"a file at the bound", MaxTipsFileBytes, WriteTips, true},
        {"a byte past the bound", MaxTipsFileBytes + 1, WriteTips, false},
        {"200 MB", uintmax_t{200} << 20, WriteSparse, false},
    };
    QWidget parent;
    auto* edit = new TKxRichEdit(&parent, "KxRichEdit1");
    edit->resize(401, 207);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::TempDir dir;
        const std::string path = dir.file("dykt.his");
        c.write(path, c.size);
        ASSERT_EQ(std::filesystem::file_size(path), c.size);
        edit->Lines().Assign({"A tip shown before"});
        const ReadWatch reads(dir.path());
        ASSERT_TRUE(reads.Valid());

        LoadTipsFile(edit->Lines(), path);

        EXPECT_EQ(edit->Lines().Strings(0), c.loaded ? "First tip" : "A tip shown before");
        EXPECT_EQ(reads.AnyRead(), c.loaded);
    }
}

} // namespace
