#pragma once
// Whether a file at a name this component writes under (a journal, a copy
// beside an archive, the user's key) is one the user running it may take
// for its own: a regular file with one name, owned by that user and
// writable by no one else. Anything else there (another user's file, a
// link, a FIFO, a folder, a second name of some other file, a file others
// may write) may have been put there by someone else, and is left alone.

#include <sys/stat.h>

#include <string>

namespace zv {

enum class TZVOwnership { Own, NotRegular, SeveralNames, AnotherUsers, WritableByOthers };

TZVOwnership OwnershipOf(const struct stat& info);

// What the file is, for a message: "a symbolic link", "a file of user 65534"...
std::string DescribeOwnership(TZVOwnership ownership, const struct stat& info);

// Whether `user` may write the file `info` describes, by its permissions.
bool UserMayWrite(uid_t user, const struct stat& info);

} // namespace zv
