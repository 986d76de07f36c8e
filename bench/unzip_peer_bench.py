#!/usr/bin/env python3
"""Times vx-unzip beside the system's `unzip` on the benchmark archives.

For each archive both programs run RUNS times, alternating which goes first,
each time as a whole process extracting into a fresh, empty folder. The
script prints every pair, then the medians, the ratio of the medians (peer /
ours: above 1 means we are faster) and the spread of the ratios, and checks
that each extraction holds exactly the peer's files, byte for byte.

usage: unzip_peer_bench.py VX_UNZIP ARCHIVE_FOLDER [RUNS] [CPUS]

ARCHIVE_FOLDER is made by make_unzip_archives.py when its archives are
missing. CPUS (default "0,1") pins both programs with taskset.
"""

import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import make_unzip_archives

ARCHIVES = [  # file name, password (None: none)
    ("text-deflate-encrypted.zip", make_unzip_archives.DEFAULT_PASSWORD),
    ("text-stored.zip", None),
]


def ours_command(program, archive, destination, password):
    return [program, archive, destination] + ([password] if password else [])


def peer_command(archive, destination, password):
    return ["unzip", "-q", "-o"] + (["-P", password] if password else []) + [archive, "-d",
                                                                            destination]


def timed_run(command, cpus):
    started = time.perf_counter()
    result = subprocess.run(["taskset", "-c", cpus] + command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    seconds = time.perf_counter() - started
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed ({result.returncode}): {result.stderr.decode()}")
    return seconds


def fresh_folder(parent, name):
    path = os.path.join(parent, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def differences(left, right):
    """Names that are missing on one side or whose bytes differ, below both folders."""
    found = []
    comparison = filecmp.dircmp(left, right)
    found += [f"only in {left}: {name}" for name in comparison.left_only]
    found += [f"only in {right}: {name}" for name in comparison.right_only]
    for name in comparison.common_files:
        if not filecmp.cmp(os.path.join(left, name), os.path.join(right, name), shallow=False):
            found.append(f"differs: {name}")
    for name in comparison.common_dirs:
        found += differences(os.path.join(left, name), os.path.join(right, name))
    return found


def bench_archive(program, archive, password, runs, cpus, scratch):
    ours, peer = [], []
    identical = True
    for run in range(runs):
        ours_folder = fresh_folder(scratch, "ours")
        peer_folder = fresh_folder(scratch, "peer")
        jobs = [("ours", lambda: timed_run(ours_command(program, archive, ours_folder, password),
                                           cpus)),
                ("peer", lambda: timed_run(peer_command(archive, peer_folder, password), cpus))]
        if run % 2:
            jobs.reverse()
        times = dict((name, job()) for name, job in jobs)
        ours.append(times["ours"])
        peer.append(times["peer"])
        found = differences(ours_folder, peer_folder)
        identical = identical and not found
        print(f"  run {run + 1}: ours {times['ours']:.3f} s  peer {times['peer']:.3f} s  "
              f"ratio {times['peer'] / times['ours']:.2f}"
              + ("" if not found else "  NOT IDENTICAL: " + "; ".join(found[:3])))
    ratios = sorted(p / o for o, p in zip(ours, peer))
    ours_median, peer_median = statistics.median(ours), statistics.median(peer)
    print(f"  median: ours {ours_median:.3f} s  peer {peer_median:.3f} s  "
          f"ratio {peer_median / ours_median:.2f} (pair ratios {ratios[0]:.2f}..{ratios[-1]:.2f})"
          f"  files {'identical' if identical else 'DIFFER'}")
    return identical


def main():
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    cpus = sys.argv[4] if len(sys.argv) > 4 else "0,1"
    if not all(os.path.exists(os.path.join(folder, name)) for name, _ in ARCHIVES):
        subprocess.run([sys.executable, make_unzip_archives.__file__, folder], check=True)
    all_identical = True
    with tempfile.TemporaryDirectory(prefix="unzip-bench-", dir=folder) as scratch:
        for name, password in ARCHIVES:
            print(f"{name} ({os.path.getsize(os.path.join(folder, name)) / 1e6:.1f} MB), "
                  f"{runs} paired runs on CPUs {cpus}:")
            all_identical &= bench_archive(program, os.path.join(folder, name), password, runs,
                                           cpus, scratch)
    sys.exit(0 if all_identical else 1)


if __name__ == "__main__":
    main()
