#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds Lumorana and starts the gallery.
# With a display it opens the gallery window. Without one (no DISPLAY), or with --screenshots,
# it runs the gallery under Xvfb, saves every page as a PNG and prints the paths.
# Each shot is checked as it is drawn: report.json lists, for every shot, the texts under their
# contrast threshold, the touch targets under the minimum (phone width, tablet mode) and the
# interactive items a floating control covers.
# Usage: scripts/gallery.sh [--qt 5|6] [--screenshots] [--schemes light,dark] [build directory]
#   --qt 5 (the default) builds against Qt 5.15 in build/, --qt 6 against Qt 6 in build-qt6/.
#   --schemes names the colour schemes to draw every page in (the gallery's default otherwise).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
screenshots=0
qt=5
schemes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshots) screenshots=1; shift ;;
    --qt) qt="${2:-}"; shift 2 || shift ;;
    --schemes) schemes=(--schemes "${2:-}"); shift 2 || shift ;;
    *) break ;;
  esac
done
case "$qt" in
  5) default_build="$root/build" ;;
  6) default_build="$root/build-qt6" ;;
  *)
    echo "usage: $0 [--qt 5|6] [--screenshots] [--schemes light,dark] [build directory]" >&2
    exit 2
    ;;
esac
build="${1:-$default_build}"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORANA_QT_MAJOR="$qt" >/dev/null
cmake --build "$build" -j"$(nproc)" --target lumorana-gallery

gallery="$build/examples/gallery/lumorana-gallery"
export QML2_IMPORT_PATH="$build/qml${QML2_IMPORT_PATH:+:$QML2_IMPORT_PATH}"

if [ "$screenshots" -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$gallery"
fi

out="$build/gallery-screenshots"
rm -rf "$out"
mkdir -p "$out"
echo "No display in use: drawing every gallery page into $out"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$gallery" --screenshots "$out" "${schemes[@]}" || status=$?
report="$out/report.json"
# One line to end with: how many shots, how many of them were not clean, where the details are.
if [ -f "$report" ]; then
  python3 - "$report" "$status" <<'PY'
import json, sys
shots = json.load(open(sys.argv[1])).get("pages", [])
lists = ("warnings", "lowContrastTexts", "smallTouchTargets", "coveredControls")
unclean = [f"{s.get('name', '?')}-{s.get('scheme', '?')}" for s in shots if any(s.get(l) for l in lists)]
verdict = "clean" if not unclean and sys.argv[2] == "0" else "NOT clean"
totals = ", ".join(f"{sum(len(s.get(l, [])) for s in shots)} {l}" for l in lists)
listed = f" ({', '.join(unclean)})" if unclean else ""
print(f"Gallery screenshots {verdict}: {len(shots)} drawn, {len(unclean)} not clean{listed}; found {totals}; report: {sys.argv[1]}")
PY
else
  echo "Gallery screenshots failed (exit $status) before writing a report; expected at: $report"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
