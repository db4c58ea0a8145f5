#!/bin/sh
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Extracts the texts the default style's components show by themselves into the translation
# template translations/lumorana_bundle.ts. Translators start their catalogue from it; lrelease
# turns a catalogue into the liblumorana2plugin_qt.qm an application package ships under
# assets:/share/locale/<language>/LC_MESSAGES/.
#
# Usage: scripts/update-translations.sh [output.ts]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-"$root/translations/lumorana_bundle.ts"}

lupdate=""
for candidate in lupdate-qt5 lupdate /usr/lib/qt5/bin/lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then
        lupdate=$candidate
        break
    fi
done
if [ -z "$lupdate" ]; then
    echo "lupdate is needed (Debian: qttools5-dev-tools)" >&2
    exit 1
fi

# Contexts are the files' base names, as qsTr sees them when the bundle is loaded. No source
# locations: the template changes only when a text does. A template written afresh each time
# keeps texts that were removed from the components out of it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$root" && "$lupdate" -silent -recursive bundle -locations none -no-obsolete -source-language en -ts "$tmp/template.ts")
mkdir -p "$(dirname "$output")"
cp "$tmp/template.ts" "$output"
