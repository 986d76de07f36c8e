#!/usr/bin/env python3
"""Changes one line of a source file, builds one test program, runs the
chosen tests and puts the file back: does a test notice the change?

Usage:
  mutation_check.py FILE (--line N | --pattern REGEX)
                    (--replace TEXT | --sub OLD NEW)
                    --build-dir DIR --target TARGET --filter GTEST_FILTER

The line is chosen by number (1-based) or by a regular expression that must
match exactly one line of the file. It is replaced whole (--replace; the
original indentation is kept when TEXT has none) or by substituting the first
OLD in it with NEW (--sub).

Steps: the unchanged file is built and the tests run first (the baseline;
--no-baseline skips it), so a failure of the changed build means the change
was noticed and not that the tests failed already. Then the line is changed,
`cmake --build DIR --target TARGET` builds the program, and
DIR/bin/TARGET --gtest_filter=GTEST_FILTER runs from DIR/bin. The file is
restored afterwards whatever happens, Ctrl-C included; a copy of the original
kept in DIR/mutation_check.backup puts it back at the next start should the
script itself have been killed.

The last line printed is one of:
  caught       a chosen test failed, crashed or timed out
  missed       every chosen test passed
  build-error  the changed file did not build
followed by the seconds taken. Other outcomes stop with exit code 2 and say
why: the baseline failed, the filter chose no test, or the build compiled
nothing from the changed file (the program does not use it).
Exit codes: 0 caught, 1 missed, 3 build-error, 2 any other outcome.
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BACKUP_NAME = "mutation_check.backup"
EXIT_CAUGHT, EXIT_MISSED, EXIT_OTHER, EXIT_BUILD_ERROR = 0, 1, 2, 3
# Lines of build output shown when a build fails.
SHOWN_BUILD_LINES = 15


class Stop(Exception):
    """An outcome that is neither caught, missed nor a build error."""


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog=__doc__.split("\n\n", 1)[1],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("file", type=Path, help="the source file to change")
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--line", type=int, help="1-based number of the line to change")
    where.add_argument("--pattern", help="regular expression matching exactly one line")
    how = parser.add_mutually_exclusive_group(required=True)
    how.add_argument("--replace", metavar="TEXT", help="the new line")
    how.add_argument("--sub", nargs=2, metavar=("OLD", "NEW"),
                     help="replace the first OLD in the line with NEW")
    parser.add_argument("--build-dir", type=Path, required=True)
    parser.add_argument("--target", required=True, help="the test program's CMake target")
    parser.add_argument("--filter", required=True, help="GoogleTest filter of the tests to run")
    parser.add_argument("--jobs", type=int, default=3, help="build jobs (default 3)")
    parser.add_argument("--timeout", type=float, default=300,
                        help="seconds before a test run counts as hung (default 300)")
    parser.add_argument("--no-baseline", action="store_true",
                        help="skip building and running the unchanged file first")
    parser.add_argument("--verbose", action="store_true", help="show build and test output")
    return parser.parse_args(argv)


def chosen_line(lines, args):
    """Index of the line to change."""
    if args.line is not None:
        if not 1 <= args.line <= len(lines):
            raise Stop(f"line {args.line} is outside the file's {len(lines)} lines")
        return args.line - 1
    regex = re.compile(args.pattern)
    hits = [i for i, line in enumerate(lines) if regex.search(line)]
    if len(hits) != 1:
        raise Stop(f"the pattern matches {len(hits)} lines, not one: "
                   + ", ".join(str(i + 1) for i in hits[:10]))
    return hits[0]


def changed_line(original, args):
    """The text that takes the place of the original line."""
    body = original.rstrip("\r\n")
    ending = original[len(body):]
    if args.sub:
        old, new = args.sub
        if old not in body:
            raise Stop(f"{old!r} is not in the line: {body.strip()}")
        body = body.replace(old, new, 1)
    else:
        text = args.replace
        indent = body[:len(body) - len(body.lstrip())]
        body = text if text[:1].isspace() else indent + text
    if body == original.rstrip("\r\n"):
        raise Stop("the change leaves the line as it is")
    return body + ending


class Restorer:
    """Keeps the original text of the file and puts it back once."""

    def __init__(self, path, backup):
        self.path = path
        self.backup = backup
        self.original = path.read_bytes()
        backup.write_text(json.dumps({"path": str(path), "text": self.original.decode("latin-1")}))

    def restore(self):
        if self.original is None:
            return
        # A new time stamp on the restored file makes the next build compile
        # it again rather than keep the changed object.
        self.path.write_bytes(self.original)
        self.original = None
        self.backup.unlink(missing_ok=True)


def restore_leftover(backup):
    """Puts back a file an earlier run left changed when it was killed."""
    if not backup.exists():
        return
    saved = json.loads(backup.read_text())
    Path(saved["path"]).write_bytes(saved["text"].encode("latin-1"))
    backup.unlink()
    print(f"restored {saved['path']}, left changed by an earlier run", file=sys.stderr)


def run_child(command, timeout, **options):
    """Runs a command in a process group of its own, so that an interruption
    or a time-out ends the build or test with everything it started before
    the file is restored."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace", start_new_session=True, **options) as child:
        try:
            output, _ = child.communicate(timeout=timeout)
        except BaseException:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
            raise
    return subprocess.CompletedProcess(command, child.returncode, output)


def build(args):
    """Builds the target; returns (succeeded, output)."""
    command = ["cmake", "--build", str(args.build_dir), "--target", args.target,
               "-j", str(args.jobs)]
    result = run_child(command, timeout=None)
    if args.verbose:
        print(result.stdout)
    return result.returncode == 0, result.stdout


def compiled_the_file(output, path):
    """Whether the build output shows a compile step the change caused."""
    steps = [line for line in output.splitlines() if "Building " in line and " object " in line]
    if path.suffix in (".h", ".hpp", ".inc"):
        return bool(steps)
    return any(line.rstrip().endswith("/" + path.name + ".o") for line in steps)


def run_tests(args):
    """Runs the chosen tests; returns (passed, number of tests run, detail)."""
    program = args.build_dir / "bin" / args.target
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    for name in ("GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"):
        env.pop(name, None)
    with tempfile.TemporaryDirectory() as work:
        report = Path(work) / "report.json"
        command = [str(program.resolve()), f"--gtest_filter={args.filter}",
                   f"--gtest_output=json:{report}"]
        try:
            result = run_child(command, timeout=args.timeout, cwd=program.parent.resolve(), env=env)
        except subprocess.TimeoutExpired:
            return False, None, f"timed out after {args.timeout:.0f} s"
        if args.verbose:
            print(result.stdout)
        if not report.exists():
            return False, None, f"ended with code {result.returncode} without a report"
        summary = json.loads(report.read_text())
    count, failures = summary.get("tests", 0), summary.get("failures", 0)
    failed = [f"{suite['name']}.{test['name']}"
              for suite in summary.get("testsuites", [])
              for test in suite.get("testsuite", []) if "failures" in test]
    passed = result.returncode == 0 and failures == 0
    detail = "failed: " + ", ".join(failed) if failed else f"exit code {result.returncode}"
    return passed, count, detail


def check_baseline(args):
    succeeded, output = build(args)
    if not succeeded:
        raise Stop("the unchanged file does not build:\n" + tail(output))
    passed, count, detail = run_tests(args)
    if count == 0:
        # The test programs fail a run that chooses no case.
        raise Stop(f"the filter {args.filter!r} chooses no test of {args.target}")
    if count is None:
        raise Stop(f"the unchanged tests do not run: {detail}")
    if not passed:
        raise Stop(f"the tests fail without the change: {detail}")


def tail(output):
    return "\n".join(output.splitlines()[-SHOWN_BUILD_LINES:])


def mutate_and_test(args, path, index, new_text):
    """Returns (outcome, detail) with the changed line in place."""
    lines = path.read_text(encoding="latin-1").splitlines(keepends=True)
    lines[index] = new_text
    path.write_text("".join(lines), encoding="latin-1")
    succeeded, output = build(args)
    if not succeeded:
        return "build-error", tail(output)
    if not compiled_the_file(output, path):
        raise Stop(f"building {args.target} compiled nothing from {path}: it does not use the file")
    passed, count, detail = run_tests(args)
    if count == 0:
        raise Stop(f"the filter {args.filter!r} chooses no test of {args.target}")
    return ("missed", f"{count} test(s) passed") if passed else ("caught", detail)


def interrupted(signum, _frame):
    raise KeyboardInterrupt(f"signal {signum}")


def main(argv):
    args = parse_arguments(argv)
    started = time.monotonic()
    path = args.file.resolve()
    backup = args.build_dir / BACKUP_NAME
    restore_leftover(backup)
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, interrupted)
    restorer = None
    try:
        lines = path.read_text(encoding="latin-1").splitlines(keepends=True)
        index = chosen_line(lines, args)
        new_text = changed_line(lines[index], args)
        if not args.no_baseline:
            check_baseline(args)
        print(f"{path}:{index + 1}")
        print(f"  - {lines[index].strip()}")
        print(f"  + {new_text.strip()}")
        restorer = Restorer(path, backup)
        outcome, detail = mutate_and_test(args, path, index, new_text)
    except Stop as stop:
        print(f"stopped: {stop}", file=sys.stderr)
        return EXIT_OTHER
    except KeyboardInterrupt:
        print("interrupted", file=sys.stderr)
        return EXIT_OTHER
    finally:
        if restorer:
            restorer.restore()
    print(f"  {detail}")
    print(f"{outcome} {time.monotonic() - started:.0f} s")
    return {"caught": EXIT_CAUGHT, "missed": EXIT_MISSED}.get(outcome, EXIT_BUILD_ERROR)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
