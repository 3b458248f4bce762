#!/usr/bin/env bash
# Fuzzes every harness of tests/fuzz for SECONDS each, all at once, with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, and prints executions and crashes per harness.
#   tools/fuzz.sh [SECONDS]     (default 300)
# Builds build-fuzz/ with clang. Each harness starts from its committed corpus (tests/fuzz/corpus/)
# and grows a working copy in build-fuzz/corpus/; crashing inputs land in build-fuzz/crashes/.
# Add a new crash to the committed corpus (small files only) once it is mended.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-300}"
build="$root/build-fuzz"
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "fuzz: skipped: needs clang and libFuzzer (apt-get install clang libclang-rt-14-dev)"
    exit 0
fi
harnesses=(save_package scene_template text_tables settings command_line)
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHOLLOWMERE_FUZZ=ON -DHOLLOWMERE_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${HM_JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}"

for h in "${harnesses[@]}"; do
    mkdir -p "$build/corpus/$h" "$build/crashes/$h"
    cp -n "$root/tests/fuzz/corpus/$h/"* "$build/corpus/$h/" 2>/dev/null || true
    ( cd "$build/crashes/$h" && \
      HOLLOWMERE_HEADLESS_TEST=1 ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_$h" \
        -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=3 \
        -artifact_prefix="$build/crashes/$h/" "$build/corpus/$h" > "$build/crashes/$h.log" 2>&1 ) &
done
wait
printf "%-16s %12s %8s %8s\n" harness executions crashes corpus
for h in "${harnesses[@]}"; do
    last=$(grep -E '^#[0-9]+: cov' "$build/crashes/$h.log" | tail -1 || true)
    runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
    crashes=$(find "$build/crashes/$h" -name 'crash-*' | wc -l)
    printf "%-16s %12s %8s %8s\n" "$h" "${runs:-?}" "$crashes" "$(ls "$build/corpus/$h" | wc -l)"
done
