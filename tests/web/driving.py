# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the browser tests share: the site under test, a browser for each class of tests with the
game opened afresh for each test, the ways a player reads and plays the page, and the runner.
Each file of tests runs as a program on the test build of the site (build/web/site-test):
    FILE_test.py SITE_FOLDER [CLASS | CLASS.TEST ...]
every test of the file, or those unittest is told to run."""
import os
import sys
import unittest

from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# The site under test, as the runner is told it.
SITE = None
# The Alt letters of the English captions.
ENGLISH_LETTERS = {"cmdReset": "a", "cmdWeigh": "w", "cmdResetScale": "s", "yes": "y"}
CHECKS = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_checks.js")).read()

VERDICTS = {
    # odd coin on the left pan, heavy: the left side goes down
    ("left", True): "the left side is heavier",
    ("left", False): "the right side is heavier",
    ("right", True): "the right side is heavier",
    ("right", False): "the left side is heavier",
    ("off", True): "the two sides balance",
    ("off", False): "the two sides balance",
}


class Driving(unittest.TestCase):
    """One browser for a class's tests, the game opened afresh for each, and the ways a player
    reads and plays it. A class sets the browser's screen."""
    SCREEN = {}

    @classmethod
    def setUpClass(cls):
        cls.site = page_driver.Site(SITE)
        cls.driver = page_driver.browser(**cls.SCREEN)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.stop()

    def setUp(self):
        page_driver.open_game(self.driver, self.site.url)
        self.driver.execute_script(CHECKS)

    def tearDown(self):
        severe = [entry["message"] for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE" and "favicon" not in entry["message"]]
        self.assertEqual(severe, [], "the browser's console reported errors")

    # ----- reading and driving the page -----

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js("return window.quindlePage.module.testState()")

    def odd_coin(self):
        weights = self.state()["weights"]
        odd = next(i for i, weight in enumerate(weights) if weight != 1)
        return odd + 1, weights[odd] == 2

    # The board may not be called while one of its calls waits on a dialog, so the state is
    # read only when none does.
    def settle(self):
        page_driver.wait_until(lambda: self.js(
            "const page = window.quindlePage;"
            "if (document.querySelector('dialog[open]')) return true;"
            "return !page.busy() && !page.module.testState().tiltRunning"), what="the pans to settle")

    def click(self, element_id):
        self.driver.find_element("id", element_id).click()

    def shown(self, element_id):
        return self.driver.find_element("id", element_id).is_displayed()

    def text(self, element_id):
        return self.driver.find_element("id", element_id).text

    def open_dialog(self):
        return page_driver.wait_until(
            lambda: self.js("return document.querySelector('dialog[open]')"),
            what="a dialog")

    def dialog_title(self, dialog):
        return dialog.find_element("css selector", ".titlebar span").text

    def panel_lines(self, p):
        return self.driver.find_element("id", f"picResults({p})").get_attribute(
            "aria-description").split("\n")

    def lay_and_weigh(self, left, right):
        self.click("cmdReset")
        self.click("cmdLeft")
        for coin in left:
            self.click(f"picCoin({coin})")
        self.click("cmdRight")
        for coin in right:
            self.click(f"picCoin({coin})")
        self.click("cmdWeigh")
        self.settle()

    def weigh_by_pointer(self, left, right):
        odd, heavy = self.odd_coin()
        slot = self.state()["weighings"]
        self.lay_and_weigh(left, right)
        side = "left" if odd in left else "right" if odd in right else "off"
        self.assertEqual(self.panel_lines(slot)[-1], VERDICTS[(side, heavy)])
        self.assertEqual(self.mismatch(), "")
        if self.shown("cmdResetScale"):
            self.click("cmdResetScale")

    def mismatch(self):
        return self.js("return window.quindleMismatch()")

    def reload(self):
        self.driver.refresh()
        page_driver.wait_for_game(self.driver, what="the game again")
        self.js(CHECKS)

    def game_and_view(self):
        return self.js("const m = window.quindlePage.module; return [m.testState(), m.view()]")

    def guess(self, coin):
        """Clicks a coin as the guess; returns the message box's title and prompt."""
        self.click(f"picCoin({coin})")
        box = self.open_dialog()
        seen = (self.dialog_title(box), self.text("message-prompt"))
        self.click("message-ok")
        return seen

    def three_weighings(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        self.weigh_by_pointer([9, 10], [1, 2])
        self.weigh_by_pointer([11], [3])
        self.assertTrue(self.shown("cmdGuess"))
        self.assertEqual(self.text("lblDirections"), "Click on the coin you think is the odd one")

    def play_by_keyboard(self, letter_of=ENGLISH_LETTERS.get, say=str, look=lambda: None):
        """A whole game by keyboard alone, to Play Again: Alt and the letter that letter_of gives
        each button's name, and the dialogs' titles as say gives their English; look is called
        at the start and as each dialog opens. English unless told otherwise."""
        keys = ActionChains(self.driver)

        def press(*combination):
            for key in combination[:-1]:
                keys.key_down(key)
            keys.send_keys(combination[-1])
            for key in reversed(combination[:-1]):
                keys.key_up(key)
            keys.perform()
            keys.reset_actions()

        def focused():
            return self.js("return document.activeElement.id")

        def tab_to(element_id):
            for _ in range(60):
                if focused() == element_id:
                    return
                press(Keys.TAB)
            self.fail(f"Tab never reached {element_id}")

        def lay(left, right):
            for side, coins in (("cmdLeft", left), ("cmdRight", right)):
                tab_to(side)
                press(Keys.SPACE)
                tab_to("picCoin(1)")
                at = 1
                for coin in coins:
                    while at != coin:
                        press(Keys.ARROW_RIGHT)
                        at = at % 12 + 1
                    self.assertEqual(focused(), f"picCoin({coin})")
                    press(Keys.ENTER)

        self.js("document.activeElement.blur()")
        look()
        for left, right in ([1, 2, 3, 4], [5, 6, 7, 8]), ([9], [10]), ([11], [12]):
            press(Keys.ALT, letter_of("cmdReset"))
            lay(left, right)
            press(Keys.ALT, letter_of("cmdWeigh"))
            self.settle()
            if self.shown("cmdResetScale"):
                press(Keys.ALT, letter_of("cmdResetScale"))
        self.assertTrue(self.shown("cmdGuess"))
        odd, _ = self.odd_coin()
        tab_to("picCoin(1)")
        for _ in range(odd - 1):
            press(Keys.ARROW_RIGHT)
        press(Keys.SPACE)
        self.assertEqual(self.dialog_title(self.open_dialog()),
                         say("Coin {coin}").replace("{coin}", str(odd)))
        look()
        self.assertEqual(focused(), "message-ok")
        press(Keys.ENTER)
        self.assertEqual(self.dialog_title(self.open_dialog()), say("Play Again?"))
        look()
        self.assertEqual(focused(), "yes")
        press(Keys.ENTER)
        self.settle()
        self.assertEqual(self.state()["weighings"], 0)
        self.assertEqual(self.mismatch(), "")


def main():
    """Runs the tests of the file run as a program."""
    global SITE
    SITE = sys.argv.pop(1)
    if not page_driver.available() or not os.path.isdir(SITE):
        print("SKIPPED: needs chromium, chromium-driver and the web build (cmake --preset web)")
        sys.exit(77)
    unittest.main(verbosity=2)
