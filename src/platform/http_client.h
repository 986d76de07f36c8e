#pragma once
// The framework's HTTP client component: a blocking GET that leaves the
// response in Body(). While a request runs, the user interface keeps
// processing messages, so status texts and animations go on painting. A
// failed request fires one of the failure events and then throws EHttpError.
// The answer is read as it arrives and may not grow past MaxBodyBytes, so an
// endless or huge answer ends the request instead of filling the memory; the
// network library's own buffer is held to the same limit.

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/layout.h"

class QNetworkReply;

class EHttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THttpClient : public QObject {
    Q_OBJECT
public:
    explicit THttpClient(QObject* owner = nullptr);
    ~THttpClient() override;

    // Fetches the address ("host/path" counts as "http://host/path"),
    // following up to MaxRedirects redirects on the same host; a redirect to
    // another host, port or scheme fails the request. Returns once the whole answer
    // is in Body(); throws EHttpError after the failure event has run, and
    // when called while another request of this client is running.
    void Get(const std::string& address);
    // Cancels the running request: Get fails with Cancelled() true.
    void Abort();
    bool Busy() const { return reply_ != nullptr; }

    // The whole request, redirects included, must finish within this time;
    // 0 waits without limit.
    int TimeOutMs() const { return timeOutMs_; }
    void SetTimeOutMs(int milliseconds) { timeOutMs_ = milliseconds; }

    // The largest answer body taken; a longer one (announced or received)
    // fails the request with TooLarge() true.
    qint64 MaxBodyBytes() const { return maxBodyBytes_; }
    void SetMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }

    // The last answer's bytes as received, whatever their encoding.
    const std::string& Body() const { return body_; }
    // The last answer's HTTP status, 0 when none arrived.
    int StatusCode() const { return statusCode_; }
    bool Cancelled() const { return cancelled_; }
    bool TimedOut() const { return timedOut_; }
    bool TooLarge() const { return tooLarge_; }
    // What made the last request fail, in words ("the server answered 404
    // Not Found"); empty after a request that succeeded.
    const std::string& FailureReason() const { return failureReason_; }
    // The character set the last answer declared in its Content-Type, in
    // lower case without quotes; empty when it declared none.
    const std::string& Charset() const { return charset_; }

    static constexpr int kMaxRedirects = 10;
    static constexpr qint64 kDefaultMaxBodyBytes = 1 << 20;

    // The host name is malformed or does not resolve.
    std::function<void()> OnInvalidHost;
    // No connection: refused, unreachable, dropped, timed out or cancelled.
    std::function<void()> OnConnectionFailed;
    // Any other failure: an error status, a protocol error (a malformed
    // length or chunk, an answer without a status line), too many redirects,
    // a redirect to another host, an answer longer than MaxBodyBytes, an
    // address the client cannot fetch.
    std::function<void()> OnFailure;

private:
    enum class TFailure { None, InvalidHost, ConnectionFailed, Other };

    void Reset();
    void CheckAnnouncedLength(QNetworkReply& reply);
    void TakeArrivedBytes(QNetworkReply& reply);
    void CheckReceivedLength(const QNetworkReply& reply);
    TFailure Classify(const QNetworkReply& reply) const;
    std::string FailureText(const QNetworkReply& reply) const;
    [[noreturn]] void Fail(TFailure failure, const std::string& address, const std::string& why);

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    int timeOutMs_ = 15000;
    qint64 maxBodyBytes_ = kDefaultMaxBodyBytes;
    std::string body_;
    std::string failureReason_;
    std::string charset_;
    int statusCode_ = 0;
    bool cancelled_ = false;
    bool timedOut_ = false;
    bool tooLarge_ = false;
    bool badLength_ = false;
    bool cutShort_ = false;
    qint64 announcedBytes_ = 0;
};

// A layout row's HTTP client, with the default time-out.
inline constexpr TControlKind ckHttpClient = ControlKindOf<THttpClient>("THttpClient");
