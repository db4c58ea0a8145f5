#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds Lumorana and runs the whole test suite headless under Xvfb.
# Usage: scripts/test.sh [--qt 5|6] [build directory]
#   --qt 5 (the default) builds against Qt 5.15 in build/, --qt 6 against Qt 6 in build-qt6/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
qt=5
if [ "${1:-}" = "--qt" ]; then
  qt="${2:-}"
  shift 2 || true
fi
case "$qt" in
  5) default_build="$root/build" ;;
  6) default_build="$root/build-qt6" ;;
  *)
    echo "usage: $0 [--qt 5|6] [build directory]" >&2
    exit 2
    ;;
esac
build="${1:-$default_build}"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORANA_QT_MAJOR="$qt" >/dev/null
cmake --build "$build" -j"$(nproc)"

cd "$build"
# Tests share one virtual X server; each test process picks its own platform where it matters.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j"$(nproc)" --output-on-failure --timeout 600
