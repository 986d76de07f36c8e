// The source folders stand in one order, and each includes only what sits
// at or below it. The engine's folders form one chain:
//
//     database -> rules -> platform_design -> saves -> turn -> new_game
//              -> commands -> views -> active_player
//
// under them the model (its rules over its state, never the other way), and
// the archive; the engine and the model hold no Qt. The libraries below the
// screens (codecs, platform, controls) reach into the model only for its
// helpers that hold no game. The screen folders may use the engine and every
// library below them, and each other, but never the scripted player's hands
// (uidriver/) or the program (app/), which sit on top of them.
// Read from every source file, so a stray include fails here with its
// file and line, not in a review.

#include <gtest/gtest.h>

#include "test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder below src/ with the folders (or single headers) its sources may
// include besides its own. A file belongs to the longest folder of the table
// that holds it; a source file in no folder of the table fails.
struct TLayer {
    std::string Folder;
    std::set<std::string> MayInclude;
    bool QtFree = false;
};

const std::vector<std::string> EngineChain = {
    "engine/database", "engine/rules", "engine/platform_design",
    "engine/saves",    "engine/turn",  "engine/new_game",
    "engine/commands", "engine/views", "engine/active_player",
};

// The model's helpers that hold no game: the libraries under the screens
// may use them.
const std::set<std::string> ModelHelpers = {
    "model/crc32.h",       "model/file_helpers.h", "model/money_format.h",
    "model/session_log.h", "model/string_table.h", "model/text_helpers.h",
};

std::set<std::string> Joined(std::initializer_list<std::set<std::string>> parts)
{
    std::set<std::string> all;
    for (const std::set<std::string>& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

std::vector<TLayer> Layers()
{
    const std::set<std::string> codecs = {"imaging/dib", "imaging/gif"};
    const std::set<std::string> platform = Joined({ModelHelpers, codecs, {"platform"}});
    const std::set<std::string> controlLibraries =
        Joined({platform, {"imaging/widgets", "controls"}});
    std::set<std::string> engine = {"model", "model/rules", "zip"};
    std::vector<TLayer> layers = {
        {"model", {}, true},
        {"model/rules", {"model"}, true},
        {"zip", ModelHelpers, true},
        {"imaging/dib", Joined({ModelHelpers, codecs}), true},
        {"imaging/gif", Joined({ModelHelpers, codecs}), true},
        {"platform", Joined({ModelHelpers, codecs})},
        {"imaging/widgets", platform},
        {"controls", Joined({platform, {"imaging/widgets"}})},
        {"kxcontrols", controlLibraries},
        {"dialogs", Joined({controlLibraries, {"kxcontrols"}})},
    };
    for (const std::string& folder : EngineChain) {
        layers.push_back({folder, engine, true});
        engine.insert(folder);
    }
    const std::set<std::string> screens = {"screens", "desktop", "development", "management"};
    const std::set<std::string> belowApp =
        Joined({engine, controlLibraries, screens, {"kxcontrols", "dialogs"}});
    for (const std::string& folder : screens)
        layers.push_back({folder, belowApp});
    layers.push_back({"uidriver", belowApp});
    layers.push_back({"app", Joined({belowApp, {"uidriver"}})});
    return layers;
}

bool Holds(const std::string& folder, const std::string& path)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The layer holding a path below src/, or nullptr.
const TLayer* LayerOf(const std::vector<TLayer>& layers, const std::string& path)
{
    const TLayer* best = nullptr;
    for (const TLayer& layer : layers)
        if (Holds(layer.Folder, path) && (!best || layer.Folder.size() > best->Folder.size()))
            best = &layer;
    return best;
}

// An include's path below src/: as written, or beside the including file.
std::string IncludedPath(const fs::path& src, const fs::path& file, const std::string& written)
{
    const fs::path beside = file.parent_path() / written;
    if (fs::exists(beside))
        return fs::relative(beside, src).lexically_normal().generic_string();
    return fs::path(written).lexically_normal().generic_string();
}

bool Allowed(const std::vector<TLayer>& layers, const TLayer& from, const std::string& path)
{
    const TLayer* to = LayerOf(layers, path);
    if (!to) // not a source of the tree (a generated or a library header)
        return true;
    return to == &from || from.MayInclude.count(to->Folder) > 0 || from.MayInclude.count(path) > 0;
}

bool IsSource(const fs::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".c";
}

// Every include of the tree's sources that runs against the layers, and
// every source file in no layer, as "file:line: include (why)".
std::vector<std::string> LayerFaults(const fs::path& src, const std::vector<TLayer>& layers)
{
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex qt(R"(^\s*#\s*include\s*<Q)");
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        const std::string name = fs::relative(entry.path(), src).generic_string();
        const TLayer* layer = LayerOf(layers, name);
        if (!layer) {
            faults.push_back(name + ": in no layer");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string at = name + ":" + std::to_string(number) + ": ";
            if (layer->QtFree && std::regex_search(line, qt))
                faults.push_back(at + line + " (" + layer->Folder + " holds no Qt)");
            if (!std::regex_search(line, match, quoted))
                continue;
            const std::string path = IncludedPath(src, entry.path(), match[1]);
            if (!Allowed(layers, *layer, path))
                faults.push_back(at + path + " (" + layer->Folder + " may not include " +
                                 LayerOf(layers, path)->Folder + ")");
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

fs::path SourceRoot()
{
    return fs::path(vxtest::SourceDir()) / "src";
}

TEST(EngineLayers, EveryFolderOfTheTableExists)
{
    for (const TLayer& layer : Layers())
        EXPECT_TRUE(fs::is_directory(SourceRoot() / layer.Folder)) << layer.Folder;
}

TEST(EngineLayers, EverySourceIncludesOnlyItsLayerAndBelow)
{
    const std::vector<std::string> faults = LayerFaults(SourceRoot(), Layers());
    EXPECT_TRUE(faults.empty()) << faults.size() << " include(s) against the layers:\n"
                                << Lines(faults);
}

// The checker itself, on a small tree: an include that runs up the engine's
// chain, Qt in the model, a helper that is not one and a file in no layer
// are found; includes at or below a folder, beside a file and of a listed
// helper are not.
class LayerCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() /
                ("vx_layers_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name) << text;
    }

    fs::path root_;
};

TEST_F(LayerCheckerTest, FindsWhatRunsUpAndPassesWhatRunsDown)
{
    Write("model/world.h", "#include \"model/rules/inbox.h\"\n");
    Write("model/rules/inbox.h", "#include \"model/world.h\"\n#include <QString>\n");
    Write("engine/turn/step.cpp", "#include \"engine/rules/rule.h\"\n"
                                  "#include \"step.h\"\n"
                                  "#include \"engine/commands/save.h\"\n");
    Write("engine/turn/step.h", "#include \"model/world.h\"\n");
    Write("engine/rules/rule.h", "");
    Write("engine/commands/save.h", "#include \"engine/turn/step.h\"\n");
    Write("platform/form.cpp", "#include \"model/text_helpers.h\"\n#include \"model/world.h\"\n");
    Write("model/text_helpers.h", "");
    Write("engine/loose.cpp", "");

    const std::vector<std::string> expected = {
        "engine/loose.cpp: in no layer",
        "engine/turn/step.cpp:3: engine/commands/save.h "
        "(engine/turn may not include engine/commands)",
        "model/rules/inbox.h:2: #include <QString> (model/rules holds no Qt)",
        "model/world.h:1: model/rules/inbox.h (model may not include model/rules)",
        "platform/form.cpp:2: model/world.h (platform may not include model)",
    };
    EXPECT_EQ(LayerFaults(root_, Layers()), expected);
}

// The turn's steps reach the driver only through turn_step.h, never through
// the whole driver; only the driver and the trigger that plays a week use it.
TEST(EngineLayers, TurnStepsDoNotIncludeTheDriver)
{
    const std::set<std::string> users = {"turn_driver", "turn_trigger"};
    const fs::path turn = SourceRoot() / "engine/turn";
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(turn)) {
        if (users.count(entry.path().stem().string()) > 0)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (line.rfind("#include \"engine/turn/turn_driver.h\"", 0) == 0)
                found.push_back(entry.path().filename().string() + ":" + std::to_string(number));
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}

} // namespace
