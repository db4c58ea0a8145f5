#!/usr/bin/env bash
# Builds Lumorana and starts the gallery.
# With a display it opens the gallery window. Without one (no DISPLAY), or with --screenshots,
# it runs the gallery under Xvfb, saves every page as a PNG and prints the paths.
# Usage: scripts/gallery.sh [--screenshots] [build directory]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
screenshots=0
if [ "${1:-}" = "--screenshots" ]; then
  screenshots=1
  shift
fi
build="${1:-$root/build}"

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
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
xvfb-run -a -s "-screen 0 1280x1024x24" "$gallery" --screenshots "$out" || status=$?
if [ "$status" -ne 0 ]; then
  echo "Some pages reported warnings; see $out/report.json" >&2
fi
exit "$status"
