#include "platform/web_address.h"

#include <QRegularExpression>

#include "platform/text_codec.h"

namespace {
// A scheme is a letter followed by letters, digits, '+', '-' or '.', then
// "://". "localhost:8080/x" and "127.0.0.1:80/x" therefore name none.
bool HasScheme(const QString& address)
{
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
    return scheme.match(address).hasMatch();
}
} // namespace

QUrl WebAddressUrl(const std::string& address)
{
    const QString text = ToQt(address).trimmed();
    return QUrl(HasScheme(text) ? text : "http://" + text);
}
