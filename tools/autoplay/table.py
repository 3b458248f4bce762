#!/usr/bin/python3
"""Prints the autoplayer's win table from its JSON lines.
    table.py RESULTS.jsonl "ROUTES" "MODES" WALL_SECONDS
One row per route: wins out of runs in each mode, the median game time of its wins, and how the
runs that were not won ended. A win whose achievement is not in its save file counts as no win."""
import json
import statistics
import sys
from collections import defaultdict


def main():
    path, routes, modes, wall = sys.argv[1], sys.argv[2].split(), sys.argv[3].split(), float(sys.argv[4])
    runs = defaultdict(list)
    bad_lines = 0
    for line in open(path, encoding="utf-8"):
        try:
            r = json.loads(line)
            runs[(r["route"], r["mode"])].append(r)
        except (ValueError, KeyError):
            bad_lines += 1

    def won(r):
        return r["outcome"] == "win" and r.get("achievement_saved") is not False

    print(f"{'route':<12}" + "".join(f"{m:>8}" for m in modes) + f"{'median s':>10}")
    losses = []
    total = wins = 0
    for route in routes:
        cells, times = [], []
        for mode in modes:
            rs = runs[(route, mode)]
            w = [r for r in rs if won(r)]
            cells.append(f"{len(w)}/{len(rs)}")
            times += [r["game_seconds"] for r in w]
            total += len(rs)
            wins += len(w)
            losses += [f"  {route} {mode} seed {r['seed']}: {r['outcome']}" +
                       (" (achievement not in the save)" if r["outcome"] == "win" else "")
                       for r in rs if not won(r)]
        median = f"{statistics.median(times):.1f}" if times else "-"
        print(f"{route:<12}" + "".join(f"{c:>8}" for c in cells) + f"{median:>10}")
    print(f"{wins} of {total} runs won; wall time {wall:.1f} s")
    if bad_lines:
        print(f"{bad_lines} runs printed no result line")
    if losses:
        print("not won:")
        print("\n".join(losses))


if __name__ == "__main__":
    main()
