/*
 * Numbers format names for the length of the run and keeps bytes on Qt's clipboard under a MIME
 * type built from the name. Registration and lookup share one table guarded by a mutex, and the
 * clipboard methods go through it to turn a number back into its name. Since the MIME type holds
 * the name and not the number, two programs that register in a different order still find each
 * other's data.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

// The two containers grow together under the lock: names[i] is the name of number
// FirstRegisteredClipboardFormat + i.
struct TFormatTable {
    std::mutex lock;
    std::map<std::string, int> numbers;
    std::vector<std::string> names;
};

TFormatTable& Formats()
{
    static TFormatTable table;
    return table;
}

QString MimeType(int format)
{
    const std::string name = ClipboardFormatName(format);
    if (name.empty())
        throw std::invalid_argument("Unregistered clipboard format " + std::to_string(format));
    // Percent-encoded, so any name makes a valid MIME type of its own.
    return "application/x-vexmora-" +
           QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(name)));
}

} // namespace

int RegisterClipboardFormat(const std::string& name)
{
    TFormatTable& table = Formats();
    std::lock_guard guard(table.lock);
    // The first name gets 0xC000, the next 0xC001. For a known name try_emplace keeps the old
    // entry and the number computed here is dropped.
    auto [it, added] = table.numbers.try_emplace(name, FirstRegisteredClipboardFormat +
                                                           static_cast<int>(table.names.size()));
    if (added)
        table.names.push_back(name);
    return it->second;
}

std::string ClipboardFormatName(int format)
{
    TFormatTable& table = Formats();
    std::lock_guard guard(table.lock);
    const int index = format - FirstRegisteredClipboardFormat;
    if (index < 0 || index >= static_cast<int>(table.names.size()))
        return {};
    return table.names[static_cast<size_t>(index)];
}

bool TClipboard::HasFormat(int format) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeType(format));
}

std::optional<std::string> TClipboard::AsBytes(int format) const
{
    // Tested separately so that a missing format gives nullopt, while a format present with no
    // bytes gives an empty string.
    if (!HasFormat(format))
        return std::nullopt;
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(MimeType(format));
    return bytes.toStdString();
}

void TClipboard::SetAsBytes(int format, const std::string& bytes)
{
    auto* data = new QMimeData;
    data->setData(MimeType(format), QByteArray::fromStdString(bytes));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}
