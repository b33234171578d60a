# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Plays a little of the running game as a player would, clicking each control where the game
says it stands (over AT-SPI), and saves what the screen shows at each step."""
import subprocess
import sys
import time

import pyatspi
from atspi_game import by_name, centre, find_game

out = sys.argv[1]
app = find_game()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(name):
    x, y = centre(by_name(app, name))
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.15)


def focus_main_window():
    # With no window manager, a click does not move the keyboard focus between windows.
    xdotool("search", "--sync", "--onlyvisible", "--name", "^Quindle$", "windowfocus", "--sync")


def keys(*names, settle=0.3):
    xdotool("key", *names)
    time.sleep(settle)


def shot(name):
    main = app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The window and the margin to its left and above, where dialogs open too.
    width, height = main.x + main.width + main.x, main.y + main.height + main.y
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+0+0",
                    f"{out}/{name}.png"], check=True)


time.sleep(0.5)
shot("start")
click("Left")
for coin in (1, 2, 3, 4):
    click(f"Coin {coin}")
click("Right")
for coin in (5, 6, 7, 8):
    click(f"Coin {coin}")
click("Red: click coins to colour them red")
for coin in (9, 10):
    click(f"Coin {coin}")
click("Weigh Coins")
time.sleep(1)
shot("tipped")

for key, name in (("w", "whatis"), ("h", "how"), ("a", "about")):
    focus_main_window()
    keys("alt+h")
    keys(key, settle=0.6)
    shot(name)
    keys("Return")

focus_main_window()
keys("alt+a")
for weighing in range(3):
    keys("ctrl+F7", "alt+w", settle=0.8)
    keys("alt+s")
shot("guessing")
click("Coin 12")
time.sleep(0.5)
shot("verdict")
keys("Return", settle=0.6)
shot("playagain")
keys("alt+y")
