# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Plays a little of the running game as a player would, clicking each control where the game
says it stands (over AT-SPI), and saves what the screen shows at each step. Each step is checked
to have happened before its picture is taken."""
import subprocess
import sys
import time

import pyatspi
from quindle_tools.atspi import by_name, centre, extents, find_game, wait_for, walk
from quindle_tools.tour import TO_TIPPED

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


def described(name, words):
    return lambda: any(node.name == name and words in (node.description or "")
                       for node in walk(app))


def window_open(title):
    return lambda: any(app.getChildAtIndex(i) is not None and
                       app.getChildAtIndex(i).name == title and
                       app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
                       for i in range(app.childCount))


def shot(name, whole_screen=False):
    if whole_screen:
        subprocess.run(["import", "-window", "root", f"{out}/{name}.png"], check=True)
        return
    x, y, width, height = extents(app.getChildAtIndex(0))
    # The window and the margin to its left and above, where dialogs open too.
    width, height = x + width + x, y + height + y
    subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+0+0",
                    f"{out}/{name}.png"], check=True)


time.sleep(0.5)
shot("start")
for name, _ in TO_TIPPED[:-1]:
    click(name)
wait_for(described("Coin 4", "on the left pan, level 4"), "coin 4 on the left pan")
wait_for(described("Coin 10", "red, in the tray"), "coin 10 painted red")
click(TO_TIPPED[-1][0])
wait_for(described("First Weighing", "side"), "the first weighing's record")
time.sleep(0.5)
shot("tipped")

for key, name, title in (("w", "whatis", "The Game"), ("h", "how", "How To Play Quindle"),
                         ("a", "about", "About Quindle"),
                         ("s", "weighings", "What The Weighings Show")):
    focus_main_window()
    keys("alt+h")
    keys(key, settle=0.6)
    wait_for(window_open(title), f"{title} opening")
    shot(name, whole_screen=name == "weighings")
    if name == "weighings":
        keys("alt+g", settle=0.6)
        shot("weighings-hint", whole_screen=True)
    keys("Return")

focus_main_window()
keys("alt+a")
for weighing in range(3):
    keys("ctrl+F7", "alt+w", settle=0.8)
    keys("alt+s")
wait_for(described("Third Weighing", "side"), "the third weighing's record")
shot("guessing")
click("Coin 12")
wait_for(lambda: window_open("Coin 12")() or window_open("Better luck next time.")(),
         "the verdict")
shot("verdict")
keys("Return", settle=0.6)
wait_for(window_open("Play Again?"), "Play Again opening")
shot("playagain")
# Closed from its frame, Play Again leaves the ended game, whose weighings can then be read.
keys("Escape", settle=0.6)
focus_main_window()
keys("alt+h")
keys("s", settle=0.6)
wait_for(window_open("What The Weighings Show"), "What The Weighings Show opening")
shot("weighings-ended", whole_screen=True)
keys("Return")
