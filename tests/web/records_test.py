# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Proof Mode and the Records window in a real browser."""
import driving
from driving import Driving
from quindle_tools import page as page_driver


class RecordsWindow(Driving):
    """Proof Mode and the records on the page: the item is a setting kept across a reload; the
    records are counted at each guess, kept in local storage, shown in their window as the
    desktop shows them after the same games, forgotten only after Reset has asked, and forgotten
    when damaged."""

    def weigh(self, left, right):
        self.lay_and_weigh(left, right)
        if self.shown("cmdResetScale"):
            self.click("cmdResetScale")

    def guess_and_play_again(self, coin):
        self.guess(coin)
        self.open_dialog()
        self.click("yes")
        self.settle()

    def open_records(self):
        self.click("mnuGame")
        self.click("mnuRecords")
        page_driver.wait_until(lambda: self.shown("records"), what="the Records window")

    # Read at once: the window is filled anew after Reset.
    def figures(self, mode):
        return self.js("return [0, 1, 2, 3, 4, 5].map(row => document.getElementById("
                       "`record-${arguments[0]}-${row}`).textContent)", mode)

    def heard_list(self, mode):
        return self.js(
            "const list = document.getElementById(arguments[0]);"
            "const name = document.getElementById(list.getAttribute('aria-labelledby'));"
            "return [list.tagName, name.textContent,"
            " ...[...list.children].map(item => item.tagName + ' ' + item.textContent)]",
            f"records-list-{mode}")

    def test_proof_mode_is_kept_and_applies_from_the_next_new_game(self):
        item = self.driver.find_element("id", "mnuProofMode")
        self.assertEqual(item.get_attribute("role"), "menuitemcheckbox")
        self.assertEqual(item.get_attribute("aria-checked"), "false")
        self.assertEqual(item.get_attribute("aria-description"),
                         "The scale hides the odd coin as long as the weighings allow, so only a"
                         " plan that is sure of the coin finds it. A change applies from the next"
                         " new game.")
        self.click("mnuGame")
        self.click("mnuProofMode")
        self.assertEqual(item.get_attribute("aria-checked"), "true")
        self.assertFalse(self.state()["proof"])
        self.assertEqual(self.js("return localStorage.getItem('quindle-proof-mode')"), "on")
        self.reload()
        self.assertEqual(self.driver.find_element("id", "mnuProofMode").get_attribute(
            "aria-checked"), "true")
        self.assertFalse(self.state()["proof"], "the game dealt back keeps its mode")
        self.click("mnuGame")
        self.click("mnuNewGame")
        self.settle()
        self.assertTrue(self.state()["proof"])

    # The same games as the desktop's RecordsWindowTest, on the page's own deals: a coin proved
    # by itself against another and that one twice against a third, one found by luck and one
    # missed after three weighings of two genuine coins, and the trap in Proof Mode.
    def test_a_few_games_give_the_figures_the_desktop_gives(self):
        odd, _ = self.odd_coin()
        a, b = odd % 12 + 1, (odd + 1) % 12 + 1
        self.weigh([odd], [a])
        self.weigh([a], [b])
        self.weigh([a], [b])
        self.guess_and_play_again(odd)
        for found in (True, False):
            odd, _ = self.odd_coin()
            a, b = odd % 12 + 1, (odd + 1) % 12 + 1
            for _ in range(3):
                self.weigh([a], [b])
            self.guess_and_play_again(odd if found else a)
        self.click("mnuGame")
        self.click("mnuProofMode")
        self.click("mnuGame")
        self.click("mnuNewGame")
        self.settle()
        self.weigh([1, 2, 3, 4], [5, 6, 7, 8])
        self.weigh([9], [10])
        self.weigh([11], [12])
        self.guess_and_play_again(11)
        self.assertEqual(self.js("return localStorage.getItem('quindle-records')"),
                         "quindle-records-1 1 1 1 0 1 plm 0 0 1 0 0 m")
        self.open_records()
        self.assertEqual(self.figures(0), ["3", "2", "1", "1", "0", "1"])
        self.assertEqual(self.figures(1), ["1", "0", "0", "0", "0", "0"])
        self.assertEqual(self.heard_list(0), [
            "UL", "Normal: the last 3 games", "LI Game 1: the coin found with proof",
            "LI Game 2: the coin found by luck", "LI Game 3: the coin missed"])
        self.assertEqual(self.heard_list(1), [
            "UL", "Proof Mode: the last game", "LI Game 1: the coin missed"])
        self.reload()
        self.open_records()
        self.assertEqual(self.figures(0), ["3", "2", "1", "1", "0", "1"])

    def test_reset_asks_and_keeps_unless_told_to_forget(self):
        kept = "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp"
        self.js("localStorage.setItem('quindle-records', arguments[0])", kept)
        self.reload()
        self.open_records()
        self.assertEqual(self.figures(0), ["5", "4", "3", "1", "1", "2"])
        for answer in ("records-keep", "records-forget"):
            self.click("records-reset")
            page_driver.wait_until(lambda: self.shown("records-ask"), what="the question")
            self.assertEqual(self.text("records-ask-prompt"),
                             "Forget every record of both modes? This cannot be undone.")
            self.assertEqual(self.js("return document.activeElement.id"), "records-keep")
            self.click(answer)
            if answer == "records-keep":
                page_driver.wait_until(lambda: not self.shown("records-ask"), what="Keep")
                self.assertEqual(self.figures(0), ["5", "4", "3", "1", "1", "2"])
                self.assertEqual(self.js("return localStorage.getItem('quindle-records')"), kept)
        # The window is filled again in the same task that keeps the emptied records.
        page_driver.wait_until(lambda: self.js("return localStorage.getItem('quindle-records')")
                               != kept, what="the records forgotten")
        self.assertEqual(self.figures(0), ["0"] * 6)
        self.assertEqual(self.figures(1), ["0"] * 6)
        self.assertEqual(self.heard_list(1), ["UL", "Proof Mode: no game yet"])
        self.assertEqual(self.js("return localStorage.getItem('quindle-records')"),
                         "quindle-records-1 0 0 0 0 0 - 0 0 0 0 0 -")

    def test_damaged_or_later_records_are_forgotten_for_fresh_ones(self):
        for text in ("{\"games\": 3}", "quindle-records-2 3 1 1 1 2 ppmlp 2 0 1 2 2 mpp",
                     "quindle-records-1 3 1 1 1 2 ppmlp 2 0 1"):
            self.js("localStorage.setItem('quindle-records', arguments[0])", text)
            self.reload()
            self.assertIsNone(self.js("return localStorage.getItem('quindle-records')"), text)
            self.open_records()
            self.assertEqual(self.figures(0), ["0"] * 6, text)
            self.click("records-reset")
            self.click("records-keep")
            self.driver.find_element("css selector", "#records .ok").click()


if __name__ == "__main__":
    driving.main()
