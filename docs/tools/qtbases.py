#!/usr/bin/env python3
"""Gives every component page of the reference its "Inherits:" line.

qdoc takes a component's base type from the root object of its file and finds only the types of
this module, so a component rooted on a Qt Quick or Qt Quick Controls type (T.ItemDelegate, Item,
ListView...) shows no base, and one rooted on T.Label shows our Label. This names, and links,
the Qt type instead (the Qt Quick Controls type a template stands for), following private base
files to the type they are rooted on. Bases of this module are left to qdoc.
"""
import argparse
import os
import re
import sys

QT_DOCS = "https://doc.qt.io/qt-5/"
LAYOUTS = {"ColumnLayout", "RowLayout", "GridLayout", "StackLayout"}
ROW = ('<tr><td class="memItemLeft rightAlign topAlign"> Inherits:</td>'
       '<td class="memItemRight bottomAlign"> <p>%s</p>\n</td></tr>')


def components(source):
    text = open(os.path.join(source, "src/plugin/lumoranaplugin.cpp"), encoding="utf-8").read()
    return re.findall(r'registerComponent\(\s*uri\s*,\s*"([^"]+)"\s*,\s*\d+\s*,\s*"(\w+)"\s*\)', text)


def root_type(path):
    """The type of the file's root object, as written (e.g. "T.ItemDelegate")."""
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    m = re.search(r"^([A-Za-z_][\w.]*)\s*\{", text, re.M)
    return m.group(1) if m else None


def qt_base(bundle, rel):
    """(name, module, href) of the Qt type the component's file is built on, or None when its
    base is one of this module's types."""
    path = os.path.join(bundle, rel)
    for _ in range(8):
        root = root_type(path)
        if not root:
            return None
        qualifier, _, name = root.rpartition(".")
        if qualifier == "Private":
            path = os.path.join(bundle, "private", name + ".qml")
            continue
        if qualifier in ("T", "QQC2"):
            return name, "Qt Quick Controls", QT_DOCS + "qml-qtquick-controls2-%s.html" % name.lower()
        if qualifier == "":
            if name in LAYOUTS:
                return name, "Qt Quick Layouts", QT_DOCS + "qml-qtquick-layouts-%s.html" % name.lower()
            return name, "Qt Quick", QT_DOCS + "qml-qtquick-%s.html" % name.lower()
        return None
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--html", required=True)
    args = ap.parse_args()
    bundle = os.path.join(args.source, "bundle")
    for rel, name in components(args.source):
        base = qt_base(bundle, rel)
        page = os.path.join(args.html, "qml-org-zeq-lumorana-%s.html" % name.lower())
        if not base or not os.path.exists(os.path.join(bundle, rel)) or not os.path.exists(page):
            continue
        qt_name, module, href = base
        row = ROW % ('<a href="%s">%s</a> (%s)' % (href, qt_name, module))
        text = open(page, encoding="utf-8").read()
        new, count = re.subn(r'<tr><td class="memItemLeft rightAlign topAlign"> Inherits:</td>.*?</td></tr>',
                             lambda m: row, text, count=1, flags=re.S)
        if not count:
            new, count = re.subn(r'(<table class="alignedsummary">.*?)(</table>)', lambda m: m.group(1) + row + m.group(2),
                                 text, count=1, flags=re.S)
        if not count:
            print("%s: no summary table to put the base type in" % page, file=sys.stderr)
            return 1
        open(page, "w", encoding="utf-8").write(new)
    return 0


if __name__ == "__main__":
    sys.exit(main())
