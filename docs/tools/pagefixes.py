#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
"""Mends what qdoc cannot say on the generated pages.

- Base types. qdoc takes a component's base type from the root object of its file (not from
  \\inherits) and finds only the types of this module, so a component rooted on a Qt Quick or
  Qt Quick Controls type (T.ItemDelegate, Item, ListView...) shows no base, and one rooted on
  T.Label shows our Label. This names, and links, the Qt type instead (the Qt Quick Controls
  type a template stands for), following private base files to the type they are rooted on.
  Bases of this module are left to qdoc. A native type whose \\inherits line names a Qt Quick
  type (qdoc does not know it either) gets the same line.
- Member types. qdoc takes a \\qmlproperty line's type only for an alias, and shows a
  "property list<QtObject>" as QtObject: a component property's comment that names its type in
  a \\qmlproperty line (e.g. list<Action>) gets that type on every page that lists it.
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
        if qualifier in ("T", "QQC2", ""):
            return qt_type(qualifier, name)
        return None
    return None


def declared_types(path, component):
    """name -> type of the properties whose comment names a type that differs from the code's."""
    text = open(path, encoding="utf-8").read()
    result = {}
    for m in re.finditer(r"/\*!((?:(?!\*/).)*)\*/\s*(?:default |readonly |required )*property (?:QtObject|list<QtObject>) (\w+)",
                         text, re.S):
        t = re.search(r"\\qmlproperty (\S+) %s::%s\b" % (component, m.group(2)), m.group(1))
        if t:
            result[m.group(2)] = t.group(1)
    return result


def type_html(qml_type, html_dir):
    """The type as qdoc writes it, linked when it is one of this module's types."""
    def one(name):
        page = page_of(name)
        if os.path.exists(os.path.join(html_dir, page)):
            return '<a href="%s">%s</a>' % (page, name)
        return name
    m = re.match(r"list<(\w+)>$", qml_type)
    if m:
        return "list&lt;%s&gt;" % one(m.group(1))
    return one(qml_type)


def mend_member_types(html_dir, name, types):
    page = page_of(name)
    for prop, qml_type in types.items():
        shown = type_html(qml_type, html_dir)
        for f in os.listdir(html_dir):
            if not f.endswith(".html"):
                continue
            path = os.path.join(html_dir, f)
            text = open(path, encoding="utf-8").read()
            # The lists of properties and of members, on this page and on those of derived types.
            new = re.sub(r'(<a href="%s#%s-prop">%s</a></b></b> : )QtObject( \[[\w-]+\])*</li>' % (page, prop, prop),
                         lambda m: m.group(1) + shown + (m.group(2) or "") + "</li>", text)
            if f == page:
                new = re.sub(r'(<a name="%s-prop"></a>.*?<span class="name">%s</span> : )<span class="type">QtObject</span>'
                             % (prop, prop), lambda m: m.group(1) + '<span class="type">%s</span>' % shown, new, count=1)
            if new != text:
                open(path, "w", encoding="utf-8").write(new)


def qt_type(qualifier, name):
    """(name, module, href) of the Qt type a root object or \\inherits line names."""
    if qualifier in ("T", "QQC2"):
        return name, "Qt Quick Controls", QT_DOCS + "qml-qtquick-controls2-%s.html" % name.lower()
    if name in LAYOUTS:
        return name, "Qt Quick Layouts", QT_DOCS + "qml-qtquick-layouts-%s.html" % name.lower()
    return name, "Qt Quick", QT_DOCS + "qml-qtquick-%s.html" % name.lower()


def native_qt_bases(source, html_dir):
    """name -> Qt base of the native types whose \\inherits names no type of this module."""
    result = {}
    for f in sorted(os.listdir(os.path.join(source, "docs/src"))):
        if f.endswith(".qdoc"):
            text = open(os.path.join(source, "docs/src", f), encoding="utf-8").read()
            for m in re.finditer(r"\\qmltype (\w+)((?:(?!\*/).)*)", text, re.S):
                inherits = re.search(r"\\inherits (\w+)\s", m.group(2))
                if inherits and not os.path.exists(os.path.join(html_dir, page_of(inherits.group(1)))):
                    result[m.group(1)] = qt_type("", inherits.group(1))
    return result


def page_of(name):
    return "qml-org-zeq-lumorana-%s.html" % name.lower()


def set_base(html_dir, name, base):
    """Writes the "Inherits:" line of the type's page; False when the page has no summary."""
    page = os.path.join(html_dir, page_of(name))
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
        return False
    open(page, "w", encoding="utf-8").write(new)
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--html", required=True)
    args = ap.parse_args()
    bundle = os.path.join(args.source, "bundle")
    bases = native_qt_bases(args.source, args.html)
    for rel, name in components(args.source):
        if not os.path.exists(os.path.join(bundle, rel)):
            continue
        mend_member_types(args.html, name, declared_types(os.path.join(bundle, rel), name))
        base = qt_base(bundle, rel)
        if base:
            bases[name] = base
    for name, base in sorted(bases.items()):
        if os.path.exists(os.path.join(args.html, page_of(name))) and not set_base(args.html, name, base):
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
