#!/usr/bin/env python3
"""Checks that every link and picture of the project's Markdown files
points at a file of the repository.

A fresh clone and a repository page show only what is committed, so a
link into build/ or to a picture that was never added is broken there even
when the file exists on this machine. The files that count are those git
tracks; outside a git checkout, those on disk.

Checked: inline links and pictures ([text](target), ![alt](target)),
reference definitions ([name]: target) and HTML <img src> and <a href>.
Not checked: addresses with a scheme (https:, mailto:), links to a place
in the same page (#...), and anything inside code (fenced blocks, indented
blocks and `spans`). A target is relative to the page's folder; a folder
counts when a tracked file lies below it.

usage: check_doc_links.py [REPO]   (default: the repository holding this script)
Prints one line per broken link and exits 1 when there is one.
"""

import re
import subprocess
import sys
from pathlib import Path, PurePosixPath
from urllib.parse import unquote

INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*(<[^>]*>|[^)\s]+)(?:\s+[\"'(][^)]*)?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML = re.compile(r"<(?:img|a)\b[^>]*?\b(?:src|href)\s*=\s*[\"']([^\"']+)[\"']", re.IGNORECASE)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")


def repository_files(repo: Path):
    """The repository's files as POSIX paths relative to its root."""
    try:
        listed = subprocess.run(["git", "-C", str(repo), "ls-files", "-z"],
                                check=True, capture_output=True).stdout
        return {name for name in listed.decode("utf-8").split("\0") if name}
    except (OSError, subprocess.CalledProcessError):
        return {p.relative_to(repo).as_posix() for p in repo.rglob("*") if p.is_file()}


def prose_lines(text: str):
    """(line number, line) of the text outside code blocks, code spans blanked."""
    fence = None
    previous_blank = True
    for number, line in enumerate(text.splitlines(), start=1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            continue
        if opening:
            fence = opening.group(1)
            continue
        indented = line.startswith("    ") or line.startswith("\t")
        if indented and previous_blank:
            continue  # an indented code block goes on until a line that is not indented
        previous_blank = not line.strip()
        yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def link_targets(text: str):
    """(line number, target) of every link and picture of a Markdown text."""
    for number, line in prose_lines(text):
        for pattern in (INLINE, REFERENCE, HTML):
            for match in pattern.finditer(line):
                target = match.group(1)
                if target.startswith("<") and target.endswith(">"):
                    target = target[1:-1]
                yield number, target


def resolve(page: str, target: str):
    """The repository path a target of a page names, None for one that
    names no file of the repository (an address, a place in the page)."""
    if SCHEME.match(target) or target.startswith("#"):
        return None
    path = unquote(re.split(r"[#?]", target, maxsplit=1)[0])
    if not path:
        return None
    base = PurePosixPath(page).parent
    parts = []
    for part in (PurePosixPath(path[1:]) if path.startswith("/") else base / path).parts:
        if part == "..":
            if not parts:
                return ".."  # above the repository's root
            parts.pop()
        elif part != ".":
            parts.append(part)
    return "/".join(parts) or "."


def broken_links(repo: Path, files=None):
    """(page, line, target) of each link of the repository's Markdown files
    whose target is no file or folder of the repository."""
    files = repository_files(repo) if files is None else set(files)
    folders = {str(parent) for name in files for parent in PurePosixPath(name).parents}
    broken = []
    for page in sorted(name for name in files if name.endswith(".md")):
        text = (repo / page).read_text(encoding="utf-8")
        for line, target in link_targets(text):
            path = resolve(page, target)
            if path is None:
                continue
            if path == ".." or (path not in files and path not in folders):
                broken.append((page, line, target))
    return broken


def main(argv):
    repo = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1]
    broken = broken_links(repo)
    for page, line, target in broken:
        print(f"{page}:{line}: {target} is no file of the repository")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
