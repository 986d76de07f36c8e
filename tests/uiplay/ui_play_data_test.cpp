// A play whose data.zip is missing or is no file ends with the reason as its
// error, both through the screens and headless; it neither aborts nor waits
// on a FIFO.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/fifo_guard.h"
#include "test_support.h"
#include "ui_play/ui_play.h"

namespace {

TEST(UiPlayData, ADataArchiveThatIsNoFileEndsThePlayWithItsReason)
{
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"missing", [](const std::string&) {}, "No such file or directory"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "is not a regular file"},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         "is not a regular file"},
    };
    for (const auto& c : cases) {
        for (bool headless : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (headless ? ", headless" : ", on the screens"));
            vxtest::TempDir dir;
            const std::string archive = dir.file("data.zip");
            c.make(archive);
            TUiPlayOptions options;
            options.Seed = 1;
            options.Headless = headless;
            options.DataDir = dir.path();
            TDesktopSteps steps;
            // Screens are made on this thread only; the headless play may
            // run on another, watched for blocking.
            const TUiPlayResult result =
                headless ? vxtest::WithoutBlocking<TUiPlayResult>(
                               archive, [&] { return PlayHeadless(options, steps); })
                         : PlayOnScreens(options, steps);
            EXPECT_EQ(result.Error, "no readable data.zip at " + archive + " (" + c.reason + ")");
            EXPECT_EQ(result.Weeks, 0);
        }
    }
}

} // namespace
