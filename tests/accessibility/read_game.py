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
by_name(app, "Color the coins on the left pan red")
by_name(app, "Red: click coins to color them red")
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


def showing(role, name):
    return next((node for node in walk(app) if node.getRole() == role and node.name == name and
                 node.getState().contains(pyatspi.STATE_SHOWING)), None)


# Beside the account, each picture is a table: a row for each coin, its cells in words.
start = showing(pyatspi.ROLE_TABLE, "At the start: 24 of 24 possible")
expect("the first picture", start is not None, True)
cells = start.queryTable()
expect("the first picture's rows and columns", (cells.nRows, cells.nColumns), (12, 3))
expect("the first picture's headers", [cells.getColumnDescription(c) for c in range(3)],
       ["Coin", "May be light", "May be heavy"])
expect("coin 7's row", [cells.getAccessibleAt(6, c).name for c in range(3)], ["7", "yes", "yes"])

# Show The Whole Plan, pressed as a reader presses it, opens the plan as a tree, every row with
# rows below it open; its one column is named as the tree is.
PLAN = "A plan that always finds the odd coin, from the start, for every outcome:"
press(by_name(app, "Show The Whole Plan"))
wait_for("The Whole Plan opening", lambda: showing(pyatspi.ROLE_TREE, PLAN) is not None,
         True)
# Qt hands each row to AT-SPI as a cell of the tree, with the states that open it.
items = [node for node in walk(showing(pyatspi.ROLE_TREE, PLAN))
         if node.getRole() == pyatspi.ROLE_TABLE_CELL]
expect("the plan's rows", len(items), 40)
expect("the plan's column", [node.name for node in walk(showing(pyatspi.ROLE_TREE, PLAN))
                             if node.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER], [PLAN])
expect("the plan's first row", items[0].name,
       "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8 (your game came this way)")
expect("the plan's first row open",
       [items[0].getState().contains(s) for s in (pyatspi.STATE_EXPANDABLE, pyatspi.STATE_EXPANDED)],
       [True, True])
expect("a leaf", items[3].name, "If the left side is heavier: coin 1 is the odd coin, and it is heavy.")
expect("a leaf opens nothing", items[3].getState().contains(pyatspi.STATE_EXPANDABLE), False)
# Escape closes the plan, back to the account.
keys("key", "Escape")
wait_for("The Whole Plan closing", lambda: showing(pyatspi.ROLE_TREE, PLAN) is None, True)
# With no window manager, the keyboard goes back to the account only when sent there.
keys("search", "--sync", "--onlyvisible", "--name", "^What The Weighings Show$", "windowfocus",
     "--sync")
keys("key", "Return")
wait_for("the account after Enter", lambda: any(
    node.name == "What The Weighings Show" and node.getState().contains(pyatspi.STATE_SHOWING)
    for node in walk(app)), False)
print("read and played the game over AT-SPI")
