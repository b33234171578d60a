# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Shoots the web edition as a player sees it: at device pixel ratio 1 and 2, on a phone's
screen, zoomed, in the system's dark look and in high contrast, at the start, after a tipped weighing,
with How To Play open and with What The Weighings Show open, before and after Show A Good
Weighing, with The Whole Plan open over it, and with the Records window open after a few games;
and, in SHOTS/web-first, the window's first frame, drawn from the page's markup and style before
its script has run, beside the same page once its board is ready, at device pixel ratio 1 and 2,
drawn twice its size and on a phone. The browser
prefers the languages the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the
desktop game reads them); the pictures go to SHOTS/web in English, to SHOTS/web-LANG in the
language the page speaks.
    web_screenshots.py SITE_FOLDER SHOTS"""
import os
import sys
import time

from quindle_tools import language
from quindle_tools import page as page_driver
from quindle_tools.tour import TO_TIPPED

site_folder, shots = sys.argv[1], sys.argv[2]
# A few games' worth of records, for the Records window to show.
RECORDS = "quindle-records-1 5 1 1 2 2 plppmpp 2 0 3 1 1 mmpmp"
# As a browser names them: "pt-BR" for pt_BR.
preferred = [name.replace("_", "-") for name in language.wanted()] or None
site = page_driver.Site(site_folder)


def first_frame(name, width, height, scale, mobile):
    """The window's first whole frame, its fonts loaded and the page's script held back at the
    server, and the page once the board is ready: the two must look the same."""
    unscripted = page_driver.Site(site_folder, held=["quindle.js"])
    driver = page_driver.browser(width, height, scale, mobile, languages=preferred,
                                 awaits_load=False)
    try:
        driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": unscripted.url.rstrip("/"), "storageTypes": "local_storage"})
        driver.get(unscripted.url)
        page_driver.wait_until(lambda: driver.execute_script(
            "return document.readyState !== 'loading'"
            " && ['', 'bold '].every(w => document.fonts.check(`${w}11px 'Quindle Sans'`))"),
            what="the first frame with its fonts")
        assert not driver.execute_script("return !!window.quindlePage"), "the script ran"
        driver.execute_script("return new Promise(drawn => requestAnimationFrame(drawn))")
        os.makedirs(f"{shots}/web-first", exist_ok=True)
        driver.save_screenshot(f"{shots}/web-first/{name}-first.png")
        unscripted.release()
        page_driver.wait_for_game(driver, what="the board")
        time.sleep(0.3)
        driver.save_screenshot(f"{shots}/web-first/{name}-ready.png")
    finally:
        driver.quit()
        unscripted.stop()


try:
    for shot in (("1x", 580, 400, 1, False), ("2x", 580, 400, 2, False),
                 ("twice", 1100, 800, 1, False), ("phone", 390, 844, 3, True)):
        first_frame(*shot)
    for name, width, height, scale, mobile, media in (
            ("1x", 580, 400, 1, False, {}),
            ("2x", 580, 400, 2, False, {}),
            ("dark", 580, 400, 1, False, {"prefers-color-scheme": "dark"}),
            ("contrast", 580, 400, 1, False, {"forced-colors": "active"}),
            ("phone", 390, 844, 3, True, {}),
            ("phone-dark", 390, 844, 3, True, {"prefers-color-scheme": "dark"}),
            ("landscape", 844, 390, 3, True, {}),
            ("narrow", 320, 640, 1, False, {}),
            # A 1280 x 720 browser window zoomed to 200 % and to 400 %.
            ("zoom200", 640, 360, 2, False, {}),
            ("zoom400", 320, 180, 4, False, {})):
        driver = page_driver.browser(width, height, scale, mobile, languages=preferred)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": feature, "value": value} for feature, value in media.items()]})
        try:
            page_driver.open_game(driver, site.url)
            spoken = driver.execute_async_script("window.quindlePage.spoken().then(arguments[0])")
            out = f"{shots}/web" if spoken == "en" else f"{shots}/web-{spoken.replace('-', '_')}"
            os.makedirs(out, exist_ok=True)
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-start.png")
            click = lambda element_id: driver.find_element("id", element_id).click()  # noqa
            for element_id in TO_TIPPED:
                click(element_id)
            # The record is printed as the tilt ends; the pans stand still from then on.
            page_driver.wait_until(lambda: driver.find_element("id", "picResults(0)").text,
                                   what="the first weighing's record")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-tipped.png")
            click("frmHelp")
            click("mnuHow")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-how.png")
            driver.find_element("css selector", "dialog[open] .ok").click()
            click("frmHelp")
            click("mnuWeighings")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-weighings.png")
            click("weighings-hint")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-weighings-hint.png")
            click("weighings-plan")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-plan.png")
            driver.execute_script(
                "document.querySelectorAll('dialog[open]').forEach(open => open.close())")
            driver.execute_script("localStorage.setItem('quindle-records', arguments[0])",
                                  RECORDS)
            driver.refresh()
            page_driver.wait_for_game(driver, what="the game again")
            click("mnuGame")
            click("mnuRecords")
            time.sleep(0.3)
            driver.save_screenshot(f"{out}/{name}-records.png")
        finally:
            driver.quit()
finally:
    site.stop()
print(f"screenshots in {out}/")
