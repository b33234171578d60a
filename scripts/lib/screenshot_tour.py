# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Plays a little of the running game as a player would, clicking each control where the game
says it stands (over AT-SPI), and saves what the screen shows at each step. Each step is checked
to have happened before its picture is taken. Controls and windows are found by the names the
game gives them in the language it speaks, as the board's printer tells them.
    screenshot_tour.py PRINTER CATALOGUES OUT_FOLDER"""
import subprocess
import sys
import time

from quindle_tools.atspi import (click, described, extents, find_game, focus, keys, wait_for,
                                 window_open)
from quindle_tools.tour import TO_TIPPED
from quindle_tools.words import Words

printer, catalogues, out = sys.argv[1:4]
words = Words(printer, catalogues)
app = find_game()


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
    """Whether the record of that weighing (0 for the first) says what the scale did."""
    record = words.name(f"picResults({weighing})")
    return lambda: any(described(app, record, outcome)() for outcome in words.outcomes())


def opened(title, what):
    wait_for(window_open(app, title), f"{what} opening")


# Opened over What The Weighings Show, and closed back to it by Escape.
def show_the_whole_plan(name):
    keys(words.caption_alt("showTheWholePlan"), settle=0.6)
    opened(words.caption("wholePlanTitle"), "The Whole Plan")
    shot(name, whole_screen=True)
    keys("Escape", settle=0.6)


time.sleep(0.5)
shot("start")
for step, control in enumerate(TO_TIPPED[:-1]):
    click(app, words.name(control, TO_TIPPED[:step]))
laid = TO_TIPPED[:-1]
wait_for(described(app, words.name("picCoin(4)"), words.description("picCoin(4)", laid)),
         "coin 4 on the left pan")
wait_for(described(app, words.name("picCoin(10)"), words.description("picCoin(10)", laid)),
         "coin 10 painted red")
click(app, words.name(TO_TIPPED[-1], laid))
wait_for(recorded(0), "the first weighing's record")
time.sleep(0.5)
shot("tipped")

for item, name, title in (("mnuWhatIs", "whatis", "whatIsTitle"),
                          ("mnuHow", "how", "howTitle"),
                          ("mnuAbout", "about", "aboutTitle"),
                          ("mnuWeighings", "weighings", "weighingsTitle")):
    focus()
    opening, choosing = words.menu("frmHelp", item)
    keys(opening)
    keys(choosing, settle=0.6)
    opened(words.caption(title), title)
    shot(name, whole_screen=name == "weighings")
    if name == "weighings":
        keys(words.caption_alt("showAGoodWeighing"), settle=0.6)
        shot("weighings-hint", whole_screen=True)
        show_the_whole_plan("plan")
    keys("Return")

focus()
keys(words.alt("cmdReset"))
for weighing in range(3):
    # The demonstration weighing of coin 9 against coin 10, weighed.
    keys(words.ctrl("mnuGame", "mnuSSW2"), words.alt("cmdWeigh"))
    wait_for(recorded(weighing), f"weighing {weighing + 1}'s record")
    keys(words.alt("cmdResetScale"))
shot("guessing")
click(app, words.name("picCoin(12)"))
wait_for(lambda: any(window_open(app, title)() for title in words.verdicts("picCoin(12)")),
         "the verdict")
shot("verdict")
keys("Return", settle=0.6)
opened(words.caption("playAgainTitle"), "Play Again")
shot("playagain")
# Closed from its frame, Play Again leaves the ended game, whose weighings can then be read.
keys("Escape", settle=0.6)
focus()
opening, choosing = words.menu("frmHelp", "mnuWeighings")
keys(opening)
keys(choosing, settle=0.6)
opened(words.caption("weighingsTitle"), "What The Weighings Show")
shot("weighings-ended", whole_screen=True)
show_the_whole_plan("plan-ended")
keys("Return")
focus()
opening, choosing = words.menu("mnuGame", "mnuRecords")
keys(opening)
keys(choosing, settle=0.6)
opened(words.caption("recordsTitle"), "Records")
shot("records")
keys("Return")
