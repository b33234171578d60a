# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Reads the running game over AT-SPI as a screen reader would, and plays one move through it.
What it should hear is what the board's printer says the game says, control by control.
    read_game.py PRINTER CATALOGUES"""
import sys
import time

import pyatspi

from quindle_tools.atspi import by_name, find_game, focus, keys, press, showing, walk
from quindle_tools.words import Words


def wait_for(what, read, wanted, seconds=30):
    deadline = time.monotonic() + seconds
    while read() != wanted and time.monotonic() < deadline:
        time.sleep(0.05)
    expect(what, read(), wanted)


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"{what}: {actual!r}, wanted {wanted!r}")


words = Words(*sys.argv[1:3])
app = find_game()
coin = by_name(app, words.name("picCoin(7)"))
# The role itself, not its display name, which AT-SPI releases spell differently.
expect("coin role", coin.getRole(), pyatspi.ROLE_PUSH_BUTTON)
expect("coin description", coin.description, words.description("picCoin(7)"))
by_name(app, words.name("cmdLeftRed"))
by_name(app, words.name("cmdRed"))
by_name(app, words.name("picResults(0)"))

# A button pressed this way clicks a moment later, as a mnemonic does; its caption says when.
left = by_name(app, words.name("cmdLeft"))
press(left)
wait_for("Left after a press", lambda: left.name, words.name("cmdLeft", ("cmdLeft",)))
press(coin)
wait_for("coin description after a press", lambda: coin.description,
         words.description("picCoin(7)", ("cmdLeft", "picCoin(7)")))
# What the weighings window and the plan show for the game as it now stands.
played = words.after("cmdLeft", "picCoin(7)")
ACCOUNT = words.caption("weighingsTitle")


def account_text():
    for node in walk(app):
        if node.name == ACCOUNT and node.getRole() == pyatspi.ROLE_TEXT:
            return node.queryText().getText(0, -1)
    return None


# The account of the weighings, opened from the Help menu by its keys, is text a reader reads.
# With no window manager, the keyboard goes to the main window only when sent there.
focus()
for key in words.menu("frmHelp", "mnuWeighings"):
    keys(key)
lines = played["weighings"]["lines"]
wait_for("the account's first line", lambda: (account_text() or "").split("\n")[0], lines[0])
expect("the account", account_text().split("\n"), lines)

# Beside the account, each picture is a table: a row for each coin, its cells in words.
first = played["weighings"]["pictures"][0]
start = showing(app, pyatspi.ROLE_TABLE, first["name"])
expect("the first picture", start is not None, True)
cells = start.queryTable()
expect("the first picture's rows and columns", (cells.nRows, cells.nColumns),
       (len(first["rows"]), len(first["headers"])))
expect("the first picture's headers",
       [cells.getColumnDescription(c) for c in range(cells.nColumns)], first["headers"])
expect("the first picture's rows",
       [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
        for r in range(cells.nRows)], first["rows"])

# Show The Whole Plan, pressed as a reader presses it, opens the plan as a tree, every row with
# rows below it open; its one column is named as the tree is.
PLAN = played["plan"]["name"]
press(by_name(app, words.caption("showTheWholePlan")))
wait_for("The Whole Plan opening", lambda: showing(app, pyatspi.ROLE_TREE, PLAN) is not None,
         True)
# Qt hands each row to AT-SPI as a cell of the tree, with the states that open it.
items = [node for node in walk(showing(app, pyatspi.ROLE_TREE, PLAN))
         if node.getRole() == pyatspi.ROLE_TABLE_CELL]
expect("the plan's column", [node.name for node in walk(showing(app, pyatspi.ROLE_TREE, PLAN))
                             if node.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER], [PLAN])
expect("the plan's rows, each open where rows are below it",
       [(node.name, node.getState().contains(pyatspi.STATE_EXPANDABLE),
         node.getState().contains(pyatspi.STATE_EXPANDED)) for node in items],
       [(row["name"], row["opens"], row["opens"]) for row in played["plan"]["rows"]])
# Escape closes the plan, back to the account.
keys("Escape")
wait_for("The Whole Plan closing", lambda: showing(app, pyatspi.ROLE_TREE, PLAN) is None, True)
# With no window manager, the keyboard goes back to the account only when sent there.
focus(ACCOUNT)
keys("Return")
wait_for("the account after Enter", lambda: any(
    node.name == ACCOUNT and node.getState().contains(pyatspi.STATE_SHOWING)
    for node in walk(app)), False)
print("read and played the game over AT-SPI")
