/*
 * Judges files by their stat data alone, without opening them. OwnershipOf gives the first reason
 * a file fails, and DescribeOwnership words that reason from the same stat data. UserMayWrite
 * stands apart and asks the user and group databases only when the mode bits leave the answer to
 * group membership.
 */
#include "zip/zv_own_file.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace zv {

TZVOwnership OwnershipOf(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return TZVOwnership::NotRegular;
    if (info.st_nlink != 1)
        return TZVOwnership::SeveralNames;
    if (info.st_uid != ::geteuid())
        return TZVOwnership::AnotherUsers;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return TZVOwnership::WritableByOthers;
    return TZVOwnership::Own;
}

std::string DescribeOwnership(TZVOwnership ownership, const struct stat& info)
{
    switch (ownership) {
    case TZVOwnership::Own:
        return "a file of this user's";
    case TZVOwnership::NotRegular:
        // A link shows up only in data from lstat, since stat and fstat describe the file behind
        // it.
        return S_ISLNK(info.st_mode)    ? "a symbolic link"
               : S_ISDIR(info.st_mode)  ? "a folder"
               : S_ISFIFO(info.st_mode) ? "a FIFO"
                                        : "no regular file";
    case TZVOwnership::SeveralNames:
        return "a file with " + std::to_string(info.st_nlink) + " names";
    case TZVOwnership::AnotherUsers:
        return "a file of user " + std::to_string(info.st_uid);
    case TZVOwnership::WritableByOthers:
        return "a file that other users may write";
    }
    return "";
}

bool UserMayWrite(uid_t user, const struct stat& info)
{
    if (user == 0)
        return true;
    // For the owner the owner bit alone decides, even if group or others may write.
    if (user == info.st_uid)
        return (info.st_mode & S_IWUSR) != 0;
    if ((info.st_mode & S_IWOTH) != 0)
        return true;
    if ((info.st_mode & S_IWGRP) == 0)
        return false;
    // Whether the user is in the file's group, as primary or other group.
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A user who can't be looked up counts as one who may not write.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    if (found->pw_gid == info.st_gid)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // A list that is too short makes the call fail and set count to the number needed, so with 80
    // groups the second call gets room for 80.
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    // Drops the unfilled entries, which are 0 and would otherwise match a file of group 0.
    groups.resize(static_cast<size_t>(count));
    for (const gid_t group : groups)
        if (group == info.st_gid)
            return true;
    return false;
}

} // namespace zv
