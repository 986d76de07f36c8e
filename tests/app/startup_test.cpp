// Runs the real program headless and reads its session log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "model/command_line.h"
#include "test_support.h"

namespace {

std::string ProgramPath()
{
    const char* dir = std::getenv("VX_BIN_DIR");
    return std::string(dir ? dir : ".") + "/vexmora";
}

// Starts a copy of the program in its own folder (the log is written beside
// the program file), waits until start-up has finished, then asks it to
// close its main window. Returns the exit status.
int RunProgramOnce(const std::string& folder, const std::vector<std::string>& args)
{
    std::string program = folder + "vexmora";
    if (!std::filesystem::exists(program))
        std::filesystem::copy_file(ProgramPath(), program);

    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copies = args;
        for (auto& arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // The log of an earlier run holds the same lines until the new run has
    // rotated it to "1_", so wait for the rotation first.
    const std::string earlierLog = vxtest::ReadTextFile(folder + "vexmora.log");
    auto startupFinished = [&] {
        if (!earlierLog.empty() && vxtest::ReadTextFile(folder + "1_vexmora.log") != earlierLog)
            return false;
        return vxtest::ReadTextFile(folder + "vexmora.log")
                   .find("Init form size and locations...") != std::string::npos;
    };
    // A sanitized start on a loaded machine can take minutes; the limit only
    // ends a start that hangs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < deadline && !startupFinished())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Give the message loop a moment to start, then close the main window.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

size_t PositionOf(const std::string& log, const std::string& line)
{
    return log.find(line);
}

} // namespace

TEST(CommandLine, SwitchesAreRecognisedExactlyAsWritten)
{
    struct Case {
        const char* argument;
        bool debug;
        bool languageFile;
    };
    const Case cases[] = {
        {"/debug", true, false},     {"-debug", true, false},    {"debug", true, false},
        {"-DeBuG", true, false},     {"/DEBUG", true, false},    {"/debugx", false, false},
        {"debug ", false, false},    {"--debug", false, false},  {"", false, false},
        {"/Lngfile", false, true},   {"/lngfile", false, false}, {"/LNGFILE", false, false},
        {"/Lngfile2", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDebugSwitch(c.argument), c.debug) << c.argument;
        EXPECT_EQ(IsLanguageFileSwitch(c.argument), c.languageFile) << c.argument;
    }
}

TEST(CommandLine, EditorSwitchInAnyLetterCase)
{
    struct Case {
        const char* argument;
        bool editor;
    };
    const Case cases[] = {
        {"/EDITOR", true}, {"/editor", true},   {"/Editor", true},   {"/eDiToR", true},
        {"EDITOR", false}, {"/EDITOR ", false}, {"/EDITORS", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsEditorSwitch(c.argument), c.editor) << c.argument;
}

TEST(Startup, WritesStartupLinesInOrderAndExitsCleanly)
{
    vxtest::TempDir dir;
    ASSERT_EQ(RunProgramOnce(dir.path(), {}), 0);
    std::string log = vxtest::ReadTextFile(dir.file("vexmora.log"));
    size_t init = PositionOf(log, "Application Init...");
    size_t forms = PositionOf(log, "All forms initilized...");
    size_t donation = PositionOf(log, "Donation popup Not disabled");
    size_t layout = PositionOf(log, "Init form size and locations...");
    ASSERT_NE(init, std::string::npos) << log;
    ASSERT_NE(forms, std::string::npos) << log;
    ASSERT_NE(donation, std::string::npos) << log;
    ASSERT_NE(layout, std::string::npos) << log;
    EXPECT_LT(init, forms);
    EXPECT_LT(forms, donation);
    EXPECT_LT(donation, layout);
    EXPECT_EQ(log.find("DUBUG"), std::string::npos);
    EXPECT_EQ(log.find("Exporting Default Lng file"), std::string::npos);
}

TEST(Startup, FirstArgumentSwitchesAndDonationMarker)
{
    struct Case {
        std::vector<std::string> args;
        bool marker;
        bool debugLine;
        bool languageLine;
    };
    const Case cases[] = {
        {{"-DeBuG"}, false, true, false},           {{"/debugx"}, false, false, false},
        {{"other", "/debug"}, false, false, false}, {{"/Lngfile"}, true, false, true},
        {{"/lngfile"}, false, false, false},
    };
    for (const Case& c : cases) {
        vxtest::TempDir dir;
        if (c.marker)
            vxtest::WriteTextFile(dir.file("Donate_i.did"), "");
        ASSERT_EQ(RunProgramOnce(dir.path(), c.args), 0) << c.args[0];
        std::string log = vxtest::ReadTextFile(dir.file("vexmora.log"));
        EXPECT_EQ(log.find("DUBUG mode ON, Verbose logging in this session") != std::string::npos,
                  c.debugLine)
            << c.args[0];
        EXPECT_EQ(log.find("Exporting Default Lng file") != std::string::npos, c.languageLine)
            << c.args[0];
        // The switch writes the language file into the program folder.
        const std::string languageFile = vxtest::ReadTextFile(dir.file("Test.lng"));
        EXPECT_EQ(std::filesystem::exists(dir.file("Test.lng")), c.languageLine) << c.args[0];
        if (c.languageLine) {
            EXPECT_NE(languageFile.find("*OBJ=Form_lng.dxButton2\r\n"), std::string::npos);
        }
        EXPECT_NE(log.find(c.marker ? "Donation popup disabled" : "Donation popup Not disabled"),
                  std::string::npos)
            << c.args[0];
        // The debug switch is read after the first line, so it never
        // changes it.
        EXPECT_NE(log.find("Application Init..."), std::string::npos);
    }
}

TEST(Startup, LogsOfEarlierRunsRotate)
{
    vxtest::TempDir dir;
    const std::vector<std::string> marks = {"/debug", "", "-debug"};
    for (const auto& mark : marks)
        ASSERT_EQ(RunProgramOnce(dir.path(), mark.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{mark}),
                  0);
    // Newest run: the plain log; the one before: "1_"; the first: "2_".
    auto hasDebugLine = [&](const std::string& name) {
        return vxtest::ReadTextFile(dir.file(name)).find("DUBUG") != std::string::npos;
    };
    ASSERT_TRUE(std::filesystem::exists(dir.file("2_vexmora.log")));
    EXPECT_TRUE(hasDebugLine("vexmora.log"));
    EXPECT_FALSE(hasDebugLine("1_vexmora.log"));
    EXPECT_TRUE(hasDebugLine("2_vexmora.log"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("3_vexmora.log")));
}
