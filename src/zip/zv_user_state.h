#pragma once
// The user's private folder of this component, which a restart keeps, and
// the user's key in it.
//
// The folder is "vx-zip/" in $XDG_STATE_HOME where that names an absolute
// folder, else in "<home>/.local/state", home being the user's entry in the
// password database (not $HOME, which a program run as another user may
// have kept). It counts only as a folder of the user's own that no one else
// may enter (mode 0700), reached without a link at its last step; the folders
// made for it are open to the user only, and each is flushed into its
// parent so that it lasts through a power cut.
//
// The key is 16 random bytes in "key", readable by the user only, made once
// and flushed with the folder before it is used: what is checked with it
// (the journal of an update in place) can only have been written by a
// program of this user's.

#include <optional>
#include <string>
#include <vector>

#include "zip/zv_keyed_hash.h"

namespace zv {

// The user's private folders that exist now (ending in "/"), the one
// updates use first.
std::vector<std::string> UserStateFolders();

// The folder updates keep their files in, made where missing; "" with
// `why` set (the folder and the system's reason) where there is none.
std::string MakeUserStateFolder(std::string& why);

// The key in that folder; made where missing when `make`; nothing, with
// `why` set, where it cannot be read (or made).
std::optional<TZVHashKey> UserKey(const std::string& folder, bool make, std::string& why);

} // namespace zv
