"""Every link and picture of the README and docs/ points at a file of the
repository, and the check that says so finds the broken ones.

Each case is a one-page fixture: a page with one link beside a few files,
and whether the check must call the link broken. The last test runs the
check over this repository itself.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "scripts"))
import check_doc_links  # noqa: E402

FILES = ["docs/pictures/desktop.png", "docs/building.md", "src/app/main.cpp", "My File.md"]

# (name, page, its text, broken?)
CASES = [
    ("picture beside the page", "docs/playing.md", "![d](pictures/desktop.png)", False),
    ("picture not committed", "docs/playing.md", "![d](pictures/wizard.png)", True),
    ("picture in build/", "README.md", "![d](build/shots/desktop_1986.png)", True),
    ("picture from the root", "README.md", "![d](docs/pictures/desktop.png)", False),
    ("path relative to the root from docs/", "docs/playing.md", "![d](docs/pictures/desktop.png)", True),
    ("up one folder", "docs/playing.md", "[m](../src/app/main.cpp)", False),
    ("up past the root", "docs/playing.md", "[m](../../src/app/main.cpp)", True),
    ("letter case differs", "README.md", "[b](docs/Building.md)", True),
    ("with a place in the page", "README.md", "[b](docs/building.md#what-it-costs)", False),
    ("place in a missing page", "README.md", "[b](docs/costs.md#what-it-costs)", True),
    ("place in this page", "README.md", "[c](#two-commands)", False),
    ("address", "README.md", "[w](https://example.org/x.png)", False),
    ("with a title", "README.md", '![d](docs/pictures/desktop.png "The desktop")', False),
    ("missing, with a title", "README.md", '![d](docs/pictures/nothing.png "The desktop")', True),
    ("in angle brackets", "README.md", "[f](<My File.md>)", False),
    ("encoded blank", "README.md", "[f](My%20File.md)", False),
    ("folder with files", "README.md", "[d](docs/)", False),
    ("folder without files", "README.md", "[d](assets/)", True),
    ("reference definition", "README.md", "[b][x]\n\n[x]: docs/missing.md", True),
    ("HTML picture", "README.md", '<img src="docs/pictures/gone.png" width="300">', True),
    ("HTML link", "README.md", '<a href="docs/building.md">b</a>', False),
    ("two on a line, second broken", "README.md",
     "[b](docs/building.md) and ![w](docs/pictures/wizard.png)", True),
    ("brackets in the text", "README.md", "[the [old] page](docs/old.md)", True),
    ("in a code span", "README.md", "`![d](build/x.png)`", False),
    ("in a fenced block", "README.md", "```\n![d](build/x.png)\n```", False),
    ("after a fenced block", "README.md", "```\ncode\n```\n![d](build/x.png)", True),
    ("in an indented block", "README.md", "Text.\n\n    ![d](build/x.png)\n", False),
]


def check(page, text, files=FILES):
    with tempfile.TemporaryDirectory() as folder:
        repo = Path(folder)
        for name in list(files) + [page]:
            (repo / name).parent.mkdir(parents=True, exist_ok=True)
            (repo / name).write_text("x\n", encoding="utf-8")
        (repo / page).write_text(text + "\n", encoding="utf-8")
        return check_doc_links.broken_links(repo, set(files) | {page})


class DocLinksTest(unittest.TestCase):
    def test_cases(self):
        for name, page, text, broken in CASES:
            with self.subTest(name):
                found = check(page, text)
                self.assertEqual(bool(found), broken, found)

    def test_names_page_line_and_target(self):
        found = check("docs/playing.md", "Title\n\nText ![w](pictures/wizard.png).")
        self.assertEqual(found, [("docs/playing.md", 3, "pictures/wizard.png")])

    def test_only_tracked_files_count_in_a_git_checkout(self):
        with tempfile.TemporaryDirectory() as folder:
            repo = Path(folder)
            (repo / "docs").mkdir()
            (repo / "README.md").write_text("![d](docs/shot.png)\n", encoding="utf-8")
            (repo / "docs/shot.png").write_bytes(b"png")
            git = ["git", "-C", folder, "-c", "user.name=t", "-c", "user.email=t@t"]
            subprocess.run(git + ["init", "-q"], check=True)
            subprocess.run(git + ["add", "README.md"], check=True)
            self.assertEqual(check_doc_links.broken_links(repo),
                             [("README.md", 1, "docs/shot.png")])
            subprocess.run(git + ["add", "docs/shot.png"], check=True)
            self.assertEqual(check_doc_links.broken_links(repo), [])

    def test_this_repository(self):
        self.assertEqual(check_doc_links.broken_links(REPO), [])


if __name__ == "__main__":
    unittest.main()
