"""Reads the running game over AT-SPI as a screen reader would, and plays one move through it."""
import sys
import time

import pyatspi


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_game(seconds=15):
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


def wait_for(what, read, wanted, seconds=5):
    deadline = time.monotonic() + seconds
    while read() != wanted and time.monotonic() < deadline:
        time.sleep(0.05)
    expect(what, read(), wanted)


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"{what}: {actual!r}, wanted {wanted!r}")


app = find_game()
coin = by_name(app, "Coin 7")
expect("coin role", coin.getRoleName(), "push button")
expect("coin description", coin.description, "yellow, in the tray")
by_name(app, "Colour the coins on the left pan red")
by_name(app, "Red: click coins to colour them red")
by_name(app, "First Weighing")

# A button pressed this way clicks a moment later, as a mnemonic does; its caption says when.
left = by_name(app, "Left")
press(left)
wait_for("Left after a press", lambda: left.name, "LEFT")
press(coin)
wait_for("coin description after a press", lambda: coin.description,
         "yellow, on the left pan, level 1")
print("read and played the game over AT-SPI")
