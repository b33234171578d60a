# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Takes the software centre's pictures of the running game, each of a window with the frame
the window manager draws round it: the main window after a weighing that tipped the left side
up, and, if asked, What The Weighings Show open after it. Beside each picture it writes what the
game showed as it was taken (the pans, the window pictured and those open, the language), read
over AT-SPI, for the test that holds each caption to its picture.
    software_centre_tour.py CATALOGUES OUT_FOLDER MAIN_NAME [WEIGHINGS_NAME]"""
import subprocess
import sys
import time

import pyatspi
from quindle_tools.atspi import by_name, centre, extents, find_game, wait_for, walk
from quindle_tools.language import Words
from quindle_tools.shown import write_facts
from quindle_tools.tour import to_tipped

catalogues, out, main_name = sys.argv[1:4]
weighings_name = sys.argv[4] if len(sys.argv) > 4 else None
words = Words(catalogues)
app = find_game()
# A deal whose odd coin is not among the eight weighed, or is heavy on the left or light on the
# right, leaves the left side level or down; one in three deals tips it up.
TRIES = 40


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.split()


def click(name):
    x, y = centre(by_name(app, name))
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.15)


def window_of(title):
    return xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$")[0]


def keys(*names, settle=0.3):
    xdotool("windowfocus", "--sync", window_of("Quindle"))
    xdotool("key", *names)
    time.sleep(settle)


def placed():
    """Whether Openbox has framed the main window and the game knows where it now stands: the
    tour clicks where the game says each control is."""
    window = window_of("Quindle")
    framed = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=True,
                            capture_output=True, text=True).stdout
    where = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                           text=True).stdout
    corner = tuple(int(line.split(":")[1]) for line in where.splitlines()
                   if "Absolute upper-left" in line)
    return "=" in framed and extents(app.getChildAtIndex(0))[:2] == corner


def described(name, said):
    return lambda: any(node.name == name and said in (node.description or "")
                       for node in walk(app))


def alt(caption):
    return "alt+" + words.key(caption)


def record():
    """What the first weighing's record says the scale did, once it says it."""
    said = [node.description or "" for node in walk(app) if node.name == words("First Weighing")]
    return next((outcome for outcome in words.outcomes() if any(outcome in text for text in said)),
                None)


def shown_windows():
    return [app.getChildAtIndex(i).name for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and
            app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)]


def pans():
    left = extents(by_name(app, words("Left pan")))[1]
    right = extents(by_name(app, words("Right pan")))[1]
    return "level" if left == right else "left up" if left < right else "right up"


def shot(title, name):
    picture = f"{out}/{name}.png"
    subprocess.run(["import", "-frame", "-window", window_of(title), picture], check=True)
    write_facts(picture, {"front end": "desktop", "language": words.language or "en",
                          "pans": pans(), "record": record(), "window": title,
                          "windows": shown_windows()})


wait_for(placed, "the main window framed by Openbox")
for attempt in range(TRIES):
    if attempt:
        keys(alt("Ga&me"))
        keys(words.key("&New Game"), settle=0.6)
        wait_for(lambda: record() is None, "a new game")
    steps = to_tipped(words)
    for step, _ in steps[:-1]:
        click(step)
    wait_for(described(words.coin(4), words.on_pan("yellow", "on the left pan", 4)),
             "coin 4 on the left pan")
    wait_for(described(words.coin(10), words.in_tray("red")), "coin 10 painted red")
    click(steps[-1][0])
    wait_for(record, "the first weighing's record")
    if record() == words("the right side is heavier"):
        break
else:
    sys.exit(f"no deal in {TRIES} tipped the left side up")
# The record is printed as the tilt ends; the pans stand still from then on.
wait_for(lambda: pans() == "left up", "the left pan rising")
time.sleep(0.3)
shot("Quindle", main_name)
if weighings_name:
    keys(alt("&Help"))
    keys(words.key("What The Weighings &Show"), settle=0.6)
    title = words("What The Weighings Show")
    wait_for(lambda: title in shown_windows(), "What The Weighings Show opening")
    shot(title, weighings_name)
