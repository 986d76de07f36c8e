// The engine's folders include only what sits at or below them: commands,
// the turn and the rules never include a screen's view, and the turn's steps
// reach the driver only through turn_step.h, never through the whole driver.
// Read from the sources, so a stray include fails here, not in a review.

#include <gtest/gtest.h>

#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

struct TLayerRule {
    const char* Folder;             // below the source root
    const char* Forbidden;          // the start of an include path the folder must not use
    std::set<std::string> Exempt{}; // file stems the rule leaves alone
};

// Every `#include "..."` line of the folder's sources starting with the
// forbidden path, as "file:line: text".
std::vector<std::string> ForbiddenIncludes(const TLayerRule& rule)
{
    namespace fs = std::filesystem;
    const std::string needle = std::string("#include \"") + rule.Forbidden;
    std::vector<std::string> found;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(vxtest::SourceDir()) / rule.Folder)) {
        if (!entry.is_regular_file() || rule.Exempt.count(entry.path().stem().string()) > 0)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (line.rfind(needle, 0) == 0)
                found.push_back(entry.path().filename().string() + ":" + std::to_string(number) +
                                ": " + line);
    }
    return found;
}

TEST(EngineLayers, FoldersIncludeNothingAboveThem)
{
    const TLayerRule rules[] = {
        {"src/engine/commands", "engine/views/"},
        {"src/engine/turn", "engine/views/"},
        {"src/engine/rules", "engine/views/"},
        {"src/engine/turn", "engine/turn/turn_driver.h", {"turn_driver"}},
    };
    for (const TLayerRule& rule : rules) {
        SCOPED_TRACE(std::string(rule.Folder) + " must not include " + rule.Forbidden);
        ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(vxtest::SourceDir()) /
                                                  rule.Folder));
        EXPECT_EQ(ForbiddenIncludes(rule), std::vector<std::string>{});
    }
}

} // namespace
