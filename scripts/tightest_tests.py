#!/usr/bin/env python3
"""Prints the tests of the last CTest run with the least room under their
time limits: each one's time, limit and limit / time, tightest first, so
every run shows how close a slower or busier machine is to a time-out.

Usage: tightest_tests.py BUILD_DIR LIMITS_JSON DEFAULT_LIMIT [COUNT]
The times come from BUILD_DIR/Testing/Temporary/LastTest.log, the limits
from the tests' TIMEOUT properties in LIMITS_JSON, what
`ctest --show-only=json-v1` printed before the run (run after it, it would
overwrite the run's log); a test without one has DEFAULT_LIMIT, the limit
the run gave.
"""

import json
import re
import sys
from pathlib import Path

TEST_LINE = re.compile(r"^\d+/\d+ Test: (\S+)")
TIME_LINE = re.compile(r"^Test time =\s*([0-9.]+) sec")
# Below this, a test would time out on a machine three times slower.
ENOUGH_ROOM = 3.0


def times(log):
    found, name = {}, None
    for line in log.read_text(encoding="utf-8", errors="replace").splitlines():
        if match := TEST_LINE.match(line):
            name = match.group(1)
        elif (match := TIME_LINE.match(line)) and name:
            found[name] = float(match.group(1))
    return found


def limits(listing, default):
    found = {}
    for test in json.loads(listing.read_text(encoding="utf-8"))["tests"]:
        limit = default
        for prop in test.get("properties", []):
            if prop["name"] == "TIMEOUT":
                limit = float(prop["value"])
        found[test["name"]] = limit
    return found


def main():
    build_dir, listing, default = Path(sys.argv[1]), Path(sys.argv[2]), float(sys.argv[3])
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    took = times(build_dir / "Testing/Temporary/LastTest.log")
    limit_of = limits(listing, default)
    rows = sorted((limit_of[name] / max(seconds, 0.1), seconds, limit_of[name], name)
                  for name, seconds in took.items() if name in limit_of)
    print("Tightest tests (time, limit, limit / time):")
    for room, seconds, limit, name in rows[:count]:
        mark = f"  under {ENOUGH_ROOM:g}x" if room < ENOUGH_ROOM else ""
        print(f"  {seconds:8.1f} s  {limit:6.0f} s  {room:5.1f}x  {name}{mark}")


if __name__ == "__main__":
    main()
