"""The record of the last whole compile-alone check, and which files can
compile differently since it.

A file's compile-alone result depends only on its own text, the text of
every file it can include, the command it is compiled with and the
toolchain (compiler and system headers). The record holds, for a tree in
which every file passed: its commit, a fingerprint of the toolchain, and
each file's command. A file needs checking again when its text changed
since that commit, when it includes (directly or through other headers) a
path that was changed, added or removed, or when its command changed;
every other file gives the result it gave then. A changed toolchain, a
changed check, or a commit the repository does not hold means checking
everything.
"""

import hashlib
import os
import re
import subprocess
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.MULTILINE)
# The check itself: a change to how files are checked invalidates the record.
CHECKERS = ("scripts/check_alone.py", "scripts/alone_record.py")


def git(root, *arguments):
    result = subprocess.run(["git", *arguments], cwd=root, capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def command_key(command, root, build_dir):
    """A command as text that does not depend on where the tree or the build
    stands, so a record made in one clone holds in another."""
    compiler, flags = command
    text = "\0".join((compiler, *flags))
    return hashlib.sha256(text.replace(str(build_dir), "<build>")
                          .replace(str(root), "<root>").encode()).hexdigest()[:16]


def system_include_folders(compiler):
    """The folders the compiler searches for <...> includes."""
    result = subprocess.run([compiler, "-xc++", "-E", "-v", os.devnull],
                            capture_output=True, text=True)
    lines = result.stderr.splitlines()
    try:
        start = lines.index("#include <...> search starts here:") + 1
        end = lines.index("End of search list.")
    except ValueError:
        return []
    return [line.strip() for line in lines[start:end]]


def toolchain_fingerprint(compilers):
    """Each compiler's version and the name, size and time of every file in
    its system include folders: another compiler or any added, removed or
    updated system header changes it."""
    digest = hashlib.sha256()
    for compiler in sorted(compilers):
        version = subprocess.run([compiler, "--version"], capture_output=True, text=True)
        digest.update(version.stdout.encode())
        for folder in system_include_folders(compiler):
            for top, folders, names in os.walk(folder):
                folders.sort()
                for name in sorted(names):
                    path = os.path.join(top, name)
                    try:
                        info = os.stat(path)
                    except OSError:
                        continue
                    digest.update(f"{path} {info.st_size} {int(info.st_mtime)}\n".encode())
    return digest.hexdigest()[:16]


def read(path):
    """(commit, toolchain, {relative path: command key}), or None."""
    if not path.is_file():
        return None
    commit, toolchain, keys = None, None, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        first, second = line.split(maxsplit=1)
        if first == "commit":
            commit = second
        elif first == "toolchain":
            toolchain = second
        else:
            keys[second] = first
    return (commit, toolchain, keys) if commit and toolchain else None


def write(path, commit, toolchain, keys):
    lines = ["# The last whole compile-alone check that passed: written by",
             "# `scripts/check_alone.py BUILD_DIR --record` (make check-alone) on a",
             "# committed tree; later checks compile only what can have changed since.",
             f"commit {commit}", f"toolchain {toolchain}"]
    lines += [f"{keys[name]} {name}" for name in sorted(keys)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def changed_paths(root, commit):
    """Paths (relative to the root) whose text differs between the commit and
    the working tree, removed and untracked ones included; None when the
    repository does not hold the commit."""
    if git(root, "cat-file", "-e", f"{commit}^{{commit}}") is None:
        return None
    changed = git(root, "diff", "--name-only", "--no-renames", commit, "--")
    untracked = git(root, "ls-files", "--others", "--exclude-standard")
    if changed is None or untracked is None:
        return None
    return set(changed.split()) | set(untracked.split())


def tree_is_clean(root, ignored):
    """True when the working tree matches HEAD, apart from the named paths."""
    status = git(root, "status", "--porcelain", "--untracked-files=all")
    if status is None:
        return False
    return all(line[3:] in ignored for line in status.splitlines())


def include_names(path):
    """What a file includes, as written, without leading ./ and ../ parts."""
    text = path.read_text(encoding="utf-8", errors="replace")
    names = set()
    for name in INCLUDE.findall(text):
        parts = [part for part in name.split("/") if part not in (".", "..")]
        names.add("/".join(parts))
    return names


def path_endings(relative):
    """Every way an include can name the path: a/b/c.h, b/c.h and c.h."""
    parts = relative.split("/")
    return {"/".join(parts[i:]) for i in range(len(parts))}


def includers(files, root, changed):
    """The files that include a changed path, directly or through headers
    that do: an include is taken to name every path it is an ending of, so
    a new header that could now be found first counts too."""
    names_of = {path: include_names(path) for path in files}
    reached = set()
    endings = set()
    for relative in changed:
        endings |= path_endings(relative)
    while True:
        new = {path for path, names in names_of.items()
               if path not in reached and names & endings}
        if not new:
            return reached
        reached |= new
        for path in new:
            endings |= path_endings(path.relative_to(root).as_posix())


def to_check(root, files, keys, record, toolchain):
    """The files to compile again, with the reason why, or (None, reason)
    when the whole tree must be checked."""
    if record is None:
        return None, "no record of a whole check"
    commit, recorded_toolchain, recorded_keys = record
    if recorded_toolchain != toolchain:
        return None, "the compiler or the system headers changed since the record"
    changed = changed_paths(root, commit)
    if changed is None:
        return None, f"the repository does not hold the recorded commit {commit[:12]}"
    if changed & set(CHECKERS):
        return None, "the check itself changed since the record"
    relative = {path: path.relative_to(root).as_posix() for path in files}
    edited = {path for path in files if relative[path] in changed}
    other_command = {path for path in files if recorded_keys.get(relative[path]) != keys[path]}
    selected = edited | includers(files, root, changed) | other_command
    reason = (f"{len(changed)} paths changed since the whole check of {commit[:12]}: "
              f"{len(edited)} files edited, {len(selected - edited - other_command)} include "
              f"a changed path, {len(other_command)} compile with another command")
    return selected, reason
