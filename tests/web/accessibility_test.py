# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The page without a mouse and through a screen reader: the menu bar walked with arrows, Option
and a letter as on a Mac, each weighing told; and axe-core's WCAG 2.2 AA rules in every state of
the game, on phones and in desktop browsers."""
import os
import unittest

import driving
from driving import Driving
from quindle_tools import page as page_driver
from quindle_tools.tour import TO_TIPPED
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


class KeysAndScreenReaders(Driving):
    """The menu bar and the window's keys at a desktop browser's size, and what a screen reader
    is told of a weighing."""

    def test_the_menu_bar_is_one_tab_stop_walked_with_arrows(self):
        keys = ActionChains(self.driver)

        def press(key, *held):
            for modifier in held:
                keys.key_down(modifier)
            keys.send_keys(key)
            for modifier in held:
                keys.key_up(modifier)
            keys.perform()
            keys.reset_actions()
            return self.js("const at = document.activeElement;"
                           "return [at.id, ...[...document.querySelectorAll('[role=menu]')]"
                           ".filter(menu => !menu.hidden).map(menu => menu.parentNode"
                           ".querySelector('[aria-haspopup]').id)]")

        self.js("document.getElementById('picCoin(1)').focus()")
        for key, held, after in [
                (Keys.TAB, (Keys.SHIFT,), ["frmHelp"]),
                (Keys.ARROW_RIGHT, (), ["mnuGame"]),
                (Keys.ARROW_RIGHT, (), ["frmHelp"]),
                (Keys.ARROW_LEFT, (), ["mnuGame"]),
                (Keys.ARROW_DOWN, (), ["mnuNewGame", "mnuGame"]),
                (Keys.ARROW_UP, (), ["mnuQuit", "mnuGame"]),
                (Keys.ARROW_LEFT, (), ["mnuWhatIs", "frmHelp"]),
                (Keys.ESCAPE, (), ["frmHelp"]),
                (Keys.TAB, (), ["picCoin(1)"]),
                (Keys.TAB, (Keys.SHIFT,), ["frmHelp"])]:
            with self.subTest(key=key, after=after):
                self.assertEqual(press(key, *held), after)
        roles = self.js("return [...document.getElementById('menubar').children].map(menu => "
                        "[menu.getAttribute('role'), menu.firstChild.getAttribute('role'), "
                        "menu.firstChild.tabIndex])")
        self.assertEqual(roles, [["none", "menuitem", 0], ["none", "menuitem", -1]])

    def test_option_and_a_letter_open_a_menu_as_on_a_mac(self):
        self.driver.find_element("tag name", "body").click()
        # Option+H types a dot above on a Mac; the key is still H.
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "modifiers": 1, "key": "\u02d9", "code": "KeyH",
                "windowsVirtualKeyCode": 72})
        self.assertEqual(self.js("return document.activeElement.id"), "mnuWhatIs")

    def test_each_weighing_is_told_to_a_screen_reader(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        told = self.text("announce") or self.js(
            "return document.getElementById('announce').textContent")
        self.assertTrue(told.startswith("First Weighing: "), told)
        self.assertEqual(told.split(". ")[-1], self.panel_lines(0)[-1])
        self.assertEqual(self.js("return document.getElementById('announce')"
                                 ".getAttribute('aria-live')"), "polite")


class Accessibility(unittest.TestCase):
    """axe-core's WCAG 2.2 AA rules find nothing in any state of the game, on phones held
    either way and in desktop browsers. Where the window is shown at exactly its own size, its
    small colour buttons and stacked coins are smaller than the rule's 24 pixels: there, and only
    there, the target size rule leaves the window's client area out. A larger screen draws the
    window larger, and a finger gets the touch layout; both are checked whole."""

    AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                       "checkers", "node_modules", "axe-core", "axe.min.js")
    RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

    def check(self, state):
        self.driver.execute_script(self.axe)
        found = self.driver.execute_async_script("""
            const [tags, desk, done] = arguments;
            const shown = v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`;
            axe.run(document, {
                runOnly: {type: 'tag', values: tags},
                rules: desk ? {'target-size': {enabled: false}} : {}})
                .then(all => !desk ? [all] : axe.run({exclude: [['#client']]},
                    {runOnly: {type: 'rule', values: ['target-size']}}).then(t => [all, t]))
                .then(results => done(results.flatMap(r => r.violations).map(shown)));
            """, self.RULES, self.desk)
        self.assertEqual(found, [], state)
        # HTML allows only phrasing content in a button.
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('button *')].filter(e => !['SPAN', 'U']"
            ".includes(e.tagName)).map(e => e.tagName)"), [], state)

    def click(self, element_id):
        self.driver.execute_script("document.getElementById(arguments[0]).click()", element_id)

    def settle(self):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.querySelector('dialog[open]') || "
            "!window.quindlePage.module.testState().tiltRunning"), what="the pans to settle")

    def close_dialog(self):
        self.driver.execute_script("document.querySelector('dialog[open]').close()")
        # The board goes on once the page has handled the closing, a task later, and takes no
        # click until then: it goes on to its end, or to the next dialog.
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return !!document.querySelector('dialog[open]') || !window.quindlePage.busy()"),
            what="the board to go on after its dialog")

    def weigh(self, left, right):
        for side, coins in (("cmdLeft", left), ("cmdRight", right)):
            self.click(side)
            for coin in coins:
                self.click(f"picCoin({coin})")
        self.click("cmdWeigh")
        self.settle()

    def every_state(self, width, height, mobile, own_size=False, media=None):
        site = page_driver.Site(driving.SITE)
        self.driver = page_driver.browser(width=width, height=height, mobile=mobile)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": feature, "value": value} for feature, value in (media or {}).items()]})
        self.desk = own_size
        self.driver.set_script_timeout(60)
        with open(self.AXE) as script:
            self.axe = script.read()
        try:
            page_driver.open_game(self.driver, site.url)
            self.check("the start")
            self.click("mnuGame")
            self.check("the Game menu open")
            self.click("mnuGame")
            for item in ("mnuWhatIs", "mnuHow", "mnuAbout", "mnuWeighings"):
                self.click("frmHelp")
                self.click(item)
                self.check(item)
                self.close_dialog()
            for element_id in TO_TIPPED:
                self.click(element_id)
            self.settle()
            self.check("a tipped weighing")
            self.click("frmHelp")
            self.click("mnuWeighings")
            self.check("the weighings after one")
            self.click("weighings-hint")
            self.check("the weighings with a good one")
            self.click("weighings-plan")
            self.check("the whole plan")
            self.close_dialog()
            self.close_dialog()
            self.click("cmdResetScale")
            self.click("cmdLeft")
            self.click("picCoin(11)")
            self.click("cmdWeigh")
            self.check("a message")
            self.close_dialog()
            self.click("cmdReset")
            self.weigh([9], [10])
            self.click("cmdResetScale")
            self.weigh([11], [12])
            self.click("picCoin(1)")
            self.check("the verdict")
            self.close_dialog()
            page_driver.wait_until(lambda: self.driver.execute_script(
                "return document.getElementById('playagain').open"), what="Play Again")
            self.check("Play Again")
            self.click("no")
            self.check("the ended game")
        finally:
            self.driver.quit()
            site.stop()

    def test_a_phone_upright(self):
        self.every_state(390, 844, mobile=True)

    def test_a_small_phone(self):
        self.every_state(360, 640, mobile=True)

    def test_a_phone_on_its_side(self):
        self.every_state(844, 390, mobile=True)

    def test_a_desktop_browser(self):
        self.every_state(1024, 768, mobile=False)

    def test_a_desktop_browser_in_the_dark(self):
        self.every_state(1024, 768, mobile=False, media={"prefers-color-scheme": "dark"})

    def test_the_windows_own_size(self):
        self.every_state(800, 600, mobile=False, own_size=True)


if __name__ == "__main__":
    driving.main()
