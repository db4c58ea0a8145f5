#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
"""Walks the gallery through the real accessibility stack, as a screen reader does.

Starts a private X server, a private session bus and the accessibility bus with its registry
(at-spi2-core), runs the gallery with Qt's AT-SPI bridge, opens every page by the drawer's own
accessible actions and reads each page's tree with pyatspi. It fails on a showing interactive
element without a name, with markup in its name or without an action, on a dialog without a
name, on a dialog inside a dialog, and on focus that leaves the window after keyboard steps.

The registry ignores applications that run as root, so when started as root the script runs
itself again as an unprivileged user (nobody, or LUMORANA_A11Y_USER) with a HOME and an
XDG_RUNTIME_DIR of its own.

Usage: atspi_walk.py [--one-popup-per-page] <gallery executable>
  --one-popup-per-page  opens only the first popup of a page (Qt 6.4: once a popup has closed
                        on Escape, a Press on the next opener does not open its popup)
  LUMORANA_A11Y_PAGES=Overview,Dialogs walks only those pages; LUMORANA_A11Y_DUMP=1 prints
  each page's tree and every focus move.
"""

import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30.0  # seconds for anything to turn up; generous, the machine may be busy


def poll(what, check, timeout=TIMEOUT, interval=0.05):
    """Returns check()'s first true value, or raises after timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = check()
        except RuntimeError:  # what will not come right by waiting
            raise
        except Exception:  # a bus that is not up yet, an object that went away
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(interval)


def run_as_unprivileged(argv):
    user = os.environ.get("LUMORANA_A11Y_USER", "nobody")
    entry = pwd.getpwnam(user)
    home = tempfile.mkdtemp(prefix="lumorana-a11y-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    for path in (home, runtime):
        os.chown(path, entry.pw_uid, entry.pw_gid)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, USER=user, LOGNAME=user)
    # The user must be able to read the build tree and run the gallery from it.
    check = subprocess.run(["setpriv", "--reuid", str(entry.pw_uid), "--regid", str(entry.pw_gid), "--clear-groups",
                            "test", "-x", argv[-1]], env=env)
    if check.returncode != 0:
        shutil.rmtree(home, ignore_errors=True)
        sys.exit("%s cannot run %s: the build tree must be readable by others" % (user, argv[-1]))
    try:
        return subprocess.run(["setpriv", "--reuid", str(entry.pw_uid), "--regid", str(entry.pw_gid), "--clear-groups",
                               sys.executable] + argv, env=env).returncode
    finally:
        shutil.rmtree(home, ignore_errors=True)


class Stack:
    """The X server, the session bus, the accessibility bus and the gallery, torn down in reverse."""

    def __init__(self):
        self.processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def first_line(process):
    line = process.stdout.readline()
    if not line:
        raise RuntimeError("%s printed nothing" % process.args[0])
    return line.decode().strip()


def gdbus(*args, address=None):
    bus = ["--address", address] if address else ["--session"]
    return subprocess.run(["gdbus", "call"] + bus + list(args), capture_output=True, text=True, timeout=TIMEOUT)


def start_stack(stack, env):
    read, write = os.pipe()
    stack.start(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    env["DISPLAY"] = ":" + number

    os.environ.update(env)
    bus = stack.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = first_line(bus)

    # Asking for the accessibility bus starts it (and its launcher) through the session bus.
    def address():
        result = gdbus("-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m", "org.a11y.Bus.GetAddress")
        match = re.match(r"\('(.*)',\)", result.stdout.strip())
        return match.group(1) if result.returncode == 0 and match else None
    a11y = poll("the accessibility bus", address)
    # What a screen reader does when it starts: applications then switch their bridge on.
    gdbus("-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m", "org.freedesktop.DBus.Properties.Set",
          "org.a11y.Status", "ScreenReaderEnabled", "<true>")
    # Qt 5's bridge reads the bus from the root window first and connects at once; asked only
    # through the session bus, it may register before its connection is up and then never does.
    subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", a11y], check=True, timeout=TIMEOUT)
    poll("the registry", lambda: gdbus("-d", "org.a11y.atspi.Registry", "-o", "/org/a11y/atspi/accessible/root",
                                       "-m", "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", "Name",
                                       address=a11y).returncode == 0)


# Roles a user operates. Text entries are operated through their text, sliders and spin boxes
# through their value; the others need an action beyond taking focus.
# A page tab outside a page tab list is a page of a page row (Qt's role for every page), and a
# combo box is Qt's own, opened by its keys: neither is held to an action here.
ACTION_ROLES = {"push button", "toggle button", "check box", "radio button", "menu item", "check menu item",
                "radio menu item", "link", "page tab", "list item", "slider", "spin button", "scroll bar"}
INTERACTIVE_ROLES = ACTION_ROLES | {"text", "entry", "password text", "editbar"}
MARKUP = re.compile(r"<[a-zA-Z/][^>]*>|&[a-z]+;")


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def walk(node, ancestors=(), showing=None):
    """The tree under node; with showing given (the pyatspi state), only its showing part."""
    if showing is not None and ancestors:
        state = states(node)
        if state is None or not state.contains(showing):
            return
    yield node, ancestors
    for child in children(node):
        yield from walk(child, ancestors + (node,), showing)


def describe(node, ancestors):
    path = " > ".join("%s %r" % (role(item), item.name) for item in ancestors[2:] + (node,))
    return path


def problems_of(window, pyatspi):
    """What a screen reader would stumble over in the window's showing tree."""
    problems = []
    focused = []
    bounds = extents(window, pyatspi)
    for node, ancestors in walk(window, showing=pyatspi.STATE_SHOWING):
        state = states(node)
        kind = role(node)
        if state.contains(pyatspi.STATE_FOCUSED):
            focused.append((node, ancestors))
        # A page scrolled or slid out of the window is not showing.
        if kind in ("page tab", "panel", "dialog"):
            x, y, w, h = extents(node, pyatspi)
            bx, by, bw, bh = bounds
            if w > 0 and h > 0 and (x >= bx + bw or y >= by + bh or x + w <= bx or y + h <= by):
                problems.append("showing, yet outside the window: %s at %s" % (describe(node, ancestors), (x, y, w, h)))
        name = (node.name or "").strip()
        if kind == "dialog":
            if not name:
                problems.append("dialog without a name: " + describe(node, ancestors))
            if any(role(item) == "dialog" for item in ancestors):
                problems.append("dialog inside a dialog: " + describe(node, ancestors))
        if kind not in INTERACTIVE_ROLES or any(role(item) == "combo box" for item in ancestors):
            continue
        if kind == "page tab" and (not ancestors or role(ancestors[-1]) != "page tab list"):
            continue
        # Qt 6 shows the links of a text as its children, without an action of their own; the
        # text's own link activation is what a reader runs.
        if kind == "link" and ancestors and role(ancestors[-1]) == "label":
            continue
        # A list item that cannot take focus is a row of text, not something to operate.
        if kind == "list item" and not state.contains(pyatspi.STATE_FOCUSABLE):
            continue
        if not state.contains(pyatspi.STATE_SENSITIVE):
            continue
        # A scroll bar is announced by its role and position, as Qt's own are.
        if not name and kind == "scroll bar":
            pass
        elif not name and kind not in ("text", "entry", "password text"):
            problems.append("no name: " + describe(node, ancestors))
        elif not name and not (node.description or "").strip():
            problems.append("field without a name or a description: " + describe(node, ancestors))
        if MARKUP.search(name):
            problems.append("markup in the name: " + describe(node, ancestors))
        if kind in ACTION_ROLES and not [a for a in actions(node) if a != "SetFocus"]:
            problems.append("no action: " + describe(node, ancestors))
    # Qt reports the scopes around the focused item as focused too; two focused items neither
    # of which holds the other are two places a reader is told the focus is.
    innermost = [(node, above) for node, above in focused
                 if not any(node in other_above for _, other_above in focused)]
    if len(innermost) > 1:
        problems.append("focused at once: " + "; ".join(describe(node, above) for node, above in innermost))
    return problems


def find(window, kind, name, pyatspi):
    for node, _ in walk(window, showing=pyatspi.STATE_SHOWING):
        if role(node) == kind and node.name == name:
            return node
    return None


def press(node):
    names = actions(node)
    if "Press" not in names:
        raise RuntimeError("%s %r offers %s, no Press" % (role(node), node.name, names))
    node.queryAction().doAction(names.index("Press"))


def extents(node, pyatspi):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox - 1 and y >= oy - 1 and x + w <= ox + ow + 1 and y + h <= oy + oh + 1


def activate_window(title):
    """Gives the gallery's window the keyboard focus: there is no window manager to do it."""
    from Xlib import X, display
    screen = display.Display()
    def search(window):
        name = window.get_wm_name()
        if isinstance(name, str) and name.startswith(title):
            return window
        for child in window.query_tree().children:
            found = search(child)
            if found:
                return found
        return None
    window = poll("the gallery's X window", lambda: search(screen.screen().root))
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    screen.close()


# The drawer's entries, by their names, and on each page the buttons that open its popups.
PAGES = os.environ.get("LUMORANA_A11Y_PAGES", "").split(",") if os.environ.get("LUMORANA_A11Y_PAGES") else ["Overview", "Application shell", "Theme colours", "Units", "Shadowed rectangles", "Icons",
         "Image palettes", "Colour utilities", "Avatars", "Components", "Toolbars", "Wheel scrolling",
         "Mnemonics", "Forms and size groups", "Recycled list", "Page pool", "Sheets", "Dialogs", "Controls",
         "List items", "Cards", "Navigation", "About page", "Settings window"]
# What still fails and is being mended: reported, not failed on. Anything else fails.
KNOWN = [
    # The inline buttons of a swipe row in a list view inside a scrollable page take the focus
    # by Tab without either the page or the view scrolling them into sight.
    "List items: focus outside the window after Tab: push button",
]
# Pages whose title is not their entry's name; the overview is the first column, always there.
TITLES = {"Overview": None, "About page": None}
POPUPS = {"Dialogs": ["Ask a question", "Ask for a name", "Offer actions", "Long content"],
          "Sheets": ["Open the sheet", "Open a long list"]}
# Keys that move the focus through a page, and how many of each, on the pages with lists and
# grids, where the focus can run out of sight.
KEY_STEPS = [("Tab", 6), ("Down", 16), ("Tab", 3)]
KEY_PAGES = {"Overview", "List items", "Cards", "Navigation", "Recycled list"}


def main(gallery, one_popup):
    env = {"GSETTINGS_BACKEND": "memory", "QT_QPA_PLATFORM": "xcb"}
    stack = Stack()
    failures = []
    try:
        start_stack(stack, env)
        import pyatspi  # reads the session bus address from the environment on import
        from gi.repository import GLib

        app = stack.start([gallery], env=os.environ.copy())
        desktop = pyatspi.Registry.getDesktop(0)

        def gallery_window():
            if app.poll() is not None:
                raise RuntimeError("the gallery exited with %d" % app.returncode)
            for application in children(desktop):
                for window in children(application):
                    if role(window) == "frame" and window.name.startswith("Lumorana Gallery"):
                        return window
            return None
        window = poll("the gallery on the accessibility bus", gallery_window)
        showing = pyatspi.STATE_SHOWING
        poll("the drawer's entries", lambda: find(window, "list item", PAGES[0], pyatspi))
        activate_window("Lumorana Gallery")

        # The reader hears of every move of the focus; so does the walk.
        moves = []
        pyatspi.Registry.registerEventListener(lambda event: event.detail1 and moves.append(event.source),
                                               "object:state-changed:focused")
        context = GLib.MainContext.default()

        def pump():
            while context.iteration(False):
                pass

        def key(name):
            pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)

        def visit(page):
            # Entries scrolled out of the drawer's list are still there to press.
            def entry():
                for drawer, _ in walk(window, showing=showing):
                    if role(drawer) == "panel" and drawer.name == "Gallery":
                        for node, _ in walk(drawer):
                            if role(node) == "list item" and node.name == page:
                                return node
                return None
            press(poll("the drawer entry " + page, entry))
            title = TITLES.get(page, page)
            if title:
                poll("the page " + title, lambda: find(window, "page tab", title, pyatspi))
            if os.environ.get("LUMORANA_A11Y_DUMP"):
                for node, above in walk(window, showing=showing):
                    print("  " * len(above), role(node), repr(node.name), actions(node))
            failures.extend("%s: %s" % (page, problem) for problem in problems_of(window, pyatspi))
            for opener in POPUPS.get(page, [])[:1 if one_popup else None]:
                press(poll("the button " + opener, lambda: find(window, "push button", opener, pyatspi)))
                poll("a popup from " + opener, showing_dialog)
                failures.extend("%s, %s: %s" % (page, opener, problem) for problem in problems_of(window, pyatspi))
                key("Escape")
                poll("the popup from %s to close on Escape" % opener, lambda: showing_dialog() is None)
            if page in KEY_PAGES:
                keyboard_steps(page)

        def keyboard_steps(page):
            # Wherever the keys move the focus, it stays inside the window.
            pump()
            moves.clear()
            bounds = extents(window, pyatspi)
            for name, count in KEY_STEPS:
                for _ in range(count):
                    before = len(moves)
                    key(name)
                    # A key that moves the focus is answered by a focus event; one that does not
                    # (the end of a list) by none, which a short wait tells.
                    end = time.monotonic() + 1.0
                    while len(moves) == before and time.monotonic() < end:
                        pump()
                        time.sleep(0.01)
                    if len(moves) == before:
                        continue
                    node = moves[-1]
                    try:
                        box = extents(node, pyatspi)
                        path = "%s %r" % (role(node), node.name)
                    except Exception:
                        continue  # gone since
                    if os.environ.get("LUMORANA_A11Y_DUMP"):
                        print("focus on", page, name, path, box)
                    if not inside(box, bounds):
                        failures.append("%s: focus outside the window after %s: %s at %s" % (page, name, path, box))
                        return

        def showing_dialog():
            return next((node for node, _ in walk(window, showing=showing) if role(node) == "dialog"), None)

        for page in PAGES:
            try:
                visit(page)
            except Exception as error:  # one page's fault does not hide the others'
                failures.append("%s: %s" % (page, error))
                key("Escape")

        if app.poll() is not None:
            failures.append("the gallery exited with %d" % app.returncode)
    finally:
        stack.stop()
    known = [failure for failure in failures if any(failure.startswith(prefix) for prefix in KNOWN)]
    for failure in failures:
        print(("KNOWN " if failure in known else "FAIL ") + failure)
    print("%d problems on %d pages, %d of them known" % (len(failures), len(PAGES), len(known)))
    return 1 if len(failures) > len(known) else 0


KEYSYMS = {"Tab": 0xff09, "Down": 0xff54, "Up": 0xff52, "Escape": 0xff1b, "Return": 0xff0d}


if __name__ == "__main__":
    arguments = sys.argv[1:]
    one_popup = "--one-popup-per-page" in arguments
    arguments = [argument for argument in arguments if argument != "--one-popup-per-page"]
    if len(arguments) != 1:
        sys.exit(__doc__)
    if os.geteuid() == 0:
        sys.exit(run_as_unprivileged(sys.argv))
    sys.exit(main(os.path.abspath(arguments[0]), one_popup))
