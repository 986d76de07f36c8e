#!/usr/bin/env bash
# Checks that the C++ files changed since this branch left main follow
# .clang-format, and lists the ones that do not. Only changed files are
# read, so a clone without changes passes at once.
#
# One clang-format major version is pinned: other versions format the same
# .clang-format differently. FORMAT_BASE names another commit to compare with.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=clang-format-14

if ! command -v "$clang_format" >/dev/null; then
    echo "check_format: $clang_format is missing; 'make setup' (as root) installs it" >&2
    exit 1
fi

if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "check_format: not a git checkout, nothing to compare with; skipped"
    exit 0
fi

# The branch's fork point from main: the remote's main in a clone, the
# local main otherwise.
upstream=main
git rev-parse --verify -q origin/main >/dev/null && upstream=origin/main
# A shallow clone may not hold the fork point: then only the changes not
# yet committed are checked.
base=${FORMAT_BASE:-$(git merge-base HEAD "$upstream" 2>/dev/null || git rev-parse HEAD)}

# Committed, staged and unstaged changes since the base, and new files not
# yet added; deleted files are left out.
mapfile -t changed < <(
    {
        git diff --name-only --diff-filter=d "$base" --
        git ls-files --others --exclude-standard
    } | grep -E '\.(cpp|cc|cxx|h|hpp)$' | sort -u
)

unformatted=()
for file in "${changed[@]}"; do
    "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done

if [ ${#unformatted[@]} -gt 0 ]; then
    echo "check_format: these changed files do not follow .clang-format" \
        "(fix with: $clang_format -i FILE...):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check_format: ${#changed[@]} changed C++ file(s) formatted"
