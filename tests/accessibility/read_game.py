# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Reads the running game over AT-SPI as a screen reader would, and plays one move through it."""
import sys
import time

import pyatspi

from quindle_tools.atspi import by_name, find_game, press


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
print("read and played the game over AT-SPI")
