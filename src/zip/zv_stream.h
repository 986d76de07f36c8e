#pragma once
// Byte streams the archiver reads and writes: a file opened by name with an
// access and sharing mode, and a growable memory block.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv {

// File modes: an access mode or'ed with a sharing mode, or the create mode.
using TZVFileMode = uint16_t;
constexpr TZVFileMode fmOpenRead = 0x0000;
constexpr TZVFileMode fmOpenWrite = 0x0001;
constexpr TZVFileMode fmOpenReadWrite = 0x0002;
constexpr TZVFileMode fmShareCompat = 0x0000;
constexpr TZVFileMode fmShareExclusive = 0x0010;
constexpr TZVFileMode fmShareDenyWrite = 0x0020;
constexpr TZVFileMode fmShareDenyRead = 0x0030;
constexpr TZVFileMode fmShareDenyNone = 0x0040;
constexpr TZVFileMode fmCreate = 0xFF00;
// Creates a file that does not exist yet; a file, folder or link already at
// the name is left as it is and the creation fails.
constexpr TZVFileMode fmCreateNew = 0xFF04;

inline bool IsCreateMode(TZVFileMode mode)
{
    return (mode & 0xFF00) == fmCreate;
}

// A stream's own failure (a short read or write of a whole-buffer call, a
// file that cannot be opened), with the system's errno where one is known.
class EZVStreamError : public std::runtime_error {
public:
    explicit EZVStreamError(const std::string& message, int error = 0)
        : std::runtime_error(message), error_(error)
    {
    }
    int Error() const { return error_; }

private:
    int error_;
};

class TZVStream {
public:
    virtual ~TZVStream() = default;
    virtual size_t Read(void* buffer, size_t count) = 0; // may return fewer bytes
    virtual size_t Write(const void* buffer, size_t count) = 0;
    virtual int64_t Seek(int64_t position) = 0; // absolute; answers the new position
    virtual int64_t Position() const = 0;
    virtual int64_t Size() const = 0;
    virtual void SetSize(int64_t size) = 0; // truncates or extends
    // Whether what was written has reached the device.
    virtual bool Flush() { return true; }
    // What made the last write come up short, as a message says it.
    virtual std::string WriteFailure() const { return "Stream write error"; }

    void ReadBuffer(void* buffer, size_t count);        // raises on a short read
    void WriteBuffer(const void* buffer, size_t count); // raises WriteFailure()
    // Copies `count` bytes from the source's position; answers the bytes copied.
    int64_t CopyFrom(TZVStream& source, int64_t count);
};

class TZVFileStream : public TZVStream {
public:
    // Opens (or with fmCreate creates and empties) the file; raises
    // EZVStreamError when that fails.
    TZVFileStream(const std::string& fileName, TZVFileMode mode);
    ~TZVFileStream() override;
    TZVFileStream(const TZVFileStream&) = delete;
    TZVFileStream& operator=(const TZVFileStream&) = delete;

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t position) override;
    int64_t Position() const override { return position_; }
    int64_t Size() const override;
    void SetSize(int64_t size) override;
    bool Flush() override;
    // "Cannot write "<file>": <the system's reason>".
    std::string WriteFailure() const override;

    const std::string& FileName() const { return fileName_; }
    int Handle() const { return fd_; }

    // Renames the file, replacing any file of the new name unless
    // `replace` is false (then EEXIST when the name is taken); raises
    // EZVStreamError with the system's errno when that fails. The stream
    // goes on with the file.
    void RenameTo(const std::string& newName, bool replace = true);

    // Whether the file can be opened with that mode (the trial handle is closed).
    static bool CanOpen(const std::string& fileName, TZVFileMode mode);

    // A new, empty file made by this call alone, never a file or a link
    // that was there, readable and writable by its owner only, and kept
    // open for reading and writing: of a unique name "<folder><prefix>"
    // followed by UniqueSuffix(), or of the name given. Raises
    // EZVStreamError with the system's errno (EEXIST: a file of the name
    // given is there) when it cannot be made.
    static std::unique_ptr<TZVFileStream> CreateUnique(const std::string& folder,
                                                       const std::string& prefix);
    static std::unique_ptr<TZVFileStream> CreateNew(const std::string& fileName);

    // A writer holds a lock on the file it works on, taken with Lock(),
    // until it has given the file its final name or removed it, so that a
    // file left by a writer that died can be told from one still at work.
    // Lock answers false when another stream holds the lock or the file no
    // longer has its name.
    bool Lock();
    void Unlock();
    // The user's own file of that name (zv_own_file.h), opened for reading
    // without following a link, with its lock taken: one no writer works on
    // any more. Null when there is none, it is not the user's own, or its
    // writer still holds it.
    static std::unique_ptr<TZVFileStream> OpenLeftOver(const std::string& fileName);

private:
    // Takes over a handle opened here.
    struct TOpened {
        int fd;
    };
    TZVFileStream(std::string fileName, TOpened opened)
        : fileName_(std::move(fileName)), fd_(opened.fd)
    {
    }

    std::string fileName_;
    int fd_ = -1;
    int64_t position_ = 0;
    int lastError_ = 0; // errno of the last failed change
};

// Makes the names made and removed in the folder last through a system
// crash; answers 0, or the system's errno when that failed.
int FlushFolder(const std::string& folder);

// Removes the name of a file; answers 0, or the system's errno.
int RemoveFile(const std::string& fileName);

// Makes the folder (ending in "/"), open to its owner only; answers 0, or
// the system's errno (EEXIST where something lies at its name).
int MakeFolder(const std::string& folder);

// Six letters and digits drawn from the system's random source, for names
// no one can guess ahead.
std::string UniqueSuffix();

// The bytes free for this process in the folder's file system; -1 when the
// system does not say.
int64_t FreeSpaceIn(const std::string& folder);

class TZVMemoryStream : public TZVStream {
public:
    TZVMemoryStream() = default;
    explicit TZVMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t position) override;
    int64_t Position() const override { return position_; }
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    void SetSize(int64_t size) override;

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

} // namespace zv
