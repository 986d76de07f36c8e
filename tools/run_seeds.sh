#!/usr/bin/env bash
# Plays full headless games with many seeds and reports crashes and failed
# consistency checks.
#
#   tools/run_seeds.sh [VX_SIM] [COUNT] [JOBS]
#
# VX_SIM   the vx-sim program (default build/bench/bin/vx-sim)
# COUNT    number of seeds, 1..COUNT (default 100); the start year cycles
#          through 1980, 1985, 1990 and 1995
# JOBS     games run at once (default: the number of cores)
#
# Each game's output goes to a log folder that is printed at the end. The
# exit status is 0 only when every game ended normally with no failure.
set -u

sim=${1:-build/bench/bin/vx-sim}
count=${2:-100}
jobs=${3:-$(nproc)}

if [[ ! -x "$sim" ]]; then
    echo "run_seeds: no vx-sim program at $sim (build the bench preset first)" >&2
    exit 1
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/vx-seeds.XXXXXX")
years=(1980 1985 1990 1995)

run_one() {
    local sim=$1 seed=$2 year=$3 logs=$4
    local log="$logs/seed-$seed.log"
    "$sim" --seed "$seed" --start-year "$year" >"$log" 2>&1
    echo "$?" >"$logs/seed-$seed.status"
}
export -f run_one

export VX_SIM=$sim VX_LOGS=$logs
for ((seed = 1; seed <= count; ++seed)); do
    echo "$seed ${years[$(((seed - 1) % 4))]}"
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$VX_SIM" "$0" "$1" "$VX_LOGS"'

crashes=0
failures=0
slowest=0
total_weeks=0
total_seconds=0
for ((seed = 1; seed <= count; ++seed)); do
    status_file="$logs/seed-$seed.status"
    log="$logs/seed-$seed.log"
    status=$(cat "$status_file" 2>/dev/null || echo 255)
    if ((status >= 128)) || ((status == 1)); then
        crashes=$((crashes + 1))
        echo "seed $seed: exit status $status (crash or set-up error), see $log"
    elif ((status != 0)); then
        failures=$((failures + 1))
        echo "seed $seed: consistency failure:"
        grep '^INVARIANT' "$log" | head -5
    fi
    last=$(grep '^weeks=' "$log" | tail -1)
    if [[ -n "$last" ]]; then
        weeks=${last#weeks=}
        weeks=${weeks%% *}
        seconds=$(sed -E 's/.*seconds=([0-9.]+).*/\1/' <<<"$last")
        total_weeks=$((total_weeks + weeks))
        total_seconds=$(awk -v a="$total_seconds" -v b="$seconds" 'BEGIN { print a + b }')
        slowest=$(awk -v a="$slowest" -v b="$seconds" 'BEGIN { print (b > a) ? b : a }')
    fi
done

echo "games=$count crashes=$crashes invariant_failures=$failures weeks=$total_weeks" \
    "seconds=$total_seconds slowest_game_seconds=$slowest logs=$logs"
((crashes == 0 && failures == 0))
