// The HTTP client against a small server on 127.0.0.1 that answers canned
// responses per path, and stays silent for paths it does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_client.h"
#include "platform/layout.h"
#include "support/canned_http_server.h"
#include "support/endless_http_server.h"

namespace {

using vxtest::GenerousTimeOutMs;
using vxtest::TCannedAnswer;
using vxtest::TCannedServer;
using vxtest::TRawAnswer;

std::string HighBytes()
{
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    return bytes + std::string("\0tail", 5);
}

std::string LargeBody()
{
    std::string body;
    for (int line = 0; body.size() < 100 * 1024; ++line)
        body += "line " + std::to_string(line) + "\r\n";
    return body;
}

// A port nothing listens on: taken from the system, then given back.
std::string ClosedPortAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const std::string address = "127.0.0.1:" + std::to_string(probe.serverPort()) + "/ver.txt";
    probe.close();
    return address;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Answer("/ver.txt", {"200 OK", "", "3.0.0.2\r\n"});
        server.Answer("/missing", {"404 Not Found", "", "gone"});
        server.Answer("/moved", {"302 Found", "Location: /ver.txt\r\n", ""});
        server.Answer("/loop", {"302 Found", "Location: /loop\r\n", ""});
        server.Answer("/high", {"200 OK", "", HighBytes()});
        server.Answer("/large", {"200 OK", "", LargeBody()});
        client.OnFailure = [this] { fired.push_back("Failure"); };
        client.OnInvalidHost = [this] { fired.push_back("InvalidHost"); };
        client.OnConnectionFailed = [this] { fired.push_back("ConnectionFailed"); };
        client.SetTimeOutMs(GenerousTimeOutMs);
    }

    // Runs the action once, as the server receives its `count`th request:
    // the client's Get is then under way, however slowly a loaded machine
    // got there.
    void OnceServed(size_t count, std::function<void()> action)
    {
        server.WhenRequested([this, count, action = std::move(action)](const std::string&) {
            if (server.Requested().size() == count)
                action();
        });
    }

    TCannedServer server;
    THttpClient client;
    std::vector<std::string> fired;
};

TEST_F(HttpClientTest, GetLeavesTheAnswerBytesInTheBody)
{
    struct Case {
        std::string address;
        std::string body;
    };
    const Case cases[] = {
        {server.Address("/ver.txt"), "3.0.0.2\r\n"},
        {"http://" + server.Address("/ver.txt"), "3.0.0.2\r\n"},
        {server.Address("/moved"), "3.0.0.2\r\n"},
        {server.Address("/high"), HighBytes()},
        {server.Address("/large"), LargeBody()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        client.Get(c.address);
        EXPECT_EQ(client.Body(), c.body);
        EXPECT_EQ(client.StatusCode(), 200);
        EXPECT_FALSE(client.Cancelled());
        EXPECT_FALSE(client.TimedOut());
        EXPECT_FALSE(client.Busy());
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedToTheirTarget)
{
    client.Get(server.Address("/moved"));
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/moved", "/ver.txt"}));
}

TEST_F(HttpClientTest, EachFailureFiresItsEventAndThrows)
{
    struct Case {
        std::string address;
        std::string event;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {server.Address("/missing"), "Failure", 404, "gone"},
        {server.Address("/loop"), "Failure", 302, ""},
        {"ftp://" + server.Address("/ver.txt"), "Failure", 0, ""},
        {ClosedPortAddress(), "ConnectionFailed", 0, ""},
        // ".invalid" names never resolve; a malformed name needs no lookup.
        {"vx-update.invalid/vx3/ver.txt", "InvalidHost", 0, ""},
        {"vx update.example/vx3/ver.txt", "InvalidHost", 0, ""},
        {"", "InvalidHost", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        fired.clear();
        try {
            client.Get(c.address);
            ADD_FAILURE() << "no EHttpError";
        } catch (const EHttpError& error) {
            EXPECT_NE(std::string(error.what()).find("GET " + c.address + ": "), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(fired, std::vector<std::string>{c.event});
        EXPECT_EQ(client.StatusCode(), c.status);
        EXPECT_EQ(client.Body(), c.body);
        EXPECT_FALSE(client.Cancelled());
        EXPECT_FALSE(client.TimedOut());
        EXPECT_FALSE(client.Busy());
    }
}

// A failed request says what happened, in its error and in FailureReason:
// the status the server answered, a redirect it was not allowed to follow,
// an answer that is no HTTP answer, a body cut short.
TEST_F(HttpClientTest, EachFailureSaysWhatHappened)
{
    const int port = QUrl("http://" + QString::fromStdString(server.Address(""))).port();
    // The same server under another host name: a redirect there leaves the
    // host the request was made to.
    server.Answer(
        "/elsewhere",
        {"302 Found", "Location: http://localhost:" + std::to_string(port) + "/ver.txt\r\n", ""});
    server.Answer("/broken", {"500 Internal Server Error", "", "oops"});
    server.Answer("/old", TRawAnswer{"3.0.0.2\r\n", "", 0});
    server.Answer("/cut", TRawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 16\r\n"
                                     "Connection: close\r\n\r\n3.2.0",
                                     "", 0});
    struct Case {
        const char* path;
        const char* event;
        const char* reason;
    };
    const Case cases[] = {
        {"/missing", "Failure", "the server answered 404 Not Found"},
        {"/broken", "Failure", "the server answered 500 Internal Server Error"},
        {"/loop", "Failure", "the server redirected more than 10 times"},
        {"/elsewhere", "Failure", "the server redirected to another host (localhost)"},
        {"/old", "ConnectionFailed", "the server closed the connection without an HTTP answer"},
        {"/cut", "ConnectionFailed", "the connection closed after 5 of 16 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fired.clear();
        try {
            client.Get(server.Address(c.path));
            ADD_FAILURE() << "no EHttpError";
        } catch (const EHttpError& error) {
            EXPECT_THAT(error.what(), ::testing::EndsWith(c.reason));
        }
        EXPECT_EQ(client.FailureReason(), c.reason);
        EXPECT_EQ(fired, std::vector<std::string>{c.event});
    }
    // The other host was never asked.
    EXPECT_EQ(std::count(server.Requested().begin(), server.Requested().end(), "/ver.txt"), 0);
    // A request that succeeds has no reason left from the last one.
    client.Get(server.Address("/moved"));
    EXPECT_EQ(client.FailureReason(), "");
}

// The answer's declared character set, for reading its text.
TEST_F(HttpClientTest, TheDeclaredCharacterSetIsKept)
{
    struct Case {
        const char* contentType; // empty: no Content-Type
        const char* charset;
    };
    const Case cases[] = {
        {"", ""},
        {"text/plain", ""},
        {"text/plain; charset=UTF-8", "utf-8"},
        {"text/plain;charset=\"utf-8\"", "utf-8"},
        {"text/html; Charset=Windows-1252; format=flowed", "windows-1252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentType);
        const std::string header =
            *c.contentType ? std::string("Content-Type: ") + c.contentType + "\r\n" : "";
        server.Answer("/typed", {"200 OK", header, "notes"});
        client.Get(server.Address("/typed"));
        EXPECT_EQ(client.Charset(), c.charset);
    }
}

// The network library reads the answer on its own thread. Its buffer is
// bounded too, so an endless answer cannot fill the memory while the
// window's thread is busy: the server gets to send little more than the
// limit and what the system's socket buffers hold.
TEST(HttpClientBuffer, AnEndlessAnswerIsNotBufferedWhileTheWindowIsBusy)
{
    vxtest::TEndlessServer server;
    THttpClient client;
    client.SetTimeOutMs(GenerousTimeOutMs);
    // Once the answer flows, the window's thread is busy for a second.
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&] {
        if (server.SentBytes() == 0)
            return;
        busy.stop();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    busy.start(1);
    EXPECT_THROW(client.Get(server.Address()), EHttpError);
    EXPECT_TRUE(client.TooLarge());
    server.Stop();
    EXPECT_LT(server.SentBytes(), 64ll << 20);
    RecordProperty("sent_bytes", std::to_string(server.SentBytes()));
}

// Answers that end the request as failures whatever their status: too
// long (announced or as they arrive), a length that is no length.
TEST_F(HttpClientTest, OverlongAndMalformedAnswersFail)
{
    constexpr qint64 limit = 1000;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    server.Answer("/endless", TRawAnswer{ok + "\r\n", std::string(4096, 'x'), 0});
    server.Answer("/announced",
                  TRawAnswer{ok + "Content-Length: 5000000000\r\n\r\n", std::string(4096, 'x'), 0});
    server.Answer("/huge", TRawAnswer{ok + "Content-Length: 123456789012345678901234567890\r\n\r\n",
                                      std::string(4096, 'x'), 0});
    server.Answer("/over", {"200 OK", "", std::string(limit + 1, 'x')});
    server.Answer("/negative", TRawAnswer{ok + "Content-Length: -5\r\nConnection: close\r\n"
                                               "\r\n3.2.0",
                                          "", 0});
    server.Answer("/garbled", TRawAnswer{ok + "Content-Length: 5x\r\nConnection: close\r\n"
                                              "\r\n3.2.0",
                                         "", 0});
    struct Case {
        const char* path;
        bool tooLarge;
        const char* event;
    };
    const Case cases[] = {
        {"/endless", true, "Failure"},   {"/announced", true, "Failure"},
        {"/huge", true, "Failure"},      {"/over", true, "Failure"},
        {"/negative", false, "Failure"}, {"/garbled", false, "Failure"},
    };
    client.SetMaxBodyBytes(limit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fired.clear();
        EXPECT_THROW(client.Get(server.Address(c.path)), EHttpError);
        EXPECT_EQ(fired, std::vector<std::string>{c.event});
        EXPECT_EQ(client.TooLarge(), c.tooLarge);
        EXPECT_FALSE(client.TimedOut());
        EXPECT_LE(static_cast<qint64>(client.Body().size()), limit);
        EXPECT_FALSE(client.Busy());
    }
}

// An answer that breaks off before its announced length is a connection
// that broke off, also when the network library ends it as if it were whole.
TEST_F(HttpClientTest, AnAnswerCutShortOfItsLengthFailsAsALostConnection)
{
    server.Answer("/cut", TRawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 16\r\n"
                                     "Connection: close\r\n\r\n3.2.0",
                                     "", 0});
    try {
        client.Get(server.Address("/cut"));
        ADD_FAILURE() << "the cut answer was taken as whole";
    } catch (const EHttpError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("closed after 5 of 16 bytes"));
    }
    EXPECT_EQ(fired, std::vector<std::string>{"ConnectionFailed"});
    EXPECT_FALSE(client.TimedOut());
    EXPECT_FALSE(client.Busy());
}

TEST_F(HttpClientTest, AnAnswerOfExactlyTheLimitIsTaken)
{
    server.Answer("/full", {"200 OK", "", std::string(1000, 'x')});
    client.SetMaxBodyBytes(1000);
    client.Get(server.Address("/full"));
    EXPECT_EQ(client.Body(), std::string(1000, 'x'));
    EXPECT_FALSE(client.TooLarge());
    // The limit holds for each request on its own.
    client.Get(server.Address("/full"));
    EXPECT_EQ(client.Body().size(), 1000u);
}

TEST_F(HttpClientTest, AnAnswerThatTricklesInTimesOut)
{
    server.Answer("/slow", TRawAnswer{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", "x", 50});
    client.SetTimeOutMs(400);
    EXPECT_THROW(client.Get(server.Address("/slow")), EHttpError);
    EXPECT_TRUE(client.TimedOut());
    EXPECT_FALSE(client.TooLarge());
    EXPECT_EQ(fired, std::vector<std::string>{"ConnectionFailed"});
}

TEST_F(HttpClientTest, ASilentServerTimesOut)
{
    client.SetTimeOutMs(300);
    EXPECT_THROW(client.Get(server.Address("/silent")), EHttpError);
    EXPECT_TRUE(client.TimedOut());
    EXPECT_FALSE(client.Cancelled());
    EXPECT_EQ(fired, std::vector<std::string>{"ConnectionFailed"});
    EXPECT_EQ(server.Requested(), std::vector<std::string>{"/silent"});
}

TEST_F(HttpClientTest, AbortCancelsTheRunningRequest)
{
    bool busyDuringGet = false;
    OnceServed(1, [&] {
        busyDuringGet = client.Busy();
        client.Abort();
    });
    EXPECT_THROW(client.Get(server.Address("/silent")), EHttpError);
    EXPECT_TRUE(busyDuringGet);
    EXPECT_TRUE(client.Cancelled());
    EXPECT_FALSE(client.TimedOut());
    EXPECT_FALSE(client.Busy());
    EXPECT_EQ(fired, std::vector<std::string>{"ConnectionFailed"});
}

TEST_F(HttpClientTest, AbortWithoutARequestChangesNothing)
{
    client.Get(server.Address("/ver.txt"));
    client.Abort();
    EXPECT_FALSE(client.Cancelled());
    EXPECT_EQ(client.Body(), "3.0.0.2\r\n");
}

TEST_F(HttpClientTest, ASecondGetWhileOneRunsIsRefused)
{
    std::string refusal;
    OnceServed(1, [&] {
        try {
            client.Get(server.Address("/ver.txt"));
        } catch (const EHttpError& error) {
            refusal = error.what();
        }
        EXPECT_TRUE(client.Busy());
        client.Abort();
    });
    EXPECT_THROW(client.Get(server.Address("/silent")), EHttpError);
    EXPECT_NE(refusal.find("still running"), std::string::npos) << refusal;
    // The refused request never reached the server, the running one ended
    // as cancelled.
    EXPECT_EQ(server.Requested(), std::vector<std::string>{"/silent"});
    EXPECT_TRUE(client.Cancelled());
    EXPECT_EQ(fired, std::vector<std::string>{"ConnectionFailed"});
}

TEST_F(HttpClientTest, ANewRequestStartsFromCleanResults)
{
    client.SetTimeOutMs(100);
    EXPECT_THROW(client.Get(server.Address("/silent")), EHttpError);
    ASSERT_TRUE(client.TimedOut());
    client.SetTimeOutMs(GenerousTimeOutMs);
    client.Get(server.Address("/ver.txt"));
    EXPECT_FALSE(client.TimedOut());
    EXPECT_EQ(client.Body(), "3.0.0.2\r\n");

    EXPECT_THROW(client.Get(server.Address("/missing")), EHttpError);
    EXPECT_EQ(client.Body(), "gone");
    EXPECT_EQ(client.StatusCode(), 404);
}

TEST_F(HttpClientTest, AClientDestroyedDuringItsRequestEndsTheGet)
{
    auto* doomed = new THttpClient;
    bool eventFired = false;
    doomed->OnConnectionFailed = [&] { eventFired = true; };
    OnceServed(1, [&] { delete doomed; });
    EXPECT_THROW(doomed->Get(server.Address("/silent")), EHttpError);
    EXPECT_FALSE(eventFired);
}

TEST(HttpClientLayout, AnHttpClientRowIsAComponentOfTheForm)
{
    constexpr TControlSpec layout[] = {
        {ckHttpClient, "NMHTTP1", "", 0, 0, 0, 0, "", {}},
    };
    QWidget form;
    form.setObjectName("Form_http");
    BuildControls(form, layout);
    THttpClient* client = nullptr;
    Bind(client, form, "NMHTTP1");
    EXPECT_EQ(client->parent(), &form);
    EXPECT_EQ(client->TimeOutMs(), 15000);
    EXPECT_EQ(client->MaxBodyBytes(), THttpClient::kDefaultMaxBodyBytes);
    EXPECT_FALSE(client->Busy());
}

} // namespace
