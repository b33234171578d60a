# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Whole games in a real browser: by mouse and by keyboard at a desktop browser's size, by taps
on a phone, the help windows and the demonstration keys, and a monkey checking the drawn page
against the board."""
import os
import sys

import driving
from driving import Driving
from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


class Play(Driving):
    """The page at a desktop browser's size, played by mouse and by keyboard."""

    def test_whole_games_by_mouse(self):
        self.three_weighings()
        odd, _ = self.odd_coin()
        self.assertEqual(self.guess(odd), (f"Coin {odd}", "Congratulations, you found the odd coin!"))
        dialog = self.open_dialog()
        self.assertEqual(self.dialog_title(dialog), "Play Again?")
        self.click("yes")
        self.settle()
        self.assertEqual(self.state()["weighings"], 0)
        self.assertTrue(self.shown("cmdWeigh"))
        self.assertEqual(self.panel_lines(0), [""])
        self.assertEqual(self.mismatch(), "")

        self.three_weighings()
        odd, _ = self.odd_coin()
        wrong = odd % 12 + 1
        self.assertEqual(self.guess(wrong), (
            "Better luck next time.", f"Sorry, coin number {wrong} is not the odd coin."))
        self.open_dialog()
        self.click("no")
        page_driver.wait_until(lambda: self.shown("ended"), what="the ending")
        self.assertEqual(self.text("ended").splitlines()[0], "Quindle has ended.")
        self.assertFalse(self.shown("client"))
        self.click("restart")
        self.settle()
        self.assertEqual(self.js("return document.activeElement.id"), "picCoin(1)")
        self.assertTrue(self.shown("cmdWeigh"))
        self.assertEqual(self.state()["weighings"], 0)

    def test_a_whole_game_by_keyboard(self):
        self.play_by_keyboard()

    def test_the_pans_move_a_step_every_56_ms(self):
        self.js("""
            window.quindleTicks = [];
            const start = window.setInterval;
            window.setInterval = (tick, ms) => {
                window.quindleTicks.push(ms);
                return start(tick, ms);
            };""")
        odd, _ = self.odd_coin()
        self.weigh_by_pointer([odd], [1 if odd != 1 else 2])
        self.assertEqual(self.js("return window.quindleTicks"), [56])

    def test_play_again_closed_from_its_frame_leaves_the_game_guessing(self):
        self.three_weighings()
        self.guess(1)
        dialog = self.open_dialog()
        dialog.find_element("css selector", ".close").click()
        self.settle()
        self.assertFalse(self.shown("cmdGuess"))
        self.assertEqual(self.state()["weighings"], 3)
        self.guess(2)
        self.assertEqual(self.dialog_title(self.open_dialog()), "Play Again?")

    def test_help_windows_and_about(self):
        # Each page's length, and lines of it written out, spaces and all.
        what_is = (12, {0: "Before you lie 12 coins, all of identical appearance and",
                        4: "Your job is to, with the aid of a simple balancing scale, ",
                        5: "discover which is the odd coin.  You don't need  to know",
                        11: "elimination, you must determine which is the odd coin."})
        how = (29, {0: "First, place the coins you wish to compare on the two sides",
                    17: "     1 - Click the Left, Right, Off, or All Off button.",
                    22: "         right.",
                    28: "and Off buttons function similarly."})
        for item, title, printed in [("mnuWhatIs", "The Game", what_is),
                                     ("mnuHow", "How To Play Quindle", how),
                                     ("mnuAbout", "About Quindle", None)]:
            self.click("frmHelp")
            self.click(item)
            dialog = self.open_dialog()
            self.assertEqual(self.dialog_title(dialog), title)
            page = dialog.find_element("css selector", ".page")
            if printed is not None:
                lines = page.get_attribute("textContent").split("\n")
                count, spot = printed
                self.assertEqual(len(lines), count)
                self.assertEqual({at: lines[at] for at in spot}, spot)
            else:
                lines = page.text.splitlines()
                self.assertEqual(lines[:2], [os.environ["QUINDLE_ABOUT_VERSION"],
                                             "Written by the Quindle team"])
                self.assertRegex(lines[2], r"^comments to: \S+@\S+$")
            dialog.find_element("css selector", ".ok").click()
            self.assertFalse(self.js("return !!document.querySelector('dialog[open]')"))

    def test_demonstration_keys_lay_out_the_weighings(self):
        self.driver.find_element("tag name", "body").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.F5).key_up(
            Keys.CONTROL).perform()
        self.settle()
        view = self.js("return JSON.parse(window.quindlePage.module.view())")
        self.assertEqual(view["coins"][3]["top"], 3000)
        self.assertEqual(self.mismatch(), "")

    def menu_effect(self, menu, item):
        """Chooses the item as a player does, from its menu or by Ctrl and its key, and says what
        it did: to the coins and the weighings, the window it opened (then closed), the player's
        settings as shown and as kept, and whether the game goes on, kept."""
        if item["caption"]:
            self.click(menu["name"])
            self.click(item["name"])
        else:
            self.driver.find_element("tag name", "body").click()
            ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(
                getattr(Keys, item["ctrlKey"])).key_up(Keys.CONTROL).perform()
        self.settle()
        return self.js(
            "const page = window.quindlePage;"
            "const view = JSON.parse(page.module.view());"
            "const coins = [1, 3, 5].map(n => `${n} ${view.coins[n - 1].side}"
            " ${view.coins[n - 1].fill.name}`).join(', ');"
            "const dialog = document.querySelector('dialog[open]');"
            "if (dialog) { dialog.close(); }"
            "const kept = key => localStorage.getItem(`quindle-${key}`);"
            "return [`${page.ended() ? '-' : page.module.testState().weighings} weighed`, coins,"
            "  dialog ? dialog.id : 'no window',"
            "  `marks ${document.getElementById('client').classList.contains('marked')}"
            " kept ${kept('paint-marks')}`,"
            "  `proof ${document.getElementById('mnuProofMode').getAttribute('aria-checked')}"
            " kept ${kept('proof-mode')}`,"
            "  page.ended() ? 'ended' : 'playing', kept('game') ? 'game kept' : 'no game kept']"
            "  .join('; ')")

    def test_each_item_of_the_boards_menus_has_its_own_effect(self):
        # On coin 1 on the left pan, coin 3 on the right and coin 5 in the tray, all three blue,
        # and Off chosen. New Game deals afresh, coins home and paints gone; the demonstrations
        # lay out their weighings; Quit forgets the game.
        laid = "0 weighed; 1 left blue, 3 right blue, 5 off blue"
        untouched = "marks false kept null; proof false kept null; playing; game kept"
        expected = {
            "mnuWhatIs": f"{laid}; whatis; {untouched}",
            "mnuHow": f"{laid}; how; {untouched}",
            "mnuAbout": f"{laid}; about; {untouched}",
            "mnuWeighings": f"{laid}; weighings; {untouched}",
            "mnuNewGame": "0 weighed; 1 off yellow, 3 off yellow, 5 off yellow; no window; "
                          + untouched,
            "mnuMarks": f"{laid}; no window; marks true kept on; proof false kept null; playing;"
                        " game kept",
            "mnuProofMode": f"{laid}; no window; marks false kept null; proof true kept on;"
                            " playing; game kept",
            "mnuRecords": f"{laid}; records; {untouched}",
            "mnuQuit": "- weighed; 1 left blue, 3 right blue, 5 off blue; no window;"
                       " marks false kept null; proof false kept null; ended; no game kept",
            "mnuSFW": f"0 weighed; 1 left blue, 3 left blue, 5 right blue; no window; {untouched}",
            "mnuSSW1": f"0 weighed; 1 left blue, 3 right blue, 5 left blue; no window; {untouched}",
            "mnuSSW2": f"0 weighed; 1 off blue, 3 off blue, 5 off blue; no window; {untouched}",
        }
        seen = {}
        for menu in self.js("return window.quindlePage.layout.menus"):
            for item in menu["items"]:
                self.js("localStorage.clear()")
                self.reload()
                for control in ("cmdLeft", "picCoin(1)", "cmdRight", "picCoin(3)", "cmdBlue",
                                "picCoin(1)", "picCoin(3)", "picCoin(5)", "cmdOff"):
                    self.click(control)
                seen[item["name"]] = self.menu_effect(menu, item)
        self.maxDiff = None
        self.assertEqual(seen, expected)


class Touch(Driving):
    """A whole game on a phone, by taps of a finger: touch events, never a mouse's."""
    SCREEN = {"width": 390, "height": 844, "scale": 3, "mobile": True}

    def click(self, element_id):
        """Taps the element's middle, scrolled into view first as a player would."""
        x, y = self.js("const element = document.getElementById(arguments[0]);"
                       "element.scrollIntoView({block: 'center'});"
                       "const r = element.getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def test_a_whole_game_by_touch(self):
        self.js("window.pointers = new Set();"
                "addEventListener('pointerdown', e => pointers.add(e.pointerType), true);")
        self.three_weighings()
        odd, _ = self.odd_coin()
        self.assertEqual(self.guess(odd), (f"Coin {odd}", "Congratulations, you found the odd coin!"))
        self.open_dialog()
        self.click("yes")
        self.settle()
        self.assertEqual(self.state()["weighings"], 0)
        self.assertEqual(self.js("return [...pointers]"), ["touch"])
        self.assertEqual(self.mismatch(), "")


class Monkey(Driving):
    """Random events at the page at a desktop browser's size, the drawn page checked against the
    board after each."""

    def test_the_page_and_the_board_agree(self):
        self.driver.set_script_timeout(300)
        total = {"events": 0, "dialogs": 0, "endings": 0, "weighings": 0}
        for seed in (1, 2, 3):
            seen = self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "window.quindleMonkey(arguments[0], arguments[1]).then(done);", seed, 1500)
            self.assertEqual(seen["mismatch"], "")
            self.assertEqual(seen["errors"], [])
            for name in total:
                total[name] = max(total[name], seen[name]) if name == "weighings" \
                    else total[name] + seen[name]
        print(f"monkey: {total}", file=sys.stderr)
        self.assertEqual(total["events"], 4500)
        self.assertGreater(total["dialogs"], 10)
        self.assertEqual(total["weighings"], 3)


if __name__ == "__main__":
    driving.main()
