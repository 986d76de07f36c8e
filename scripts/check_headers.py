#!/usr/bin/env python3
"""Compiles every header of the project once on its own and lists those that
do not compile so: a header must include what it uses, or a source that
includes it first (or alone) breaks while the unity batches, which put other
sources in front of it, still build.

Usage: check_headers.py BUILD_DIR [--jobs N] [HEADER...]
(every header of the project, or only the ones named)

The flags come from BUILD_DIR/compile_commands.json: each header takes the
include paths, definitions and language standard of its own source file
(same name, .cpp), else of a source in its folder, else of the nearest
folder above or below it that has one, so a header is compiled with the
paths and Qt flags of the library it belongs to. Optimisation, debug and
sanitizer flags are left out: only the syntax is checked. Each header is
included twice from a one-line file, which also checks its include guard.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The folders whose headers are checked; each is also an include root.
FOLDERS = ("src", "tests", "bench", "assets")
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
# Lines of compiler output shown for each failing header.
SHOWN_LINES = 25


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


def include_name(header):
    """The name a header is included by: its path below its top folder."""
    relative = header.relative_to(ROOT)
    return relative.relative_to(relative.parts[0]).as_posix()


def check(header, command):
    compiler, flags = command
    name = include_name(header)
    stub = f'#include "{name}"\n#include "{name}"\n'
    top = ROOT / header.relative_to(ROOT).parts[0]
    result = subprocess.run(
        [compiler, *flags, f"-I{top}", "-w", "-fsyntax-only", "-x", "c++", "-"],
        input=stub, capture_output=True, text=True, cwd=ROOT)
    return header, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("headers", nargs="*", type=Path)
    args = parser.parse_args()
    build_dir = args.build_dir.resolve()
    jobs = args.jobs
    commands = read_commands(build_dir)
    by_folder = {}
    for source in sorted(commands):
        by_folder.setdefault(source.parent, source)

    if args.headers:
        headers = sorted(header.resolve() for header in args.headers)
    else:
        headers = sorted(path for folder in FOLDERS for path in (ROOT / folder).rglob("*")
                         if path.suffix in HEADER_SUFFIXES and path.is_file())
    work = []
    unplaced = []
    for header in headers:
        command = flags_for(header, commands, by_folder)
        if command is None:
            unplaced.append(header)
        else:
            work.append((header, command))

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda item: check(*item), work))
    failed = [(header, output) for header, status, output in results if status != 0]

    for header, output in failed:
        lines = output.splitlines()
        print(f"--- {header.relative_to(ROOT)} does not compile on its own:", file=sys.stderr)
        print("\n".join(lines[:SHOWN_LINES]), file=sys.stderr)
        if len(lines) > SHOWN_LINES:
            print(f"    ... {len(lines) - SHOWN_LINES} more lines", file=sys.stderr)
    for header in unplaced:
        print(f"--- {header.relative_to(ROOT)}: no compile command of its folder or "
              "library to borrow flags from", file=sys.stderr)
    if failed or unplaced:
        print(f"check_headers: {len(failed)} of {len(headers)} headers do not compile on "
              f"their own, {len(unplaced)} could not be placed", file=sys.stderr)
        return 1
    print(f"check_headers: all {len(headers)} headers compile on their own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
