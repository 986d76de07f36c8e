"""Which files the compile-alone check compiles again after its record:
every file that can compile differently, and no other."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import alone_record  # noqa: E402

# A small tree: base.h <- mid.h <- user.cpp, user.cpp also reaches base.h
# through a ../ path; other.cpp includes only the standard library.
TREE = {
    "src/a/base.h": "#pragma once\nint base();\n",
    "src/a/mid.h": '#pragma once\n#include "base.h"\n',
    "src/b/user.cpp": '#include "a/mid.h"\nint use() { return base(); }\n',
    "src/b/relative.cpp": '#include "../a/base.h"\n',
    "src/b/other.cpp": "#include <vector>\nstd::vector<int> v;\n",
    "scripts/check_alone.py": "# the check\n",
}
TOOLCHAIN = "t1"


def git(root, *arguments):
    subprocess.run(["git", *arguments], cwd=root, check=True, capture_output=True)


class Fixture:
    def __init__(self, root):
        self.root = root
        for name, text in TREE.items():
            self.write(name, text)
        git(root, "init", "-q")
        git(root, "-c", "user.name=t", "-c", "user.email=t@t", "add", ".")
        git(root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "tree")
        self.commit = subprocess.run(["git", "rev-parse", "HEAD"], cwd=root, check=True,
                                     capture_output=True, text=True).stdout.strip()
        self.keys = {name: "same" for name in TREE if not name.startswith("scripts/")}

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def files(self):
        return sorted(path for path in (self.root / "src").rglob("*") if path.is_file())

    def select(self, keys=None, toolchain=TOOLCHAIN, commit=None):
        keys = {**self.keys, **(keys or {})}
        record_file = self.root / "record.txt"
        alone_record.write(record_file, commit or self.commit, TOOLCHAIN, self.keys)
        files = self.files()
        current = {path: keys.get(path.relative_to(self.root).as_posix(), "new")
                   for path in files}
        selected, _ = alone_record.to_check(self.root, files, current,
                                            alone_record.read(record_file), toolchain)
        if selected is None:
            return None
        return sorted(path.relative_to(self.root).as_posix() for path in selected)


class SelectionTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.fixture = Fixture(Path(self.folder.name))

    def test_changes_select_what_includes_them(self):
        user_and_relative = ["src/a/mid.h", "src/b/relative.cpp", "src/b/user.cpp"]
        cases = [
            ("nothing changed", lambda f: None, []),
            ("an edited source", lambda f: f.write("src/b/other.cpp", "int v;\n"),
             ["src/b/other.cpp"]),
            ("an edited header reaches its includers through headers and ../",
             lambda f: f.write("src/a/base.h", "#pragma once\n"),
             ["src/a/base.h"] + user_and_relative),
            ("a removed header", lambda f: (f.root / "src/a/base.h").unlink(),
             user_and_relative),
            ("a new header that an include could now find first",
             lambda f: f.write("src/b/base.h", "#pragma once\n"),
             ["src/a/mid.h", "src/b/base.h", "src/b/user.cpp"]),
            ("a new source", lambda f: f.write("src/c/new.cpp", "int n;\n"), ["src/c/new.cpp"]),
            ("a file outside the checked ones", lambda f: f.write("README", "text\n"), []),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                git(self.fixture.root, "reset", "--hard", "-q")
                git(self.fixture.root, "clean", "-fdq")
                change(self.fixture)
                self.assertEqual(self.fixture.select(), sorted(expected))

    def test_a_changed_command_selects_its_file(self):
        self.assertEqual(self.fixture.select(keys={"src/b/other.cpp": "other"}),
                         ["src/b/other.cpp"])

    def test_what_makes_the_whole_tree_checked(self):
        cases = [
            ("another toolchain", lambda f: f.select(toolchain="t2")),
            ("an unknown commit", lambda f: f.select(commit="0" * 40)),
            ("a changed check", lambda f: (f.write("scripts/check_alone.py", "# new\n"),
                                           f.select())[1]),
        ]
        for name, select in cases:
            with self.subTest(name):
                self.assertIsNone(select(self.fixture))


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
