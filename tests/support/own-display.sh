#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Runs a test on an X server of its own: keyboard focus, window activation and the clipboard then
# belong to that test alone while the others run beside it on the suite's shared server.
# Usage: own-display.sh <program> [arguments...]
set -u

# Preloaded sanitizer runtimes are for the test, not for this shell or the server: a shell that
# exits under them would be reported as leaking. Moved aside before anything runs.
if [ -n "${LD_PRELOAD:-}" ]; then
    LUMORANA_TEST_PRELOAD="$LD_PRELOAD" exec env -u LD_PRELOAD "$0" "$@"
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/display"
# The server picks a free display itself (no race between tests starting together).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
read -r display < "$dir/display"
if [ -z "${display:-}" ]; then
    echo "own-display: the X server did not start" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi

if [ -n "${LUMORANA_TEST_PRELOAD:-}" ]; then
    DISPLAY=":$display" LD_PRELOAD="$LUMORANA_TEST_PRELOAD" "$@"
else
    DISPLAY=":$display" "$@"
fi
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
