#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Builds the API reference: HTML pages and a Qt help file (.qch) for Qt Creator and Qt Assistant.
#
#   scripts/docs.sh [--build-dir DIR] [--output DIR] [--no-build]
#
# Without --no-build it installs what it needs (scripts/deps.sh) and builds the QML plugin into
# the build folder (default build/) first. The reference goes to <output> (default
# <build>/docs): html/ and lumorana.qch. The component pages' pictures are drawn from their
# examples by the build's lumorana-snippetshots (built with the tests) under X. Any qdoc or qhelpgenerator warning, undocumented public
# API or broken link makes it exit with 1.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
output=""
do_build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
    --output) output="$(realpath -m "$2")"; shift 2 ;;
    --no-build) do_build=0; shift ;;
    *) echo "usage: $0 [--build-dir DIR] [--output DIR] [--no-build]" >&2; exit 2 ;;
  esac
done
output="${output:-$build/docs}"

if [ "$do_build" = 1 ]; then
  "$root/scripts/deps.sh"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" --target LumoranaPlugin lumorana-snippetshots >/dev/null
fi

qtbin="$(qmake -query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt5/bin)"
qdoc="$qtbin/qdoc"
qhelpgenerator="$qtbin/qhelpgenerator"
[ -x "$qdoc" ] || qdoc="$(command -v qdoc)"
[ -x "$qhelpgenerator" ] || qhelpgenerator="$(command -v qhelpgenerator)"

version="$(sed -n 's/^project(Lumorana VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
rm -rf "$output"
mkdir -p "$output/html"
log="$output/warnings.log"
: >"$log"

# The pictures of the component pages, drawn from the examples the pages name (\shots <Name>, one
# docs/snippets/<Name>.qml each), in one process. They need a display; without one they get a
# virtual one. The default style is read from the package folder the tests use.
shots="$output/shots"
snippetshots="$build/bin/lumorana-snippetshots"
if [ ! -x "$snippetshots" ]; then
  echo "$snippetshots is missing: build the tests (it draws the reference's pictures)." >&2
  exit 1
fi
mapfile -t shot_files < <(grep -rhoE '\\shots [A-Za-z0-9]+' "$root/bundle" "$root/docs/src" \
  | sed "s|.* |$root/docs/snippets/|; s|\$|.qml|" | sort -u)
display=()
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
package="$build/tests/defaultpackage"
[ -d "$package" ] || package="$build"
(cd "$package" && QML2_IMPORT_PATH="$build/qml" QT_QPA_PLATFORM=xcb \
  "${display[@]}" "$snippetshots" --import "$build/qml" --output "$shots" "${shot_files[@]}") \
  >"$output/shots.log" 2>&1 || { cat "$output/shots.log" >&2; echo "The reference's pictures could not be drawn." >&2; exit 1; }

# qdoc: everything it says beyond its progress lines is a warning about the reference. Some
# source mistakes make it loop until memory runs out (it needs well under 200 MB): the limits
# keep such a run from taking the machine with it.
qdoc_status=0
(
  ulimit -v 2000000
  LUMORANA_SOURCE_DIR="$root" LUMORANA_DOCS_OUTPUT="$output/html" LUMORANA_SHOTS="$shots" \
  LUMORANA_VERSION="$version" LUMORANA_VERSION_TAG="${version//./}" \
    exec timeout 120 "$qdoc" "$root/docs/lumorana.qdocconf"
) 2>"$output/qdoc.log" || qdoc_status=$?
if [ "$qdoc_status" != 0 ]; then
  grep -vE '^qt\.qdoc: ' "$output/qdoc.log" >&2 || true
  echo "qdoc failed (status $qdoc_status). If it ran out of memory or time, look for a component whose" \
       "base types lead back to itself (\\inherits, or the type of its root object)." >&2
  exit 1
fi
grep -vE '^qt\.qdoc: |^\(qdoc\) Could not find the module header|^ +Artificial module header' \
  "$output/qdoc.log" >>"$log" || true

# qdoc finds no base type outside this module and keeps the code's type of a component property:
# components built on a Qt type name and link it, members get the type their comment names.
python3 "$root/docs/tools/pagefixes.py" --source "$root" --html "$output/html"

# qdoc names a bare version in \since after Qt; these are versions of this module.
sed -i -e 's|Since:</td><td class="memItemRight bottomAlign"> Qt |Since:</td><td class="memItemRight bottomAlign"> Lumorana |' \
  -e 's|introduced in Qt 2\.|introduced in Lumorana 2.|g' "$output"/html/*.html

# Qt help file; its generator reports problems (missing files, bad references) as lines too.
"$qhelpgenerator" "$output/html/lumorana.qhp" -o "$output/lumorana.qch" >"$output/qhelpgenerator.log" 2>&1 \
  || { cat "$output/qhelpgenerator.log" >&2; exit 1; }
grep -iE 'warning|error|not exist|cannot' "$output/qhelpgenerator.log" >>"$log" || true

# What the built module really exports, to hold the reference against. It runs in an empty
# folder: the dump needs no style.
# The dump tool has to be that of the Qt the build folder was configured for (5 or 6).
plugindump="$(sed -n 's/^LUMORANA_QMLPLUGINDUMP:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null)"
[ -x "$plugindump" ] || plugindump="$qtbin/qmlplugindump"
dumpdir="$(mktemp -d)"
trap 'rm -rf "$dumpdir"' EXIT
(cd "$dumpdir" && QT_QPA_PLATFORM=offscreen QML2_IMPORT_PATH="$build/qml" \
  "$plugindump" -nonrelocatable org.zeq.lumorana 2.20 "$build/qml" >"$output/module.qmltypes" 2>"$dumpdir/err") \
  || { cat "$dumpdir/err" >&2; echo "qmlplugindump failed: is the plugin built in $build?" >&2; exit 1; }

status=0
python3 "$root/docs/check-reference.py" --source "$root" --index "$output/html/lumorana.index" \
  --html "$output/html" --qmltypes "$output/module.qmltypes" \
  --baseline "$root/docs/waiting-for-comments.txt" >>"$log" || status=1

if [ -s "$log" ] && grep -qvE '^[0-9]+ types documented, 0 gaps$' "$log"; then
  cat "$log"
  echo "The reference has problems (listed above, also in $log)." >&2
  exit 1
fi
[ "$status" = 0 ] || { cat "$log"; exit 1; }
tail -n 1 "$log"
echo "Reference: $output/html/index.html and $output/lumorana.qch"
