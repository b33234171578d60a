# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The running game as assistive technology sees it, over AT-SPI: its controls by name, their
press actions and where they stand on the screen, its windows open, and the mouse and keys a
player would use on it, through xdotool."""
import os
import re
import subprocess
import sys
import time

import pyatspi

# The main window's title, the program's own name in every language.
MAIN_WINDOW = "Quindle"
# Qt reports places in its logical pixels; the screen's are larger by the scale factor.
SCALE = float(os.environ.get("QT_SCALE_FACTOR") or 1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_game(seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Quindle":
                return app
        time.sleep(0.2)
    sys.exit("the game never appeared on the accessibility bus")


def by_name(app, name):
    for node in walk(app):
        if node.name == name:
            return node
    sys.exit(f"nothing named {name!r}")


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("press", "Press"):
            actions.doAction(i)
            return
    sys.exit(f"{node.name!r} cannot be pressed")


def extents(node):
    """Where a control stands, in screen pixels: x, y, width, height."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(round(value * SCALE) for value in (box.x, box.y, box.width, box.height))


def centre(node):
    """The middle of a control, in screen pixels."""
    x, y, width, height = extents(node)
    return x + width // 2, y + height // 2


def wait_for(condition, what, seconds=30):
    """Waits until condition() holds, or ends the run saying what never happened."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    sys.exit(f"{what} never happened")


def described(app, name, said):
    """Whether a control of that name says those words among what it says besides its name."""
    return lambda: any(node.name == name and said in (node.description or "")
                       for node in walk(app))


def showing(app, role, name):
    """The control of that role and name on the screen now, or None."""
    return next((node for node in walk(app) if node.getRole() == role and node.name == name and
                 node.getState().contains(pyatspi.STATE_SHOWING)), None)


def shown_windows(app):
    """The titles of the game's windows on the screen, the main window first."""
    return [app.getChildAtIndex(i).name for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and
            app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)]


def window_open(app, title):
    return lambda: title in shown_windows(app)


def xdotool(*args):
    """What xdotool printed, word by word."""
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.split()


def window_of(title):
    """The X window of that title on the screen; xdotool reads the title as a regular
    expression."""
    exact = re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", title)
    return xdotool("search", "--sync", "--onlyvisible", "--name", f"^{exact}$")[0]


def focus(title=MAIN_WINDOW):
    """Sends the keyboard to that window: with no window manager, a click does not move it
    between windows."""
    xdotool("windowfocus", "--sync", window_of(title))


def keys(*names, settle=0.3):
    """Presses the keys xdotool names, and gives the game a moment to answer."""
    xdotool("key", *names)
    time.sleep(settle)


def click(app, name):
    """Clicks the middle of the control of that name, where the game says it stands."""
    x, y = centre(by_name(app, name))
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.15)
