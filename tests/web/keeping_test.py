# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the page keeps: the game, dealt back after a reload at the point it was left, a kept game
that is not sound refused for a fresh one, forgotten on Quit; and the site itself, which plays
offline after one visit, in each language it has spoken."""
import unittest

import driving
from driving import CHECKS, VERDICTS, Driving
from quindle_tools import page as page_driver


class Keeping(Driving):
    """The game kept across a reload, at a desktop browser's size."""

    def test_a_reload_after_two_weighings_deals_back_the_same_game(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        self.weigh_by_pointer([9, 10], [1, 2])
        self.click("cmdLeft")
        self.click("picCoin(12)")
        before = self.game_and_view()
        self.reload()
        self.assertEqual(self.game_and_view(), before)
        self.assertEqual(self.mismatch(), "")
        self.weigh_by_pointer([11], [3])
        self.assertTrue(self.shown("cmdGuess"))

    def test_a_tilt_cut_off_by_a_reload_runs_on_and_is_recorded(self):
        # The odd coin against a good one, so that the pans tilt.
        odd, heavy = self.odd_coin()
        other = odd % 12 + 1
        self.click("cmdLeft")
        self.click(f"picCoin({odd})")
        self.click("cmdRight")
        self.click(f"picCoin({other})")
        # The reload is asked for in the same task as the click, before the first tick.
        running = self.js("document.getElementById('cmdWeigh').click();"
                          "const running = window.quindlePage.module.testState().tiltRunning;"
                          "location.reload(); return running;")
        self.assertTrue(running)
        page_driver.wait_for_game(self.driver, what="the game again")
        self.js(CHECKS)
        self.settle()
        self.assertEqual(self.odd_coin(), (odd, heavy))
        self.assertEqual(self.state()["weighings"], 1)
        self.assertEqual(self.panel_lines(0)[-1], VERDICTS[("left", heavy)])
        self.assertEqual(self.mismatch(), "")

    def test_a_reload_with_a_dialog_open_comes_back_to_the_game_before_it(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        self.click("cmdLeft")
        self.click("picCoin(9)")
        before = self.game_and_view()
        self.click("cmdWeigh")  # uneven pans: the board explains in a message
        self.open_dialog()
        self.reload()
        self.assertFalse(self.js("return !!document.querySelector('dialog[open]')"))
        self.assertEqual(self.game_and_view(), before)
        self.assertEqual(self.mismatch(), "")

    def test_a_kept_game_that_is_not_sound_gives_a_fresh_game(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        good = self.js("return localStorage.getItem('quindle-game')").split(" ")

        def changed(at, word):
            words = list(good)
            words[at + 1] = word
            return " ".join(words)

        for name, text in [
                ("empty", ""),
                ("not a game", "{\"coins\": 12}"),
                ("another version", " ".join(["quindle-game-3"] + good[1:])),
                ("cut short", " ".join(good[:40])),
                ("a word too many", " ".join(good + ["0"])),
                ("coin 13 the odd coin", changed(0, "13")),
                ("a fourth weighing", changed(8, "4")),
                ("a second weighing never recorded", changed(8, "2")),
                ("a coin beyond the window", changed(19, "99999"))]:
            with self.subTest(name):
                self.js("localStorage.setItem('quindle-game', arguments[0])", text)
                self.reload()
                self.assertEqual(self.state()["weighings"], 0)
                self.assertTrue(self.shown("cmdWeigh"))
                self.assertEqual(self.panel_lines(0), [""])
                self.assertEqual(self.mismatch(), "")
                # The refused text is gone, and the fresh game kept in its place.
                self.assertEqual(self.js("return localStorage.getItem('quindle-game')"),
                                 self.js("return window.quindlePage.module.saved()"))
                self.assertEqual(sum(weight != 1 for weight in self.state()["weights"]), 1)

    def test_quitting_forgets_the_game(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        self.click("mnuGame")
        self.click("mnuQuit")
        self.assertIsNone(self.js("return localStorage.getItem('quindle-game')"))
        self.reload()
        self.assertEqual(self.state()["weighings"], 0)


class Offline(unittest.TestCase):
    """After one visit the game plays with no server at all, and the browser can install it."""

    def test_plays_offline_after_the_first_visit(self):
        site = page_driver.Site(driving.SITE)
        driver = page_driver.browser()
        try:
            page_driver.open_game(driver, site.url)
            page_driver.wait_until(lambda: driver.execute_script(
                "return !!navigator.serviceWorker.controller"), what="the site to be kept")
            manifest = driver.execute_script(
                "return fetch('manifest.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["name"], "Quindle")
            site.stop()
            driver.refresh()
            page_driver.wait_for_game(driver, what="the game to start offline")
            driver.find_element("id", "cmdLeft").click()
            driver.find_element("id", "picCoin(1)").click()
            self.assertEqual(driver.execute_script(
                "return JSON.parse(window.quindlePage.module.view()).coins[0].side"), "left")
        finally:
            driver.quit()

    KEPT = ("caches.keys().then(names => Promise.all(names.flatMap(name => arguments[0].map("
            "file => caches.open(name).then(cache => cache.match(file)))))).then(found => "
            "arguments[1](found.filter(Boolean).length === arguments[0].length))")

    def spoken_offline(self, language, kept):
        """Speaks the language once, waits until the worker keeps each file named, then reloads
        with no server: the page speaks it again. Gives the driver, still open."""
        site = page_driver.Site(driving.SITE)
        driver = page_driver.browser(languages=[language])
        spoken = "window.quindlePage.spoken().then(arguments[0])"
        page_driver.open_game(driver, site.url)
        self.assertEqual(driver.execute_async_script(spoken), language)
        page_driver.wait_until(lambda: driver.execute_async_script(self.KEPT, kept),
                               what=f"{', '.join(kept)} to be kept")
        site.stop()
        driver.refresh()
        page_driver.wait_for_game(driver, what="the game to start offline")
        self.assertEqual(driver.execute_async_script(spoken), language)
        return driver

    def test_a_language_spoken_once_is_spoken_offline(self):
        driver = self.spoken_offline("fr", ["locale/fr.mo"])
        try:
            self.assertEqual(driver.find_element("id", "cmdWeigh").text, "Peser")
        finally:
            driver.quit()

    def test_a_language_of_another_script_is_drawn_in_its_faces_offline(self):
        # The language, its Weigh Coins button, and the family its own faces are declared in.
        for language, weigh, family in (("ru", "Взвесить (W)", "Quindle Sans"),
                                        ("ja", "量る(W)", "Quindle Sans ja")):
            with self.subTest(language=language):
                faces = [f"fonts/QuindleSans-Regular-{language}.woff2",
                         f"fonts/QuindleSans-Bold-{language}.woff2"]
                driver = self.spoken_offline(language, [f"locale/{language}.mo", *faces])
                try:
                    self.assertEqual(driver.find_element("id", "cmdWeigh").text, weigh)
                    loaded = driver.execute_async_script(
                        "const [family, text, done] = arguments;"
                        "Promise.all(['normal', 'bold'].map(weight => document.fonts.load("
                        "`${weight} 11px \"${family}\"`, text))).then(found => "
                        "done(found.map(fonts => fonts.filter(face => face.unicodeRange !== "
                        "'U+0-10FFFF' || /Quindle Sans \\w/.test(face.family)).length)))",
                        family, weigh[:-3])
                    self.assertEqual(loaded, [1, 1], f"the faces of {language} were not there "
                                     "offline")
                finally:
                    driver.quit()


if __name__ == "__main__":
    driving.main()
