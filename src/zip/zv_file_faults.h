#pragma once
// A seam for tests of what the archiver does when the file system fails it:
// while a TZVFileFaults object lives, every file stream of its thread asks
// it before each change it makes to a file, and a change it refuses fails
// as the system's call would (a full disk, a folder that takes no new file,
// a device that cannot flush); it may also say how much room a folder has
// and how long an open waits for another program's update in place. A test
// may also record the changes, to rebuild what a power cut at any of them
// leaves on the disk. No program installs one; without it every change goes
// straight to the system.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zv {

struct TZVFileChange {
    enum Kind { Create, Write, Resize, Flush, Rename, Remove, MakeFolder };
    Kind kind;
    // The file changed (its name before a rename); Create: the name of the
    // new file; Flush: also a folder (with a trailing "/"), whose new and
    // removed names are made to last; MakeFolder: the new folder (with a
    // trailing "/").
    const std::string& file;
    int64_t size;                // its size before the change
    int64_t position = 0;        // Write: where the bytes go; Resize: the new size
    size_t count = 0;            // Write: the bytes to write
    std::string target = {};     // Rename: the new name
    const void* bytes = nullptr; // Write: the bytes to write
};

class TZVFileFaults {
public:
    TZVFileFaults();
    virtual ~TZVFileFaults();
    TZVFileFaults(const TZVFileFaults&) = delete;
    TZVFileFaults& operator=(const TZVFileFaults&) = delete;

    // 0 lets the change be made; anything else is the errno it fails with.
    // A refused write first puts `written` of its bytes (0 unless set), as a
    // disk that fills up within a write does.
    virtual int Check(const TZVFileChange& change, size_t& written) = 0;

    // The bytes free in the folder, or -1 to ask the system.
    virtual int64_t FreeSpace(const std::string& /*folder*/) { return -1; }

    // How long, in milliseconds, an open waits for another program's update
    // in place of the archive to end before it gives up; -1 for the
    // component's own bound.
    virtual int64_t RewriteWaitMs() { return -1; }

    // The one of this thread created last and still alive, or null.
    static TZVFileFaults* Installed();

private:
    TZVFileFaults* previous_;
};

} // namespace zv
