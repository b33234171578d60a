# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Reads the running game over AT-SPI as a screen reader would, and plays one move through it."""
import subprocess
import sys
import time

import pyatspi

from quindle_tools.atspi import by_name, find_game, press, walk


def wait_for(what, read, wanted, seconds=30):
    deadline = time.monotonic() + seconds
    while read() != wanted and time.monotonic() < deadline:
        time.sleep(0.05)
    expect(what, read(), wanted)


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"{what}: {actual!r}, wanted {wanted!r}")


app = find_game()
coin = by_name(app, "Coin 7")
# The role itself, not its display name, which AT-SPI releases spell differently.
expect("coin role", coin.getRole(), pyatspi.ROLE_PUSH_BUTTON)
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

def keys(*names):
    subprocess.run(["xdotool", *names], check=True)
    time.sleep(0.3)


def account_text():
    for node in walk(app):
        if node.name == "What The Weighings Show" and node.getRole() == pyatspi.ROLE_TEXT:
            return node.queryText().getText(0, -1)
    return None


# The account of the weighings, opened from the Help menu by its keys, is text a reader reads.
# With no window manager, the keyboard goes to the main window only when sent there.
keys("search", "--sync", "--onlyvisible", "--name", "^Quindle$", "windowfocus", "--sync")
keys("key", "alt+h")
keys("key", "s")
wait_for("the account's first words", lambda: (account_text() or "")[:41],
         "At the start any of the 12 coins may be t")
expect("the account's last line", account_text().splitlines()[-1],
       "No coins have been weighed yet. The best first weighing leaves at most 8 possibilities,"
       " whatever it shows.")
keys("key", "Return")
wait_for("the account after Enter", lambda: any(
    node.name == "What The Weighings Show" and node.getState().contains(pyatspi.STATE_SHOWING)
    for node in walk(app)), False)
print("read and played the game over AT-SPI")
