#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
"""What QML tools see of the module: qmllint over the bundle, the gallery and the README's
examples, and the type information file against the plugin's registrations.

Usage: tooling.py qmllint <source dir> <build qml dir> <Qt's qml dir> <qmllint>
       tooling.py qmltypes <source dir> <build qml dir> <Qt's qml dir> <Qt major>
"""
import json
import pathlib
import re
import subprocess
import sys

LINTED = ("bundle", "examples/gallery")
MODULES = {"uri": "org.zeq.lumorana", "privateUri": "org.zeq.lumorana.private"}


def qml_files(source):
    for folder in LINTED:
        yield from sorted((source / folder).rglob("*.qml"))


def lumorana_classes(source):
    """C++ class names of the module, as type information names them."""
    names = set()
    for header in (source / "src").rglob("*.h"):
        # Definitions only: forward declarations name other libraries' classes too.
        names.update(re.findall(r"^class (?:\w+_EXPORT )?(\w+)\b[^;]*$", header.read_text(), re.M))
    return names


def qmllint_major(qmllint):
    """Qt 6's qmllint names its Qt release; Qt 5.15's says 1.0."""
    version = subprocess.run([qmllint, "--version"], capture_output=True, text=True).stdout
    return 6 if re.search(r"\bqmllint 6\.", version) else 5


def check_qmllint(source, build_qml, qt_qml, qmllint):
    if qmllint_major(qmllint) == 6:
        return check_qmllint6(source, build_qml, qt_qml, qmllint)
    failures = []
    notes = 0
    exported = {name for _, name, _, _ in registrations(source)}
    for path in qml_files(source):
        name = path.relative_to(source)
        # Syntax and structure: nothing at all may be reported.
        plain = subprocess.run([qmllint, str(path)], capture_output=True, text=True)
        if plain.returncode != 0 or plain.stdout.strip() or plain.stderr.strip():
            failures.append(f"{name}: {plain.stdout}{plain.stderr}".strip())

        # Names: every type from the module has to resolve through its type information.
        text = path.read_text()
        aliases = set(re.findall(r"^import org\.zeq\.lumorana(?:\.private)? [0-9.]+ as (\w+)", text, re.M))
        unqualified = re.search(r"^import org\.zeq\.lumorana(?:\.private)? [0-9.]+\s*$", text, re.M) is not None
        checked = subprocess.run([qmllint, "-U", "-I", qt_qml, "-I", build_qml, str(path)],
                                 capture_output=True, text=True)
        for line in (checked.stdout + checked.stderr).splitlines():
            missing = re.match(r"warning: (?:(\w+)\.)?(\w+) was not found", line)
            if missing and (missing.group(1) in aliases
                            or (missing.group(1) is None and unqualified and missing.group(2) in exported)):
                failures.append(f"{name}: {line.strip()}")
            elif line.startswith(("Warning:", "warning:")):
                notes += 1
    # Qt 5.15's unqualified-access check also reports what it cannot know (QtQml's own types,
    # inline components, enums of attached types, member types once a file has more than one
    # import; the type information test covers those) and findings in the files themselves.
    print(f"qmllint: {len(list(qml_files(source)))} files; other -U findings (not type information): {notes}")
    return failures


def lint6(qmllint, args, path, cwd=None):
    """Qt 6's findings for one file as (line, message), read from its JSON report."""
    run = subprocess.run([qmllint, "--ignore-settings", "--json", "-", *args, str(path)],
                         capture_output=True, text=True, cwd=cwd)
    try:
        report = json.loads(run.stdout)
    except json.JSONDecodeError:
        return run.returncode, [(None, f"no report: {run.stdout}{run.stderr}".strip())]
    findings = []
    for entry in report.get("files", []):
        for warning in entry.get("warnings", []):
            findings.append((warning.get("line"), warning.get("message", "").strip()))
    return run.returncode, findings


def check_qmllint6(source, build_qml, qt_qml, qmllint):
    """The same two checks with Qt 6's qmllint, whose checks are categories with levels."""
    help_text = subprocess.run([qmllint, "--help"], capture_output=True, text=True).stdout
    categories = re.findall(r"^\s+--([a-z-]+) <level>", help_text, re.M)
    if not categories:
        return ["qmllint names no warning categories in its help"]
    syntax_only = [arg for category in categories for arg in (f"--{category}", "disable")]
    failures = []
    module_problems = set()
    notes = 0
    exported = {name for _, name, _, _ in registrations(source)}
    for path in qml_files(source):
        name = path.relative_to(source)
        # Syntax and structure, every category of finding switched off: nothing may be reported.
        rc, findings = lint6(qmllint, syntax_only, path)
        if rc != 0 or findings:
            failures.append(f"{name}: " + "; ".join(f"{line}: {message}" for line, message in findings))

        # Names: every type from the module has to resolve through its type information.
        text = path.read_text()
        aliases = set(re.findall(r"^import org\.zeq\.lumorana(?:\.private)?(?: [0-9.]+)? as (\w+)", text, re.M))
        unqualified = re.search(r"^import org\.zeq\.lumorana(?:\.private)?(?: [0-9.]+)?\s*$", text, re.M) is not None
        # From the module's import directory: Qt 6.4's qmllint fails to import a module it is
        # pointed at with -I unless it also runs there.
        _, findings = lint6(qmllint, ["-I", qt_qml, "-I", build_qml], path, cwd=build_qml)
        unresolved = {}
        for line, message in findings:
            missing = re.match(r"(?:Type )?'?(?:(\w+)\.)?(\w+)'? (?:was not found|is used but it is not resolved)", message)
            if missing and (missing.group(1) in aliases
                            or (missing.group(1) is None and unqualified and missing.group(2) in exported)):
                # Qt 6 reports one unresolved type several ways; its first line names it.
                unresolved.setdefault(".".join(filter(None, missing.groups())), line)
            elif "org.zeq.lumorana" in message or "plugins.qmltypes" in message:
                # The module's own type information, as the tool reads it: once, not per file.
                module_problems.add(message.splitlines()[0])
            else:
                notes += 1
        failures.extend(f"{name}:{line}: {type_name} does not resolve" for type_name, line in unresolved.items())
    incomplete = sorted(p for p in module_problems if p.startswith("Found incomplete composite type"))
    if incomplete:
        # One finding per component file, all of one cause: named once, with the first of them.
        module_problems.difference_update(incomplete)
        module_problems.add(f"{len(incomplete)} component files described incompletely, e.g. {incomplete[0]}")
    failures.extend(f"type information: {problem}" for problem in sorted(module_problems))
    print(f"qmllint: {len(list(qml_files(source)))} files; other findings (not type information): {notes}")
    return failures


def registrations(source):
    code = (source / "src/plugin/lumoranaplugin.cpp").read_text()
    rows = []
    for file_name, minor, name in re.findall(r'registerComponent\(uri, "([^"]+)", (\d+), "(\w+)"\)', code):
        rows.append(("uri", name, int(minor), file_name))
    for which, minor, name in re.findall(
            r'qmlRegister(?:Type|UncreatableType|SingletonType)(?:<[^>]+>)?\((uri|privateUri), 2, (\d+), "(\w+)"', code):
        rows.append((which, name, int(minor), None))
    return rows


def self_attached_classes(source):
    """Classes that are their own attached type, e.g. the Theme attached to every item."""
    names = set()
    for header in (source / "src").rglob("*.h"):
        owner = None
        for line in header.read_text().splitlines():
            declared = re.match(r"class (?:\w+_EXPORT )?(\w+)\b[^;]*$", line)
            if declared:
                owner = declared.group(1)
            attached = re.search(r"static (\w+) \*qmlAttachedProperties", line)
            if attached and attached.group(1) == owner:
                names.add(owner)
    return names


def check_qt6_qmltypes(source, contents):
    """What Qt 6's tools refuse or cannot follow in a dump, whether or not a linted file uses it."""
    failures = []
    for which, text in contents.items():
        if re.search(r"^\s+isComposite: true", text, re.M):
            failures.append(f"type information of {MODULES[which]} still describes component files as composites")
    components = {}
    for block in re.findall(r"^    Component \{\n(.*?)^    \}", contents["uri"], re.M | re.S):
        name = re.search(r'^\s+name: "([^"]+)"', block, re.M)
        if name:
            components[name.group(1).rsplit("::", 1)[-1]] = block
    for owner in sorted(self_attached_classes(source)):
        block = components.get(owner)
        if block is None:
            failures.append(f"{owner} is its own attached type but is not described")
        elif not re.search(rf'^\s+attachedType: "(?:\w+::)?{owner}"', block, re.M):
            failures.append(f"{owner} is its own attached type, but its description does not say so")
    return failures


def check_qmltypes(source, build_qml, qt_qml, qt_major):
    failures = []
    module_dir = build_qml / "org/zeq/lumorana"
    files = {"uri": module_dir / "plugins.qmltypes", "privateUri": module_dir / "private/plugins.qmltypes"}
    for which, path in files.items():
        qmldir = path.parent / "qmldir"
        if "typeinfo plugins.qmltypes" not in qmldir.read_text().splitlines():
            failures.append(f"{qmldir} does not name the type information")
        if not path.exists():
            failures.append(f"{path} is missing")
    if failures:
        return failures
    contents = {which: path.read_text() for which, path in files.items()}
    rows = registrations(source)
    if len(rows) < 50:
        failures.append(f"only {len(rows)} registrations found in the plugin's source")
    undescribed = []
    for which, name, minor, file_name in rows:
        if file_name and not any((source / "bundle" / d / file_name).exists() for d in ("", "styles/Material")):
            # A name without a file cannot be loaded, so there is nothing to describe yet.
            undescribed.append(name)
            continue
        export = f'"{MODULES[which]}/{name} 2.{minor}"'
        if export not in contents[which]:
            failures.append(f"{export} is registered but not in {files[which].name}")
    print(f"qmltypes: {len(rows)} registrations; without a component file yet: {', '.join(undescribed) or 'none'}")

    # Every type of ours that a property, parameter, base or attached type names is described, so
    # that tools can follow e.g. Units.iconSizes to its members.
    described = set()
    for text in list(contents.values()) + [p.read_text() for p in pathlib.Path(qt_qml).rglob("*.qmltypes")]:
        described.update(re.findall(r'^\s+name: "([^"]+)"\s*$', text, re.M))
    classes = lumorana_classes(source)
    for which, text in contents.items():
        for ref in sorted(set(re.findall(r'(?:type|prototype|attachedType): "([^"]+)"', text))):
            owner = ref.rsplit("::", 1)[0] if "::" in ref else None
            if ref in described or (owner in described and owner != ref):
                continue
            if ref.startswith("Lumorana::") or "_QMLTYPE_" in ref or ref in classes:
                failures.append(f"{files[which].name} of {MODULES[which]} names {ref} but does not describe it")
    if qt_major == 6:
        failures.extend(check_qt6_qmltypes(source, contents))
    return failures


def readme_examples(source):
    """The QML examples of the README, as the reader copies them."""
    text = (source / "README.md").read_text()
    return [block for block in re.findall(r"^```qml\n(.*?)^```", text, re.M | re.S)]


def check_readme_strict(source, build_qml, qt_qml, qmllint):
    """The README's examples pass the unqualified-access check with nothing reported at all."""
    import tempfile
    failures = []
    examples = readme_examples(source)
    if not examples:
        return ["the README has no QML example"]
    with tempfile.TemporaryDirectory() as work:
        for number, code in enumerate(examples, 1):
            path = pathlib.Path(work) / f"readme{number}.qml"
            path.write_text(code)
            if qmllint_major(qmllint) == 6:
                rc, findings = lint6(qmllint, ["-I", qt_qml, "-I", build_qml], path, cwd=build_qml)
                report = "; ".join(f"{line}: {message}" for line, message in findings)
            else:
                run = subprocess.run([qmllint, "-U", "-I", qt_qml, "-I", build_qml, str(path)],
                                     capture_output=True, text=True)
                rc, report = run.returncode, (run.stdout + run.stderr).strip()
            if rc != 0 or report:
                failures.append(f"README example {number}: exit {rc}: {report}")
    print(f"qmllint: {len(examples)} README examples checked strictly")
    return failures


def main():
    mode, source, build_qml = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    if mode == "qmllint":
        failures = check_qmllint(source, str(build_qml), sys.argv[4], sys.argv[5])
        failures += check_readme_strict(source, str(build_qml), sys.argv[4], sys.argv[5])
    else:
        failures = check_qmltypes(source, build_qml, sys.argv[4], int(sys.argv[5]))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
