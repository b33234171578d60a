# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The window's first frame from the page's markup and style alone, its script held back at the
server as a slow network holds it: drawn as the page draws it once its board is ready, at every
scale and on phones, with what the player did meanwhile handled once the board is.
    first_frame_test.py SITE_FOLDER   (the test build of the site: build/web/site-test)"""
import os
import sys
import unittest

from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

SITE = None
SCRIPT = "quindle.js"

# Where every element of the window and of the choice of language below it is drawn, in CSS
# pixels from the page's corner however it is scrolled, and whether it is seen: the elements of the first frame are kept (window.quindleFirst),
# so that the same ones are measured again once the page has taken them over.
BOXES = """
window.quindleFirst ??= [...document.querySelectorAll('#app, #app *, #languages, #languages *')];
return quindleFirst.map(element => {
    const box = element.getBoundingClientRect();
    const drawn = element.getClientRects().length > 0
        && [box.x + scrollX, box.y + scrollY, box.width, box.height]
            .map(n => Math.round(n * 100) / 100);
    return [element.id || element.className || element.tagName, drawn,
            getComputedStyle(element).visibility];
});"""

# The page read whole, the game's faces arrived, and a frame drawn since.
FRAMED = """
const done = arguments[0];
if (document.readyState === 'loading'
        || !['', 'bold '].every(w => document.fonts.check(`${w}11px "Quindle Sans"`))) {
    done(false);
} else {
    requestAnimationFrame(() => setTimeout(() => done(true)));
}"""


class FirstFrame(unittest.TestCase):
    SCREENS = {
        "1x": ({"width": 800, "height": 600}, {}),
        "1.5x, two device pixels to one": ({"width": 900, "height": 600, "scale": 2}, {}),
        "2x": ({"width": 1100, "height": 800}, {}),
        "a narrow window": ({"width": 500, "height": 700}, {}),
        "a phone": ({"width": 390, "height": 844, "scale": 3, "mobile": True}, {}),
        "a phone on its side": ({"width": 844, "height": 390, "scale": 3, "mobile": True}, {}),
        "dark": ({"width": 800, "height": 600}, {"prefers-color-scheme": "dark"}),
        "forced colours": ({"width": 800, "height": 600}, {"forced-colors": "active"}),
    }

    def open_unscripted(self, screen=None, media=None, no_store=False, board_held=False):
        """A browser on the game afresh, the page's script held back, at its first frame; its
        board too until quindleRelease() is called, if board_held."""
        self.site = page_driver.Site(SITE, held=[SCRIPT], no_store=no_store)
        self.addCleanup(self.site.stop)
        self.driver = page_driver.browser(**(screen or {}), awaits_load=False)
        self.addCleanup(self.driver.quit)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": feature, "value": value} for feature, value in (media or {}).items()]})
        # A phone draws its scrollbar over the window for a moment whenever the page's height
        # is laid out again, which is no part of the window's look.
        self.driver.execute_cdp_cmd("Emulation.setScrollbarsHidden", {"hidden": True})
        if board_held:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": page_driver.HOLD_BOARD})
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.site.url.rstrip("/"), "storageTypes": "local_storage"})
        self.driver.get(self.site.url)
        self.wait_for_first_frame()

    def wait_for_first_frame(self):
        page_driver.wait_until(lambda: self.driver.execute_async_script(FRAMED),
                               what="the first frame, with its fonts")
        self.assertFalse(self.js("return !!window.quindlePage"), "the script was not held back")
        self.assertIn("untaken", self.js("return document.documentElement.className"),
                      "the page's script ran")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def looks(self):
        return self.driver.find_element("id", "app").screenshot_as_png

    def take_over(self):
        self.site.release()
        page_driver.wait_for_game(self.driver, what="the page's script and its board")

    def test_the_first_frame_is_drawn_as_the_ready_page_draws_it(self):
        for name, (screen, media) in self.SCREENS.items():
            with self.subTest(screen=name):
                self.open_unscripted(screen, media)
                first = self.js(BOXES)
                first_look = self.looks()
                self.take_over()
                ready = self.js(BOXES)
                for drawn, taken in zip(first, ready):
                    self.assertEqual(drawn, taken, f"{drawn[0]} moved when the page took it over")
                self.assertEqual(len(first), len(ready))
                self.assertIn("visible", {box[-1] for box in first})
                self.assertTrue(first_look == self.looks(),
                                "the window looks different once the page has taken it over")
                self.doCleanups()

    def test_clicks_and_keys_before_the_script_has_run_reach_the_board(self):
        self.open_unscripted(board_held=True)
        self.driver.find_element("id", "cmdLeft").click()
        self.driver.find_element("id", "picCoin(1)").click()
        keys = ActionChains(self.driver)
        keys.send_keys(Keys.TAB).send_keys(Keys.SPACE).perform()
        self.driver.find_element("id", "cmdRight").click()
        self.driver.find_element("id", "picCoin(3)").click()
        keys = ActionChains(self.driver)
        keys.send_keys(Keys.TAB).send_keys(Keys.ENTER)
        # Alt+W weighs, and from coin 4 the right arrow leads to coin 5: the page's own keys,
        # which the browser alone does nothing with.
        keys.key_down(Keys.ALT).send_keys("w").key_up(Keys.ALT).send_keys(Keys.ARROW_RIGHT)
        keys.perform()
        self.assertEqual(self.js("return document.activeElement.id"), "picCoin(4)")
        # The script runs and takes the window over, the board still held back: the arrow has
        # moved the focus, and the weighing waits for the board.
        self.site.release()
        page_driver.wait_until(lambda: "untaken" not in self.js(
            "return document.documentElement.className"), what="the page's script")
        self.assertEqual(self.js("return document.activeElement.id"), "picCoin(5)")
        self.js("window.quindleRelease()")
        page_driver.wait_for_game(self.driver, what="the board")
        page_driver.wait_until(lambda: not self.js(
            "return window.quindlePage.module.testState().tiltRunning"), what="the pans to settle")
        state = self.js("return window.quindlePage.module.testState()")
        self.assertEqual(state["weighings"], 1, "Alt+W did not weigh")
        sides = [coin["side"] for coin in self.js(
            "return JSON.parse(window.quindlePage.module.view()).coins")]
        self.assertEqual(sides, ["left"] * 2 + ["right"] * 2 + ["off"] * 8)

    def test_a_kept_game_is_not_drawn_as_the_start_before_the_script_has_run(self):
        # Every visit fetches the script from the server, past the service worker's copy.
        self.open_unscripted(no_store=True)
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.take_over()
        self.driver.find_element("id", "cmdLeft").click()
        self.driver.find_element("id", "picCoin(5)").click()
        kept = self.js("return window.quindlePage.module.view()")
        self.site.hold()
        self.driver.refresh()
        self.wait_for_first_frame()
        self.assertEqual(self.js(
            "return getComputedStyle(document.getElementById('client')).visibility"), "hidden")
        self.take_over()
        self.assertEqual(self.js("return window.quindlePage.module.view()"), kept)
        self.assertTrue(self.driver.find_element("id", "picCoin(5)").is_displayed())

if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    if not page_driver.available() or not os.path.isdir(SITE):
        print("SKIPPED: needs chromium, chromium-driver and the web build (cmake --preset web)")
        sys.exit(77)
    unittest.main(verbosity=2)
