#!/usr/bin/env bash
# Plays every escape route in every mode with seeds 1..5 by the autoplayer, several runs at once, and
# prints the win table, the median game time of the wins per route and the wall time.
#   tools/autoplay.sh [BUILD_DIR]    (default build/)
# Environment: AUTOPLAY_JOBS (runs at once, default 3), AUTOPLAY_ROUTES, AUTOPLAY_MODES, AUTOPLAY_SEEDS
# (space-separated lists, default all routes, all modes, 1 to 5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
game="$build/hollowmere"
[ -x "$game" ] || { echo "autoplay: no game at $game (build first)" >&2; exit 1; }
routes="${AUTOPLAY_ROUTES:-Car Rope GateLever BoltCutters Caves Gunpowder TwoBoards RopeTrap}"
modes="${AUTOPLAY_MODES:-ghost easy norm hard}"
seeds="${AUTOPLAY_SEEDS:-1 2 3 4 5}"
jobs="${AUTOPLAY_JOBS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: its own home folder, so each starts from no save and its win is read back from its own file.
play() {
    local route="$1" mode="$2" seed="$3" home="$work/$1-$2-$3"
    mkdir -p "$home"
    HOLLOWMERE_HOME="$home" "$game" --headless --autoplay "$route" --mode "$mode" --seed "$seed" \
        2>"$home/log" | tail -n 1 || true
}
export -f play
export game work

start=$(date +%s.%N)
for route in $routes; do for mode in $modes; do for seed in $seeds; do echo "$route $mode $seed"; done; done; done |
    xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ >"$work/results.jsonl"
wall=$(echo "$(date +%s.%N) - $start" | bc)

python3 "$root/tools/autoplay/table.py" "$work/results.jsonl" "$routes" "$modes" "$wall"
