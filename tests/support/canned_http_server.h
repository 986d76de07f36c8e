#pragma once
// A small HTTP server on 127.0.0.1 for tests: it answers canned responses
// per path and stays silent for paths it does not know, so a client waiting
// for those runs into its time-out. It runs on the test's message loop.

#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>
#include <vector>

namespace vxtest {

struct TCannedAnswer {
    std::string statusLine; // "200 OK"
    std::string headers;    // extra header lines, each ending in "\r\n"
    std::string body;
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
        answers_[path] = std::move(answer);
    }
    // An address the way the screens write it: host and path, no scheme.
    std::string Address(const std::string& path) const
    {
        return "127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    const std::vector<std::string>& Requested() const { return requested_; }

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
            const auto found = answers_.find(path);
            if (found == answers_.end())
                return; // never answers
            const TCannedAnswer& answer = found->second;
            const std::string response =
                "HTTP/1.1 " + answer.statusLine +
                "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                "\r\nConnection: close\r\n" + answer.headers + "\r\n" + answer.body;
            socket->write(response.data(), static_cast<qint64>(response.size()));
            socket->disconnectFromHost();
        });
    }

    QTcpServer server_;
    std::map<std::string, TCannedAnswer> answers_;
    std::map<QTcpSocket*, QByteArray> heads_;
    std::vector<std::string> requested_;
};

} // namespace vxtest
