#!/usr/bin/env python3
"""Plays vx-sim's active player over seeds x start years to 2030 and prints,
per start year, how many games reached 2030 solvent, how many ended before
(bankrupt or taken over), and the median cash at the end.

    scripts/active_sweep.py [--sim build/bench/bin/vx-sim] [--seeds 101-140]
                            [--years 1980,1985,1990,1995] [--jobs 3] [--list]
                            [--data-dir DIR]
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess


def play(sim, data, seed, year):
    out = subprocess.run([sim, "--seed", str(seed), "--start-year", str(year), "--player",
                          "active", "--data-dir", data], capture_output=True, text=True).stdout
    end = re.search(r"end_year=(\d+) end_week=(\d+) cash=(-?\d+) loan=(-?\d+) staff=(\d+) "
                    r"debt_weeks=(\d+)", out)
    if not end:
        return seed, year, None
    end_year, week, cash, loan, staff, debt = map(int, end.groups())
    return seed, year, {"year": end_year, "week": week, "cash": cash, "loan": loan,
                        "staff": staff, "reached": end_year >= 2030 and debt < 21}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", default="build/bench/bin/vx-sim")
    parser.add_argument("--seeds", default="101-140")
    parser.add_argument("--years", default="1980,1985,1990,1995")
    parser.add_argument("--data-dir", help="data.zip's folder (default the program's)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--list", action="store_true", help="print every game's end")
    args = parser.parse_args()
    first, last = map(int, args.seeds.split("-"))
    years = [int(y) for y in args.years.split(",")]
    games = [(seed, year) for year in years for seed in range(first, last + 1)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        data = args.data_dir or os.path.dirname(os.path.abspath(args.sim))
        results = list(pool.map(lambda game: play(args.sim, data, *game), games))
    total = 0
    print("start  reached  ended_before  no_result  median_end_cash")
    for year in years:
        ends = [end for _, y, end in results if y == year]
        done = [end for end in ends if end]
        reached = sum(end["reached"] for end in done)
        total += reached
        median = statistics.median(end["cash"] for end in done) if done else 0
        print(f"{year}   {reached:7d}  {len(done) - reached:12d}  {len(ends) - len(done):9d}"
              f"  {median:15,.0f}")
    print(f"all    {total:7d} of {len(games)}")
    if args.list:
        for seed, year, end in results:
            print(seed, year, end)


if __name__ == "__main__":
    main()
