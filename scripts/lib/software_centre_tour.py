# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Takes the software centre's pictures of the running game, each of a window with the frame
the window manager draws round it: the main window after a weighing that tipped the left side
up, and, if asked, What The Weighings Show open after it. Beside each picture it writes what the
game showed as it was taken (the pans, the window pictured and those open, the language), read
over AT-SPI, for the test that holds each caption to its picture. Controls and windows are
found by the names the board's printer gives them.
    software_centre_tour.py PRINTER CATALOGUES OUT_FOLDER MAIN_NAME [WEIGHINGS_NAME]"""
import subprocess
import sys
import time

from quindle_tools import atspi
from quindle_tools.atspi import (MAIN_WINDOW, by_name, click, described, extents, find_game,
                                 shown_windows, wait_for, walk, window_of)
from quindle_tools.shown import write_facts
from quindle_tools.tour import TO_TIPPED
from quindle_tools.words import Words

printer, catalogues, out, main_name = sys.argv[1:5]
weighings_name = sys.argv[5] if len(sys.argv) > 5 else None
words = Words(printer, catalogues)
app = find_game()
# A deal whose odd coin is not among the eight weighed, or is heavy on the left or light on the
# right, leaves the left side level or down; one in three deals tips it up.
TRIES = 40


def keys(*names, settle=0.3):
    atspi.focus()
    atspi.keys(*names, settle=settle)


def placed():
    """Whether Openbox has framed the main window and the game knows where it now stands: the
    tour clicks where the game says each control is."""
    window = window_of(MAIN_WINDOW)
    framed = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=True,
                            capture_output=True, text=True).stdout
    where = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                           text=True).stdout
    corner = tuple(int(line.split(":")[1]) for line in where.splitlines()
                   if "Absolute upper-left" in line)
    return "=" in framed and extents(app.getChildAtIndex(0))[:2] == corner


def record():
    """What the first weighing's record says the scale did, once it says it."""
    said = [node.description or "" for node in walk(app)
            if node.name == words.name("picResults(0)")]
    return next((outcome for outcome in words.outcomes() if any(outcome in text for text in said)),
                None)


def pans():
    left = extents(by_name(app, words.name("picBaseLeft")))[1]
    right = extents(by_name(app, words.name("picBaseRight")))[1]
    return "level" if left == right else "left up" if left < right else "right up"


def shot(title, name):
    picture = f"{out}/{name}.png"
    subprocess.run(["import", "-frame", "-window", window_of(title), picture], check=True)
    write_facts(picture, {"front end": "desktop", "language": words.language or "en",
                          "pans": pans(), "record": record(), "window": title,
                          "windows": shown_windows(app)})


wait_for(placed, "the main window framed by Openbox")
laid = TO_TIPPED[:-1]
for attempt in range(TRIES):
    if attempt:
        opening, choosing = words.menu("mnuGame", "mnuNewGame")
        keys(opening)
        keys(choosing, settle=0.6)
        wait_for(lambda: record() is None, "a new game")
    for step, control in enumerate(laid):
        click(app, words.name(control, TO_TIPPED[:step]))
    wait_for(described(app, words.name("picCoin(4)"), words.description("picCoin(4)", laid)),
             "coin 4 on the left pan")
    wait_for(described(app, words.name("picCoin(10)"), words.description("picCoin(10)", laid)),
             "coin 10 painted red")
    click(app, words.name(TO_TIPPED[-1], laid))
    wait_for(record, "the first weighing's record")
    if record() == words.outcome("rightHeavier"):
        break
else:
    sys.exit(f"no deal in {TRIES} tipped the left side up")
# The record is printed as the tilt ends; the pans stand still from then on.
wait_for(lambda: pans() == "left up", "the left pan rising")
time.sleep(0.3)
shot(MAIN_WINDOW, main_name)
if weighings_name:
    opening, choosing = words.menu("frmHelp", "mnuWeighings")
    keys(opening)
    keys(choosing, settle=0.6)
    title = words.caption("weighingsTitle")
    wait_for(lambda: title in shown_windows(app), "What The Weighings Show opening")
    shot(title, weighings_name)
