#!/usr/bin/env bash
# Configures, checks that every source and header compiles on its own,
# builds and runs every test in the test preset, then says what each step
# cost: wall time and CPU time (user + system, the compilers' and the test
# programs' own included).
set -uo pipefail
cd "$(dirname "$0")/.."

costs=()
tests_ran=0
# Each test's properties, its time limit among them, listed before the run:
# listing them afterwards would overwrite CTest's log of the run.
limits=build/test/test_limits.json

# timed <label> <command...>: runs the command and notes its cost.
timed() {
    local label=$1
    shift
    local TIMEFORMAT='%R %U %S'
    local times status
    { times=$( { time "$@" 1>&3 2>&4; } 2>&1 ); status=$?; } 3>&1 4>&2
    read -r wall user sys <<<"$times"
    costs+=("$(awk -v l="$label" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
        printf "%-7s wall %6.0f s   CPU %6.0f s (user %.0f + system %.0f)", l, w, u + s, u, s }')")
    return "$status"
}

# The three longest CTest tests (a shard, or a case run alone) and the three
# longest test cases of the last run, from CTest's log of it.
longest() {
    local log=build/test/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    echo "Longest tests:"
    awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
         /^Test time = / { printf "  %8.1f s  %s\n", $4, name }' "$log" | sort -rn | head -3
    echo "Longest test cases:"
    awk 'match($0, /\[       OK \] [^ ]+ \([0-9]+ ms\)/) {
             split(substr($0, RSTART, RLENGTH), f, " ")
             gsub(/\(/, "", f[5]); printf "  %8.1f s  %s\n", f[5] / 1000, f[4] }' "$log" |
        sort -rn | head -3
    # 600: the test preset's timeout, for a test without a limit of its own.
    python3 scripts/tightest_tests.py build/test "$limits" 600
}

report() {
    echo
    echo "What this run cost ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)):"
    printf '  %s\n' "${costs[@]}"
    [ "$tests_ran" = 1 ] && longest
}
trap report EXIT

cmake --preset test || exit
# Every source and header compiles on its own (flags from the configured
# build), as a build without unity batches compiles them.
timed alone python3 scripts/check_alone.py build/test || exit
timed build cmake --build --preset test || exit
ctest --preset test --show-only=json-v1 >"$limits" || exit
tests_ran=1
timed tests ctest --preset test --parallel "$(nproc)"
