#include "platform/http_client.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include "platform/text_codec.h"
#include "platform/web_address.h"

namespace {
// Runs the message loop until the reply finishes, the deadline passes or
// the reply goes away with its client. Returns true when the deadline
// passed (the reply is then aborted).
bool AwaitReply(const QPointer<QNetworkReply>& reply, int timeOutMs)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        if (reply)
            reply->abort();
    });
    if (timeOutMs > 0)
        deadline.start(timeOutMs);
    if (!reply->isFinished())
        loop.exec();
    return timedOut;
}

bool IsConnectionError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

bool IsSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}
} // namespace

THttpClient::THttpClient(QObject* owner) : QObject(owner)
{
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// A request still running ends with its manager, which wakes the waiting
// Get; that Get sees the client gone and only throws.
THttpClient::~THttpClient() = default;

void THttpClient::Get(const std::string& address)
{
    if (reply_)
        throw EHttpError("GET " + address + ": another request of this client is still running");
    Reset();
    const QUrl url = WebAddressUrl(address);
    if (!url.isValid() || url.host().isEmpty())
        Fail(TFailure::InvalidHost, address, "not a valid host name");
    if (url.scheme() != "http" && url.scheme() != "https")
        Fail(TFailure::Other, address, "not an HTTP address");

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    const QPointer<THttpClient> alive(this);
    const QPointer<QNetworkReply> reply(manager_.get(request));
    reply_ = reply;
    const bool timedOut = AwaitReply(reply, timeOutMs_);
    if (!alive)
        throw EHttpError("GET " + address + ": the client was destroyed during the request");
    reply_ = nullptr;
    timedOut_ = timedOut;
    // The loop also ends when the application quits; the request ends too.
    if (!reply->isFinished()) {
        cancelled_ = true;
        reply->abort();
    }

    statusCode_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed and has nothing more to read.
    const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
    body_.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    const TFailure failure = Classify(*reply);
    const std::string why = FailureText(*reply);
    reply->deleteLater();
    if (failure != TFailure::None)
        Fail(failure, address, why);
}

void THttpClient::Abort()
{
    if (!reply_)
        return;
    cancelled_ = true;
    reply_->abort();
}

void THttpClient::Reset()
{
    body_.clear();
    statusCode_ = 0;
    cancelled_ = false;
    timedOut_ = false;
}

THttpClient::TFailure THttpClient::Classify(const QNetworkReply& reply) const
{
    if (cancelled_ || timedOut_)
        return TFailure::ConnectionFailed;
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::HostNotFoundError)
        return TFailure::InvalidHost;
    if (IsConnectionError(error))
        return TFailure::ConnectionFailed;
    // An answer that is not a success (an error status, or a redirect not
    // followed) carries no document either.
    if (error != QNetworkReply::NoError || !IsSuccessStatus(statusCode_))
        return TFailure::Other;
    return TFailure::None;
}

std::string THttpClient::FailureText(const QNetworkReply& reply) const
{
    if (timedOut_)
        return "timed out after " + std::to_string(timeOutMs_) + " ms";
    if (cancelled_)
        return "cancelled";
    if (statusCode_ != 0 && !IsSuccessStatus(statusCode_))
        return "the server answered " + std::to_string(statusCode_) + " " +
               FromQt(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return FromQt(reply.errorString());
}

void THttpClient::Fail(TFailure failure, const std::string& address, const std::string& why)
{
    const std::function<void()>& event = failure == TFailure::InvalidHost ? OnInvalidHost
                                         : failure == TFailure::ConnectionFailed
                                             ? OnConnectionFailed
                                             : OnFailure;
    if (event)
        event();
    throw EHttpError("GET " + address + ": " + why);
}
