"""Where the compiles of the compile-alone check look for files, and the
state of each file they read as those lookups see it.

A compile looks a quoted include up in its includer's folder, then in the
-iquote, -I and -isystem folders and the compiler's own search list; an
angled include skips the first two. A lookup walks each name on disk, so a
`..` in the middle of a name goes through the folder before it, which must
exist: paths here keep their `..` and are never shortened by text. In each
folder, before the header itself, GCC takes a precompiled header of the same
name with `.gch` appended (a file, or a folder of them), so such a file is
watched like any other file a lookup could find first.
"""

import hashlib
import os
import re
import subprocess
import tempfile
from pathlib import Path

PROBE_MACROS = ("__has_include", "__has_include_next")
# `#define WRAPPER(x) ... __has_include(x)`: a probe spelled through a macro.
PROBE_WRAPPER = re.compile(r"#\s*define\s+(\w+)\s*\(\s*(\w+)\s*\)[^\n]*?"
                           r"__has_include(?:_next)?\s*\(\s*\2\s*\)")
# A probe's argument: a literal name, else the text up to its parenthesis.
PROBE_ARGUMENT = r'\s*\(\s*(<[^>\n]*>|"[^"\n]*"|[^)\n]*)\)'
DEFINE_LINE = re.compile(r"^\s*#\s*define\b", re.MULTILINE)
# A probe whose answer cannot be computed: its readers never hold.
UNKNOWN = "?"
# The text digest of a file that is not there.
MISSING = "missing"
PRECOMPILED_SUFFIX = ".gch"
# The include options in the order a quoted include searches their folders.
INCLUDE_OPTIONS = ("-iquote", "-I", "-isystem")


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def clean(path):
    """The path without empty and `.` parts; `..` stays, as on disk it
    walks through the folder before it."""
    parts = [part for part in str(path).split("/") if part not in ("", ".")]
    return ("/" if str(path).startswith("/") else "") + "/".join(parts)


def include_folders(flags):
    """The folders a command's include options name, in the order a quoted
    include searches them."""
    named = {option: [] for option in INCLUDE_OPTIONS}
    for flag, following in zip(flags, [*flags[1:], ""]):
        for option in INCLUDE_OPTIONS:
            if flag.startswith(option):
                named[option].append(flag[len(option):] or following)
                break
    return [folder for option in INCLUDE_OPTIONS for folder in named[option]]


def search_list(compiler):
    """The folders the compiler itself searches for <...> includes, in order."""
    result = subprocess.run([compiler, "-xc++", "-E", "-v", os.devnull],
                            capture_output=True, text=True)
    lines = result.stderr.splitlines()
    try:
        start = lines.index("#include <...> search starts here:") + 1
        end = lines.index("End of search list.")
    except ValueError:
        return []
    return [os.path.normpath(line.strip()) for line in lines[start:end]]


def search_folders(commands, compilers, roots):
    """Every folder a compile of the check can search: the compilers' own,
    each command's include folders and the roots given (the checked
    folders, each also an include root)."""
    folders = {folder for compiler in compilers for folder in search_list(compiler)}
    for _, flags in commands:
        folders |= set(include_folders(flags))
    return folders | {str(root) for root in roots}


def with_parents(folders):
    """The folders and every folder above them: a `..` in an include can
    reach any of those."""
    closed = set()
    for folder in folders:
        while folder not in closed:
            closed.add(folder)
            folder = os.path.dirname(folder)
    return closed


class Places:
    """Turns a path into a record's key and back: a path in the build folder
    as <build>/..., one in the tree relative to it, any other absolute, so a
    record made in one clone holds in another."""

    def __init__(self, root, build_dir):
        self.root = clean(root)
        self.build = clean(build_dir)

    def key(self, path):
        path = clean(path)
        if path == self.build or path.startswith(self.build + "/"):
            return "<build>" + path[len(self.build):]
        if path.startswith(self.root + "/"):
            return path[len(self.root) + 1:]
        return path

    def path(self, key):
        if key.startswith("<build>"):
            return self.build + key[len("<build>"):]
        return key if os.path.isabs(key) else os.path.join(self.root, key)


class Texts:
    """Each file's text and its digest, read once."""

    def __init__(self):
        self.data = {}

    def raw(self, path):
        if path not in self.data:
            try:
                self.data[path] = Path(path).read_bytes()
            except OSError:
                self.data[path] = None
        return self.data[path]

    def text(self, path):
        data = self.raw(path)
        return "" if data is None else data.decode("utf-8", errors="replace")

    def digest(self, path):
        data = self.raw(path)
        return MISSING if data is None else digest(data)


def changed_since(path, mark):
    """True when the file, or the link to it, changed at or after the mark
    (a change time in nanoseconds) or is gone: a change time cannot be set
    back by hand."""
    try:
        times = [os.lstat(path).st_ctime_ns, os.stat(path).st_ctime_ns]
    except OSError:
        return True
    return max(times) >= mark


class Lookups:
    """The state of read files over the folders a lookup of the compiles
    can search: the given folders, the folders of the read files, and every
    folder above those."""

    def __init__(self, folder_keys, reads, places, texts):
        self.places = places
        self.texts = texts
        folders = {places.path(key) for key in folder_keys}
        folders |= {os.path.dirname(places.path(key)) for key in reads}
        self.folders = with_parents(folders)
        self.folders_holding = {}
        for folder in self.folders:
            try:
                names = os.listdir(folder)
            except OSError:
                continue
            for name in names:
                self.folders_holding.setdefault(name, []).append(folder)
        self.wrappers = set()
        for key in reads:
            text = texts.text(places.path(key))
            if "__has_include" in text:
                self.wrappers |= {match.group(1) for match in PROBE_WRAPPER.finditer(text)}
        # What each state's lookups found, to tell a file that appeared
        # during a run.
        self.seen = {}

    def state(self, key):
        """The digests of the file's text, of what a lookup could find in its
        place, and of its __has_include answers."""
        path = self.places.path(key)
        self.seen[key] = set()
        return self.texts.digest(path), self.shadows(key, path), self.probes(key, path)

    def changed_since(self, key, mark):
        """True when the file or anything its state found changed at or
        after the mark; call after state()."""
        paths = [self.places.path(key)] + [self.places.path(found) for found in self.seen[key]]
        return any(changed_since(path, mark) for path in paths)

    def found(self, name, folders):
        """The keys of the files `name` names in any of the folders, walked
        on disk as a compiler walks it."""
        first = name.split("/", 1)[0]
        candidates = folders if first in ("..", ".") else self.folders_holding.get(first, [])
        found = set()
        for folder in candidates:
            path = os.path.join(folder, name)
            if os.path.exists(path):
                found.add(self.places.key(path))
        return found

    def shadows(self, key, path):
        """A digest of the other files a lookup that found this one could find
        instead, precompiled headers included: each ending of its path, and
        that ending with .gch, in every folder."""
        parts = path.split("/")
        found = set()
        for start in range(1, len(parts)):
            ending = "/".join(parts[start:])
            found |= self.found(ending, self.folders)
            found |= self.found(ending + PRECOMPILED_SUFFIX, self.folders)
        found.discard(key)
        self.seen[key] |= found
        return digest("\n".join(sorted(found)).encode())

    def probes(self, key, path):
        """A digest of the answers of the file's __has_include probes, or
        UNKNOWN when one names its file through something the check cannot
        read."""
        text = self.texts.text(path)
        macros = [macro for macro in (*PROBE_MACROS, *self.wrappers) if macro in text]
        answers = []
        for macro in macros:
            for match in re.finditer(rf"\b{macro}{PROBE_ARGUMENT}", text):
                argument = match.group(1).strip()
                if argument[:1] in ('"', "<"):
                    folders = self.folders | {os.path.dirname(path)}
                    found = self.found(argument[1:-1], folders)
                    self.seen[key] |= found
                    answers.append(f"{argument} {sorted(found)}")
                elif not in_define(text, match.start()):
                    return UNKNOWN
        return digest("\n".join(sorted(answers)).encode())


def in_define(text, offset):
    """True for a probe in a macro's definition: a wrapper's body or a
    fallback for compilers without probes, not a probe of its own."""
    start = text.rfind("\n", 0, offset) + 1
    return bool(DEFINE_LINE.match(text, start))


def change_mark(folder):
    """The change time, in nanoseconds, of a file written in the folder now:
    any file changed from now on has at least this one."""
    with tempfile.NamedTemporaryFile(dir=folder) as marker:
        return os.fstat(marker.fileno()).st_ctime_ns
