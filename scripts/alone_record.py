"""The record of the compile-alone check, and which files can compile
differently since it.

A file's compile-alone result depends only on its command, the compiler,
the text of the files its compile read, and the answer of every lookup the
compile made: which file each include found, and whether each
__has_include probe found one. The check takes the files each compile read
from the compiler's own dependency output, so every include the compiler
follows (through a macro, a comment, `..`, any suffix, any file name) is
followed here too.

A record keeps the compiler's identity (its version, its program, its
search list) and the check's own digest; for each file that passed, its
command's key and the files its compile read; and for each read file three
digests: of its text, of the files that stand where a lookup for it could
find another file first (its path's every ending, in every folder a lookup
can search, the parents of those folders included for `..`), and of the
answers of the __has_include probes its text makes. A file is compiled
again when it is new, when its command changed, or when one of its read
files differs in any of the three; every file is when the identity
differs. Leaving out the others is exact: their compile reads the same
texts, and no lookup it makes can find anything else, since a lookup's
answer changes only when a file appears or disappears where it searches,
and each of those places is watched. A file of a package the project never
reads changes none of it.
"""

import hashlib
import os
import re
import shutil
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

# The check itself: a change to how files are checked invalidates a record.
CHECKERS = ("scripts/check_alone.py", "scripts/alone_record.py")
# The target name the check gives each compile's dependency output.
DEPENDENCY_TARGET = "dependencies"
PROBE_MACROS = ("__has_include", "__has_include_next")
# `#define WRAPPER(x) ... __has_include(x)`: a probe spelled through a macro.
PROBE_WRAPPER = re.compile(r"#\s*define\s+(\w+)\s*\(\s*(\w+)\s*\)[^\n]*?"
                           r"__has_include(?:_next)?\s*\(\s*\2\s*\)")
# A probe's argument: a literal name, else the text up to its parenthesis.
PROBE_ARGUMENT = r'\s*\(\s*(<[^>\n]*>|"[^"\n]*"|[^)\n]*)\)'
DEFINE_LINE = re.compile(r"^\s*#\s*define\b", re.MULTILINE)
# A probe whose answer cannot be computed: its readers never hold.
UNKNOWN = "?"
# How many names a message shows of a longer list.
SHOWN_NAMES = 3


def git(root, *arguments):
    result = subprocess.run(["git", *arguments], cwd=root, capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def command_key(command, root, build_dir):
    """A command as text that does not depend on where the tree or the build
    stands, so a record made in one clone holds in another."""
    compiler, flags = command
    text = "\0".join((compiler, *flags))
    return digest(text.replace(str(build_dir), "<build>").replace(str(root), "<root>").encode())


def search_list(compiler):
    """The folders the compiler searches for <...> includes, in order."""
    result = subprocess.run([compiler, "-xc++", "-E", "-v", os.devnull],
                            capture_output=True, text=True)
    lines = result.stderr.splitlines()
    try:
        start = lines.index("#include <...> search starts here:") + 1
        end = lines.index("End of search list.")
    except ValueError:
        return []
    return [os.path.normpath(line.strip()) for line in lines[start:end]]


def program_digest(compiler):
    """The digest of the compiler driver and of the compiler proper it runs."""
    proper = subprocess.run([compiler, "-print-prog-name=cc1plus"], capture_output=True,
                            text=True).stdout.strip()
    whole = hashlib.sha256()
    for program in (compiler, proper):
        try:
            whole.update(Path(shutil.which(program) or program).read_bytes())
        except OSError:
            whole.update(program.encode())
    return whole.hexdigest()[:16]


def identity(root, compilers):
    """What every file's result depends on, by aspect: the check's own code
    and each compiler's version, program and search list."""
    aspects = {"the check itself": digest(b"".join((root / name).read_bytes()
                                                   for name in CHECKERS))}
    for compiler in sorted(compilers):
        version = subprocess.run([compiler, "--version"], capture_output=True, text=True)
        aspects[f"the compiler's version ({compiler})"] = version.stdout.partition("\n")[0]
        aspects[f"the compiler's program ({compiler})"] = program_digest(compiler)
        aspects[f"the compiler's search list ({compiler})"] = ":".join(search_list(compiler))
    return aspects


def identity_differences(recorded, current):
    """The aspects in which two identities differ, as words."""
    if recorded.keys() != current.keys():
        return ["the compilers the commands name"]
    return [aspect for aspect in current if recorded[aspect] != current[aspect]]


def dependency_paths(text):
    """The files a compiler's dependency output (-MD -MF) names, as written:
    a space or # in a name is escaped with a backslash, a $ doubled."""
    body = text.replace("\\\n", " ")
    body = body[body.index(":") + 1:] if body.startswith(DEPENDENCY_TARGET) else body
    paths, name, i = [], "", 0
    while i < len(body):
        char = body[i]
        if char == "\\" and body[i + 1:i + 2] in (" ", "#"):
            name += body[i + 1]
            i += 2
            continue
        if char == "$" and body[i + 1:i + 2] == "$":
            name += "$"
            i += 2
            continue
        if char.isspace():
            if name:
                paths.append(name)
            name = ""
        else:
            name += char
        i += 1
    if name:
        paths.append(name)
    return paths


class Places:
    """Turns a path into a record's key and back: a path in the build folder
    as <build>/..., one in the tree relative to it, any other absolute, so a
    record made in one clone holds in another."""

    def __init__(self, root, build_dir):
        self.root = os.path.normpath(root)
        self.build = os.path.normpath(build_dir)

    def key(self, path):
        path = os.path.normpath(path)
        if path == self.build or path.startswith(self.build + os.sep):
            return "<build>" + path[len(self.build):]
        if path.startswith(self.root + os.sep):
            return path[len(self.root) + 1:]
        return path

    def path(self, key):
        if key.startswith("<build>"):
            return self.build + key[len("<build>"):]
        return key if os.path.isabs(key) else os.path.join(self.root, key)


@dataclass
class Entry:
    command: str
    reads: frozenset


@dataclass
class Record:
    """A record: the identity, the folders its compiles searched, each read
    file's state (text, shadows, probes) and each passed file's entry."""
    identity: dict
    folders: list
    states: dict = field(default_factory=dict)
    entries: dict = field(default_factory=dict)
    commit: str = ""


def read(path):
    """The record stored at the path, or None when there is none."""
    if not path.is_file():
        return None
    record = Record({}, [])
    text = path.read_text(encoding="utf-8", errors="surrogateescape")
    clusters = {}
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "commit":
            record.commit = rest
        elif kind == "identity":
            aspect, _, value = rest.partition("\t")
            record.identity[aspect] = value
        elif kind == "folder":
            record.folders.append(rest)
        elif kind == "read":
            cluster, text_digest, shadows, probes, key = rest.split(" ", 4)
            record.states[key] = (text_digest, shadows, probes)
            clusters.setdefault(cluster, set()).add(key)
        elif kind == "file":
            command, groups, name = rest.split(" ", 2)
            reads = set()
            for cluster in groups.split(","):
                reads |= clusters.get(cluster, set())
            record.entries[name] = Entry(command, frozenset(reads))
    return record if record.identity else None


def write(path, record, heading):
    """Stores a record. Read files that the same checked files read form one
    cluster, so each file's line names a few clusters, not every file."""
    readers = {}
    for name, entry in record.entries.items():
        for key in entry.reads:
            readers.setdefault(key, []).append(name)
    cluster_of, numbers = {}, {}
    for key in sorted(readers):
        group = tuple(sorted(readers[key]))
        cluster_of[key] = numbers.setdefault(group, len(numbers))
    lines = [f"# {line}" for line in heading]
    if record.commit:
        lines.append(f"commit {record.commit}")
    lines += [f"identity {aspect}\t{value}" for aspect, value in sorted(record.identity.items())]
    lines += [f"folder {folder}" for folder in sorted(record.folders)]
    lines += [f"read {cluster_of[key]} {' '.join(record.states[key])} {key}"
              for key in sorted(readers, key=lambda key: (cluster_of[key], key))]
    for name in sorted(record.entries):
        entry = record.entries[name]
        groups = sorted({cluster_of[key] for key in entry.reads})
        lines.append(f"file {entry.command} {','.join(map(str, groups))} {name}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8", errors="surrogateescape")


def with_parents(folders):
    """The folders and every folder above them: a `..` in an include can
    reach any of those."""
    closed = set()
    for folder in folders:
        while folder not in closed:
            closed.add(folder)
            folder = os.path.dirname(folder)
    return closed


class Lookups:
    """The state of each read file of a record, over the folders a lookup
    of the record's compiles can search."""

    def __init__(self, record, places, texts):
        self.places = places
        self.texts = texts
        reads = set().union(*(entry.reads for entry in record.entries.values()))
        folders = {places.path(key) for key in record.folders}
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

    def state(self, key):
        path = self.places.path(key)
        return self.texts.digest(path), self.shadows(path), self.probes(path)

    def found(self, name, folders):
        """The keys of the files `name` names in any of the folders."""
        first = name.split("/", 1)[0]
        candidates = folders if first in ("..", ".") else self.folders_holding.get(first, [])
        found = set()
        for folder in candidates:
            path = os.path.normpath(os.path.join(folder, name))
            if os.path.exists(path):
                found.add(self.places.key(path))
        return found

    def shadows(self, path):
        """A digest of the other files a lookup that found this one could find
        instead: each ending of its path, in every folder."""
        parts = path.split(os.sep)
        found = set()
        for start in range(1, len(parts)):
            found |= self.found("/".join(parts[start:]), self.folders)
        found.discard(self.places.key(path))
        return digest("\n".join(sorted(found)).encode())

    def probes(self, path):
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
                    answers.append(f"{argument} {sorted(self.found(argument[1:-1], folders))}")
                elif not self.in_define(text, match.start()):
                    return UNKNOWN
        return digest("\n".join(sorted(answers)).encode())

    @staticmethod
    def in_define(text, offset):
        """True for a probe in a macro's definition: a wrapper's body or a
        fallback for compilers without probes, not a probe of its own."""
        start = text.rfind("\n", 0, offset) + 1
        return bool(DEFINE_LINE.match(text, start))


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
        return "missing" if data is None else digest(data)


@dataclass
class Plan:
    """What to compile and why: a file holds when a usable record has an
    entry for it whose command and read files are all as they were."""
    selected: set
    holding: dict
    reasons: list


def shown(names):
    names = sorted(names)
    more = f" and {len(names) - SHOWN_NAMES} more" if len(names) > SHOWN_NAMES else ""
    return ", ".join(names[:SHOWN_NAMES]) + more


def plan(keys, records, current_identity, places, texts):
    """The files to compile: keys maps each checked file's name to its
    command's key; records are (label, record) pairs, each used when its
    identity is the current one."""
    holding, reasons = {}, []
    changed_reads, unknown, other_command = set(), set(), set()
    for label, record in records:
        if record is None:
            continue
        differences = identity_differences(record.identity, current_identity)
        if differences:
            verb = "differs" if len(differences) == 1 else "differ"
            reasons.append(f"{label} does not hold here: {', '.join(differences)} {verb}")
            continue
        lookups = Lookups(record, places, texts)
        states = {key: lookups.state(key) for key in record.states}
        changed = {key for key, state in states.items() if state != record.states[key]}
        unknown |= {key for key, state in states.items() if state[2] == UNKNOWN}
        changed_reads |= changed
        for name, entry in record.entries.items():
            if name not in keys or name in holding:
                continue
            if entry.command != keys[name]:
                other_command.add(name)
            elif not entry.reads & (changed | unknown):
                holding[name] = entry
    selected = set(keys) - set(holding)
    if any(record is not None for _, record in records):
        reasons += changed_reasons(changed_reads - unknown, unknown, places)
        if other_command & selected:
            reasons.append(f"{len(other_command & selected)} files compile with another command")
    else:
        reasons.append("no record of a check that passed")
    return Plan(selected, holding, reasons)


def changed_reasons(changed, unknown, places):
    """Words for the read files that changed since a record."""
    reasons = []
    project = {key for key in changed if not os.path.isabs(key)}
    system = changed - project
    if project:
        reasons.append(f"{len(project)} project files read changed: {shown(project)}")
    if system:
        reasons.append(f"{len(system)} system headers the project reads changed, or a file "
                       f"that could be found first or a __has_include answer did: "
                       f"{shown(system)}")
    if unknown:
        reasons.append(f"{len(unknown)} read files make a __has_include probe the check cannot "
                       f"follow, so their readers are compiled every time: {shown(unknown)}")
    return reasons


def merged(keys, compiled, holding, current_identity, folders, places, texts):
    """The record after a run that passed: the new entry of each file
    compiled, the holding entry of every other file."""
    record = Record(current_identity, sorted(folders))
    for name, command in keys.items():
        if name in compiled:
            record.entries[name] = Entry(command, frozenset(compiled[name]))
        else:
            record.entries[name] = holding[name]
    lookups = Lookups(record, places, texts)
    for entry in record.entries.values():
        for key in entry.reads:
            if key not in record.states:
                record.states[key] = lookups.state(key)
    return record


def tree_is_clean(root, ignored):
    """True when the working tree matches HEAD, apart from the named paths."""
    status = git(root, "status", "--porcelain", "-z", "--untracked-files=all")
    if status is None:
        return False
    return all(item[3:] in ignored for item in status.split("\0") if item)
