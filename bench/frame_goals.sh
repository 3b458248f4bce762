#!/usr/bin/env bash
# One run that measures every speed and memory goal of the game on this machine and prints each
# figure next to what it is judged against (the floor frame, the old figure or the goal), as a
# ratio. Build first (`cmake --build build -j3`), then:
#   bench/frame_goals.sh [CORES] [SECONDS]
# CORES: two quiet cores for llvmpipe's two threads (default 10,11); the headless figures use the
# first of them. SECONDS: length of the windowed run whose frame times are taken (default 60).
# Runs at real-time priority when allowed, as others may be building beside it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HM_BUILD:-$root/build}"
cores="${1:-10,11}"
seconds="${2:-60}"
first_core="${cores%%,*}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pinned=(taskset -c)
if chrt -f 10 true 2>/dev/null; then pinned=(chrt -f 10 taskset -c); fi
pin() { "${pinned[@]}" "$@"; }
windowed() {
    SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 XDG_RUNTIME_DIR="$work" HOLLOWMERE_HOME="$work/home" \
        "$@"
}
stat_of() { grep -o "\"$2\":[0-9.e+-]*" "$1" | head -1 | cut -d: -f2; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v x="$1" -v op="$2" -v y="$3" \
    'BEGIN { ok = (op == "<=") ? x <= y : (op == "<") ? x < y : x >= y; print ok ? "yes" : "no" }'; }

echo "cores $cores, windowed run $seconds s, $(date -u '+%F %H:%M UTC')" >&2

# Frames of the level from every viewpoint, against the floor measured in the same run.
LP_NUM_THREADS=2 pin "$cores" "$build/bench/render/game0_frames" 20 > "$work/frames.txt" 2> /dev/null
floor=$(awk '/^floor/ { print $(NF-3) }' "$work/frames.txt")

# The windowed game: the start cutscene, then the player's view, interface and logic included.
windowed pin "$cores" "$build/hollowmere" --scene Game0 --windowed --seconds "$seconds" --stats \
    > "$work/windowed.txt" 2> /dev/null
median=$(printf '%.1f' "$(stat_of "$work/windowed.txt" frame_ms_median)")
p99=$(printf '%.1f' "$(stat_of "$work/windowed.txt" frame_ms_p99)")

# Exec to the first drawn frame: every cache empty (Mesa's shader cache off), then all warm.
cold_start() {
    rm -rf "$work/home"
    mkdir -p "$work/home"
    windowed env MESA_SHADER_CACHE_DISABLE=true /usr/bin/time -f %e -o "$work/time.txt" \
        "${pinned[@]}" "$cores" "$build/hollowmere" --scene Game0 --windowed --frames 1 > /dev/null 2>&1
    cat "$work/time.txt"
}
warm_start() {
    windowed /usr/bin/time -f %e -o "$work/time.txt" \
        "${pinned[@]}" "$cores" "$build/hollowmere" --scene Game0 --windowed --frames 1 > /dev/null 2>&1
    cat "$work/time.txt"
}
cold1=$(cold_start)
cold2=$(cold_start)
warm_start > /dev/null  # fills Mesa's cache and the game's
warm1=$(warm_start)

# Headless frames on one core: cached world poses against the uncached walk, and eight houses.
pin "$first_core" "$build/bench/headless/hm_headless_bench" > "$work/headless.txt" 2> /dev/null
game0=$(grep -m1 '^Game0 .*objects' "$work/headless.txt")
houses8=$(grep -m1 '^BenchHouses8 ' "$work/headless.txt")
uncached=$(sed -E 's/.*median ([0-9.]+) ms uncached.*/\1/' <<< "$game0")
cached=$(sed -E 's/.* ([0-9.]+) ms cached.*/\1/' <<< "$game0")
houses8_ms=$(sed -E 's/.* ([0-9.]+) ms cached.*/\1/' <<< "$houses8")
same_hash=$(grep -q 'two runs with seed 7: state hash \([0-9a-f]*\) == \1' "$work/headless.txt" && echo yes || echo no)

# Quality 4's peak memory in a windowed run.
windowed /usr/bin/time -f %M -o "$work/mem.txt" "${pinned[@]}" "$cores" "$build/hollowmere" --scene Game0 \
    --windowed --set quality=4 --seconds 10 > /dev/null 2>&1
q4_mb=$(awk '{ printf "%.0f", $1 / 1024 }' "$work/mem.txt")

echo "## Quality 2 frames (floor $floor ms: a clear and one full-screen textured quad)"
echo
echo "| view | ms a frame | fps | floor frames | at most 2 floor frames and 60 fps | left out as hidden | pixels changed by that |"
echo "|---|---|---|---|---|---|---|"
awk '$2 == 2 && NF == 8 {
    ok = ($5 <= 2.0 && $4 >= 60.0) ? "yes" : "no"
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $3, $4, $5, ok, $7, $8
}' "$work/frames.txt"
echo
echo "## Every goal"
echo
row "figure" "measured" "against" "ratio" "goal met"
row "---" "---" "---" "---" "---"
worst=$(awk '$2 == 2 && NF == 8 { if ($5 > w) { w = $5; v = $1; ms = $3 } } END { print v, ms, w }' "$work/frames.txt")
read -r worst_view worst_ms worst_floors <<< "$worst"
row "dearest quality-2 view ($worst_view)" "$worst_ms ms" "floor $floor ms (goal: 2)" "$worst_floors" \
    "$(verdict "$worst_floors" "<=" 2.0)"
for q in 0 4; do
    range=$(awk -v q="$q" '$2 == q && NF == 8 { if (min == "" || $5 < min) min = $5; if ($5 > max) max = $5 }
        END { print min "–" max }' "$work/frames.txt")
    row "quality $q, every view" "$range floor frames" "floor $floor ms" "$range" "-"
done
order=$(awk 'NF == 8 && $2 ~ /^[024]$/ { ms[$1, $2] = $3 + 0; views[$1] = 1 }
    END { for (v in views) { n++; if (ms[v, 0] < ms[v, 2] && ms[v, 2] < ms[v, 4]) k++ } print k + 0, n }' \
    "$work/frames.txt")
read -r kept views <<< "$order"
row "quality 0 cheaper than 2, 2 than 4" "in $kept of $views views" "every view" "-" \
    "$([ "$kept" = "$views" ] && echo yes || echo no)"
row "windowed frame p99 / median" "$p99 / $median ms" "median (goal: under 2.5)" "$(ratio "$p99" "$median")" \
    "$(verdict "$(ratio "$p99" "$median")" "<" 2.5)"
row "cold start, every cache empty" "$cold1 / $cold2 s" "goal 1 s (old 1.24 s)" "$(ratio "$cold2" 1.0)" \
    "$(verdict "$cold2" "<" 1.0)"
row "start, caches warm" "$warm1 s" "goal 0.5 s" "$(ratio "$warm1" 0.5)" "$(verdict "$warm1" "<" 0.5)"
row "headless Game0 median, cached / uncached" "$cached / $uncached ms" "uncached (goal: at most 0.5)" \
    "$(ratio "$cached" "$uncached")" "$(verdict "$(ratio "$cached" "$uncached")" "<=" 0.5)"
row "headless 8 houses median" "$houses8_ms ms" "goal 0.5 ms" "$(ratio "$houses8_ms" 0.5)" \
    "$(verdict "$houses8_ms" "<=" 0.5)"
row "same-seed headless runs" "state hashes equal: $same_hash" "-" "-" "$same_hash"
row "quality-4 peak memory" "$q4_mb MB" "goal 200 MB (old 205 MB)" "$(ratio "$q4_mb" 200)" \
    "$(verdict "$q4_mb" "<" 200)"
