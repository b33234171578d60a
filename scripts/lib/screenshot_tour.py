# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Plays a little of the running game as a player would, clicking each control where the game
says it stands (over AT-SPI), and saves what the screen shows at each step. Each step is checked
to have happened before its picture is taken. Controls and windows are found by the names the
game gives them in the language it speaks, read from its catalogues.
    screenshot_tour.py CATALOGUES OUT_FOLDER"""
import subprocess
import sys
import time

import pyatspi
from quindle_tools.atspi import by_name, centre, extents, find_game, wait_for, walk
from quindle_tools.language import Words
from quindle_tools.tour import to_tipped

catalogues, out = sys.argv[1], sys.argv[2]
words = Words(catalogues)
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


def recorded(weighing):
    return lambda: any(described(words(weighing), outcome)() for outcome in words.outcomes())


def alt(caption):
    return "alt+" + words.key(caption)


# Opened over What The Weighings Show, and closed back to it by Escape.
def show_the_whole_plan(name):
    keys(alt("Show The Whole &Plan"), settle=0.6)
    wait_for(window_open(words("The Whole Plan")), "The Whole Plan opening")
    shot(name, whole_screen=True)
    keys("Escape", settle=0.6)


time.sleep(0.5)
shot("start")
steps = to_tipped(words)
for step, _ in steps[:-1]:
    click(step)
wait_for(described(words.coin(4), words.on_pan("yellow", "on the left pan", 4)),
         "coin 4 on the left pan")
wait_for(described(words.coin(10), words.in_tray("red")), "coin 10 painted red")
click(steps[-1][0])
wait_for(recorded("First Weighing"), "the first weighing's record")
time.sleep(0.5)
shot("tipped")

for item, name, title in (("&What Is Quindle?", "whatis", "The Game"),
                          ("&How to play", "how", "How To Play Quindle"),
                          ("&About Quindle", "about", "About Quindle"),
                          ("What The Weighings &Show", "weighings", "What The Weighings Show")):
    focus_main_window()
    keys(alt("&Help"))
    keys(words.key(item), settle=0.6)
    wait_for(window_open(words(title)), f"{title} opening")
    shot(name, whole_screen=name == "weighings")
    if name == "weighings":
        keys(alt("Show A &Good Weighing"), settle=0.6)
        shot("weighings-hint", whole_screen=True)
        show_the_whole_plan("plan")
    keys("Return")

focus_main_window()
keys(alt("&All Off Scale"))
for weighing in range(3):
    keys("ctrl+F7", alt("&Weigh Coins"), settle=0.8)
    keys(alt("Reset &Scale"))
wait_for(recorded("Third Weighing"), "the third weighing's record")
shot("guessing")
click(words.coin(12))
wait_for(lambda: window_open(words.coin(12))() or window_open(words("Better luck next time."))(),
         "the verdict")
shot("verdict")
keys("Return", settle=0.6)
wait_for(window_open(words("Play Again?")), "Play Again opening")
shot("playagain")
# Closed from its frame, Play Again leaves the ended game, whose weighings can then be read.
keys("Escape", settle=0.6)
focus_main_window()
keys(alt("&Help"))
keys(words.key("What The Weighings &Show"), settle=0.6)
wait_for(window_open(words("What The Weighings Show")), "What The Weighings Show opening")
shot("weighings-ended", whole_screen=True)
show_the_whole_plan("plan-ended")
keys("Return")
focus_main_window()
keys(alt("Ga&me"))
keys(words.key("&Records"), settle=0.6)
wait_for(window_open(words("Records")), "Records opening")
shot("records")
keys("Return")
