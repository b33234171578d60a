# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The running game as assistive technology sees it, over AT-SPI: its controls by name, their
press actions and where they stand on the screen."""
import os
import sys
import time

import pyatspi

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
