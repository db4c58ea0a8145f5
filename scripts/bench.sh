#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release and runs every side-by-side pair, interleaved over rounds
# (round 1 runs every benchmark, then round 2 runs every benchmark, ...), under Xvfb, then prints
# one line per pair: project figure, peer figure and project / peer, medians over the rounds.
# Lower is better on both sides, so a ratio below 1.00 means the framework is ahead.
# Usage: scripts/bench.sh [rounds] [build directory]   (defaults: 5, build-bench)
# The raw output of every run stays in <build directory>/bench-results/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-5}"
build="${2:-$root/build-bench}"
case "$rounds" in '' | *[!0-9]* | 0)
  echo "usage: $0 [rounds] [build directory]" >&2
  exit 2
  ;;
esac

"$root/scripts/deps.sh"
# The palette peer runs on node.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORANA_BUILD_TESTS=OFF -DLUMORANA_BUILD_EXAMPLES=OFF \
  -DLUMORANA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j8 >/dev/null

vibrant="$build/bench/colour/vibrant"
if [ ! -d "$vibrant/node_modules/node-vibrant" ]; then
  npm install --silent --no-audit --no-fund --prefix "$vibrant" node-vibrant@4.0.4 >/dev/null
fi

b="$build/bench"
# name | environment | command line; each benchmark prints LUMORANA_PAIR lines.
benchmarks=(
  "items||$b/items/bench_delegaterecycler"
  "theme||$b/theme/bench_theme qmlRootColourChange qmlCreateAndDestroy qmlMemoryPerItem"
  "toolbar||$b/toolbar/bench_toolbarlayout pairs"
  "navigation|QT_QPA_PLATFORM=offscreen|$b/navigation/bench_pagerouter pairs"
  "shadowed||$b/shadowed/bench_shadowedrectangle pairs"
  "shadowed-software|QT_QUICK_BACKEND=software|$b/shadowed/bench_shadowedrectangle pairs"
  "startup||$b/startup/bench_startup"
  "columnview||$b/columnview/bench_columnviewpush"
  "icons||$b/icons/bench_icon hundredIconsAgainstImages"
  "colour||$b/colour/bench_imagecolors againstVibrant"
  "actionlists||$b/actionlists/bench_actionlists pairs"
  # The per-pixel work without the thread pool: both sides on one core.
  "colour-one-core||taskset -c 0 $b/colour/bench_imagecolors againstVibrant"
  # Components beside the Qt Quick Controls 2 peer, once per peer style.
  "components-material|QT_QUICK_CONTROLS_STYLE=Material|$b/components/bench_components pairs"
  "components-default|QT_QUICK_CONTROLS_STYLE=Default|$b/components/bench_components pairs"
)

results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
export QML2_IMPORT_PATH="$build/qml${QML2_IMPORT_PATH:+:$QML2_IMPORT_PATH}"
export LUMORANA_BENCH_ROUNDS=1

# One X server for the whole run, as every round must see the same display.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  results="$1"; rounds="$2"; shift 2
  for round in $(seq 1 "$rounds"); do
    index=0
    for entry in "$@"; do
      index=$((index + 1))
      IFS="|" read -r name environment command <<<"$entry"
      echo "round $round/$rounds: $name" >&2
      log="$results/$round-$index-$name.log"
      # shellcheck disable=SC2086
      if ! env LUMORANA_BENCH_ROUND="$round" $environment $command >"$log" 2>&1; then
        echo "  $name failed in round $round (see $log)" >&2
      fi
    done
  done
' bench "$results" "$rounds" "${benchmarks[@]}"

python3 - "$results" <<'EOF'
import glob, os, re, statistics, sys

results = sys.argv[1]
pairs = {}   # name -> (unit, [project], [peer])
order = []

def add(name, project, peer, unit):
    if name not in pairs:
        pairs[name] = (unit, [], [])
        order.append(name)
    pairs[name][1].append(project)
    pairs[name][2].append(peer)

figures = {}  # benchmark -> pair lines read from it
def key(path):
    round, index, _ = os.path.basename(path).split("-", 2)
    return int(round), int(index)

for log in sorted(glob.glob(os.path.join(results, "*.log")), key=key):
    bench = os.path.basename(log).split("-", 2)[2][:-4]
    text = open(log, errors="replace").read()
    before = sum(len(p[1]) for p in pairs.values())
    lines = re.findall(r"^LUMORANA_PAIR\t([^\t]+)\t([^\t]+)\t([^\t]+)\t(\S+)$", text, re.M)
    for name, project, peer, unit in lines:
        add(name, float(project), float(peer), unit)
    figures[bench] = figures.get(bench, 0) + sum(len(p[1]) for p in pairs.values()) - before

def figure(value):
    return "%.0f" % value if abs(value) >= 1000 else "%.4g" % value

width = max([len(n) for n in order] + [4])
print()
print("%-*s %12s %12s %6s %8s  %s" % (width, "pair (project vs peer)", "project", "peer", "unit", "ratio", "rounds"))
print("-" * (width + 50))
for name in order:
    unit, ours, theirs = pairs[name]
    project, peer = statistics.median(ours), statistics.median(theirs)
    ratio = statistics.median([o / t for o, t in zip(ours, theirs) if t > 0]) if peer > 0 else float("nan")
    print("%-*s %12s %12s %6s %7.2fx  %d" % (width, name, figure(project), figure(peer), unit, ratio, len(ours)))
print()
print("ratio = project / peer, the median of the per-round ratios; below 1.00x the framework is ahead.")
for bench in sorted(b for b, n in figures.items() if n == 0):
    print("no figures from %s: see %s/*-%s.log" % (bench, results, bench))
EOF
