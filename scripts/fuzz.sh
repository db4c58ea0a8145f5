#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and libFuzzer (plus the address and undefined-behaviour
# sanitizers) and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 600] [build directory, default build-fuzz]
# FUZZ_ONLY="fuzz_icon fuzz_mnemonic" limits the run to those targets. CI can run a short pass: scripts/fuzz.sh 60
# LUMORANA_QT_MAJOR=6 builds them against Qt 6 (default: Qt 5 when installed).
# A crash, a hang (over 10 s for one input), a sanitizer report or more than 2 GB of memory fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
build="${2:-$root/build-fuzz}"

"$root/scripts/deps.sh"

CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORANA_FUZZ=ON -DLUMORANA_SANITIZE=ON -DLUMORANA_QT_MAJOR="${LUMORANA_QT_MAJOR:-}" \
    -DLUMORANA_BUILD_BENCHMARKS=OFF -DLUMORANA_BUILD_EXAMPLES=OFF >/dev/null
targets=$(cut -d'|' -f1 "$build/fuzz-targets.txt" | grep . || true)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 1; }
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target $targets

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# Every target runs at once, each on its own core; the logs stay apart.
run_target() {
    local target="$1" corpus="$2"
    local work="$build/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp -n "$corpus"/* "$work/corpus/" 2>/dev/null || true
    local exe
    exe=$(find "$build" -type f -name "$target" -perm -u+x | head -n1)
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" 2>"$work/log.txt"; then
        echo "FAILED: $target (see $work/log.txt and $work/artifacts/)"
        tail -n 40 "$work/log.txt"
        return 1
    fi
    echo "== $target: $(grep -E "stat::number_of_executed_units" "$work/log.txt" | tail -n 1 | tr -s ' ')"
}

echo "== fuzzing $(grep -c . "$build/fuzz-targets.txt") targets for ${seconds}s each"
pids=()
while IFS='|' read -r target corpus; do
    [ -n "$target" ] || continue
    if [ -n "${FUZZ_ONLY:-}" ] && ! grep -qw "$target" <<<"$FUZZ_ONLY"; then
        continue
    fi
    run_target "$target" "$corpus" &
    pids+=($!)
done < "$build/fuzz-targets.txt"

failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
exit $failed
