#!/usr/bin/env bash
# Plays the level with the monkey (seeded random input) for HOURS of game time on each of SEEDS
# seeds, headless and in parallel, and prints crashes, broken invariants and memory over time.
#   tools/soak.sh HOURS [SEEDS] [FIRST_SEED]    (defaults: 4 seeds from 1)
# A run that fails is played again with --record from the same empty home (runs are deterministic),
# so the failure comes with a file that shows it:  build/hollowmere --replay build/soak/seed-N.replay
# Exit status 1 when any run crashed, broke an invariant or grew its memory by more than 5%.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hours="${1:?usage: tools/soak.sh HOURS [SEEDS] [FIRST_SEED]}"
seeds="${2:-4}"
first="${3:-1}"
out="$root/build/soak"
game="$root/build/hollowmere"
[ -x "$game" ] || { echo "soak: build first (./test or ./play)"; exit 1; }
seconds=$(awk "BEGIN { print $hours * 3600 }")
mkdir -p "$out"

play() {  # seed, extra arguments
    local seed="$1"; shift
    rm -rf "$out/home-$seed"
    HOLLOWMERE_HOME="$out/home-$seed" HOLLOWMERE_HEADLESS_TEST=1 \
        "$game" --headless --scene Game0 --device desktop --monkey "$seed" --seconds "$seconds" --stats "$@"
}

for ((seed = first; seed < first + seeds; seed++)); do
    ( set +e
      play "$seed" > "$out/seed-$seed.out" 2> "$out/seed-$seed.err"
      code=$?
      echo $code > "$out/seed-$seed.code"
      [ $code -eq 0 ] || play "$seed" --record "$out/seed-$seed.replay" > /dev/null 2>&1 ) &
done
wait

failed=0
printf "%-5s %-6s %-8s %7s %6s %7s %6s %8s %8s %7s  %s\n" seed exit hours metres walks places items screens rss_mb growth broken
for ((seed = first; seed < first + seeds; seed++)); do
    code=$(cat "$out/seed-$seed.code")
    report=$(grep '^{"broken"' "$out/seed-$seed.out" | tail -1 || true)
    memory=$(grep '^{"memory_at"' "$out/seed-$seed.out" || true)
    python3 - "$seed" "$code" "$report" "$memory" <<'PY' || failed=1
import json, sys
seed, code, report, memory = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
r = json.loads(report) if report else {}
mem = [json.loads(l) for l in memory.splitlines() if l]
# The first game hour fills the template cache and bakes the navigation meshes: memory is
# compared from there on (from the first line for shorter runs).
settled = [m for m in mem if m["memory_at"] >= 3600] if len(mem) > 6 else mem
first, last = (settled[0]["rss_mb"], settled[-1]["rss_mb"]) if settled else (0.0, 0.0)
growth = (last - first) / first * 100 if first else 0.0
broken = r.get("broken", "no report (crashed)")
print(f'{seed:<5} {code:<6} {r.get("simulated_seconds", 0) / 3600:<8.2f} {r.get("metres_walked", 0):7.0f} '
      f'{r.get("walks", 0):6} {len(r.get("places", [])):7} {r.get("items_taken", 0):6} {r.get("screens_opened", 0):8} '
      f'{last:8.1f} {growth:6.1f}%  {broken}')
sys.exit(0 if code == 0 and not broken and abs(growth) <= 5.0 else 1)
PY
done
echo "memory over time (rss_mb every 10 game minutes; growth from the first game hour on): $out/seed-N.out"
exit $failed
