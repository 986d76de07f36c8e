/*
 * Presents the rich edit's text as a list of lines and moves it to and from streams and files. The
 * line methods hold no text: they ask the control where a line starts and how long it is, then
 * read or replace that range of characters. The file methods choose a format and converter for the
 * file name and then run the stream methods, which derive the flags and hand the bytes to the
 * control's LoadText or take them from SaveText. A converter made for a file stays active after
 * success, and later stream calls use it too.
 */
#include "kxcontrols/widgets/kx_rich_edit_strings.h"

#include <QTextBlock>
#include <QTextCursor>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "kxcontrols/kx_text_stream_reader.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/file_helpers.h"
#include "platform/text_codec.h"

namespace {

// The longest line a line read returns.
constexpr int kLineBuffer = 4096;
// The room the control gives each stream-in call.
constexpr int kStreamRoom = 4096;

} // namespace

int TKxRichEditStrings::Count() const
{
    const int count = control_.LineCount();
    // A text of "a\n" has two lines in the control but counts as one here, and an empty control
    // counts as none.
    return control_.LineLength(count - 1) == 0 ? count - 1 : count;
}

std::string TKxRichEditStrings::Strings(int index) const
{
    const int start = control_.LineIndex(index);
    if (start < 0)
        return {};
    const int length = std::min(control_.LineLength(index), kLineBuffer);
    return control_.TextOfRange(start, start + length);
}

void TKxRichEditStrings::SetStrings(int index, const std::string& text)
{
    const int start = control_.LineIndex(index);
    if (start < 0)
        return;
    control_.ReplaceLineRange(start, start + control_.LineLength(index), ToQt(text));
}

void TKxRichEditStrings::Insert(int index, const std::string& text)
{
    if (index < 0)
        return;
    const int start = control_.LineIndex(index);
    if (start >= 0) {
        // The break goes after the new text, which pushes the existing line down.
        control_.ReplaceLineRange(start, start, ToQt(text) + "\n");
        return;
    }
    const int before = control_.LineIndex(index - 1);
    const int beforeLength = control_.LineLength(index - 1);
    if (before < 0 || beforeLength == 0)
        return;
    const int end = before + beforeLength;
    control_.ReplaceLineRange(end, end, "\n" + ToQt(text));
}

void TKxRichEditStrings::Delete(int index)
{
    const int start = control_.LineIndex(index);
    if (index < 0 || start < 0)
        return;
    const int next = control_.LineIndex(index + 1);
    // Running up to the next line's start removes the break as well. The last line has no next
    // one, so only its characters go and the break before it stays.
    const int end = next >= 0 ? next : start + control_.LineLength(index);
    control_.ReplaceLineRange(start, end, {});
}

void TKxRichEditStrings::Clear()
{
    control_.Clear();
}

void TKxRichEditStrings::Assign(const std::vector<std::string>& lines)
{
    // Every line ends in a paragraph break, so an empty last line stays.
    QString text;
    for (const std::string& line : lines)
        text += ToQt(line) + '\n';
    control_.ReplaceRange(0, control_.TextLength(), text);
}

// The caller holds the fallback, which must live as long as the returned reference is used; it is
// filled only when no converter is active.
TKxConversion& TKxRichEditStrings::ConverterFor(std::unique_ptr<TKxConversion>& fallback)
{
    if (activeConverter_)
        return *activeConverter_;
    fallback = std::make_unique<TKxConversion>();
    return *fallback;
}

void TKxRichEditStrings::LoadFromStream(std::istream& stream)
{
    std::unique_ptr<TKxConversion> fallback;
    TKxConversion& converter = ConverterFor(fallback);
    const uint32_t flags =
        RichStreamFlags(StreamFormat, StreamMode, control_.PlainText(), TStreamDirection::In);
    const std::streampos start = stream.tellg();
    // Reads the stream to its end and loads it as one format. Any exception, from the converter or
    // from parsing, only means that this format did not fit.
    auto load = [&](uint32_t tried) {
        try {
            const std::string bytes = TKxTextStreamReader::ReadAll(
                [&](char* buffer, int count) {
                    return converter.ConvertReadStream(stream, buffer, count);
                },
                kStreamRoom);
            control_.LoadText(bytes, tried);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (!load(flags)) {
        // The first read may have left the end or failure state set, and seekg would fail on a
        // stream still marked as failed.
        stream.clear();
        stream.seekg(start);
        // A stream that cannot go back cannot be read again.
        if (stream.fail() || !load(OtherBaseFormat(flags) | (flags & SFF_SELECTION)))
            throw EKxRichEditError("Failed to Load Stream");
    }
    control_.SelectRange(0, 0, true);
}

void TKxRichEditStrings::SaveToStream(std::ostream& stream)
{
    std::unique_ptr<TKxConversion> fallback;
    TKxConversion& converter = ConverterFor(fallback);
    const uint32_t flags =
        RichStreamFlags(StreamFormat, StreamMode, control_.PlainText(), TStreamDirection::Out);
    const std::string bytes = control_.SaveText(flags);
    // A converter that takes fewer bytes than it was given counts as a failure.
    if (converter.ConvertWriteStream(stream, bytes.data(), static_cast<int>(bytes.size())) !=
        static_cast<int>(bytes.size()))
        throw EKxRichEditError("Failed to Save Stream");
}

// StreamFormat is changed only while the operation runs and is put back on both ways out. An
// extension without a known format leaves it and the converter alone.
template <typename Op>
void TKxRichEditStrings::WithFileFormat(const std::string& fileName, Op operation)
{
    const std::optional<TRichConversionFormat> format = ConversionFormatOf(fileName);
    if (format && !activeConverter_)
        activeConverter_ = std::make_unique<TKxConversion>();
    const TRichStreamFormat kept = StreamFormat;
    if (format)
        StreamFormat =
            format->isPlainText ? TRichStreamFormat::sfPlainText : TRichStreamFormat::sfRichText;
    try {
        operation();
    } catch (...) {
        // This also drops a converter kept from an earlier file, not just one made by this call.
        activeConverter_.reset();
        StreamFormat = kept;
        throw;
    }
    StreamFormat = kept;
}

void TKxRichEditStrings::LoadFromFile(const std::string& fileName, size_t maxBytes)
{
    WithFileFormat(fileName, [&] {
        std::string bytes;
        if (!ReadWholeFile(fileName, bytes, maxBytes))
            throw EKxRichEditError("Cannot open file \"" + fileName +
                                   "\": " + ReadFailureText(errno, maxBytes));
        // The bytes are held in memory, so LoadFromStream can always go back to the start for its
        // second try.
        std::istringstream file(bytes);
        LoadFromStream(file);
    });
}

void TKxRichEditStrings::SaveToFile(const std::string& fileName)
{
    WithFileFormat(fileName, [&] {
        // Binary mode keeps the line breaks exactly as SaveText produced them.
        std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
        if (!file)
            throw EKxRichEditError("Cannot create file \"" + fileName + "\"");
        SaveToStream(file);
    });
}
