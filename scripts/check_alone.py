#!/usr/bin/env python3
"""Compiles every source file and every header of the project on its own and
lists those that do not compile so: a file must include what it uses, or it
breaks in a build without unity batches (or in another batch) while the
unity batches, which put other sources in front of it, still build.

Usage: check_alone.py BUILD_DIR [--jobs N] [--all] [--plan] [--record] [FILE...]
(files and options in any order).
By default it compiles what can compile differently since a check that
passed (see alone_record.py): each compile's own dependency output tells
which files it read, and a file is compiled again when it is new, its
command changed, or a file its compile read, a file that could now be found
before one of those, or a __has_include answer changed; a file whose read
files change while the check runs is not recorded. Two records can say a
file passed: the committed one (scripts/check_alone_record.txt) and this
machine's, which each run that passes leaves in BUILD_DIR, so a machine
whose compiler or system headers differ from the committed record's pays the
whole check once. A file's line in a record vouches for the states of what
it read, so two records made again on branches that each changed another
file F read do not merge without a conflict, and F does not hold by a line
that vouches for other states than its record holds. --all checks every
file; --plan says what a run would compile and compiles nothing. --record,
after a check that passed on a tree with no uncommitted change, writes the
committed record (commit it afterwards). Named files: only those, and no
record is written. A check fails while a compile finds a precompiled header
(.gch) where it looks for a header: GCC would read it instead of the
header's text.

The flags come from BUILD_DIR/compile_commands.json: a source takes those
of its own compile command (a unity batch's, for the sources it includes),
a header those of its own source file (same name, .cpp), else of a source in
its folder, else of the nearest folder above or below it that has one, so a
header is compiled with the paths and Qt flags of the library it belongs to.
Only the include paths, definitions and language standard are kept:
optimisation, debug and sanitizer flags are left out, and only the syntax
is checked (-fsyntax-only).

A source whose first line of code includes a header already compiles that
header on its own, so only the headers that no source includes first are
compiled alone; almost all the cost is the system and Qt headers each file
includes. Every header must open with #pragma once, which is read instead
of compiled.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

import alone_lookups
import alone_record

ROOT = Path(__file__).resolve().parent.parent
RECORD = ROOT / "scripts" / "check_alone_record.txt"
# This machine's record, in the build folder: never committed.
LOCAL_RECORD_NAME = "check_alone_record.txt"
# The folders whose files are checked; each is also an include root.
FOLDERS = ("src", "tests", "bench", "assets")
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
# Lines of compiler output shown for each failing file.
SHOWN_LINES = 25
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
QUOTED_INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')
# What -H prints: a header it reads, a precompiled header it takes or
# refuses, and the headers that lack an include guard, which end its output.
HEADER_LINE = re.compile(r"\.+ ")
PRECOMPILED_LINE = re.compile(r"[!x] (.+)")
HEADER_GUARD_NOTE = "Multiple include guards may be useful for:"
# The meta-object file a source with a Qt object of its own includes last;
# the build makes it, so a check before the build finds none.
MOC_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+\.moc)"', re.MULTILINE)


def kept_flags(arguments):
    """The include paths, definitions and standard of a compile command."""
    kept = []
    i = 1
    while i < len(arguments):
        arg = arguments[i]
        if arg in ("-I", "-isystem", "-iquote", "-D", "-include") and i + 1 < len(arguments):
            kept += [arg, arguments[i + 1]]
            i += 2
            continue
        if arg.startswith(("-I", "-D", "-std=", "-isystem", "-iquote")):
            kept.append(arg)
        i += 1
    return kept


def read_commands(build_dir):
    """Compiler and kept flags of each source file, by absolute path."""
    with open(build_dir / "compile_commands.json", encoding="utf-8") as database:
        entries = json.load(database)
    commands = {}
    for entry in entries:
        path = Path(entry["directory"], entry["file"]).resolve()
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        # A launcher such as ccache may stand before the compiler.
        while arguments and Path(arguments[0]).name in ("ccache", "sccache"):
            arguments = arguments[1:]
        command = (arguments[0], kept_flags(arguments))
        # A unity batch names its sources in its include lines.
        for source in batched_sources(path) or [path]:
            commands[source] = command
    return commands


def batched_sources(path):
    """The sources a unity batch file includes (none for another file)."""
    if path.parent.name != "Unity":
        return []
    sources = []
    with open(path, encoding="utf-8") as batch:
        for line in batch:
            if line.startswith("#include \""):
                sources.append(Path(line.split('"')[1]).resolve())
    return sources


def in_project(path):
    return any(ROOT / folder in path.parents for folder in FOLDERS)


def flags_for(header, commands, by_folder):
    """The compile command a header borrows, or None when none fits."""
    for suffix in SOURCE_SUFFIXES:
        own = header.with_suffix(suffix)
        if own in commands:
            return commands[own]
    folder = header.parent
    # The folder itself, then each folder above it inside the project.
    above = folder
    while ROOT in above.parents or above == ROOT:
        if above in by_folder:
            return commands[by_folder[above]]
        if above == ROOT:
            break
        above = above.parent
    # A folder holding only headers: a source somewhere below it.
    for candidate_folder in sorted(by_folder):
        if folder in candidate_folder.parents:
            return commands[by_folder[candidate_folder]]
    return None


def code_lines(path):
    """The file's lines with comments and blank lines taken out."""
    text = COMMENTS.sub("", path.read_text(encoding="utf-8", errors="replace"))
    return [line.strip() for line in text.splitlines() if line.strip()]


def first_line(path):
    """The first line of code, after a header's #pragma once."""
    lines = [line for line in code_lines(path) if line != "#pragma once"]
    return lines[0] if lines else ""


def first_include(source, command):
    """The project header a source includes before any other line of code,
    or None. A header forced in front by -include is not counted."""
    if "-include" in command[1]:
        return None
    match = QUOTED_INCLUDE.fullmatch(first_line(source))
    if not match:
        return None
    for root in [source.parent, *map(Path, alone_lookups.include_folders(command[1]))]:
        # Walked on disk before it is resolved, as a `..` needs the folder
        # before it.
        candidate = root / match.group(1)
        if candidate.is_file():
            return candidate.resolve() if in_project(candidate.resolve()) else None
    return None


def include_name(header):
    """The name a header is included by: its path below its top folder."""
    relative = header.relative_to(ROOT)
    return relative.relative_to(relative.parts[0]).as_posix()


def arguments_for(path, command):
    """The compiler and flags a file is checked with, without the file."""
    compiler, flags = command
    top = ROOT / path.relative_to(ROOT).parts[0]
    return (compiler, *flags, f"-I{top}", "-w")


def stand_in_moc_files(work, folder):
    """Writes an empty stand-in for each meta-object file the sources include:
    it only defines what moc generates, so a syntax check needs none of it.
    The stand-ins are found before the build's own (-iquote), so a check
    reads the same files before and after a build."""
    for path, _ in work:
        if path.suffix in SOURCE_SUFFIXES:
            for name in MOC_INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                (folder / name).touch()


def compile_alone(path, command, work_folder):
    """Compiles a source, or a one-line file that includes a header, and
    returns the status, the compiler's messages, the files it read (the
    meta-object stand-ins left out) and the precompiled headers it found."""
    moc_folder = work_folder / "moc"
    dependencies = work_folder / f"{alone_lookups.digest(str(path).encode())}.d"
    arguments = [*arguments_for(path, command), "-iquote", str(moc_folder), "-fsyntax-only",
                 "-H", "-MD", "-MF", str(dependencies), "-MT", alone_record.DEPENDENCY_TARGET]
    if path.suffix in HEADER_SUFFIXES:
        stub = f'#include "{include_name(path)}"\n'
        result = subprocess.run([*arguments, "-x", "c++", "-"], input=stub,
                                capture_output=True, text=True, cwd=ROOT)
    else:
        result = subprocess.run([*arguments, str(path)], capture_output=True, text=True,
                                cwd=ROOT)
    messages, precompiled = split_header_list(result.stderr)
    read = []
    if result.returncode == 0:
        text = dependencies.read_bytes().decode("utf-8", errors="surrogateescape")
        read = [ROOT / name for name in alone_record.dependency_paths(text)]
        read = [name for name in read if moc_folder not in name.parents]
    return path, result.returncode, messages, read, precompiled


def split_header_list(output):
    """The compiler's messages without the list of headers that -H prints,
    and the precompiled headers that list names: `!` for one taken in a
    header's place, `x` for one found and refused."""
    messages, precompiled = [], []
    for line in output.splitlines():
        if line == HEADER_GUARD_NOTE:
            break
        if match := PRECOMPILED_LINE.match(line):
            precompiled.append(Path(match.group(1)))
        elif not HEADER_LINE.match(line):
            messages.append(line)
    return "\n".join(messages), precompiled


def with_twins(results, texts):
    """The results with every project file whose text is that of a file a
    compile read added to what it read. GCC does not read a #pragma once
    header again when its size, change time and text are those of one the
    compile has read, and leaves it out of its dependency output; an edit
    to that twin must still compile the file again."""
    by_size = {}
    for path in (path for folder in FOLDERS for path in (ROOT / folder).rglob("*")):
        if path.is_file():
            by_size.setdefault(path.stat().st_size, []).append(path)

    def twins(read):
        try:
            size = read.stat().st_size
        except OSError:
            return []
        return [path for path in by_size.get(size, ()) if path.resolve() != read.resolve()
                and texts.digest(path) == texts.digest(read)]

    def with_their_twins(read):
        return sorted({*read, *(twin for name in read for twin in twins(name))})

    return [(path, status, messages, with_their_twins(read), precompiled)
            for path, status, messages, read, precompiled in results]


def project_files():
    return sorted(path for folder in FOLDERS for path in (ROOT / folder).rglob("*")
                  if path.suffix in HEADER_SUFFIXES + SOURCE_SUFFIXES and path.is_file())


def unrecordable(files):
    """The files whose name a record cannot hold: one with a line break."""
    return [path for path in files if "\n" in str(path.relative_to(ROOT))]


def checks_of(files, commands):
    """Each file's check as (file, command, prover): a source with its own
    command; a header that a source includes first with that source's
    command and the source as its prover (compiling the source compiles the
    header alone); any other header with the command it borrows. Also the
    headers without #pragma once and the files without flags to compile
    them with."""
    by_folder = {}
    for source in sorted(commands):
        by_folder.setdefault(source.parent, source)
    checks, unplaced = [], []
    provers = {}
    for source in (path for path in files if path.suffix in SOURCE_SUFFIXES):
        if source not in commands:
            unplaced.append(source)
            continue
        checks.append((source, commands[source], None))
        if (header := first_include(source, commands[source])) is not None:
            provers.setdefault(header, source)
    headers = [path for path in files if path.suffix in HEADER_SUFFIXES]
    for header in headers:
        if header in provers:
            checks.append((header, commands[provers[header]], provers[header]))
        elif (command := flags_for(header, commands, by_folder)) is not None:
            checks.append((header, command, None))
        else:
            unplaced.append(header)
    unguarded = [header for header in headers if code_lines(header)[:1] != ["#pragma once"]]
    return checks, unguarded, unplaced


def selection(args, files, keys, identity, places, texts):
    """The files to compile, the plan they come from (None for named files
    or --all) and a line saying why those."""
    if args.files:
        named = {path.resolve() for path in args.files}
        return named, None, f"{len(named)} files named"
    if args.all:
        return set(files), None, "every file"
    records = [(label, readable(label, path, identity)) for label, path in
               (("the committed record", RECORD),
                ("this machine's record", args.build_dir / LOCAL_RECORD_NAME))]
    plan = alone_record.plan(keys, records, identity, places, texts)
    selected = {path for path in files if path.relative_to(ROOT).as_posix() in plan.selected}
    held = len(files) - len(selected)
    why = "; ".join(plan.reasons) if plan.reasons else "nothing changed"
    scope = "every file" if not held else f"{held} files hold in a record"
    return selected, plan, f"{scope}: {why}"


def readable(label, path, identity):
    """The record at the path, or None when there is none or it holds what
    the check does not write (then no file holds by it). A record that
    another form of the check or another compiler wrote is given as its
    identity alone, so the plan says which of them differs."""
    try:
        return alone_record.read(path)
    except alone_record.Unreadable as error:
        if error.identity and alone_record.identity_differences(error.identity, identity):
            return alone_record.Record(error.identity, [])
        print(f"check_alone: {label} ({path}) is not used, {error}; no file holds by it",
              flush=True)
        return None


def report(failed, unguarded, unplaced, precompiled):
    for path, output in failed:
        lines = output.splitlines()
        print(f"--- {path.relative_to(ROOT)} does not compile on its own:", file=sys.stderr)
        print("\n".join(lines[:SHOWN_LINES]), file=sys.stderr)
        if len(lines) > SHOWN_LINES:
            print(f"    ... {len(lines) - SHOWN_LINES} more lines", file=sys.stderr)
    for header in unguarded:
        print(f"--- {header.relative_to(ROOT)}: its first line of code is not #pragma once",
              file=sys.stderr)
    for path in unplaced:
        print(f"--- {path.relative_to(ROOT)}: no compile command of its own, its folder or "
              "library to take flags from", file=sys.stderr)
    for path in precompiled:
        print(f"--- {shown_path(path)}: a precompiled header where a compile looks for a "
              "header, which it reads instead of the header's text; delete it", file=sys.stderr)


def shown_path(path):
    path = Path(path)
    return path.relative_to(ROOT) if ROOT in path.parents else path


class Run(NamedTuple):
    """What a run took before it compiled, from which its record is made."""
    build_dir: Path
    # Each checked file's name and its command's key.
    keys: dict
    identity: dict
    # Every folder a compile can search.
    folders: set
    places: alone_lookups.Places
    texts: alone_lookups.Texts
    # The run's start, as a change time.
    mark: int


def remember(args, checks, results, plan, run):
    """Writes this machine's record after a run that passed, and with
    --record the committed one, for a tree without uncommitted changes."""
    reads = {path: read for path, _, _, read, _ in results}
    compiled = {}
    for path, _, prover in checks:
        name = path.relative_to(ROOT).as_posix()
        source = path if path in reads else prover
        if source in reads:
            compiled[name] = {run.places.key(read) for read in reads[source]}
    holding = plan.holding if plan else {}
    record, left_out = alone_record.merged(run.keys, compiled, holding, run.identity,
                                           {run.places.key(folder) for folder in run.folders},
                                           run.places, run.texts, run.mark)
    alone_record.write(run.build_dir / LOCAL_RECORD_NAME, record,
                       ["This machine's record of the compile-alone check: its files passed",
                        "with what they read as it is here. Written by each check that passes."])
    if left_out:
        print(f"check_alone: {len(left_out)} files not recorded, as what they read changed "
              f"during the check: {alone_record.shown(left_out)}")
    if not args.record:
        return 0
    if left_out:
        print("check_alone: not recorded: files changed during the check", file=sys.stderr)
        return 1
    if not alone_record.tree_is_clean(ROOT, {RECORD.relative_to(ROOT).as_posix()}):
        print("check_alone: not recorded: the tree has changes that are not committed",
              file=sys.stderr)
        return 1
    alone_record.write(RECORD, record,
                       ["The compile-alone check that passed on this tree: written by",
                        "`scripts/check_alone.py BUILD_DIR --record` (make check-alone); later",
                        "checks compile only what can compile differently since."])
    print(f"check_alone: recorded the check in {RECORD.relative_to(ROOT)}; commit it")
    return 0


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--all", action="store_true", help="check every file")
    parser.add_argument("--plan", action="store_true",
                        help="say what a run would compile, compile nothing")
    parser.add_argument("--record", action="store_true",
                        help="record a check that passed on a tree without uncommitted changes")
    parser.add_argument("files", nargs="*", type=Path)
    # Files and options come in any order.
    args = parser.parse_intermixed_args()
    if args.record and args.files:
        parser.error("--record checks every file or what changed, not named files")
    args.build_dir = args.build_dir.resolve()
    return args


def compiled(work, jobs):
    """Each file's result (see compile_alone), compiled on as many threads."""
    with tempfile.TemporaryDirectory() as work_folder, \
            ThreadPoolExecutor(max_workers=jobs) as pool:
        work_folder = Path(work_folder)
        (work_folder / "moc").mkdir()
        stand_in_moc_files(work, work_folder / "moc")
        return list(pool.map(lambda item: compile_alone(*item, work_folder), work))


def main():
    args = arguments()
    build_dir = args.build_dir
    commands = read_commands(build_dir)
    files = project_files()
    if odd := unrecordable(files):
        for path in odd:
            print(f"--- {path.relative_to(ROOT)!r}: a file name with a line break cannot be "
                  "recorded; rename it", file=sys.stderr)
        return 1
    checks, unguarded, unplaced = checks_of(files, commands)
    keys = {path.relative_to(ROOT).as_posix(): alone_record.command_key(command, ROOT, build_dir)
            for path, command, _ in checks}
    compilers = {compiler for compiler, _ in commands.values()}
    identity = alone_record.identity(ROOT, compilers)
    # Taken before any file is read: a file changed from now on is not
    # recorded as it stands at the end.
    mark = alone_lookups.change_mark(build_dir)
    places, texts = alone_lookups.Places(ROOT, build_dir), alone_lookups.Texts()
    selected, plan, why = selection(args, files, keys, identity, places, texts)
    # A header whose prover compiles this time is compiled through it.
    work = [(path, command) for path, command, prover in checks
            if path in selected and prover not in selected]
    print(f"check_alone: {why}; compiling {len(work)} of {len(files)} files", flush=True)
    if args.plan:
        print("\n".join(f"  {path.relative_to(ROOT)}" for path, _ in work))
        return 0
    results = compiled(work, args.jobs)
    failed = [(path, output) for path, status, output, _, _ in results if status != 0]
    precompiled = sorted({path for *_, taken in results for path in taken})
    report(failed, unguarded, unplaced, precompiled)
    if failed or unguarded or unplaced or precompiled:
        print(f"check_alone: {len(failed)} of {len(work)} files do not compile on their own, "
              f"{len(unguarded)} headers lack #pragma once, {len(unplaced)} files could not "
              f"be placed, {len(precompiled)} precompiled headers stand in headers' places",
              file=sys.stderr)
        return 1
    print(f"check_alone: all {len(work)} files compiled compile on their own")
    if args.files:
        return 0
    folders = alone_lookups.search_folders(commands.values(), compilers,
                                           [ROOT / folder for folder in FOLDERS])
    run = Run(build_dir, keys, identity, folders, places, texts, mark)
    return remember(args, checks, with_twins(results, texts), plan, run)


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:
        # The reader stopped reading (`--plan | head`): nothing is left to
        # say, and Python's own flush at exit must not say it either.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(1)
