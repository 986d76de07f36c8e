#pragma once
// A small HTTP server on 127.0.0.1 for tests: it answers canned responses
// per path and stays silent for paths it does not know, so a client waiting
// for those runs into its time-out. Besides well-formed answers it sends
// bytes exactly as given (broken answers), a body without end, or bytes
// one at a time. It runs on the test's message loop.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vxtest {

// A client's limit in cases that expect an answer or a failure other than
// the time-out: far above what a sanitized transfer takes on a loaded
// machine, so only a hung request reaches it. The time-out cases set a short
// one against a server that never answers in time.
inline constexpr int GenerousTimeOutMs = 60000;

struct TCannedAnswer {
    std::string statusLine; // "200 OK"
    std::string headers;    // extra header lines, each ending in "\r\n"
    std::string body;
};

// Bytes sent as they are, status line and headers included. With repeat
// set they are followed by repeat again and again until the client goes;
// with everyMs set, each byte of repeat waits that long.
struct TRawAnswer {
    std::string bytes;
    std::string repeat;
    int everyMs = 0;
};

class TCannedServer {
public:
    TCannedServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
    }

    void Answer(const std::string& path, TCannedAnswer answer)
    {
        const std::string head = "HTTP/1.1 " + answer.statusLine +
                                 "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                 "\r\nConnection: close\r\n" + answer.headers + "\r\n";
        answers_[path] = {head + answer.body, "", 0};
    }
    void Answer(const std::string& path, TRawAnswer answer) { answers_[path] = std::move(answer); }
    // An address the way the screens write it: host and path, no scheme.
    std::string Address(const std::string& path) const
    {
        return "127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    const std::vector<std::string>& Requested() const { return requested_; }
    // Runs with each request's path as it arrives, before it is answered.
    void WhenRequested(std::function<void(const std::string&)> hook) { hook_ = std::move(hook); }

private:
    void Serve(QTcpSocket* socket)
    {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& head = heads_[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            const std::string path = head.split(' ').value(1).toStdString();
            requested_.push_back(path);
            if (hook_)
                hook_(path);
            const auto found = answers_.find(path);
            if (found == answers_.end())
                return; // never answers
            const TRawAnswer answer = found->second;
            Write(socket, answer.bytes);
            if (answer.repeat.empty())
                socket->disconnectFromHost();
            else if (answer.everyMs == 0)
                RepeatWhenSent(socket, answer.repeat);
            else
                Trickle(socket, answer.repeat, answer.everyMs);
        });
    }

    static void Write(QTcpSocket* socket, const std::string& bytes)
    {
        socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Keeps a few copies in flight: the next goes out as one is sent.
    static void RepeatWhenSent(QTcpSocket* socket, const std::string& repeat)
    {
        for (int copy = 0; copy < 4; ++copy)
            Write(socket, repeat);
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, repeat] {
            if (socket->bytesToWrite() < static_cast<qint64>(4 * repeat.size()))
                Write(socket, repeat);
        });
    }
    static void Trickle(QTcpSocket* socket, const std::string& repeat, int everyMs)
    {
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket,
                         [socket, repeat, next = size_t{0}]() mutable {
                             if (socket->state() == QAbstractSocket::ConnectedState)
                                 Write(socket, repeat.substr(next++ % repeat.size(), 1));
                         });
        timer->start(everyMs);
    }

    QTcpServer server_;
    std::map<std::string, TRawAnswer> answers_;
    std::map<QTcpSocket*, QByteArray> heads_;
    std::vector<std::string> requested_;
    std::function<void(const std::string&)> hook_;
};

} // namespace vxtest
