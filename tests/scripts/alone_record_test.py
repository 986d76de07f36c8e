"""Which files the compile-alone check compiles again after a check that
passed: every file that can compile differently, and no other.

The fixture is a small project with its own copy of the check, its
compile commands and two system include folders that the compiler searches
before its own (through CPLUS_INCLUDE_PATH), checked with the real
compiler through a wrapper that can run a command after each compile, to
change files while a check runs. A check that passed is recorded and committed once; each case
starts from a copy of that state at the same paths, changes something and
runs the check again.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parents[2] / "scripts"
sys.path.insert(0, str(SCRIPTS))
import alone_record  # noqa: E402

# Headers a checked file reads in each include form the check must follow,
# each giving the function its includer uses.
PROJECT = {
    "src/model/anchor.cpp": "int anchor;\n",
    "src/model/value.h": "#pragma once\ninline int value() { return 1; }\n",
    "src/model/macro_target.h": "#pragma once\ninline int macro_target() { return 1; }\n",
    "src/model/comment_target.h": "#pragma once\ninline int comment_target() { return 1; }\n",
    "src/model/dotdot_target.h": "#pragma once\ninline int dotdot_target() { return 1; }\n",
    "src/model/inc_target.h": "#pragma once\ninline int inc_target() { return 1; }\n",
    "src/model/inc_target.inc": '#include "inc_target.h"\n',
    "src/model/zähler.h": "#pragma once\ninline int counter() { return 1; }\n",
    "src/model/two words.h": "#pragma once\ninline int two_words() { return 1; }\n",
    "src/app/plain.cpp": '#include "model/value.h"\nint plain() { return value(); }\n',
    "src/app/macro.cpp": '#define TARGET "model/macro_target.h"\n#include TARGET\n'
                         "int m() { return macro_target(); }\n",
    "src/app/comment.cpp": '#include /* the target */ "model/comment_target.h"\n'
                           "int c() { return comment_target(); }\n",
    "src/app/dotdot.cpp": '#include "model/../model/dotdot_target.h"\n'
                          "int d() { return dotdot_target(); }\n",
    "src/app/through_inc.cpp": '#include "model/inc_target.inc"\n'
                               "int i() { return inc_target(); }\n",
    "src/app/non_ascii.cpp": '#include "model/zähler.h"\nint n() { return counter(); }\n',
    "src/app/spaced.cpp": '#include "model/two words.h"\nint s() { return two_words(); }\n',
    "src/app/uses_lib.cpp": "#include <lib.h>\nint u() { return lib() + feature(); }\n",
    "src/model/listed.h": "#pragma once\n#include <vector>\ninline std::vector<int> listed;\n",
    # From src/app, parts/../mid.h walks through src/app/parts, which does
    # not exist, so the include finds src/mid.h through src/parts.
    "src/parts/piece.cpp": "int piece;\n",
    "src/mid.h": "#pragma once\ninline int mid() { return 1; }\n",
    "src/app/mid.h": "#pragma once\n",
    "src/app/midpath.cpp": '#include "parts/../mid.h"\nint p() { return mid(); }\n',
    # Two headers that each declare the function their common includer uses.
    # Their texts differ: GCC skips a #pragma once header whose size, time
    # and text are those of one it has read.
    "src/model/first_helper.h": "#pragma once\nint helper();\n",
    "src/model/second_helper.h": "#pragma once\nint helper();  // also\n",
    "src/app/both_helpers.cpp": '#include "model/first_helper.h"\n'
                                '#include "model/second_helper.h"\nint h() { return helper(); }\n',
    # Two headers of one text and one change time (see TWINS): GCC reads the
    # second as the first and leaves it out of its dependency output.
    "src/model/twin_one.h": "#pragma once\nint twin();\n",
    "src/model/twin_two.h": "#pragma once\nint twin();\n",
    "src/app/both_twins.cpp": '#include "model/twin_one.h"\n'
                              '#include "model/twin_two.h"\nint t() { return twin(); }\n',
}
TWINS = ("src/model/twin_one.h", "src/model/twin_two.h")
# listed.h without the include it needs.
UNLISTED = "#pragma once\ninline std::vector<int> listed;\n"
# The compiler the commands name: runs g++, then $AFTER_COMPILE after a
# compile of the check.
COMPILER = ('#!/bin/sh\ng++ "$@"\nstatus=$?\ncase " $* " in\n'
            '  *" -fsyntax-only "*) if [ -n "$AFTER_COMPILE" ]; then sh -c "$AFTER_COMPILE"; fi;;\n'
            'esac\nexit $status\n')
# The system folders: lib.h asks whether <feature.h> exists through a
# wrapper macro, with a fallback for compilers without probes.
SYSTEM = {
    "sys_late/lib.h": "#pragma once\ninline int lib() { return 1; }\n"
                      "#ifndef __has_include\n#  define __has_include(x) 0\n#endif\n"
                      "#define LIB_HAS_INCLUDE(x) __has_include(x)\n"
                      "#if LIB_HAS_INCLUDE(<feature.h>)\n#include <feature.h>\n"
                      "#else\ninline int feature() { return 0; }\n#endif\n",
    "sys_late/unrelated.txt": "a file of a package the project never reads\n",
}
SOURCES = sorted(name for name in PROJECT if name.endswith(".cpp"))
COMPILED = re.compile(r"compiling (\d+) of (\d+) files")
# Why a run compiles what it does.
WHY = re.compile(r"^check_alone: (?:every file|\d+ files hold in a record): (.*); compiling",
                 re.MULTILINE)
RECORD = "scripts/check_alone_record.txt"
# Every file, in a row's expected count.
EVERY = -1


def run(command, cwd, env=None, check=True):
    return subprocess.run(command, cwd=cwd, env=env, check=check, capture_output=True,
                          text=True)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def commit_all(root, message):
    run(["git", "add", "-A"], root)
    run(["git", "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", message], root)


class Fixture:
    """The project and its system folders below one folder: made, checked
    and recorded once into `pristine`, copied back before each case."""

    def __init__(self, folder):
        self.folder = folder
        self.work = folder / "work"
        self.pristine = folder / "pristine"
        self.root = self.work / "project"
        self.search = [self.work / "sys_early", self.work / "sys_late"]
        self.compiler = self.work / "cc"
        self.record = self.root / "scripts" / "check_alone_record.txt"

    def make(self):
        for name, text in {**PROJECT, **{f"../{k}": v for k, v in SYSTEM.items()}}.items():
            write(self.root / name, text)
        self.search[0].mkdir()
        write(self.compiler, COMPILER)
        self.compiler.chmod(0o755)
        (self.root / "scripts").mkdir()
        for name in alone_record.CHECKERS:
            shutil.copy(SCRIPTS.parent / name, self.root / name)
        write(self.root / ".gitignore", "build/\n")
        self.write_commands({})
        for name in TWINS:
            os.utime(self.root / name, (1_700_000_000, 1_700_000_000))
        run(["git", "init", "-q"], self.root)
        commit_all(self.root, "project")
        result = self.check("--record")
        assert result.returncode == 0, result.stdout + result.stderr
        commit_all(self.root, "record")
        shutil.copytree(self.work, self.pristine, symlinks=True)

    def restore(self):
        shutil.rmtree(self.work)
        shutil.copytree(self.pristine, self.work, symlinks=True)

    def write_commands(self, extra_flags, sources=SOURCES):
        entries = [{"directory": str(self.root), "file": str(self.root / name),
                    "command": f"{self.compiler} -std=c++20 -I{self.root}/src "
                               f"{extra_flags.get(name, '')} -c {self.root / name}"}
                   for name in sources]
        write(self.root / "build" / "compile_commands.json", json.dumps(entries))

    def check(self, *arguments, search=None, after_compile=""):
        env = {**os.environ, "AFTER_COMPILE": after_compile,
               "CPLUS_INCLUDE_PATH": ":".join(map(str, search or self.search))}
        return run([sys.executable, "scripts/check_alone.py", "build", "--jobs", "4",
                    *arguments], self.root, env=env, check=False)

    def precompile(self, header, output=None):
        """Precompiles a header as one would try it alone: next to it, as
        header.gch, unless another output is named."""
        if output:
            (self.root / "src" / output).parent.mkdir(parents=True, exist_ok=True)
        run(["g++", "-std=c++20", "-Isrc", f"src/{header}",
             *(["-o", f"src/{output}"] if output else [])], self.root)


def compiled_count(result):
    """How many files the run said it compiles."""
    match = COMPILED.search(result.stdout)
    assert match, result.stdout + result.stderr
    return int(match.group(1))


def why(result):
    match = WHY.search(result.stdout)
    assert match, result.stdout + result.stderr
    return match.group(1)


def failing(result):
    """The files the run named as failing: those that do not compile on
    their own and anything else it names (a precompiled header, say)."""
    return sorted(re.findall(r"^--- (.*?)(?: does not compile on its own:|: .*)$",
                             result.stderr, re.MULTILINE))


class CheckAfterRecordTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.fixture = Fixture(Path(cls.folder.name))
        cls.fixture.make()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def setUp(self):
        self.fixture.restore()

    def project(self, name, text):
        write(self.fixture.root / name, text)

    def system(self, name, text):
        write(self.fixture.work / name, text)

    def test_only_what_a_change_can_reach_is_compiled(self):
        """(what changes, arguments of the run, files compiled, files named as
        failing); EVERY stands for every file. A row that compiles every file
        only plans its run."""
        lib = SYSTEM["sys_late/lib.h"]
        cases = [
            ("nothing", lambda: None, (), 0, []),
            ("an unrelated file added to a system folder",
             lambda: self.system("sys_late/X11/bitmaps/boxes", "#define boxes_width 16\n"),
             (), 0, []),
            ("an unrelated file removed from a system folder",
             lambda: (self.fixture.work / "sys_late/unrelated.txt").unlink(), (), 0, []),
            ("an unrelated file in a folder of the project",
             lambda: self.project("src/model/notes.txt", "text\n"), (), 0, []),
            ("an edited source", lambda: self.project("src/app/macro.cpp", "int m;\n"), (), 1,
             []),
            ("a new header", lambda: self.project("src/model/new.h", "#pragma once\n"), (), 1,
             []),
            ("a removed header", lambda: (self.fixture.root / "src/model/value.h").unlink(), (),
             1, ["src/app/plain.cpp"]),
            ("a changed check",
             lambda: self.project("scripts/check_alone.py",
                                  (SCRIPTS / "check_alone.py").read_text() + "# changed\n"),
             ("--plan",), EVERY, []),
            ("a changed system header that is read",
             lambda: self.system("sys_late/lib.h", lib + "// changed\n"), (), 1, []),
            ("a file found first in an earlier system folder",
             lambda: self.system("sys_early/lib.h", "#pragma once\n"), (), 1,
             ["src/app/uses_lib.cpp"]),
            ("a changed __has_include answer",
             lambda: self.system("sys_late/feature.h", "#pragma once\n"), (), 1,
             ["src/app/uses_lib.cpp"]),
            ("a project header found first beside its includer",
             lambda: self.project("src/app/model/comment_target.h", "#pragma once\n"), (), 2,
             ["src/app/comment.cpp"]),
            # midpath.cpp now finds src/app/mid.h, so src/mid.h compiles alone.
            ("a new folder under a mid-path ..",
             lambda: (self.fixture.root / "src/app/parts").mkdir(), (), 2,
             ["src/app/midpath.cpp"]),
            ("a header the compiler took as the twin of one it read, edited",
             lambda: self.project(TWINS[1], "#pragma once\nlong twin();\n"), (), 2,
             ["src/app/both_twins.cpp"]),
            ("a .gch beside a read header", lambda: self.fixture.precompile("model/value.h"), (),
             1, ["src/model/value.h.gch"]),
            ("a .gch beside a header that then loses its include", self.precompiled_unlisted,
             (), 1, ["src/model/listed.h.gch"]),
            ("the same, every file checked", self.precompiled_unlisted, ("--all",), EVERY,
             ["src/model/listed.h.gch"]),
            ("a folder of .gch files beside it",
             lambda: self.precompiled_unlisted("model/listed.h.gch/any.gch"), (), 1,
             ["src/model/listed.h.gch/any.gch"]),
            ("that .gch deleted after the check failed on it", self.unlisted_after_gch, (), 1,
             ["src/model/listed.h"]),
            ("a new header edited while the check compiles it", self.new_header_edited, (), 1,
             ["src/model/new.h"]),
            ("a record with a conflict marker", lambda: self.edit_record(self.conflicted),
             ("--plan",), EVERY, []),
            ("a record with a line the check does not write",
             lambda: self.edit_record(lambda lines: ["stray", *lines]), ("--plan",), EVERY, []),
            ("a read file added by hand to a cluster",
             lambda: self.edit_record(self.grown_cluster), ("--plan",), EVERY, []),
        ]
        every = compiled_count(self.fixture.check("--all", "--plan"))
        for name, change, arguments, count, failures in cases:
            with self.subTest(name):
                self.fixture.restore()
                change()
                result = self.fixture.check(*arguments)
                expected = every if count == EVERY else count
                self.assertEqual((compiled_count(result), failing(result)),
                                 (expected, failures), result.stdout + result.stderr)

    def precompiled_unlisted(self, output=None):
        """listed.h precompiled, then its include taken out."""
        self.fixture.precompile("model/listed.h", output)
        self.project("src/model/listed.h", UNLISTED)

    def unlisted_after_gch(self):
        self.precompiled_unlisted()
        self.fixture.check()
        (self.fixture.root / "src/model/listed.h.gch").unlink()

    def new_header_edited(self):
        """A new header that compiles, which loses its include as soon as it
        has been compiled, before the run that compiled it ends."""
        self.project("src/model/new.h", PROJECT["src/model/listed.h"].replace("listed", "fresh"))
        broken = UNLISTED.replace("listed", "fresh")
        result = self.fixture.check(
            after_compile=f"printf '{broken}' > '{self.fixture.root}/src/model/new.h'")
        self.assertEqual((result.returncode, compiled_count(result)), (0, 1), result.stderr)

    def edit_record(self, edit):
        """Edits the committed record, on a machine without a record of its
        own (a fresh clone)."""
        (self.fixture.root / "build" / "check_alone_record.txt").unlink()
        lines = self.fixture.record.read_text(encoding="utf-8").splitlines()
        self.fixture.record.write_text("\n".join(edit(lines)) + "\n", encoding="utf-8")

    @staticmethod
    def conflicted(lines):
        """The record as a merge leaves it when both sides changed the line of
        the first file."""
        at = next(i for i, line in enumerate(lines) if line.startswith("file "))
        return [*lines[:at], "<<<<<<< ours", lines[at], "=======", lines[at] + "x",
                ">>>>>>> theirs", *lines[at + 1:]]

    @staticmethod
    def older_form(lines):
        """The record as an older check wrote it: its own digest another, and
        files' lines without the digest of what they read."""
        older = []
        for line in lines:
            if line.startswith("file "):
                kind, command, _, rest = line.split(" ", 3)
                line = f"{kind} {command} {rest}"
            elif line.startswith("identity the check itself\t"):
                line = "identity the check itself\t0123456789abcdef"
            older.append(line)
        return older

    @staticmethod
    def grown_cluster(lines):
        """A read line of another side, put into the cluster of plain.cpp's
        own text."""
        at = next(i for i, line in enumerate(lines) if line.endswith(" src/app/plain.cpp"))
        return [*lines[:at + 1], lines[at].replace("src/app/plain.cpp", "src/app/other.h"),
                *lines[at + 1:]]

    def test_the_plan_says_what_happened(self):
        """(what changes, why the run compiles what it does)."""
        value = PROJECT["src/model/value.h"]
        cases = [
            ("nothing", lambda: None, "nothing changed"),
            ("a new header", lambda: self.project("src/model/new.h", "#pragma once\n"),
             "1 files new since the record, or left out of it: src/model/new.h"),
            ("a new header and an edited one",
             lambda: (self.project("src/model/new.h", "#pragma once\n"),
                      self.project("src/model/value.h", value + "// changed\n")),
             "1 project files read changed: src/model/value.h; "
             "1 files new since the record, or left out of it: src/model/new.h"),
            ("a header that a source reads, removed",
             lambda: (self.fixture.root / "src/model/value.h").unlink(),
             "1 project files read were removed: src/model/value.h"),
            ("a header removed since this machine's record", self.checked_then_removed,
             "1 project files read were removed: src/model/new.h"),
            ("a system header that a source reads, removed",
             lambda: (self.fixture.work / "sys_late/lib.h").unlink(),
             "1 system headers the project reads were removed: "
             f"{self.fixture.work}/sys_late/lib.h"),
            ("a record in the form an older check wrote",
             lambda: self.edit_record(self.older_form),
             "the committed record does not hold here: the check itself differs"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                self.fixture.restore()
                change()
                self.assertEqual(why(self.fixture.check("--plan")), expected)

    def checked_then_removed(self):
        """A new header checked, so that this machine's record has it, then
        removed."""
        self.project("src/model/new.h", "#pragma once\n")
        self.assertEqual(self.fixture.check().returncode, 0)
        (self.fixture.root / "src/model/new.h").unlink()

    def test_two_records_made_on_branches_merge_soundly(self):
        """Two branches from the recorded tree each change a header and record
        the check again, and one is merged into the other: either git leaves
        the record in conflict, or the check on the merged tree in a fresh
        clone compiles each file whose line vouches for what no compile saw.
        (what the branches change, the git commands that merge them, the
        files left in conflict, files compiled, why, files named as
        failing)."""
        dropped = ("src/model/first_helper.h", "#pragma once\n")
        other_dropped = ("src/model/second_helper.h", "#pragma once\n")
        vouching = ("2 files' lines in the committed record vouch for other states of what "
                    "they read than it holds, as a merge of two records can leave them: "
                    "src/app/both_helpers.cpp, src/model/first_helper.h")
        cases = [
            ("helper() dropped from another header on each branch", (dropped, other_dropped),
             [["merge", "-q", "b"]], [RECORD], EVERY, "no record of a check that passed",
             ["src/app/both_helpers.cpp"]),
            ("the same, each conflict settled by the branch merged into",
             (dropped, other_dropped), [["merge", "-q", "-X", "ours", "b"]], [], 1, vouching,
             ["src/app/both_helpers.cpp"]),
            ("the same, each conflict settled by the branch merged",
             (dropped, other_dropped), [["merge", "-q", "-X", "theirs", "b"]], [], 1,
             vouching, ["src/app/both_helpers.cpp"]),
            ("the same, the conflict settled by one branch's whole record",
             (dropped, other_dropped),
             [["merge", "-q", "b"], ["checkout", "--ours", RECORD], ["add", RECORD]], [], 2,
             "1 project files read changed: src/model/second_helper.h",
             ["src/app/both_helpers.cpp"]),
            ("headers that no file reads both of, changed",
             (("src/model/value.h", PROJECT["src/model/value.h"] + "// a\n"),
              ("src/model/macro_target.h", PROJECT["src/model/macro_target.h"] + "// b\n")),
             [["merge", "-q", "b"]], [], 0, "nothing changed", []),
        ]
        for name, changes, merge, conflicts, count, expected_why, failures in cases:
            with self.subTest(name):
                self.fixture.restore()
                every = compiled_count(self.fixture.check("--all", "--plan"))
                root = self.fixture.root
                base = run(["git", "rev-parse", "HEAD"], root).stdout.strip()
                for branch, (path, text) in zip(("a", "b"), changes):
                    self.recorded_branch(branch, base, path, text)
                run(["git", "checkout", "-q", "a"], root)
                for command in merge:
                    run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *command], root,
                        check=False)
                unmerged = run(["git", "diff", "--name-only", "--diff-filter=U"], root)
                # A fresh clone of the merged tree: no record of its own.
                (root / "build" / "check_alone_record.txt").unlink()
                result = self.fixture.check()
                expected = every if count == EVERY else count
                self.assertEqual((unmerged.stdout.split(), compiled_count(result), why(result),
                                  failing(result)),
                                 (conflicts, expected, expected_why, failures),
                                 result.stdout + result.stderr)

    def recorded_branch(self, branch, base, path, text):
        """A branch from the base that changes a file, with the check
        recorded on it."""
        run(["git", "checkout", "-q", "-b", branch, base], self.fixture.root)
        self.project(path, text)
        commit_all(self.fixture.root, f"{path} changed")
        result = self.fixture.check("--record")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        commit_all(self.fixture.root, "recorded")

    def test_every_include_form_is_followed(self):
        """A header whose function goes away breaks the file that reaches it
        through each form: the check must compile that file again."""
        cases = [
            ("an include through a macro", "src/model/macro_target.h", "src/app/macro.cpp"),
            ("a comment inside the directive", "src/model/comment_target.h",
             "src/app/comment.cpp"),
            ("a .. in the middle of the path", "src/model/dotdot_target.h",
             "src/app/dotdot.cpp"),
            ("a header reached through a .inc file", "src/model/inc_target.h",
             "src/app/through_inc.cpp"),
            ("a non-ASCII file name", "src/model/zähler.h", "src/app/non_ascii.cpp"),
            ("a file name with a space", "src/model/two words.h", "src/app/spaced.cpp"),
        ]
        for name, header, includer in cases:
            with self.subTest(name):
                self.fixture.restore()
                self.project(header, "#pragma once\n")
                result = self.fixture.check()
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(failing(result), [includer], result.stderr)

    def test_files_and_options_come_in_any_order(self):
        for order in (["src/app/plain.cpp", "--plan"], ["--plan", "src/app/plain.cpp"],
                      ["src/app/plain.cpp", "--jobs", "2", "--plan"]):
            with self.subTest(" ".join(order)):
                result = self.fixture.check(*order)
                self.assertEqual((compiled_count(result), result.stdout.splitlines()[1:]),
                                 (1, ["  src/app/plain.cpp"]), result.stderr)

    def test_a_plan_whose_reader_has_gone_ends_without_a_trace(self):
        """`--plan | head`: the reader closed its end before the plan is
        written; the check stops quietly instead of printing a traceback."""
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            result = subprocess.run([sys.executable, "scripts/check_alone.py", "build", "--plan",
                                     "--all"], cwd=self.fixture.root, stdout=write_end,
                                    stderr=subprocess.PIPE, text=True)
        finally:
            os.close(write_end)
        self.assertEqual((result.returncode, result.stderr), (1, ""))

    def test_a_record_made_again_changes_only_what_changed(self):
        """A new source that reads value.h, and two edited headers, one of
        them read by a source: the record made again changes the lines of
        the edited headers, of the file that reads one (macro.cpp) and of
        the files whose cluster the new reader splits (value.h and
        plain.cpp, which reads it first), adds those of the new source, and
        keeps the rest."""
        before = set(self.fixture.record.read_text(encoding="utf-8").splitlines())
        self.project("src/app/second.cpp",
                     '#include "model/value.h"\nint t() { return value(); }\n')
        self.project("src/model/listed.h", PROJECT["src/model/listed.h"] + "// changed\n")
        self.project("src/model/macro_target.h",
                     PROJECT["src/model/macro_target.h"] + "// changed\n")
        self.fixture.write_commands({}, [*SOURCES, "src/app/second.cpp"])
        commit_all(self.fixture.root, "second")
        result = self.fixture.check("--record")
        self.assertEqual(result.returncode, 0, result.stderr)
        after = set(self.fixture.record.read_text(encoding="utf-8").splitlines())
        changed = ["src/app/macro.cpp", "src/app/plain.cpp", "src/model/listed.h",
                   "src/model/macro_target.h", "src/model/value.h"]
        self.assertEqual(sorted({line.rsplit(" ", 1)[-1] for line in before - after}), changed)
        self.assertEqual(sorted({line.rsplit(" ", 1)[-1] for line in after - before}),
                         sorted([*changed, "src/app/second.cpp"]))

    def test_a_changed_command_compiles_its_file(self):
        self.fixture.write_commands({"src/app/plain.cpp": "-DPLAIN"})
        result = self.fixture.check("--plan")
        self.assertEqual(result.stdout.splitlines()[1:], ["  src/app/plain.cpp"])

    def test_a_machine_that_differs_checks_everything_once(self):
        """Another search list: the committed record does not hold, the
        first run compiles every file and is remembered in the build folder,
        the next ones compile only what changed since."""
        extra = self.fixture.work / "sys_extra"
        extra.mkdir()
        other = [*self.fixture.search, extra]
        self.assertEqual(compiled_count(self.fixture.check("--plan")), 0)
        every = compiled_count(self.fixture.check("--all", "--plan"))
        first = self.fixture.check(search=other)
        self.assertIn("the committed record does not hold here: the compiler's search list",
                      first.stdout)
        self.assertEqual((first.returncode, compiled_count(first)), (0, every))
        self.assertEqual(compiled_count(self.fixture.check(search=other)), 0)
        self.project("src/app/macro.cpp", "int m;\n")
        self.assertEqual(compiled_count(self.fixture.check(search=other)), 1)

    def test_a_failed_run_is_not_remembered(self):
        self.project("src/model/value.h", "#pragma once\n")
        self.assertEqual(self.fixture.check().returncode, 1)
        self.assertEqual(self.fixture.check().returncode, 1)

    def test_the_record_names_odd_files_as_they_are(self):
        record = alone_record.read(self.fixture.root / "scripts" / "check_alone_record.txt")
        self.assertIn("src/model/two words.h", record.entries)
        self.assertIn("src/model/zähler.h", record.entries["src/app/non_ascii.cpp"].reads)
        self.assertIn(f"{self.fixture.search[1]}/lib.h",
                      record.entries["src/app/uses_lib.cpp"].reads)


class DependencyOutputTest(unittest.TestCase):
    def test_escaped_names_are_read_back(self):
        text = ("dependencies: /a/b\\ c.h /a/d\\#e.h \\\n /a/f$$g.h /a/zähler.h\n")
        self.assertEqual(alone_record.dependency_paths(text),
                         ["/a/b c.h", "/a/d#e.h", "/a/f$g.h", "/a/zähler.h"])


class CommandKeyTest(unittest.TestCase):
    def test_the_same_command_in_another_clone_has_the_same_key(self):
        def key(root):
            command = ("/usr/bin/c++", [f"-I{root}/src", f"-I{root}/build/test/gen", "-DX"])
            return alone_record.command_key(command, Path(root), Path(f"{root}/build/test"))
        self.assertEqual(key("/work/main"), key("/tmp/clone"))
        other = ("/usr/bin/c++", ["-I/work/main/src", "-DY"])
        self.assertNotEqual(key("/work/main"),
                            alone_record.command_key(other, Path("/work/main"),
                                                     Path("/work/main/build/test")))


if __name__ == "__main__":
    unittest.main()
