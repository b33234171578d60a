# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Shoots the web edition as a player sees it: at device pixel ratio 1 and 2, and on a phone's
screen, at the start, after a tipped weighing, and with the message of a guess open.
    web_screenshots.py SITE_FOLDER OUT_FOLDER"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver  # noqa: E402

site_folder, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
site = page_driver.Site(site_folder)
try:
    for name, width, height, scale, mobile in (("1x", 560, 380, 1, False),
                                                ("2x", 560, 380, 2, False),
                                                ("phone", 390, 640, 3, True)):
        driver = page_driver.browser(width, height, scale, mobile)
        try:
            page_driver.open_game(driver, site.url)
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-start.png")
            click = lambda element_id: driver.find_element("id", element_id).click()  # noqa
            click("cmdLeft")
            for coin in (1, 2, 3, 4):
                click(f"picCoin({coin})")
            click("cmdRight")
            for coin in (5, 6, 7, 8):
                click(f"picCoin({coin})")
            click("cmdRed")
            for coin in (9, 10):
                click(f"picCoin({coin})")
            click("cmdWeigh")
            time.sleep(1)
            driver.save_screenshot(f"{out}/{name}-tipped.png")
            click("frmHelp")
            click("mnuHow")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-how.png")
        finally:
            driver.quit()
finally:
    site.stop()
print(f"screenshots in {out}/")
