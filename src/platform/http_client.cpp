#include "platform/http_client.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>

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

// The charset parameter of a Content-Type value, in lower case without
// quotes; empty when there is none.
std::string CharsetOf(const QString& contentType)
{
    for (const QString& parameter : contentType.split(';')) {
        const QString trimmed = parameter.trimmed();
        if (!trimmed.startsWith("charset=", Qt::CaseInsensitive))
            continue;
        QString value = trimmed.mid(8).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return FromQt(value.toLower());
    }
    return {};
}

bool IsSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

bool IsRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

// A length header, when there is one, is a decimal number of bytes.
bool ValidLengthHeader(const QByteArray& value)
{
    const QByteArray digits = value.trimmed();
    return !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

THttpClient::THttpClient(QObject* owner) : QObject(owner)
{
    // Redirects are followed on the host asked only: an answer that sends
    // the request to another host (or port, or scheme) fails instead.
    manager_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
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
    QNetworkReply* arriving = reply;
    // The network library reads on a thread of its own: its buffer is held
    // to one byte past the limit, so what arrives while this thread is busy
    // waits in the connection instead of filling the memory.
    reply->setReadBufferSize(maxBodyBytes_ + 1);
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this, arriving] { CheckAnnouncedLength(*arriving); });
    connect(reply, &QNetworkReply::readyRead, this,
            [this, arriving] { TakeArrivedBytes(*arriving); });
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
    charset_ = CharsetOf(reply->header(QNetworkRequest::ContentTypeHeader).toString());
    // An aborted reply is closed and has nothing more to read.
    if (reply->isOpen())
        TakeArrivedBytes(*reply);
    CheckReceivedLength(*reply);
    const TFailure failure = Classify(*reply);
    const std::string why = FailureText(*reply);
    reply->deleteLater();
    // A connection given up half way through an answer is not used again.
    if (tooLarge_ || badLength_ || timedOut_ || cancelled_ || cutShort_)
        manager_.clearConnectionCache();
    if (failure != TFailure::None)
        Fail(failure, address, why);
}

// A length announced past the limit, or one that is no length at all, ends
// the request before its body is read.
void THttpClient::CheckAnnouncedLength(QNetworkReply& reply)
{
    // A redirect's own body is never read; the answer it leads to is.
    if (IsRedirectStatus(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return;
    const QByteArray length = reply.rawHeader("Content-Length");
    if (length.isNull())
        return;
    // Digits past what a 64-bit count holds announce too much as well.
    bool counted = false;
    const qint64 announced = length.trimmed().toLongLong(&counted);
    if (!ValidLengthHeader(length))
        badLength_ = true;
    else if (!counted || announced > maxBodyBytes_)
        tooLarge_ = true;
    else
        return;
    reply.abort();
}

// Takes what has arrived into the body, as long as the body stays within
// the limit; the request ends the moment it would not.
void THttpClient::TakeArrivedBytes(QNetworkReply& reply)
{
    if (tooLarge_ || badLength_)
        return;
    const QByteArray bytes = reply.readAll();
    if (static_cast<qint64>(body_.size()) + bytes.size() > maxBodyBytes_) {
        tooLarge_ = true;
        reply.abort();
        return;
    }
    body_.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// An answer shorter than its announced length broke off. The network
// library reports that as a closed connection, or, when the last bytes and
// the hang-up arrive together, may end the answer as if it were whole. A
// compressed answer is announced by its compressed length.
void THttpClient::CheckReceivedLength(const QNetworkReply& reply)
{
    if (tooLarge_ || badLength_ || IsRedirectStatus(statusCode_))
        return;
    const QByteArray length = reply.rawHeader("Content-Length");
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (length.isNull() || !(coding.isEmpty() || coding == "identity"))
        return;
    announcedBytes_ = length.trimmed().toLongLong();
    cutShort_ = static_cast<qint64>(body_.size()) < announcedBytes_;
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
    failureReason_.clear();
    charset_.clear();
    statusCode_ = 0;
    cancelled_ = false;
    timedOut_ = false;
    tooLarge_ = false;
    badLength_ = false;
    cutShort_ = false;
}

THttpClient::TFailure THttpClient::Classify(const QNetworkReply& reply) const
{
    if (tooLarge_ || badLength_)
        return TFailure::Other;
    if (cancelled_ || timedOut_ || cutShort_)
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
    if (tooLarge_)
        return "the answer is longer than " + std::to_string(maxBodyBytes_) + " bytes";
    if (badLength_)
        return "the answer's length is not a number of bytes";
    if (timedOut_)
        return "timed out after " + std::to_string(timeOutMs_) + " ms";
    if (cancelled_)
        return "cancelled";
    if (cutShort_)
        return "the connection closed after " + std::to_string(body_.size()) + " of " +
               std::to_string(announcedBytes_) + " bytes";
    switch (reply.error()) {
    case QNetworkReply::TooManyRedirectsError:
        return "the server redirected more than " + std::to_string(kMaxRedirects) + " times";
    case QNetworkReply::InsecureRedirectError:
        return "the server redirected to another host (" +
               FromQt(reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location"))).host()) +
               ")";
    default:
        break;
    }
    if (statusCode_ != 0 && !IsSuccessStatus(statusCode_))
        return "the server answered " + std::to_string(statusCode_) + " " +
               FromQt(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // The connection ended before a status line: the server sent nothing,
    // or an answer without one (from before HTTP/1.0, or no HTTP at all).
    if (statusCode_ == 0 && reply.error() == QNetworkReply::RemoteHostClosedError)
        return "the server closed the connection without an HTTP answer";
    return FromQt(reply.errorString());
}

void THttpClient::Fail(TFailure failure, const std::string& address, const std::string& why)
{
    failureReason_ = why;
    const std::function<void()>& event = failure == TFailure::InvalidHost ? OnInvalidHost
                                         : failure == TFailure::ConnectionFailed
                                             ? OnConnectionFailed
                                             : OnFailure;
    if (event)
        event();
    throw EHttpError("GET " + address + ": " + why);
}
