# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Takes the software centre's picture of the page on a phone held upright, after a first
weighing, and writes beside it what the page showed as it was taken (the pans, how much of the
screen's width the scale takes, whether the browser was a phone's), read from the page itself,
for the test that holds each caption to its picture.
    software_centre_page.py SITE_FOLDER OUT_FOLDER NAME"""
import sys
import time

from quindle_tools import page as page_driver
from quindle_tools.shown import write_facts
from quindle_tools.tour import TO_TIPPED

site_folder, out, name = sys.argv[1:4]
# A deal tips the left side up one time in three.
TRIES = 40
# A small phone's screen, at a size a software centre shows whole.
WIDTH, HEIGHT = 360, 640
SHOWN = """
const box = id => document.getElementById(id).getBoundingClientRect();
const left = box("picBaseLeft").top, right = box("picBaseRight").top;
return {
    "pans": left === right ? "level" : left < right ? "left up" : "right up",
    // From the left pan's left edge to the right pan's right edge, as a share of the screen.
    "scale's share of the width": (box("picBaseRight").right - box("picBaseLeft").left) /
        innerWidth,
    "scrolls sideways": document.documentElement.scrollWidth > innerWidth,
    "phone": matchMedia("(pointer: coarse)").matches,
    "viewport": [innerWidth, innerHeight],
    "language": document.documentElement.lang,
};"""

site = page_driver.Site(site_folder)
try:
    driver = page_driver.browser(WIDTH, HEIGHT, 1, mobile=True, languages=["en"])
    try:
        # The same weighing as the desktop's pictures, with the same outcome, so that the set is
        # the same picture each time it is made: a deal that tips another way is dealt again.
        for attempt in range(TRIES):
            page_driver.open_game(driver, site.url)
            for element_id in TO_TIPPED:
                driver.find_element("id", element_id).click()
            page_driver.wait_until(lambda: driver.find_element("id", "picResults(0)").text,
                                   what="the first weighing's record")
            # The record is printed as the tilt ends; the pans stand still from then on.
            time.sleep(0.5)
            if driver.execute_script(SHOWN)["pans"] == "left up":
                break
        else:
            sys.exit(f"no deal in {TRIES} tipped the left side up")
        # A click scrolls its control into view; the picture shows the page as it opens.
        driver.execute_script("window.scrollTo(0, 0)")
        picture = f"{out}/{name}.png"
        driver.save_screenshot(picture)
        write_facts(picture, {"front end": "page", **driver.execute_script(SHOWN)})
    finally:
        driver.quit()
finally:
    site.stop()
