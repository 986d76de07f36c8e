// Runs vx-screens on a seeded game and reads what it wrote: a picture and a
// control list for every screen of the start-up table, the problems its check
// found, and its summary line.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/forms.h"
#include "model/file_helpers.h"
#include "platform/media/avi_reader.h"
#include "support/scene_frames.h"
#include "test_support.h"

namespace {

std::string ScreensProgramPath()
{
    const char* dir = std::getenv("VX_BIN_DIR");
    return std::string(dir ? dir : ".") + "/vx-screens";
}

// Runs the program and returns its standard output; status receives the
// exit status.
std::string RunScreens(const std::string& arguments, int& status)
{
    const std::string command =
        "QT_QPA_PLATFORM=offscreen " + ScreensProgramPath() + " " + arguments;
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    const int wait = ::pclose(pipe);
    status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return output;
}

std::string LastLine(const std::string& text)
{
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::vector<std::string> Fields(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

bool IsNumber(const std::string& text, bool allowMinus)
{
    size_t start = allowMinus && text.size() > 1 && text[0] == '-' ? 1 : 0;
    return start < text.size() && text.find_first_not_of("0123456789", start) == std::string::npos;
}

// objectName<TAB>class<TAB>left,top,width,height<TAB>visible 0/1<TAB>caption
bool IsControlLine(const std::string& line)
{
    const std::vector<std::string> fields = Fields(line, '\t');
    if (fields.size() != 7 || fields[0].empty() || fields[1].empty())
        return false;
    const auto isBounds = [](const std::string& text) {
        const std::vector<std::string> bounds = Fields(text, ',');
        return bounds.size() == 4 && IsNumber(bounds[0], true) && IsNumber(bounds[1], true) &&
               IsNumber(bounds[2], false) && IsNumber(bounds[3], false);
    };
    return isBounds(fields[2]) && isBounds(fields[6]) && (fields[3] == "0" || fields[3] == "1");
}

// What one run of vx-screens wrote: its folder, standard output and exit
// status.
struct TScreensRun {
    vxtest::TempDir out;
    std::string output;
    int status = -1;
};

// Seed 1 from 1985 with the check on, run once per test program: the run
// draws every screen of a sanitized program, and the tests that read its
// pictures, control lists and problems only read them.
const TScreensRun& SeedOneRun()
{
    static const std::unique_ptr<TScreensRun> run = [] {
        auto made = std::make_unique<TScreensRun>();
        made->output = RunScreens(made->out.path() + " --seed 1 --year 1985 --check", made->status);
        return made;
    }();
    return *run;
}

// The first line of the control list of a window a player opened.
constexpr const char* kOpenedBy = "# opened by: ";

// The first line of a file vx-screens wrote.
std::string FirstLine(const std::string& path)
{
    std::istringstream lines(vxtest::ReadTextFile(path));
    std::string line;
    std::getline(lines, line);
    return line;
}

TEST(VxScreens, ControlLineFormat)
{
    EXPECT_TRUE(IsControlLine("OKBtn\tTButton\t62,70,75,25\t1\tOK\tPasswordDlg\t62,70,75,25"));
    EXPECT_TRUE(IsControlLine("Timer1\tTTimer\t0,0,0,0\t0\t\tForm_main\t0,0,0,0"));
    EXPECT_TRUE(IsControlLine("Image1\tTImage\t-4,0,300,300\t1\t\tPanel1\t-2,32,300,300"));
    EXPECT_FALSE(IsControlLine("OKBtn\tTButton\t62,70,75\t1\tOK\tPasswordDlg\t62,70,75,25"));
    EXPECT_FALSE(IsControlLine("OKBtn\tTButton\t62,70,75,25\tyes\tOK\tPasswordDlg\t62,70,75,25"));
    EXPECT_FALSE(IsControlLine("OKBtn\tTButton\t62,70,75,25\t1\tOK\tPasswordDlg\t62,70"));
    EXPECT_FALSE(IsControlLine("OKBtn\tTButton\t62,70,75,25\t1\tOK"));
    EXPECT_FALSE(IsControlLine("OKBtn\tTButton\t62,70,75,25\t1\tO\tK\tPasswordDlg\t1,1,1,1"));
    EXPECT_FALSE(IsControlLine("\tTButton\t62,70,75,25\t1\tOK\tPasswordDlg\t62,70,75,25"));
}

TEST(VxScreens, WritesAPictureAndAControlListForEveryScreen)
{
    if (!std::filesystem::exists(ScreensProgramPath()))
        GTEST_SKIP() << "vx-screens is built with VX_BUILD_BENCH only";
    const TScreensRun& run = SeedOneRun();
    const vxtest::TempDir& out = run.out;
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;

    const std::string last = LastLine(output);
    int forms = 0;
    int listed = 0;
    double seconds = -1;
    int used = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "forms=%d controls=%d seconds=%lf%n", &forms, &listed,
                          &seconds, &used),
              3)
        << last;
    EXPECT_EQ(used, static_cast<int>(last.size())) << last;
    EXPECT_EQ(forms, 62);
    EXPECT_GT(seconds, 0);

    int controls = 0;
    int counted = 0;
    std::set<std::string> neverOpened;
    for (const TFormEntry& entry : StartupForms()) {
        const std::string base = out.path() + entry.name;
        QImage picture(QString::fromStdString(base + ".png"));
        EXPECT_FALSE(picture.isNull()) << entry.name;
        ASSERT_TRUE(std::filesystem::exists(base + ".txt")) << entry.name;
        std::istringstream lines(vxtest::ReadTextFile(base + ".txt"));
        for (std::string line; std::getline(lines, line);) {
            // A window no player meets says so first; one a player opened
            // names the steps he took.
            if (controls == counted && line.rfind("# never opened", 0) == 0) {
                neverOpened.insert(entry.name);
                continue;
            }
            if (controls == counted && line.rfind(kOpenedBy, 0) == 0)
                continue;
            EXPECT_TRUE(IsControlLine(line)) << entry.name << ": " << line;
            ++controls;
        }
        counted = controls;
    }
    EXPECT_EQ(controls, listed);
    EXPECT_EQ(neverOpened,
              (std::set<std::string>{"Form_inbox", "Form_webbrowse", "Form_study",
                                     "Form_view_employees", "form_didyouknow", "Form_boardmeeting",
                                     "Form_newplatform", "Form_EngineDeal", "Form_view_engines"}));

    // A shown dialog lists its controls where its layout puts them.
    const std::string password = vxtest::ReadTextFile(out.path() + "PasswordDlg.txt");
    EXPECT_NE(password.find("OKBtn\tTButton\t62,70,75,25\t1\tOK\tPasswordDlg\t62,70,75,25\n"),
              std::string::npos)
        << password;
    const std::string turn = vxtest::ReadTextFile(out.path() + "Initform.txt");
    EXPECT_NE(turn.find("\nlbl_news3\tTLabel\t16,248,470,18\t0\t\t"), std::string::npos) << turn;
}

// A window a player opens from the desktop is drawn as his link, button or
// menu item leaves it, clicked through the screens: its control list starts
// with the steps taken, and a window with several openers showing different
// things has files of its own for each.
TEST(VxScreens, WindowsAPlayerOpensAreOpenedThroughTheirOpeners)
{
    if (!std::filesystem::exists(ScreensProgramPath()))
        GTEST_SKIP() << "vx-screens is built with VX_BUILD_BENCH only";
    const TScreensRun& run = SeedOneRun();
    const vxtest::TempDir& out = run.out;
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;

    const std::string gamesMenu = "Form_main.BMPButton7 menu \"Develope new game\"";
    const std::string toolsMenu = "Form_main.BMPButton7 menu \"Development & Antipiracy tools\"";
    const std::string team = " > Form_choose_team.BMPButton1";
    const struct {
        const char* file;
        std::string steps;     // the steps the line starts with
        std::string last = {}; // and the one it ends with, when they vary between
    } cases[] = {
        {"form_bank", "Form_main.URLtransparantLabel11"},
        {"form_stock", "Form_main.URLtransparantLabel10 > form_stock.swStringGrid1 row 2"},
        {"Form_salesCharts", "Form_main.URLtransparantLabel16"},
        {"Form_platforms", "Form_main.URLtransparantLabel17"},
        {"form_cpu", "Form_main.URLtransparantLabel18"},
        {"Form_genredemands", "Form_main.URLtransparantLabel26"},
        {"Form_company_overview", "Form_main.URLtransparantLabel9"},
        {"form_Calendar", "Form_main.URLtransparantLabel40"},
        {"Form_choose_team", gamesMenu},
        {"Vx3dev", gamesMenu + team + " > Vx3dev.sg_company_knowledge row 1 > Vx3dev.BBB_Company"},
        {"Form_platform_analysis", gamesMenu + team + " > Vx3dev.URLtransparantLabel4"},
        {"Form_development",
         toolsMenu + " > Form_development.dxButton12 > Form_development.ComboBox1 \""},
        {"Form_development-antipiracy", toolsMenu + " > Form_development.dxButton15"},
        {"Form_development-engine", toolsMenu + " > hidden panel \"engine\""},
        {"Form_development-game", toolsMenu + " > hidden panel \"game\""},
        {"Form_development-sequel", toolsMenu + " > hidden panel \"sequel\""},
        {"Form_hw_design", "Form_main.BMPButton8 menu \"Make Platform\"" + team},
        {"Form_factory_assembly", "Form_main.BMPButton8 menu \"Production lines\""},
        {"Form_storage", "Form_main.BMPButton9"},
        {"Form_employees", "Form_main.URLtransparantLabel22 > Form_main.swStringGrid2 row ",
         " > Form_main.BMPButton32"},
        {"vx3_recruiter", "Form_main.URLtransparantLabel22 > Form_main.BMPButtonbig1"},
    };
    for (const auto& c : cases) {
        const std::string base = out.path() + c.file;
        EXPECT_FALSE(QImage(QString::fromStdString(base + ".png")).isNull()) << c.file;
        const std::string first = FirstLine(base + ".txt");
        EXPECT_EQ(first.rfind(kOpenedBy + c.steps, 0), 0u) << c.file << ": " << first;
        EXPECT_TRUE(first.ends_with(c.last)) << c.file << ": " << first;
        EXPECT_EQ(first.find("(failed)"), std::string::npos) << c.file << ": " << first;
    }
    // Windows only the turn or the game's routines open carry no steps.
    for (const char* file : {"Form_main", "Form_publisher_deal", "Message_box"})
        EXPECT_EQ(FirstLine(out.path() + file + ".txt").rfind('#', 0), std::string::npos) << file;
}

// The desktop's scene corner shows the program's scene video as a Next Week
// turn leaves it, on its second frame, not the still picture behind it.
TEST(VxScreens, TheDesktopShowsTheSceneVideo)
{
    if (!std::filesystem::exists(ScreensProgramPath()))
        GTEST_SKIP() << "vx-screens is built with VX_BUILD_BENCH only";
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(LoadAviFile(AppDir() + "gfx/vx3.avi", video, error)) << error;
    ASSERT_GT(video.frames.size(), 40u);
    vxtest::TempDir out;
    int status = -1;
    const std::string output = RunScreens(out.path() + " --seed 2 --year 1980", status);
    ASSERT_EQ(status, 0) << output;

    const QImage desktop(QString::fromStdString(out.path() + "Form_main.png"));
    const QRect panel = vxtest::SceneVideoBounds();
    ASSERT_TRUE(desktop.rect().contains(panel)) << "the desktop is drawn whole";
    const QImage corner = desktop.copy(panel);
    const vxtest::TNearestSceneFrame nearest = vxtest::NearestSceneFrame(corner, video, 0, 40);
    EXPECT_EQ(nearest.frame, 1);
    EXPECT_LT(nearest.difference, 2.0) << "the corner shows no frame of the video";
}

// The check writes one line per problem a player would meet, four fields
// each, and ends with their count.
TEST(VxScreens, CheckFindsNothingAPlayerWouldMeet)
{
    if (!std::filesystem::exists(ScreensProgramPath()))
        GTEST_SKIP() << "vx-screens is built with VX_BUILD_BENCH only";
    const TScreensRun& run = SeedOneRun();
    const vxtest::TempDir& out = run.out;
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(vxtest::ReadTextFile(out.path() + "problems.txt"));
    std::vector<std::string> problems;
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("problems=", 0) == 0) {
            last = line;
            continue;
        }
        EXPECT_TRUE(last.empty()) << "the count comes last";
        const std::vector<std::string> fields = Fields(line, '\t');
        ASSERT_EQ(fields.size(), 4u) << line;
        EXPECT_FALSE(fields[0].empty()) << line;
        EXPECT_TRUE(fields[2] == "covered" || fields[2] == "cut" || fields[2] == "outside" ||
                    fields[2] == "blank" || fields[2] == "empty" || fields[2] == "behind")
            << line;
        problems.push_back(line);
    }
    EXPECT_EQ(last, "problems=" + std::to_string(problems.size()));
    for (const std::string& problem : problems)
        ADD_FAILURE() << "a player meets: " << problem;
}

TEST(VxScreens, RefusesABadCommandLine)
{
    if (!std::filesystem::exists(ScreensProgramPath()))
        GTEST_SKIP() << "vx-screens is built with VX_BUILD_BENCH only";
    for (const char* arguments : {"", "--year 1984 out", "out --seed"}) {
        int status = -1;
        RunScreens(std::string(arguments) + " 2>/dev/null", status);
        EXPECT_EQ(status, 1) << arguments;
    }
}

} // namespace
