#pragma once
// An HTTP server on 127.0.0.1 that runs on a thread of its own: it takes one
// request and answers it with a chunked body without end, as fast as the
// client reads, until the client goes. It counts the bytes it got to send,
// so a test can see how much the client took in while its own thread was
// busy.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace vxtest {

class TEndlessServer {
public:
    TEndlessServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TEndlessServer() { Stop(); }
    TEndlessServer(const TEndlessServer&) = delete;
    TEndlessServer& operator=(const TEndlessServer&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_) + "/endless"; }
    long long SentBytes() const { return sent_.load(); }
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
    }

private:
    // Waits for the socket to be ready for the events, a little at a time so
    // Stop is seen; false once stopped.
    bool Wait(int fd, short events)
    {
        pollfd ready{fd, events, 0};
        while (!stop_)
            if (::poll(&ready, 1, 50) > 0)
                return true;
        return false;
    }
    void Serve()
    {
        if (!Wait(listener_, POLLIN))
            return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && Wait(client, POLLIN)) {
            const ssize_t got = ::read(client, buffer, sizeof buffer);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<size_t>(got));
        }
        std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
        const std::string start = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        Send(client, start);
        while (Send(client, chunk)) {
        }
        ::close(client);
    }
    bool Send(int fd, const std::string& bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            if (!Wait(fd, POLLOUT))
                return false;
            const ssize_t put = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (put <= 0)
                return false;
            done += static_cast<size_t>(put);
            sent_ += put;
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<long long> sent_ = 0;
    std::thread thread_;
};

} // namespace vxtest
