// A play given a program folder of the caller's plays in it only when the
// folder is new or empty: an earlier play's high score there would keep this
// play's from being written. A folder that holds files, or a path that is a
// file, ends the play before it starts, with the reason, and is left alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/file_helpers.h"
#include "test_support.h"
#include "ui_play/ui_play.h"

namespace {

TEST(UiPlayProgramDir, AProgramFolderThatIsNotEmptyEndsThePlayWithItsReason)
{
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> make; // the folder named
        const char* reason;
        const char* leftFile; // the file that must be left as it was
    } cases[] = {
        {"a folder holding a high score",
         [](const std::string& base) {
             std::filesystem::create_directory(base + "program");
             WriteFileAtomically(base + "program/hs.tmp", "kept\r\n");
             return base + "program";
         },
         "is not empty", "program/hs.tmp"},
        {"a file",
         [](const std::string& base) {
             WriteFileAtomically(base + "program", "kept\r\n");
             return base + "program";
         },
         "cannot be made", "program"},
    };
    for (const auto& c : cases) {
        for (bool headless : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (headless ? ", headless" : ", on the screens"));
            vxtest::TempDir dir;
            TUiPlayOptions options;
            options.Headless = headless;
            options.ProgramDir = c.make(dir.path());
            TDesktopSteps steps;
            const TUiPlayResult result =
                headless ? PlayHeadless(options, steps) : PlayOnScreens(options, steps);
            EXPECT_EQ(result.Error, "the program folder " + options.ProgramDir + " " + c.reason);
            EXPECT_EQ(result.Weeks, 0);
            std::string kept;
            ASSERT_TRUE(ReadWholeFile(dir.file(c.leftFile), kept));
            EXPECT_EQ(kept, "kept\r\n");
        }
    }
}

} // namespace
