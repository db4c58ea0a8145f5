#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds the whole project with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# and runs the full test suite on it. Any report from our own code fails the run.
# Usage: scripts/test-sanitizers.sh [build directory]   (default: build-asan)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-asan}"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMORANA_SANITIZE=ON \
    -DLUMORANA_BUILD_BENCHMARKS=OFF -DLUMORANA_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

supp="$root/tests/sanitizers"
# The fast unwinder only: the slow one takes the loader's lock on every allocation and deadlocks
# against Mesa's threads loading their drivers.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_odr_violation=0:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
# Mesa's shader compiler is slow under instrumentation; the suite still fits in the time limit.
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j"$(nproc)" --output-on-failure --timeout 900
