#!/usr/bin/env bash
# Builds Lumorana and runs the whole test suite headless under Xvfb.
# Usage: scripts/test.sh [build directory]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

cd "$build"
# Tests share one virtual X server; each test process picks its own platform where it matters.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j"$(nproc)" --output-on-failure --timeout 600
