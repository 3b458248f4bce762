#!/usr/bin/env python3
"""Writes BenchHouses<N>.json: N copies of the level's house and grounds side by side, with the
level's navigation surface, for the headless scaling benchmark. Only the built geometry is copied:
no game logic, doors, items or markers."""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levelgen"))
import levelgen  # noqa: E402

# The grounds span 100 x 80 m; copies stand on a grid with a little room between them.
SPACING_X, SPACING_Z, PER_ROW = 110.0, 90.0, 4


def copies(count):
    roots = [levelgen.navigation()]
    for i in range(count):
        at = ((i % PER_ROW) * SPACING_X, 0.0, (i // PER_ROW) * SPACING_Z)
        roots.append(levelgen.node(f"Copy{i}", pos=at, children=[levelgen.house(), levelgen.grounds()]))
    return {"objects": roots}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=Path, help="the scenes folder to write into")
    parser.add_argument("counts", nargs="+", type=int, help="numbers of copies, one scene each")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for count in args.counts:
        target = args.out / f"BenchHouses{count}.json"
        tmp = target.with_suffix(".tmp")
        tmp.write_text(levelgen.dump(copies(count)), encoding="utf-8")
        tmp.replace(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
