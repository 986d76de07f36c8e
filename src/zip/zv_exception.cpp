/*
 * Turns a native error code into the text and table index that an EZVException carries. A public
 * constructor maps the code to an index with IndexOf, takes the text at that index from kMessages,
 * fills its placeholders, and lets Finish add the component's name in front and the code behind.
 * The result goes through the private constructor, which makes NUL characters visible and stores
 * both numbers. Codes and indices are two separate number ranges, so a change to the table's order
 * has to be matched in the switch.
 */
#include "zip/zv_exception.h"

#include <array>
#include <cstdio>

#include "zip/zv_archiver.h"

namespace zv {

namespace {

// The position in this table is the error code that callers get from ErrorCode(), so an entry may
// be reworded but not moved or removed. The size is fixed at 56: a new message goes at the end,
// with the size raised and a case added in IndexOf. Index 41 has no text, and no case leads to it.
const std::array<const char*, 56> kMessages = {
    "Unknown error",
    "Index out of bounds",
    "Invalid compression mode. Mode must be in [0-9] range",
    "Unexpected nil pointer",
    "Invalid size or check sum of file or unsupported compression format",
    "File name is blank. Specify appropriate file name",
    "File \"%s\" not found",
    "Archive is not open",
    "SFXStub property is not specified",
    "Cannot create file \"%s\"",
    "Cannot create directory \"%s\"",
    "Internal error. Update is not started",
    "Cannot open file \"%s\"",
    "Cannot proceed when update is not ended. Preceding EndUpdate call is required.",
    "Cannot delete file \"%s\"",
    "In-memory archive can be created only",
    "File is open in read-only mode",
    "Invalid compressed size, rfs.size = %d, count = %d",
    "Invalid archive file.",
    "Cannot create output file. Probably file is locked by another process. FileName = '%s'.",
    "Archive is open. You should close it beore performing this operation.",
    "Unable to create directory",
    "Cannot find Zip64 directory end record",
    "Cannot compress file '%s'. Zip64 mode is not enabled",
    "Cannot open archive file. Opening aborted or invalid file",
    "Write to stream error",
    "Cannot place SFX stub on volume. Volume size limit is too small",
    "Archive is damaged. Open failed",
    "MakeSFX is not allowed for splitted or spanned archives. Set SFXStub before archive "
    "creation instead of MakeSFX",
    "Archive already has SFX stub",
    "Multi-volume archive is not allowed for custom stream",
    "Multi-spanned archive is not allowed for modification. Use BeginUpdate/EndUpdate methods "
    "to add files several times",
    "Deflate64 compression method is not supported",
    "MakeSFX error",
    "Hashed list of file names is invalid",
    "Cannot delete folder \"%s\"",
    // Index 36 was free; it carries the refusal of names that leave the
    // destination folder.
    "Unsafe file name \"%s\": it would be written outside the destination folder",
    "Cannot write \"%s\": the disk is full or refuses the data",
    "An entry has no file name; it cannot be written",
    "Entries \"%s\" map to one file name; the later one is not extracted",
    "File name \"%s\" holds a NUL character, which would cut it short on disk",
    "",
    "No entry named \"%s\" in the archive",
    "Cannot name an entry \"%s\": another entry has that name or is extracted to the same "
    "file or folder, compared without case",
    "Cannot name an entry %s: a header holds at most 65535 bytes of name",
    "Cannot name entry \"%s\" as a folder: it holds data",
    "Compression method %s is not supported",
    "Cannot read the local header of entry %s",
    "Cannot write through the link \"%s\" in the destination folder",
    "Writing the update failed: %s",
    "The update failed and the archive could not be put back as it was: %s",
    "The archive \"%s\" changed since it was read: another writer updated it. Open it again "
    "and repeat the update",
    "The archive %s is being updated by another writer. Once that update is done, open "
    "the archive again and repeat this one",
    "Cannot create the archive %s",
    "The archive %s is being updated in place by another program. Try again once that update "
    "is done",
    "The archive cannot be updated until an interrupted update of it is undone: %s",
};

// Native error code -> message index; codes absent here give index 0.
int32_t IndexOf(int32_t code)
{
    // Several codes may share one message, so the index alone does not tell them apart;
    // NativeError() does. Code and index rarely agree: code 20 gives index 10, "Cannot create
    // directory", while index 20 belongs to code 37. The named codes 61 to 65 lead to 36 to 40,
    // and 66 to 79 lead to 42 to 55, as index 41 is passed over.
    switch (code) {
    case 0:
        return 0;
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 16:
    case 21:
    case 24:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    case 8:
        return 4;
    case 9:
    case 10:
    case 29:
        return 5;
    case 11:
    case 12:
    case 15:
    case 18:
    case 30:
    case 31:
    case 38:
    case 42:
    case 53:
    case 54:
        return 6;
    case 13:
    case 14:
        return 7;
    case 17:
        return 8;
    case 19:
    case 23:
        return 9;
    case 20:
        return 10;
    case 22:
    case 25:
        return 11;
    case 33:
        return 12;
    case 26:
        return 13;
    case 27:
        return 14;
    case 28:
        return 15;
    case 32:
        return 16;
    case 34:
        return 17;
    case 35:
        return 18;
    case 36:
        return 19;
    case 37:
        return 20;
    case 39:
        return 21;
    case 40:
        return 22;
    case 41:
    case 43:
        return 23;
    case 44:
    case 45:
        return 24;
    case 46:
        return 25;
    case 47:
        return 26;
    case 48:
    case 57:
        return 27;
    case 49:
        return 28;
    case 50:
        return 29;
    case 51:
        return 30;
    case 52:
        return 31;
    case 55:
        return 32;
    case 56:
        return 33;
    case 58:
    case 59:
        return 34;
    case 60:
        return 35;
    case kErrUnsafeEntryName:
        return 36;
    case kErrWriteFailed:
        return 37;
    case kErrEmptyEntryName:
        return 38;
    case kErrNameCollision:
        return 39;
    case kErrNulInEntryName:
        return 40;
    case kErrEntryNotFound:
        return 42;
    case kErrEntryNameTaken:
        return 43;
    case kErrEntryNameTooLong:
        return 44;
    case kErrFolderNameForData:
        return 45;
    case kErrUnsupportedMethod:
        return 46;
    case kErrLocalHeaderUnreadable:
        return 47;
    case kErrWriteThroughLink:
        return 48;
    case kErrArchiveWriteFailed:
        return 49;
    case kErrArchiveNotRestored:
        return 50;
    case kErrArchiveChanged:
        return 51;
    case kErrArchiveBusy:
        return 52;
    case kErrArchiveNotCreated:
        return 53;
    case kErrArchiveBeingRewritten:
        return 54;
    case kErrArchiveNeedsUndo:
        return 55;
    default:
        return 0;
    }
}

// Replaces the first "%s" or "%d" with the argument.
std::string FillIn(std::string text, const std::string& spec, const std::string& value)
{
    // One occurrence is replaced per call, and a text without the placeholder comes back
    // unchanged, its argument dropped. The value is put in after the search, so a "%s" inside an
    // entry's name is not taken for a placeholder.
    auto at = text.find(spec);
    if (at != std::string::npos)
        text.replace(at, spec.size(), value);
    return text;
}

// The message is handed on as a C string, which a NUL (from a damaged
// entry name) would cut short: the NUL is written as "\x00" instead.
std::string WithVisibleNul(const std::string& message)
{
    // The text is built character by character because the NUL has to be found by the string's own
    // length; C string functions would stop at it.
    std::string shown;
    for (const char c : message)
        shown += c == '\0' ? std::string("\\x00") : std::string(1, c);
    return shown;
}

// Puts the parts together in a fixed order. For an archiver named "Zip1", code 19 and the argument
// "a.txt" this gives: Zip1: Cannot create file "a.txt" - Native error: 00019. Without an archiver,
// or with an unnamed one, the prefix and its colon are left out.
std::string Finish(int32_t code, const TZVBaseArchiver* archiver, const std::string& text)
{
    std::string message = text;
    if (archiver && !archiver->Name.empty())
        message = archiver->Name + ": " + message;
    char number[32];
    // The code is padded with zeros to at least five digits; a longer one is written in full, and
    // the buffer has room for each 32-bit value with its sign.
    std::snprintf(number, sizeof number, "%05d", code);
    return message + " - Native error: " + number;
}

} // namespace

// Gives outside callers the mapping that the constructors use, so that both agree on the index of
// a code.
int32_t ZVMessageIndex(int32_t nativeError)
{
    return IndexOf(nativeError);
}

// The text comes back with its placeholders unfilled. An index below 0 or past the end gives ""
// instead of reading outside the table, which looks the same to the caller as the entry without
// text.
std::string ZVMessageText(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(kMessages.size()))
        return "";
    return kMessages[static_cast<size_t>(index)];
}

// The other constructors and WithNote end here, so each message has its NUL characters replaced
// before runtime_error stores it. The message must be complete by now, as nothing is looked up or
// filled in after this point.
EZVException::EZVException(int32_t nativeError, int32_t errorCode, const std::string& message)
    : std::runtime_error(WithVisibleNul(message)), errorCode_(errorCode), nativeError_(nativeError)
{
}

// Builds a new exception and leaves this one as it was. The note is added behind the finished
// message, so it follows the "Native error" number, and neither the prefix nor the number is added
// a second time.
EZVException EZVException::WithNote(const std::string& note) const
{
    return EZVException(nativeError_, errorCode_, std::string(what()) + note);
}

// For messages without an argument: a "%s" or "%d" in the table's text would be shown as it
// stands.
EZVException::EZVException(int32_t nativeError, const TZVBaseArchiver* archiver)
    : EZVException(nativeError, IndexOf(nativeError),
                   Finish(nativeError, archiver, ZVMessageText(IndexOf(nativeError))))
{
}

// The argument fills the first "%s" only. A message that names two things gets both in one
// argument, with the quotes between them, as ExtractEntry does for colliding names.
EZVException::EZVException(int32_t nativeError, const TZVBaseArchiver* archiver,
                           const std::string& arg)
    : EZVException(
          nativeError, IndexOf(nativeError),
          Finish(nativeError, archiver, FillIn(ZVMessageText(IndexOf(nativeError)), "%s", arg)))
{
}

// The inner FillIn uses up the first "%d", so the outer one finds the second. With 10 and 20, code
// 34 reads "rfs.size = 10, count = 20". Digits cannot form a new placeholder, which keeps the
// order of the arguments.
EZVException::EZVException(int32_t nativeError, const TZVBaseArchiver* archiver, int64_t arg1,
                           int64_t arg2)
    : EZVException(
          nativeError, IndexOf(nativeError),
          Finish(nativeError, archiver,
                 FillIn(FillIn(ZVMessageText(IndexOf(nativeError)), "%d", std::to_string(arg1)),
                        "%d", std::to_string(arg2))))
{
}

} // namespace zv
