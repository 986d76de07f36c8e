#!/usr/bin/env python3
"""Makes the two archives the extraction benchmark reads, in FOLDER:

  text-deflate-encrypted.zip  50 MiB of text in ten files, deflated, traditional cipher
  text-stored.zip             the same files stored

The text is drawn from a fixed word list by a seeded generator and the files
get a fixed time, so every run makes the same files, the same stored archive
and the same compressed data. `zip` starts each encrypted entry with random
header bytes, which change every encrypted byte after them; sizes, CRCs,
the extracted files and the work of extracting them stay the same.

usage: make_unzip_archives.py FOLDER [PASSWORD]
"""

import itertools
import os
import random
import shutil
import subprocess
import sys

FILE_COUNT = 10
FILE_SIZE = 5 * 1024 * 1024
FIXED_TIME = 946684800  # 2000-01-01 00:00 UTC
DEFAULT_PASSWORD = "bench-password"

SYLLABLES = ["ka", "lo", "mer", "vex", "tin", "dra", "sol", "pe", "qua", "ri", "ston", "bel",
             "ur", "ga", "nox", "te", "mi", "zar", "ol", "fen"]


def word_list(rng):
    words = set()
    while len(words) < 4000:
        words.add("".join(rng.choice(SYLLABLES) for _ in range(rng.randint(1, 4))))
    return sorted(words)


def text_of_size(rng, words, size):
    # Zipf-like word frequencies give text that deflates about as ordinary prose does.
    cumulative = list(itertools.accumulate(1.0 / (rank + 1) for rank in range(len(words))))
    parts = []
    length = 0
    while length < size:
        line = " ".join(rng.choices(words, cum_weights=cumulative, k=rng.randint(4, 16))) + ".\n"
        parts.append(line)
        length += len(line)
    return "".join(parts).encode()[:size]


def make_files(folder):
    rng = random.Random(44)
    words = word_list(rng)
    os.makedirs(folder, exist_ok=True)
    names = []
    for number in range(FILE_COUNT):
        name = f"chapter-{number:02d}.txt"
        path = os.path.join(folder, name)
        with open(path, "wb") as file:
            file.write(text_of_size(rng, words, FILE_SIZE))
        os.utime(path, (FIXED_TIME, FIXED_TIME))
        names.append(name)
    return names


def zip_files(folder, names, archive, options):
    if os.path.exists(archive):
        os.remove(archive)
    # -X: no extra attributes (owner, times), so the archive depends on the files only.
    subprocess.run(["zip", "-q", "-X", *options, archive, *names], cwd=folder, check=True)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[1])
    password = sys.argv[2] if len(sys.argv) == 3 else DEFAULT_PASSWORD
    if shutil.which("zip") is None:
        sys.exit("make_unzip_archives: the zip program is missing (scripts/setup.sh installs it)")
    source = os.path.join(folder, "text")
    names = make_files(source)
    zip_files(source, names, os.path.join(folder, "text-deflate-encrypted.zip"),
              ["-6", "-P", password])
    zip_files(source, names, os.path.join(folder, "text-stored.zip"), ["-0"])
    shutil.rmtree(source)


if __name__ == "__main__":
    main()
