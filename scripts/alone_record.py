"""The record of the compile-alone check, and which files can compile
differently since it.

A file's compile-alone result depends only on its command, the compiler,
the text of the files its compile read, and the answer of every lookup the
compile made: which file each include found, and whether each
__has_include probe found one. The check takes the files each compile read
from the compiler's own dependency output, so every include the compiler
follows (through a macro, a comment, `..`, any suffix, any file name) is
followed here too.

A record keeps the compiler's identity (its version, its program, its search
list) and the check's own digest; for each file that passed, its command's
key, the files its compile read and a digest of their states as that compile
saw them; and for each read file its state, three digests (see
alone_lookups.py): of its text, of the files that stand where a lookup for
it could find another file first, and of the answers of the __has_include
probes its text makes. A file is compiled again when it is new, when its
command changed, or when one of its read files differs in any of the three;
every file is when the identity differs. Leaving out the others is exact:
their compile reads the same texts, and no lookup it makes can find anything
else, since a lookup's answer changes only when a file appears or disappears
where it searches, and each of those places is watched. A file of a package
the project never reads changes none of it.

A record states what was compiled: a file whose read files, or what their
lookups found, changed after the run began is left out of it, to be
compiled again by the next run.

Read files that the same checked files read form a cluster named by the
digest of its members, and the lines are sorted by name, so a record made
again changes only the lines of what changed: the read files whose state
changed and the files that read them. That a file's line carries the digest
of the states of what it read is what makes two records merge soundly: two
branches that each change another of the files F read both change F's line,
so git cannot merge them without a conflict; and a file whose line vouches
for other states than the record holds (one side's line kept beside the
other side's states, as `git merge -X ours` leaves it) does not hold by that
record, so it is compiled again. A record with a line the check does not
write (a merge's conflict marker, say) is not read.
"""

import hashlib
import os
import shutil
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

import alone_lookups
from alone_lookups import digest

# The check itself: a change to how files are checked invalidates a record.
CHECKERS = ("scripts/check_alone.py", "scripts/alone_record.py", "scripts/alone_lookups.py")
# The target name the check gives each compile's dependency output.
DEPENDENCY_TARGET = "dependencies"
# How many names a message shows of a longer list.
SHOWN_NAMES = 3
# The length of a cluster's name, a digest of its members.
CLUSTER_NAME_LENGTH = 12


def git(root, *arguments):
    result = subprocess.run(["git", *arguments], cwd=root, capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def command_key(command, root, build_dir):
    """A command as text that does not depend on where the tree or the build
    stands, so a record made in one clone holds in another."""
    compiler, flags = command
    text = "\0".join((compiler, *flags))
    return digest(text.replace(str(build_dir), "<build>").replace(str(root), "<root>").encode())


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
        aspects[f"the compiler's search list ({compiler})"] = ":".join(
            alone_lookups.search_list(compiler))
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


@dataclass
class Entry:
    command: str
    reads: frozenset


@dataclass
class Record:
    """A record: the identity, the folders its compiles searched, each read
    file's state (text, shadows, probes), each passed file's entry, and the
    names of the files whose line vouches for other states of what they read
    than the record holds, which have no entry."""
    identity: dict
    folders: list
    states: dict = field(default_factory=dict)
    entries: dict = field(default_factory=dict)
    disagreeing: set = field(default_factory=set)


class Unreadable(Exception):
    """A record the check did not write as it stands, with the identity its
    identity lines give (empty when it has none)."""

    def __init__(self, message, identity):
        super().__init__(message)
        self.identity = identity


def read(path):
    """The record stored at the path, or None when there is none; raises
    Unreadable for a record that holds anything the check does not write."""
    if not path.is_file():
        return None
    record = Record({}, [])
    clusters, files = {}, {}
    text = path.read_text(encoding="utf-8", errors="surrogateescape")
    # For a record that cannot be read: one written by another form of the
    # check is told by its identity.
    identity = identity_lines(text)
    for number, line in enumerate(text.splitlines(), 1):
        if not read_line(line, record, clusters, files):
            raise Unreadable(f"its line {number} is not one the check writes: {line[:60]!r}",
                             identity)
    for cluster, members in clusters.items():
        if cluster != cluster_name(members):
            raise Unreadable(f"its cluster {cluster} is not named by its read files", identity)
    cluster_states = {cluster: cluster_state(members, record.states)
                      for cluster, members in clusters.items()}
    for name, (command, vouched, groups) in files.items():
        if not set(groups) <= clusters.keys():
            raise Unreadable(f"the line of {name} names a cluster it does not define",
                             identity)
        if vouched != reads_state(groups, cluster_states):
            record.disagreeing.add(name)
            continue
        reads = frozenset().union(*(clusters[cluster] for cluster in groups))
        record.entries[name] = Entry(command, reads)
    if not record.identity:
        raise Unreadable("it holds no identity", identity)
    return record


def identity_lines(text):
    """The identity that a record's identity lines give."""
    identity = {}
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        aspect, tab, value = rest.partition("\t")
        if kind == "identity" and tab:
            identity[aspect] = value
    return identity


def read_line(line, record, clusters, files):
    """Takes one line into the record; False for a line the check does not
    write or one that repeats a name."""
    kind, _, rest = line.partition(" ")
    fields = rest.split(" ")
    if line.startswith("# "):
        return True
    if kind == "identity" and "\t" in rest:
        aspect, _, value = rest.partition("\t")
        record.identity[aspect] = value
        return True
    if kind == "folder" and rest:
        record.folders.append(rest)
        return True
    if kind == "read" and len(fields) >= 5 and all(fields[:4]):
        cluster, text_digest, shadows, probes, key = rest.split(" ", 4)
        if key in record.states:
            return False
        record.states[key] = (text_digest, shadows, probes)
        clusters.setdefault(cluster, set()).add(key)
        return True
    if kind == "file" and len(fields) >= 4 and all(fields[:3]):
        command, vouched, groups, name = rest.split(" ", 3)
        if name in files:
            return False
        files[name] = (command, vouched, groups.split(","))
        return True
    return False


def cluster_name(members):
    return digest("\n".join(sorted(members)).encode())[:CLUSTER_NAME_LENGTH]


def cluster_state(members, states):
    """A digest of the states of a cluster's read files."""
    return digest("\n".join(f"{key} {' '.join(states[key])}"
                            for key in sorted(members)).encode())


def reads_state(groups, cluster_states):
    """A digest of the states of everything a file read, by its clusters:
    what its line vouches for."""
    return digest(" ".join(f"{cluster}:{cluster_states[cluster]}"
                           for cluster in sorted(groups)).encode())


def write(path, record, heading):
    """Stores a record. Read files that the same checked files read form one
    cluster, so each file's line names a few clusters, not every file."""
    readers = {}
    for name, entry in record.entries.items():
        for key in entry.reads:
            readers.setdefault(key, []).append(name)
    members = {}
    for key, names in readers.items():
        members.setdefault(tuple(sorted(names)), set()).add(key)
    cluster_of = {key: cluster_name(keys) for keys in members.values() for key in keys}
    cluster_states = {cluster_name(keys): cluster_state(keys, record.states)
                      for keys in members.values()}
    lines = [f"# {line}" for line in heading]
    lines += [f"identity {aspect}\t{value}" for aspect, value in sorted(record.identity.items())]
    lines += [f"folder {folder}" for folder in sorted(record.folders)]
    lines += [f"read {cluster_of[key]} {' '.join(record.states[key])} {key}"
              for key in sorted(readers)]
    for name in sorted(record.entries):
        entry = record.entries[name]
        groups = sorted({cluster_of[key] for key in entry.reads})
        vouched = reads_state(groups, cluster_states)
        lines.append(f"file {entry.command} {vouched} {','.join(groups)} {name}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8", errors="surrogateescape")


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
    changed_reads, removed, unknown, other_command = set(), set(), set(), set()
    # The files some usable record has a line for, and those whose line
    # there vouches for other states than the record holds, by record.
    lined, disagreeing = set(), []
    for label, record in records:
        if record is None:
            continue
        differences = identity_differences(record.identity, current_identity)
        if differences:
            verb = "differs" if len(differences) == 1 else "differ"
            reasons.append(f"{label} does not hold here: {', '.join(differences)} {verb}")
            continue
        lined |= record.entries.keys() | record.disagreeing
        disagreeing.append((label, record.disagreeing))
        lookups = alone_lookups.Lookups(record.folders, record.states, places, texts)
        states = {key: lookups.state(key) for key in record.states}
        changed = {key for key, state in states.items() if state != record.states[key]}
        unknown |= {key for key, state in states.items() if state[2] == alone_lookups.UNKNOWN}
        changed_reads |= changed
        removed |= {key for key in changed if states[key][0] == alone_lookups.MISSING}
        for name, entry in record.entries.items():
            if name not in keys or name in holding:
                continue
            if entry.command != keys[name]:
                other_command.add(name)
            elif not entry.reads & (changed | unknown):
                holding[name] = entry
    selected = set(keys) - set(holding)
    if any(record is not None for _, record in records):
        reasons += changed_reasons(changed_reads - unknown, removed, unknown)
        if other_command & selected:
            reasons.append(f"{len(other_command & selected)} files compile with another command")
        for label, names in disagreeing:
            if names & selected:
                reasons.append(f"{len(names & selected)} files' lines in {label} vouch for other "
                               f"states of what they read than it holds, as a merge of two "
                               f"records can leave them: {shown(names & selected)}")
        if lined and (new := selected - lined):
            reasons.append(f"{len(new)} files new since the record, or left out of it: "
                           f"{shown(new)}")
    else:
        reasons.append("no record of a check that passed")
    return Plan(selected, holding, reasons)


def changed_reasons(changed, removed, unknown):
    """Words for the read files that changed since a record, and for those
    of them that are gone."""
    reasons = []
    project = {key for key in changed if not os.path.isabs(key)}
    system = changed - project
    if project & removed:
        reasons.append(f"{len(project & removed)} project files read were removed: "
                       f"{shown(project & removed)}")
    if system & removed:
        reasons.append(f"{len(system & removed)} system headers the project reads were "
                       f"removed: {shown(system & removed)}")
    project -= removed
    system -= removed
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


def merged(keys, compiled, holding, current_identity, folders, places, texts, mark):
    """The record after a run that passed: the new entry of each file
    compiled, the holding entry of every other file, less the entries of
    files whose read files, or what their lookups found, changed at or after
    the mark (the run's start, as a change time): what they compiled is not
    what stands now. Also the names of the files left out."""
    record = Record(current_identity, sorted(folders))
    for name, command in keys.items():
        if name in compiled:
            record.entries[name] = Entry(command, frozenset(compiled[name]))
        else:
            record.entries[name] = holding[name]
    reads = set().union(*(entry.reads for entry in record.entries.values()))
    lookups = alone_lookups.Lookups(record.folders, reads, places, texts)
    record.states = {key: lookups.state(key) for key in reads}
    changed = {key for key in reads if lookups.changed_since(key, mark)}
    left_out = sorted(name for name, entry in record.entries.items() if entry.reads & changed)
    for name in left_out:
        del record.entries[name]
    kept = set().union(*(entry.reads for entry in record.entries.values()))
    record.states = {key: state for key, state in record.states.items() if key in kept}
    return record, left_out


def tree_is_clean(root, ignored):
    """True when the working tree matches HEAD, apart from the named paths."""
    status = git(root, "status", "--porcelain", "-z", "--untracked-files=all")
    if status is None:
        return False
    return all(item[3:] in ignored for item in status.split("\0") if item)
