// The update panel against a real HTTP server on 127.0.0.1 started by the
// test: equal and different versions, a trailing line break, a server that
// is down, one that never answers, release notes that fail, no configured
// server, and the download question.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "engine/views/update_check_view.h"
#include "model/file_helpers.h"
#include "platform/form.h"
#include "platform/services.h"
#include "screens/update_check_panel.h"
#include "support/canned_http_server.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using vxtest::GenerousTimeOutMs;
using vxtest::TCannedServer;
using vxtest::TRawAnswer;

// The limit in the cases that check the time-out. Their server never
// answers in time (it stays silent, or trickles slower than this), so the
// time-out comes however fast or slow the machine is.
constexpr int ShortTimeOutMs = 400;
// A check still running after this long has hung: it is cancelled and the
// test fails, so a broken time-out cannot hold the run.
constexpr int HungCheckMs = GenerousTimeOutMs + 30000;

struct TShownBox {
    std::string kind;
    std::string title;
    std::string text;
};

// A host whose port nothing listens on.
std::string ClosedPortHost()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const std::string host = "127.0.0.1:" + std::to_string(probe.serverPort());
    probe.close();
    return host;
}

// Measures how long the window went without processing its events: a
// timer that should tick every few milliseconds notes its longest gap.
// Counts how often the event loop runs while the panel works: a timer of no
// interval fires once per pass. Long work done in one piece lets it run
// only a few times; the longest gap is recorded for the reader, not
// asserted, since a loaded machine stretches it whatever the code does.
class EventLoopCounter {
public:
    EventLoopCounter()
    {
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            ++passes_;
            longestMs_ = std::max(longestMs_, sinceLast_.restart());
        });
        sinceLast_.start();
        ticker_.start(0);
    }
    int Passes() const { return passes_; }
    void Record(const std::string& what) const
    {
        ::testing::Test::RecordProperty("longest_gap_ms_" + what,
                                        std::to_string(std::max(longestMs_, sinceLast_.elapsed())));
    }

private:
    QTimer ticker_;
    QElapsedTimer sinceLast_;
    qint64 longestMs_ = 0;
    int passes_ = 0;
};

// The longest line of a text, line breaks LF.
size_t LongestLine(const std::string& text)
{
    std::istringstream lines(text);
    size_t longest = 0;
    for (std::string line; std::getline(lines, line);)
        longest = std::max(longest, line.size());
    return longest;
}

class UpdateCheckPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The panel's button faces come from the real program folder; the
        // check reads "ver.txt" and "update.cfg" from the test's own.
        host.resize(420, 320);
        panel = new TUpdateCheckPanel(&host);
        panel->setObjectName("dxContainer1");
        panel->hide();
        panel->NMHTTP1->SetTimeOutMs(GenerousTimeOutMs);
        host.Show();
        OverrideAppDir(dir.path());
        vxtest::WriteTextFile(dir.file("ver.txt"), "3.1.0\r\n");
        ConfigureHost(server.Address(""));
        SetMessageBoxHook(
            [this](const std::string& kind, const std::string& title, const std::string& text) {
                boxes.push_back({kind, title, text});
                return answerYes;
            });
        SetShellOpenHook([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        SetShellOpenHook(nullptr);
        OverrideAppDir("");
    }

    // Runs the check as the player's button does, with a watchdog that
    // ends a check that hangs.
    void RunCheck()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the check still ran after " << HungCheckMs << " ms";
            panel->NMHTTP1->Abort();
        });
        watchdog.start(HungCheckMs);
        panel->RunCheck();
    }
    // The next requests time out after ShortTimeOutMs (for a server that
    // never answers in time) or GenerousTimeOutMs.
    void ExpectTimeOut(bool timesOut)
    {
        panel->NMHTTP1->SetTimeOutMs(timesOut ? ShortTimeOutMs : GenerousTimeOutMs);
    }
    void ConfigureHost(const std::string& name)
    {
        vxtest::WriteTextFile(dir.file("update.cfg"), name + "\r\n");
    }
    std::string Status() const { return panel->Label26->Caption(); }
    bool Shown(QWidget* control) const { return control->isVisible(); }

    vxtest::TempDir dir;
    TCannedServer server;
    TForm host{"Form_update_host", "Vexmora 3"};
    TUpdateCheckPanel* panel = nullptr;
    std::vector<TShownBox> boxes;
    std::vector<std::string> opened;
    bool answerYes = true;
};

TEST_F(UpdateCheckPanel, ComparesTheServersTextWithTheLocalVersion)
{
    struct Case {
        const char* serverText;
        const char* shown;
        bool offered;
    };
    const Case cases[] = {
        {"3.1.0", "3.1.0", false},
        {"3.2.0", "3.2.0", true},
        // The installed version with a line break or blanks after it is
        // still the installed version.
        {"3.1.0\r\n", "3.1.0", false},
        {"3.1.0 \n", "3.1.0", false},
        {"3.2.0\n", "3.2.0", true},
    };
    server.Answer("/vx3/readme.txt", {"200 OK", "", "What is new:\r\n- faster turns\r\n"});
    for (const Case& c : cases) {
        server.Answer("/vx3/ver.txt", {"200 OK", "", c.serverText});
        boxes.clear();
        RunCheck();
        const std::string label = std::string("server text '") + c.serverText + "'";
        EXPECT_EQ(Status(), std::string("Local version is :3.1.0...Newest version is :") + c.shown)
            << label;
        EXPECT_TRUE(Shown(panel)) << label;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << label;
        EXPECT_FALSE(panel->Animate1->Active()) << label;
        EXPECT_EQ(Shown(panel->Memo2), c.offered) << label;
        EXPECT_EQ(Shown(panel->BMPButton10), c.offered) << label;
        if (c.offered) {
            EXPECT_TRUE(boxes.empty()) << label;
            EXPECT_EQ(panel->Memo2->Text(), "What is new:\n- faster turns\n") << label;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << label;
            EXPECT_EQ(boxes[0].title, "No updates");
            EXPECT_EQ(boxes[0].text, std::string("You have the newest version ") + c.shown +
                                         ". No need to update.");
        }
    }
    // The notes were fetched for the two offers only.
    int notesRequests = 0;
    for (const std::string& path : server.Requested())
        notesRequests += path == "/vx3/readme.txt";
    EXPECT_EQ(notesRequests, 2);
    vxtest::RenderToPng(*panel, "update_panel_new_version");
}

TEST_F(UpdateCheckPanel, UpToDatePicture)
{
    server.Answer("/vx3/ver.txt", {"200 OK", "", "3.1.0"});
    RunCheck();
    ASSERT_EQ(boxes.size(), 1u);
    vxtest::RenderToPng(*panel, "update_panel_up_to_date");
}

TEST_F(UpdateCheckPanel, WithoutVerTxtTheLocalVersionIsOlder)
{
    std::filesystem::remove(dir.file("ver.txt"));
    server.Answer("/vx3/ver.txt", {"200 OK", "", "3.1.0"});
    server.Answer("/vx3/readme.txt", {"200 OK", "", "notes"});
    RunCheck();
    EXPECT_EQ(Status(), "Local version is 2.9.3 or older......Newest version is :3.1.0");
    EXPECT_TRUE(Shown(panel->BMPButton10));
}

TEST_F(UpdateCheckPanel, FailuresEndWithTheFailureTextAndCloseEnabled)
{
    struct Case {
        const char* what;
        std::string host; // empty: no server configured
        bool timesOut;
        std::string status;
    };
    const auto failed = [](const char* text, const char* reason) {
        return std::string(text) + " (" + reason + ")";
    };
    const Case cases[] = {
        {"server down", ClosedPortHost(), false, failed(UpdateFailedText, "Connection refused")},
        // No answer for ver.txt: the time-out says so.
        {"never answers", server.Address(""), true, UpdateTimedOutText},
        {"no server configured", "", false,
         failed(UpdateFailedText, "no update server is set in update.cfg")},
        {"invalid host", "no host here", false,
         failed(UpdateInvalidHostText, "not a valid host name")},
    };
    for (const Case& c : cases) {
        if (c.host.empty())
            std::filesystem::remove(dir.file("update.cfg"));
        else
            ConfigureHost(c.host);
        ExpectTimeOut(c.timesOut);
        const size_t requestsBefore = server.Requested().size();
        const auto start = std::chrono::steady_clock::now();
        RunCheck();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(Status(), c.status) << c.what;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << c.what;
        EXPECT_FALSE(Shown(panel->Memo2)) << c.what;
        EXPECT_FALSE(Shown(panel->BMPButton10)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
        // A failure ends the check at once: it does not wait for the
        // generous time-out.
        EXPECT_LT(took, std::chrono::milliseconds(GenerousTimeOutMs)) << c.what;
        if (c.host.empty()) {
            // Nothing is asked of any server.
            EXPECT_EQ(server.Requested().size(), requestsBefore) << c.what;
        } else {
            EXPECT_EQ(panel->NMHTTP1->TimedOut(), c.timesOut) << c.what;
        }
    }
    vxtest::RenderToPng(*panel, "update_panel_failure");
}

// Only a version text offers an update; any other answer, whatever its
// status, ends the check with a failure text and asks for no notes. The
// window keeps processing its events throughout.
TEST_F(UpdateCheckPanel, AnswersThatAreNoVersionOfferNothing)
{
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        const char* what;
        TRawAnswer answer;
        const char* status;
    };
    const auto plain = [](const std::string& body) {
        return TRawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body,
                          "", 0};
    };
    const Case cases[] = {
        {"empty", plain(""), UpdateInvalidAnswerText},
        {"only a line break", plain("\r\n"), UpdateInvalidAnswerText},
        {"blanks", plain("   "), UpdateInvalidAnswerText},
        {"binary", plain(std::string("3.2\0\x01\xff", 6)), UpdateInvalidAnswerText},
        {"two lines", plain("3.2.0\r\n3.3.0\r\n"), UpdateInvalidAnswerText},
        {"too long a line", plain(std::string(65, '3')), UpdateInvalidAnswerText},
        {"a page", plain("<html><body>" + std::string(300, 'x') + "</body></html>"),
         UpdateInvalidAnswerText},
        {"endless", {ok + "\r\n", std::string(4096, '3'), 0}, UpdateInvalidAnswerText},
        {"negative length",
         {ok + "Content-Length: -5\r\nConnection: close\r\n\r\n3.2.0", "", 0},
         "Failed to connect : Make sure you have internet connection (the answer's length is not "
         "a number of bytes)"},
        // A chunk whose size is no number: no body, so no version.
        {"broken chunk",
         {ok + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n3.2.0", "", 0},
         UpdateInvalidAnswerText},
        // One byte every 200 ms: the five take longer than the short
        // time-out on any machine.
        {"slow", {ok + "Content-Length: 5\r\n\r\n", "3.2.0", 200}, UpdateTimedOutText},
    };
    server.Answer("/vx3/readme.txt", {"200 OK", "", "notes"});
    for (const Case& c : cases) {
        ExpectTimeOut(std::string(c.status) == UpdateTimedOutText);
        server.Answer("/vx3/ver.txt", c.answer);
        const EventLoopCounter loop;
        RunCheck();
        loop.Record("failure");
        EXPECT_EQ(Status(), c.status) << c.what;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << c.what;
        EXPECT_FALSE(panel->Checking()) << c.what;
        EXPECT_FALSE(Shown(panel->Memo2)) << c.what;
        EXPECT_FALSE(Shown(panel->BMPButton10)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
    EXPECT_EQ(std::count(server.Requested().begin(), server.Requested().end(), "/vx3/readme.txt"),
              0);
}

// Release notes of any length up to the limit are shown without holding
// the window still, long lines broken; notes that are no text or have no
// end are reported as notes that failed.
TEST_F(UpdateCheckPanel, LongReleaseNotesShowWhileTheWindowKeepsResponding)
{
    const std::string oneLine(1000000, 'n');
    std::string words;
    while (words.size() < 200000)
        words += "faster turns and more ";
    struct Case {
        const char* what;
        TRawAnswer answer;
        std::string shownText; // empty: the notes failed
    };
    const auto plain = [](const std::string& body) {
        return TRawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body,
                          "", 0};
    };
    const Case cases[] = {
        {"a 1 MB line", plain(oneLine), oneLine},
        {"a long paragraph", plain(words), words},
        {"binary notes", plain(std::string("notes\0\x02", 7)), ""},
        {"endless notes", {"HTTP/1.1 200 OK\r\n\r\n", std::string(65536, 'n'), 0}, ""},
    };
    server.Answer("/vx3/ver.txt", {"200 OK", "", "3.2.0"});
    for (const Case& c : cases) {
        server.Answer("/vx3/readme.txt", c.answer);
        const EventLoopCounter loop;
        RunCheck();
        loop.Record("notes");
        // Notes are laid out a few kilobytes at a time, the window's events
        // handled between the pieces.
        EXPECT_GE(loop.Passes(), static_cast<int>(c.shownText.size() / 8192)) << c.what;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << c.what;
        const bool shown = !c.shownText.empty();
        EXPECT_EQ(Shown(panel->Memo2), shown) << c.what;
        EXPECT_EQ(Shown(panel->BMPButton10), shown) << c.what;
        if (!shown) {
            EXPECT_EQ(Status(), "Local version is :3.1.0...Newest version is :3.2.0...Failed to "
                                "get the release notes")
                << c.what;
            continue;
        }
        const std::string text = panel->Memo2->Text();
        EXPECT_LE(LongestLine(text), 1000u) << c.what;
        // Broken lines only: every character is kept, in order.
        std::string joined = text;
        std::erase(joined, '\n');
        EXPECT_TRUE(joined == c.shownText) << c.what;
    }
}

TEST_F(UpdateCheckPanel, ReleaseNotesThatFailAreReportedAndCloseIsEnabled)
{
    struct Case {
        const char* what;
        bool answerNotes; // false: the server never answers them
    };
    const Case cases[] = {{"notes missing (404)", true}, {"notes time out", false}};
    for (const Case& c : cases) {
        TCannedServer notesServer;
        notesServer.Answer("/vx3/ver.txt", {"200 OK", "", "3.2.0"});
        if (c.answerNotes)
            notesServer.Answer("/vx3/readme.txt", {"404 Not Found", "", "gone"});
        // The version comes within the generous limit; the notes request,
        // which the server never answers, gets the short one.
        ExpectTimeOut(false);
        notesServer.WhenRequested([&](const std::string& path) {
            if (path == "/vx3/ver.txt")
                ExpectTimeOut(!c.answerNotes);
        });
        ConfigureHost(notesServer.Address(""));
        RunCheck();
        EXPECT_EQ(Status(),
                  "Local version is :3.1.0...Newest version is :3.2.0...Failed to get the "
                  "release notes")
            << c.what;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << c.what;
        EXPECT_FALSE(panel->Checking()) << c.what;
        EXPECT_FALSE(Shown(panel->Memo2)) << c.what;
        EXPECT_FALSE(Shown(panel->BMPButton10)) << c.what;
        EXPECT_EQ(panel->NMHTTP1->TimedOut(), !c.answerNotes) << c.what;
    }
}

TEST_F(UpdateCheckPanel, CloseIsDisabledWhileTheCheckRunsAndASecondCheckIsIgnored)
{
    // The server never answers, so from the third status on the check
    // waits in its request. Looked at once the request is under way (the
    // server has it), however slowly a loaded machine got there; then the
    // request is cancelled, so the check ends without waiting for a limit.
    bool looked = false;
    bool closeEnabledDuring = true;
    bool shownDuring = false;
    std::string statusDuring;
    server.WhenRequested([&](const std::string&) {
        looked = true;
        closeEnabledDuring = panel->BMPButton9->isEnabled();
        shownDuring = panel->isVisible();
        statusDuring = Status();
        vxtest::RenderToPng(*panel, "update_panel_checking");
        panel->RunCheck(); // ignored: one check at a time
        panel->NMHTTP1->Abort();
    });
    RunCheck();
    ASSERT_TRUE(looked);
    EXPECT_FALSE(closeEnabledDuring);
    EXPECT_TRUE(shownDuring);
    EXPECT_EQ(statusDuring, "Connecting...");
    EXPECT_EQ(server.Requested().size(), 1u);
    EXPECT_TRUE(panel->BMPButton9->isEnabled());
    EXPECT_FALSE(panel->Checking());
}

TEST_F(UpdateCheckPanel, DownloadQuestionAndClose)
{
    server.Answer("/vx3/ver.txt", {"200 OK", "", "3.2.0"});
    server.Answer("/vx3/readme.txt", {"200 OK", "", "notes"});
    struct Case {
        bool yes;
        size_t boxesShown;
        size_t opened;
    };
    const Case cases[] = {{false, 1, 0}, {true, 2, 1}};
    for (const Case& c : cases) {
        RunCheck();
        boxes.clear();
        opened.clear();
        answerYes = c.yes;
        ASSERT_TRUE(vxtest::Click(host, "BMPButton10"));
        EXPECT_FALSE(Shown(panel)) << c.yes;
        ASSERT_EQ(boxes.size(), c.boxesShown) << c.yes;
        EXPECT_EQ(boxes[0].kind, "question");
        EXPECT_EQ(boxes[0].title, "New version");
        EXPECT_EQ(boxes[0].text,
                  "New version available. Do you want to go to the website and download now ?");
        ASSERT_EQ(opened.size(), c.opened) << c.yes;
        if (c.yes) {
            EXPECT_EQ(opened[0],
                      "http://" + server.Address("") + "/vexmora/vx3/rivedar/vx3setup.zip");
            EXPECT_EQ(boxes[1].title, "Close VX3");
            EXPECT_EQ(boxes[1].text,
                      "You should exit VX3 and install the new version when it is downloaded");
        }
    }
    RunCheck();
    ASSERT_TRUE(vxtest::Click(host, "BMPButton9"));
    EXPECT_FALSE(Shown(panel));
}

// A failed version request says what happened after the text the player
// knows; the panel ends as after every failure.
TEST_F(UpdateCheckPanel, FailedRequestsSayWhatHappened)
{
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string port = server.Address("").substr(server.Address("").find(':') + 1);
    struct Case {
        const char* what;
        TRawAnswer answer;
        const char* reason;
    };
    const auto status = [](const std::string& head) {
        return TRawAnswer{head + "Content-Length: 0\r\nConnection: close\r\n\r\n", "", 0};
    };
    const Case cases[] = {
        {"missing", status("HTTP/1.1 404 Not Found\r\n"), "the server answered 404 Not Found"},
        {"server error", status("HTTP/1.1 500 Internal Server Error\r\n"),
         "the server answered 500 Internal Server Error"},
        {"redirect loop", status("HTTP/1.1 302 Found\r\nLocation: /vx3/ver.txt\r\n"),
         "the server redirected more than 10 times"},
        {"another host",
         status("HTTP/1.1 302 Found\r\nLocation: http://localhost:" + port + "/vx3/other\r\n"),
         "the server redirected to another host (localhost)"},
        {"no HTTP answer",
         {"3.2.0\r\n", "", 0},
         "the server closed the connection without an HTTP answer"},
        {"cut off",
         {ok + "Content-Length: 16\r\nConnection: close\r\n\r\n3.2.0", "", 0},
         "the connection closed after 5 of 16 bytes"},
    };
    server.Answer("/vx3/other", {"200 OK", "", "3.2.0"});
    for (const Case& c : cases) {
        server.Answer("/vx3/ver.txt", c.answer);
        RunCheck();
        EXPECT_EQ(Status(), std::string(UpdateFailedText) + " (" + c.reason + ")") << c.what;
        EXPECT_TRUE(panel->BMPButton9->isEnabled()) << c.what;
        EXPECT_FALSE(Shown(panel->BMPButton10)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
    EXPECT_EQ(std::count(server.Requested().begin(), server.Requested().end(), "/vx3/other"), 0);
}

// Release notes are read in the character set the server declares; without
// one, in the program's own code page.
TEST_F(UpdateCheckPanel, ReleaseNotesAreReadInTheirDeclaredCharacterSet)
{
    const std::string utf8 = "Caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 \xe2\x82\xac";
    const QString readUtf8 = QString::fromUtf8(utf8.c_str());
    struct Case {
        const char* what;
        std::string headers;
        std::string notes;
        QString shown;
    };
    const Case cases[] = {
        {"UTF-8 declared", "Content-Type: text/plain; charset=utf-8\r\n", utf8, readUtf8},
        {"UTF-8 declared in capitals", "Content-Type: text/plain; charset=\"UTF-8\"\r\n", utf8,
         readUtf8},
        {"code page declared", "Content-Type: text/plain; charset=windows-1252\r\n", "Caf\xe9 \x80",
         QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac")},
        {"nothing declared", "", "Caf\xe9 \x80", QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac")},
        // Pieces and broken lines never split a character.
        {"long UTF-8 text",
         "Content-Type: text/plain; charset=utf-8\r\n",
         [] {
             std::string text;
             while (text.size() < 9000)
                 text += "\xe4\xb8\xad";
             return text;
         }(),
         {}},
    };
    server.Answer("/vx3/ver.txt", {"200 OK", "", "3.2.0"});
    for (const Case& c : cases) {
        server.Answer("/vx3/readme.txt", {"200 OK", c.headers, c.notes});
        RunCheck();
        ASSERT_TRUE(Shown(panel->Memo2)) << c.what;
        const QString text = panel->Memo2->toPlainText();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(text, c.shown) << c.what;
            continue;
        }
        QString joined = text;
        joined.remove('\n');
        EXPECT_EQ(joined, QString::fromUtf8(c.notes.data(), static_cast<qsizetype>(c.notes.size())))
            << c.what;
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << c.what;
    }
}

} // namespace
