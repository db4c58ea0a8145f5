#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
"""Checks that the generated reference covers the module's whole public QML API.

Reads what the module registers (src/plugin/lumoranaplugin.cpp), the native types' members as the
built plugin reports them (a qmlplugindump file), the component files of bundle/ and what qdoc
documented (its .index file and HTML pages). Prints one line per gap and exits with 1 on any.
"""
import argparse
import hashlib
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

PUBLIC_URI = "org.zeq.lumorana"


def registrations(plugin_source):
    """(native names, component rows) registered in the public module, with their minor version."""
    text = open(plugin_source, encoding="utf-8").read()
    native = {}
    for m in re.finditer(r'qmlRegister\w*(?:<[^>]*>)?\(\s*(\w+)\s*,\s*2\s*,\s*(\d+)\s*,\s*"(\w+)"', text):
        uri, minor, name = m.group(1), int(m.group(2)), m.group(3)
        if uri == "uri":
            native[name] = min(minor, native.get(name, minor))
    components = []
    for m in re.finditer(r'registerComponent\(\s*uri\s*,\s*"([^"]+)"\s*,\s*(\d+)\s*,\s*"(\w+)"\s*\)', text):
        components.append((m.group(3), m.group(1), int(m.group(2))))
    return native, components


def parse_qmltypes(path):
    """Components of a qmlplugindump file: name -> dict(exports, attached, properties, signals,
    methods, enums)."""
    text = open(path, encoding="utf-8").read()
    comps = {}
    # Components are not nested in a dump: split at each "Component {" of the module.
    for block in re.split(r'\n    Component \{', text)[1:]:
        def values(key):
            return re.findall(r'\b' + key + r' \{\s*name: "(\w+)"', block)
        name = re.search(r'name: "([^"]+)"', block).group(1)
        exports = []
        em = re.search(r'exports: \[([^\]]*)\]', block)
        if em:
            for e in re.findall(r'"([^"]+)"', em.group(1)):
                uri, ver = e.split(" ")
                module, qmlname = uri.rsplit("/", 1)
                if module == PUBLIC_URI:
                    exports.append(qmlname)
        am = re.search(r'attachedType: "([^"]+)"', block)
        enums = {}
        for en in re.finditer(r'Enum \{\s*name: "(\w+)"\s*values: \{([^}]*)\}', block):
            enums[en.group(1)] = re.findall(r'"(\w+)"', en.group(2))
        comps[name] = dict(exports=exports, attached=am.group(1) if am else None,
                           properties=values("Property"), signals=values("Signal"),
                           methods=sorted(set(values("Method"))), enums=enums)
    return comps


def documented_pages(index_path):
    """QML type name -> dict(since, href, documented member names, undocumented member names)."""
    pages = {}
    root = ET.parse(index_path).getroot()
    for node in root.iter("qmlclass"):
        # qdoc makes a node for every QML file it reads; only a \qmltype comment makes a page.
        if node.get("documented") != "true":
            continue
        members, missing = set(), set()
        for child in node:
            if child.tag not in ("qmlproperty", "function", "qmlpropertygroup"):
                continue
            name = child.get("name")
            if child.get("documented") == "true" and child.get("status") != "internal":
                members.add(name)
                # A documented group documents its members' leading name too.
                members.add(name.split(".")[0])
            elif not name.startswith("__"):
                missing.add((name, child.get("filepath", ""), child.get("lineno", "")))
            for sub in child.iter("qmlproperty"):
                if sub.get("documented") == "true":
                    members.add(sub.get("name").split(".")[0])
        base = node.get("qml-base-type", "")
        pages[node.get("name")] = dict(since=node.get("since"), href=node.get("href"),
                                       members=members, missing=missing,
                                       base=base.split("::")[-1] if base.startswith(PUBLIC_URI) else None)
    return pages


def page_text(html_dir, href):
    path = os.path.join(html_dir, href)
    if not os.path.exists(path):
        return ""
    return html.unescape(re.sub(r"<[^>]+>", " ", open(path, encoding="utf-8").read()))


def baseline(path):
    """Files documented by their authors later, as they are today: sha256 -> file."""
    entries = {}
    if path and os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            line = line.split("#", 1)[0].strip()
            if line:
                digest, rel = line.split()
                entries[rel] = digest
    return entries


PICTURES = ["%s-%s-%s.png" % ("%s", form, scheme) for form in ("phone", "desktop") for scheme in ("light", "dark")]


def missing_pictures(source_dir, html_dir, name, href):
    """A component page shows its own example (docs/snippets/<name>.qml) drawn at a phone's and a
    desktop's width, in the light and the dark scheme (\\shots <name>)."""
    if not os.path.exists(os.path.join(source_dir, "docs/snippets", name + ".qml")):
        return ["%s: no example docs/snippets/%s.qml to draw its pictures from" % (name, name)]
    page = os.path.join(html_dir, href)
    text = open(page, encoding="utf-8").read() if os.path.exists(page) else ""
    problems = []
    for picture in PICTURES:
        picture %= name
        if 'src="images/%s"' % picture not in text:
            problems.append("%s: the page does not show %s (\\shots %s in its \\qmltype comment)" % (name, picture, name))
            continue
        path = os.path.join(html_dir, "images", picture)
        if not os.path.exists(path) or not open(path, "rb").read(8).startswith(b"\x89PNG"):
            problems.append("%s: images/%s is missing or not a picture" % (name, picture))
    return problems


def check_links(html_dir):
    """Relative links of the HTML pages that lead to no file or no anchor."""
    problems = []
    anchors = {}
    files = [f for f in os.listdir(html_dir) if f.endswith(".html")]
    for f in files:
        text = open(os.path.join(html_dir, f), encoding="utf-8").read()
        anchors[f] = set(re.findall(r'(?:id|name)="([^"]+)"', text))
    for f in files:
        text = open(os.path.join(html_dir, f), encoding="utf-8").read()
        for href in re.findall(r'href="([^"]+)"', text):
            if re.match(r"^[a-z]+:", href):
                continue
            target, _, anchor = href.partition("#")
            target = target or f
            if target.endswith(".css"):
                if not os.path.exists(os.path.join(html_dir, target)):
                    problems.append("%s: stylesheet %s is missing" % (f, target))
                continue
            if target not in anchors:
                problems.append("%s: link to missing page %s" % (f, href))
            elif anchor and anchor not in anchors[target]:
                problems.append("%s: link to missing anchor %s" % (f, href))
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True, help="the source tree")
    ap.add_argument("--index", required=True, help="qdoc's .index file")
    ap.add_argument("--html", required=True, help="the generated HTML folder")
    ap.add_argument("--qmltypes", required=True, help="qmlplugindump output of the built module")
    ap.add_argument("--baseline", help="component files still waiting for their comments")
    args = ap.parse_args()

    problems = []
    native, components = registrations(os.path.join(args.source, "src/plugin/lumoranaplugin.cpp"))
    pages = documented_pages(args.index)
    types = parse_qmltypes(args.qmltypes)
    waiting = baseline(args.baseline)

    def since_ok(name, minor):
        since = pages[name]["since"]
        if since != "2.%d" % minor:
            problems.append("%s: \\since is %s, the module registers it at 2.%d" % (name, since, minor))

    # Every native name of the public module has a page, at the version it appears in.
    for name, minor in sorted(native.items()):
        if name not in pages:
            problems.append("%s: native type without a reference page" % name)
        else:
            since_ok(name, minor)

    # Every public member of a native type (and of its attached object) is documented on one
    # of the pages of the names it is exported as.
    for cname, comp in sorted(types.items()):
        if not comp["exports"]:
            continue
        where = [n for n in comp["exports"] if n in pages]
        if not where:
            continue  # reported above

        def with_bases(names):
            # A member a component takes from another of ours is documented on that one's page.
            result = []
            for n in names:
                while n in pages and n not in result:
                    result.append(n)
                    n = pages[n]["base"]
            return result

        def require(member, kind, owner, extra_pages=()):
            if member.startswith("__"):
                return  # the style's own internals
            targets = with_bases(where + [p for p in extra_pages if p in pages])
            if not any(member in pages[p]["members"] for p in targets):
                problems.append("%s: %s %s of %s is not documented" % ("/".join(where), kind, member, owner))

        def members_of(c, owner, extra_pages=()):
            props = set(c["properties"])
            for p in c["properties"]:
                require(p, "property", owner, extra_pages)
            for s in c["signals"]:
                if s.endswith("Changed") and s[:-len("Changed")] in props:
                    continue  # a property's change signal comes with the property
                require(s, "signal", owner, extra_pages)
            for m in c["methods"]:
                require(m, "method", owner, extra_pages)
            text = " ".join(page_text(args.html, pages[p]["href"]) for p in where + list(extra_pages) if p in pages)
            for enum, values in c["enums"].items():
                for v in values:
                    if not re.search(r"\b%s\b" % re.escape(v), text):
                        problems.append("%s: value %s of enumeration %s is not described" % ("/".join(where), v, enum))

        members_of(comp, cname)
        attached = comp["attached"]
        if attached and attached != cname and attached in types:
            members_of(types[attached], attached, types[attached]["exports"])

    # Every component file of the default style that the module registers has a page, and all
    # its public members are documented.
    for name, rel, minor in components:
        path = os.path.join(args.source, "bundle", rel)
        if not os.path.exists(path):
            continue
        relpath = "bundle/" + rel
        if relpath in waiting:
            digest = hashlib.sha256(open(path, "rb").read()).hexdigest()
            if digest == waiting[relpath]:
                continue
        if name not in pages:
            problems.append("%s: component without a reference page (no \\qmltype in %s)" % (name, relpath))
            continue
        since_ok(name, minor)
        for member, filepath, line in sorted(pages[name]["missing"]):
            problems.append("%s:%s: %s: %s has no documentation comment" % (filepath, line, name, member))
        problems += missing_pictures(args.source, args.html, name, pages[name]["href"])
        shown = page_text(args.html, pages[name]["href"])
        if "Inherits:" not in shown:
            problems.append("%s: the page names no base type (Inherits:)" % name)
        raw = open(os.path.join(args.html, pages[name]["href"]), encoding="utf-8").read()
        for member, vague in re.findall(r'#(\w+)-prop">\w+</a></b></b> : (alias|QtObject)\b', raw):
            problems.append("%s: %s shows the type %s; name the type it holds in a \\qmlproperty line" % (name, member, vague))
        if not re.search(r'See also </b>.*?href="lumorana-[a-z]+\.html"', raw):
            problems.append("%s: the page links no family (\\sa, and \\ingroup for the index)" % name)
        source = open(path, encoding="utf-8").read()
        text = page_text(args.html, pages[name]["href"])
        for en in re.finditer(r"\benum\s+(\w+)\s*\{([^}]*)\}", source):
            for v in re.findall(r"\w+", en.group(2)):
                if not re.search(r"\b%s\b" % re.escape(v), text):
                    problems.append("%s: value %s of enumeration %s is not described" % (name, v, en.group(1)))

    # The import statement every page shows is that of the version being documented.
    version = re.search(r"project\(Lumorana VERSION (\d+)\.(\d+)",
                        open(os.path.join(args.source, "CMakeLists.txt"), encoding="utf-8").read())
    for module in ET.parse(args.index).getroot().iter("qmlmodule"):
        if module.get("qml-module-version") != "%s.%s" % version.groups():
            problems.append("\\qmlmodule %s is version %s, the module is %s.%s" % (
                (module.get("name"), module.get("qml-module-version")) + version.groups()))

    problems += check_links(args.html)

    for p in problems:
        print(p)
    print("%d types documented, %d gaps" % (len(pages), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
