# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""How the game starts: its first frame drawn from the page's own markup before the module has
started, what the player does before the board is ready, no text drawn in another font, and what
a browser that cannot start the game says instead of staying blank."""
import json
import os
import unittest

import driving
from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


# Each animation frame from the document's start until the game plays: whether the window's
# client area is seen, and at what width. Its frames from the page's own taking over on (its
# callback comes first in each), the window's markup and its elements as drawn: each element's
# tag, its attributes in any order (a page may write one anew) and its own text.
WATCH_FRAMES = """
window.quindleMarkup = app => [app, ...app.querySelectorAll('*')].map(element => [
    element.tagName, [...element.attributes].map(a => `${a.name}=${a.value}`).sort(),
    [...element.childNodes].filter(node => node.nodeType === Node.TEXT_NODE)
        .map(node => node.data).join('')]);
window.quindleFrames = [];
const look = () => requestAnimationFrame(() => {
    const client = document.getElementById('client');
    if (client) {
        quindleFrames.push({seen: getComputedStyle(client).visibility,
                            width: client.getBoundingClientRect().width});
    }
    if (!window.quindlePage) {
        look();
    }
});
look();
document.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => {
    const app = document.getElementById('app');
    window.quindleFirstFrame = {
        markup: quindleMarkup(app), elements: [...app.querySelectorAll('*')],
    };
}));
"""


class BeforeTheBoard(unittest.TestCase):
    """The window's start is the page's own markup, drawn in its first frame before the module
    has started; the page takes those elements over, and what the player does before the board
    is ready reaches it once it is."""

    SCREENS = {
        "1x": ({"width": 800, "height": 600}, {}),
        "2x": ({"width": 1100, "height": 800}, {}),
        "1.5x, two device pixels to one": ({"width": 900, "height": 600, "scale": 2}, {}),
        "a phone": ({"width": 390, "height": 844, "scale": 3, "mobile": True}, {}),
        "a phone on its side": ({"width": 844, "height": 390, "scale": 3, "mobile": True}, {}),
        "dark": ({"width": 800, "height": 600}, {"prefers-color-scheme": "dark"}),
        "forced colours": ({"width": 800, "height": 600}, {"forced-colors": "active"}),
    }

    def open_held(self, screen=None, media=None, site=None):
        """A browser on the game, its board held back until release(), from the window's first
        frame on (without waiting for the page's load, which waits on its fonts)."""
        self.site = site or page_driver.Site(driving.SITE)
        self.driver = page_driver.browser(**(screen or {}), awaits_load=False)
        self.addCleanup(self.driver.quit)
        self.addCleanup(self.site.stop)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": feature, "value": value} for feature, value in (media or {}).items()]})
        for script in (page_driver.HOLD_BOARD, WATCH_FRAMES):
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": script})
        self.driver.get(self.site.url)
        page_driver.wait_until(lambda: self.js("return !!window.quindleFirstFrame"),
                               what="the window's first frame")
        self.assertFalse(self.js("return !!window.quindlePage"), "the board was not held back")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def release(self):
        self.js("window.quindleRelease()")
        page_driver.wait_until(lambda: self.js(
            "return !!window.quindlePage && !window.quindlePage.busy()"),
            what="the board, once let go")

    def sides(self):
        return [coin["side"] for coin in json.loads(self.js(
            "return window.quindlePage.module.view()"))["coins"]]

    def test_the_first_frame_is_the_window_the_player_then_plays(self):
        for name, (screen, media) in self.SCREENS.items():
            with self.subTest(screen=name):
                self.open_held(screen, media)
                self.release()
                ready = self.js("""
                    const first = window.quindleFirstFrame;
                    const now = [...document.querySelectorAll('#app *')];
                    return {markup: quindleMarkup(document.getElementById('app')),
                            kept: first.elements.length === now.length
                                && first.elements.every((element, n) => element === now[n]),
                            width: document.getElementById('client')
                                .getBoundingClientRect().width,
                            frames: window.quindleFrames};""")
                first = self.js("return window.quindleFirstFrame.markup")
                self.assertEqual(first, ready["markup"])
                self.assertTrue(ready["kept"], "the window's elements were made again")
                # No frame showed the window at another scale before the page had taken it over.
                seen = [frame for frame in ready["frames"] if frame["seen"] == "visible"]
                self.assertNotEqual(seen, [])
                self.assertEqual({frame["width"] for frame in seen}, {ready["width"]})
                self.doCleanups()

    def test_a_click_and_keys_before_the_board_is_ready_are_handled_once_it_is(self):
        self.open_held()
        self.driver.find_element("id", "cmdLeft").click()
        self.driver.find_element("id", "picCoin(1)").click()
        keys = ActionChains(self.driver)
        keys.send_keys(Keys.TAB).send_keys(Keys.SPACE).send_keys(Keys.TAB).send_keys(Keys.ENTER)
        keys.perform()
        self.assertEqual(self.js("return document.activeElement.id"), "picCoin(3)")
        self.assertFalse(self.js("return !!window.quindlePage"))
        self.release()
        self.assertEqual(self.sides(), ["left"] * 3 + ["off"] * 9)
        self.assertEqual(self.js("return window.quindlePage.module.testState().weighings"), 0)

    def test_a_kept_game_is_never_shown_as_a_fresh_deal_first(self):
        self.open_held()
        self.release()
        self.driver.find_element("id", "cmdLeft").click()
        self.driver.find_element("id", "picCoin(5)").click()
        kept = self.js("return window.quindlePage.module.view()")
        self.js("window.quindleFirstFrame = null; location.reload()")
        page_driver.wait_until(lambda: self.js("return !!window.quindleFirstFrame"),
                               what="the window's first frame again")
        self.assertTrue(self.driver.find_element("id", "status").is_displayed())
        frames = self.js("return window.quindleFrames")
        self.assertNotEqual(frames, [])
        self.assertEqual({frame["seen"] for frame in frames}, {"hidden"})
        self.release()
        self.assertEqual(self.js("return window.quindlePage.module.view()"), kept)
        self.assertTrue(self.driver.find_element("id", "picCoin(5)").is_displayed())
        self.assertFalse(self.driver.find_element("id", "status").is_displayed())

    def test_no_text_is_drawn_in_another_font_while_the_games_loads(self):
        # Sent after two seconds, within the three a browser waits for a font before it draws
        # the text in another.
        self.open_held(site=page_driver.Site(driving.SITE, font_delay=2))
        button = self.driver.find_element("id", "cmdLeft")
        self.assertFalse(self.js("return document.fonts.check('11px \"Quindle Sans\"')"))
        while_loading = button.screenshot_as_png
        self.js("arguments[0].style.color = 'transparent'", button)
        without_text = button.screenshot_as_png
        self.js("arguments[0].style.color = ''", button)
        self.assertFalse(self.js("return document.fonts.check('11px \"Quindle Sans\"')"),
                         "the font came before the window was seen without it")
        self.assertEqual(while_loading, without_text, "a caption was drawn in another font")
        page_driver.wait_until(lambda: self.js(
            "return document.fonts.check('11px \"Quindle Sans\"')"), what="the game's font")
        self.js("return new Promise(drawn => requestAnimationFrame(() => setTimeout(drawn)))")
        self.assertNotEqual(button.screenshot_as_png, without_text,
                            "the caption is not drawn even in the game's own font")


class Browsers(unittest.TestCase):
    """An older browser still plays; one that cannot start the game says so in plain words
    instead of staying blank. Each browser is stood in for by changing what the page finds."""

    def setUp(self):
        self.site = page_driver.Site(driving.SITE)
        self.driver = page_driver.browser()
        self.browser = None

    def tearDown(self):
        self.driver.quit()
        self.site.stop()

    def open_in(self, browser):
        """Opens the game where the browser is as the given script leaves it."""
        if self.browser:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": self.browser})
        self.browser = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                   {"source": browser})["identifier"]
        self.driver.get(self.site.url)

    def status(self):
        return page_driver.wait_until(lambda: self.driver.execute_script(
            "const s = document.getElementById('status');"
            "return s.textContent.startsWith('Quindle could not start') && s.textContent"),
            what="the page to explain itself")

    def test_a_module_that_does_not_start(self):
        for refusal in (
                "WebAssembly.compileStreaming = () =>"
                " Promise.reject(new WebAssembly.CompileError('no'));",
                "WebAssembly.instantiate = () => Promise.reject(new WebAssembly.LinkError('no'));",
                # The module is a file of its own: one that cannot be fetched says so too.
                "const fetched = window.fetch; window.fetch = file => file === 'quindle.wasm'"
                " ? Promise.resolve(new Response('', {status: 404})) : fetched(file);"):
            with self.subTest(refusal=refusal):
                self.open_in(refusal)
                self.assertIn("its WebAssembly module did not start", self.status())

    def test_a_browser_without_webassembly(self):
        self.open_in("delete window.WebAssembly;")
        self.assertIn("cannot run WebAssembly", self.status())

    def test_a_page_opened_from_disk(self):
        self.driver.get("file://" + os.path.join(os.path.abspath(driving.SITE), "index.html"))
        self.assertIn("not from a file on disk", self.status())


if __name__ == "__main__":
    driving.main()
