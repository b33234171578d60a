# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The web edition in a real browser: whole games by mouse and by keyboard, the dialogs, a monkey
checking the drawn page against the board, and what a player sees when the game cannot load.
    browser_test.py SITE_FOLDER [GROUP]   (the test build of the site: build/web/site-test)
    browser_test.py --list-groups         (the groups, as a CMake list)
GROUP is one of the groups below, or "others"; without it, every test runs, or those unittest is
told to run."""
import contextlib
import itertools
import json
import os
import re
import shutil
import sys
import tempfile
import unittest

# The classes run in groups side by side, each group with browsers of its own. One browser at a
# time keeps two processors only two-thirds busy, waiting on its own start and the page's timers;
# three groups keep both busy. The groups take about the same time on their own (two minutes
# each, measured class by class), so that none is left running alone at the end. Every class not
# named here is in "others": the monkey, whose pauses leave room for the rest, and the languages.
# The build makes a test of each group, and of "others", from what --list-groups prints.
GROUPS = {
    "page": {"Page", "EveryLanguage", "Colours", "Offline", "Touch", "WeighingsWindowOnAPhone"},
    "screens": {"Accessibility", "ScreenWidths", "TypeSettings", "EveryLanguageFits",
                "BeforeTheBoard"},
}

# Asked before Selenium is imported, so that the build can list the groups where it is missing.
if __name__ == "__main__" and sys.argv[1:] == ["--list-groups"]:
    print(";".join([*GROUPS, "others"]))
    sys.exit(0)

from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from quindle_tools.tour import TO_TIPPED

SITE = None
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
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


# Each paint's mark as the page draws it: its outline and its ink, as the browser computes them.
BLACK = "rgb(0, 0, 0)"
BAR = ["polygon(0% 34%, 100% 34%, 100% 66%, 0% 66%)", BLACK]
PAINT_MARKS = {
    "Red": ["polygon(0% 22%, 22% 0%, 50% 28%, 78% 0%, 100% 22%, 72% 50%, 100% 78%, 78% 100%, "
            "50% 72%, 22% 100%, 0% 78%, 28% 50%)", BLACK],
    "Yellow": BAR,
    "Green": ["polygon(8% 8%, 92% 8%, 92% 92%, 8% 92%)", BLACK],
    "Blue": ["polygon(34% 0%, 66% 0%, 66% 34%, 100% 34%, 100% 66%, 66% 66%, 66% 100%, "
             "34% 100%, 34% 66%, 0% 66%, 0% 34%, 34% 34%)", "rgb(255, 255, 255)"],
}


# Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
# Deficiency", IEEE TVCG 15(6), 2009: their matrices at severity 1.0, for linear RGB.
DEFICIENCIES = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}

# Given each control's screenshots with its mark and without, and a deficiency's matrix: for each
# control, which of its pixels a viewer with the deficiency sees change by 2:1 or more (WCAG's
# contrast of relative luminances) when the mark is drawn.
SEEN_MARKS = """
const [shots, matrix, done] = arguments;
const linear = c => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
const seen = (data, at) => {
    const rgb = [data[at], data[at + 1], data[at + 2]].map(linear);
    return [0.2126, 0.7152, 0.0722].reduce((sum, weight, row) => sum + weight * Math.min(1,
        Math.max(0, matrix[row].reduce((dot, m, column) => dot + m * rgb[column], 0))), 0);
};
const pixels = async base64 => {
    const bytes = Uint8Array.from(atob(base64), letter => letter.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
};
Promise.all(shots.map(async ([marked, plain]) => {
    const [a, b] = [await pixels(marked), await pixels(plain)];
    const changed = [];
    for (let at = 0; at < a.length; at += 4) {
        const [x, y] = [seen(a, at), seen(b, at)];
        changed.push((Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05) >= 2);
    }
    return changed;
})).then(done);
"""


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



def contrast(one, other):
    """WCAG 2's contrast ratio of two computed CSS colours, "rgb(r, g, b)"."""
    def luminance(css):
        channels = [int(part) / 255 for part in css[css.index("(") + 1:-1].split(",")[:3]]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Colours(Driving):
    """The coins' numbers and the controls' edges as the page draws them, in the light and the
    dark look and in forced colours, read from the computed style."""

    # Coin 1 is left unpainted; each other coin takes a paint, and its number that paint's ink
    # over that paint's shadow.
    NUMBERS = {
        1: ("rgb(255, 255, 0)", "rgb(80, 80, 80)", "rgb(255, 255, 255)"),
        2: ("rgb(255, 0, 0)", "rgb(16, 16, 16)", "rgb(255, 128, 128)"),
        3: ("rgb(255, 255, 0)", "rgb(80, 80, 80)", "rgb(255, 255, 255)"),
        4: ("rgb(0, 255, 0)", "rgb(80, 80, 80)", "rgb(255, 255, 255)"),
        5: ("rgb(0, 0, 255)", "rgb(208, 208, 208)", "rgb(0, 0, 0)"),
    }
    PAINTS = {2: "cmdRed", 3: "cmdYellow", 4: "cmdGreen", 5: "cmdBlue"}
    # face, edge, ink (the pans and the coins' outlines) and focus ring of each look
    LOOKS = {
        "light": ("rgb(239, 239, 239)", "rgb(118, 118, 118)", "rgb(0, 0, 0)", "rgb(0, 0, 0)"),
        "dark": ("rgb(53, 53, 53)", "rgb(140, 140, 140)", "rgb(238, 238, 238)",
                 "rgb(255, 255, 255)"),
    }

    def look(self, **media):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": feature.replace("_", "-"), "value": value}
            for feature, value in media.items()]})

    def tearDown(self):
        self.look()
        super().tearDown()

    def paint_coins(self):
        for coin, button in self.PAINTS.items():
            self.click(button)
            self.click(f"picCoin({coin})")

    def drawn_numbers(self):
        return self.js("""return [1, 2, 3, 4, 5].map(coin => {
            const box = document.getElementById(`picCoin(${coin})`);
            const number = getComputedStyle(box.querySelector('.number'));
            return [getComputedStyle(box.querySelector('.oval')).backgroundColor,
                    number.color, number.textShadow, number.backgroundColor];});""")

    def test_each_number_reads_in_its_paints_ink_in_both_looks(self):
        self.paint_coins()
        for scheme in ("light", "dark"):
            self.look(prefers_color_scheme=scheme)
            for coin, (paint, ink, shadow, plate) in zip(self.NUMBERS, self.drawn_numbers()):
                with self.subTest(scheme=scheme, coin=coin):
                    self.assertEqual((paint, ink), self.NUMBERS[coin][:2])
                    self.assertEqual(shadow, f"{self.NUMBERS[coin][2]} 1px 1px 0px")
                    self.assertEqual(plate, "rgba(0, 0, 0, 0)")
                    self.assertGreaterEqual(contrast(ink, paint), 4.5)

    def test_in_forced_colours_each_number_stands_on_a_plate_of_the_systems_pair(self):
        self.paint_coins()
        self.look(forced_colors="active")
        system = self.js("""const probe = document.createElement('div');
            probe.style.cssText = 'color: CanvasText; background: Canvas';
            document.body.append(probe);
            const style = getComputedStyle(probe);
            const pair = [style.color, style.backgroundColor];
            probe.remove();
            return pair;""")
        for coin, (paint, ink, shadow, plate) in zip(self.NUMBERS, self.drawn_numbers()):
            with self.subTest(coin=coin):
                self.assertEqual(paint, self.NUMBERS[coin][0])
                self.assertEqual([ink, plate], system)
                self.assertEqual(shadow, "none")
                self.assertGreaterEqual(contrast(ink, plate), 4.5)

    def test_edges_pans_and_the_focus_ring_stand_out_from_the_face(self):
        for scheme, (face, edge, ink, focus) in self.LOOKS.items():
            self.look(prefers_color_scheme=scheme)
            for _ in range(40):
                if self.js("return document.activeElement.id") != "picCoin(1)":
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
            drawn = self.js("""const style = id => getComputedStyle(document.getElementById(id));
                const coin = document.getElementById('picCoin(1)');
                const oval = getComputedStyle(coin.querySelector('.oval'));
                return {focused: document.activeElement.id,
                        face: style('app').backgroundColor,
                        colourButton: style('cmdYellow').borderTopColor,
                        record: style('picResults(0)').borderBottomColor,
                        button: style('cmdWeigh').borderLeftColor,
                        pan: style('picBaseLeft').backgroundColor,
                        coin: oval.borderTopColor, focus: oval.outlineColor,
                        ring: oval.outlineStyle};""")
            with self.subTest(scheme=scheme):
                self.assertEqual(drawn, {
                    "focused": "picCoin(1)", "face": face, "colourButton": edge,
                    "record": edge, "button": edge, "pan": ink, "coin": ink, "focus": focus,
                    "ring": "solid"})
                for part in ("colourButton", "record", "pan", "coin", "focus"):
                    self.assertGreaterEqual(contrast(drawn[part], face), 3, part)


class Page(Driving):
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

    def test_every_coin_of_the_widest_records_stays_inside_its_panel(self):
        # Whatever the odd coin, the right list stands at column 20: above, below or beside the
        # left one; the second weighing's left list pushes the right one onto a line of its own.
        self.weigh_by_pointer([1, 2, 3, 4, 5], [8, 9, 10, 11, 12])
        self.weigh_by_pointer([1, 2, 10, 11, 12], [5, 6, 7, 8, 9])
        self.assertEqual(self.js("""
            const faults = [];
            for (const p of [0, 1]) {
                const panel = document.getElementById(`picResults(${p})`);
                const edge = panel.getBoundingClientRect().left + panel.clientLeft
                    + panel.clientWidth;
                panel.querySelectorAll('.line').forEach((line, row) => {
                    const texts = [...line.children].map(text => text.getBoundingClientRect());
                    texts.forEach((text, at) => {
                        const end = at + 1 < texts.length ? texts[at + 1].left : edge;
                        if (text.right > end + 0.01) {
                            faults.push(`panel ${p}, line ${row}: ${text.right} past ${end}`);
                        }
                    });
                });
            }
            return faults;"""), [])

    def test_the_controls_stand_where_the_window_was_laid_out(self):
        # One control of each kind, in CSS pixels from the client area's corner at the window's
        # own size: 15 twips to the pixel, to the tenth the browser lays out.
        expected = {
            "lblDirections": [8, 8, 321, 17],
            "picCoin(1)": [64, 32, 46.7, 16.7],
            "cmdLeftRed": [40, 104, 17, 13],
            "cmdLeft": [40, 120, 65, 25],
            "picBaseRight": [200, 280, 65, 9],
            "cmdWeigh": [112, 272, 81, 33],
            "lblColors": [344, 8, 145, 25],
            "cmdBlue": [456, 40, 41, 17],
            "lblThird": [328, 232, 129, 17],
            "picResults(2)": [328, 248, 177, 57],
        }
        self.assertEqual(self.js("""
            const client = document.getElementById('client').getBoundingClientRect();
            const round = value => Math.round(value * 10) / 10;
            return Object.fromEntries(arguments[0].map(id => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [id, [r.left - client.left, r.top - client.top, r.width, r.height]
                    .map(round)];
            }));""", list(expected)), expected)

    def test_a_condensed_record_fills_its_room_from_its_column(self):
        # Five two-digit coins outgrow the room from column 20, 95 px inside the panel's frame,
        # to the frame's inner edge, 175 px in: narrowed, the list stands there, to the pixel.
        self.weigh_by_pointer([1, 2, 3, 4, 5], [8, 9, 10, 11, 12])
        self.assertEqual(self.js("""
            const panel = document.getElementById('picResults(0)');
            const inner = panel.getBoundingClientRect().left + panel.clientLeft;
            return [...panel.querySelectorAll('.line span')].filter(text => text.style.transform)
                .map(text => text.getBoundingClientRect())
                .map(r => [Math.round(r.left - inner), Math.round(r.right - inner)]);
            """), [[95, 175]])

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

    def test_what_the_weighings_show_reads_the_board_and_changes_nothing(self):
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])
        module = "window.quindlePage.module"
        before = self.js(f"return [{module}.testState(), {module}.view()]")
        expected = self.js(f"return JSON.parse({module}.weighings(false)).sections"
                           ".flatMap(section => section.paragraphs)")
        odd, heavy = self.odd_coin()
        side = "left" if odd <= 4 else "right" if odd <= 8 else "off"
        self.assertEqual(expected[2], "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 "
                                      "and 8. " + VERDICTS[(side, heavy)].capitalize() + ".")

        def read_and_close(key):
            dialog = self.open_dialog()
            self.assertEqual(self.dialog_title(dialog), "What The Weighings Show")
            shown = [p.get_attribute("textContent")
                     for p in dialog.find_elements("css selector", ".page p")]
            self.assertEqual(shown, expected)
            self.assertEqual(self.js("return document.activeElement.id"), "weighings-page")
            ActionChains(self.driver).send_keys(key).perform()
            self.assertFalse(self.js("return !!document.querySelector('dialog[open]')"))

        self.click("frmHelp")
        self.click("mnuWeighings")
        read_and_close(Keys.ENTER)
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("h").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys("s").perform()
        read_and_close(Keys.ESCAPE)
        self.assertEqual(self.js(f"return [{module}.testState(), {module}.view()]"), before)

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

    def test_demonstration_keys_lay_out_the_weighings(self):
        self.driver.find_element("tag name", "body").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.F5).key_up(
            Keys.CONTROL).perform()
        self.settle()
        view = self.js("return JSON.parse(window.quindlePage.module.view())")
        self.assertEqual(view["coins"][3]["top"], 3000)
        self.assertEqual(self.mismatch(), "")

    # ----- the paints' marks -----

    def marks(self):
        """What the item says of the marks, and the marks each coin and colour button shows:
        each shown mark's outline and ink."""
        return self.js(
            "const seen = mark => { const style = getComputedStyle(mark);"
            "  return style.display === 'none' ? [] : [[style.clipPath, style.backgroundColor]]; };"
            "return [document.getElementById('mnuMarks').getAttribute('role'),"
            "  document.getElementById('mnuMarks').getAttribute('aria-checked'),"
            "  Object.fromEntries([...document.querySelectorAll('.coin, .colour')].map("
            "    control => [control.id, [...control.querySelectorAll('.mark')].flatMap(seen)]))]")

    def expect_marks(self, shown, coin_one=BAR):
        role, checked, drawn = self.marks()
        self.assertEqual(role, "menuitemcheckbox")
        self.assertEqual(checked, "true" if shown else "false")
        expected = {}
        for coin in range(1, 13):
            mark = coin_one if coin == 1 else BAR
            expected[f"picCoin({coin})"] = [mark, mark] if shown else []
        for paint, mark in PAINT_MARKS.items():
            for group in ("Left", "Off", "Right", ""):
                expected[f"cmd{group}{paint}"] = [mark] if shown else []
        self.assertEqual(drawn, expected)

    def test_mark_colors_by_mouse_is_kept_across_a_reload(self):
        self.expect_marks(False)
        self.click("cmdRed")
        self.click("picCoin(1)")
        self.click("mnuGame")
        self.click("mnuMarks")
        self.expect_marks(True, PAINT_MARKS["Red"])
        self.assertEqual(self.js("return localStorage.getItem('quindle-paint-marks')"), "on")
        self.reload()
        self.expect_marks(True, PAINT_MARKS["Red"])
        self.click("mnuGame")
        self.click("mnuMarks")
        self.expect_marks(False)
        self.reload()
        self.expect_marks(False)

    def test_alt_m_and_c_turn_the_marks_on_and_quitting_keeps_them(self):
        self.driver.find_element("tag name", "body").click()
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("m").key_up(Keys.ALT).send_keys(
            "c").perform()
        self.expect_marks(True)
        self.click("mnuGame")
        self.click("mnuQuit")
        self.reload()
        self.expect_marks(True)

    def test_every_two_paints_differ_by_their_marks_in_each_colour_blind_view(self):
        # Coins 1 to 4 painted red, yellow, green and blue, each the same but for its number.
        for coin, paint in enumerate(PAINT_MARKS, 1):
            self.click(f"cmd{paint}")
            self.click(f"picCoin({coin})")
        sets = {"coins": [f"picCoin({coin})" for coin in range(1, 5)]}
        for group in ("", "Left", "Off", "Right"):
            sets[f"cmd{group}"] = [f"cmd{group}{paint}" for paint in PAINT_MARKS]
        shots = {}
        for shown in (True, False):
            self.click("mnuGame")
            self.click("mnuMarks")
            self.assertEqual(self.marks()[1], "true" if shown else "false")
            for ids in sets.values():
                for element_id in ids:
                    shots.setdefault(element_id, []).append(
                        self.driver.find_element("id", element_id).screenshot_as_base64)
        for deficiency, matrix in DEFICIENCIES.items():
            for name, ids in sets.items():
                marks = self.driver.execute_async_script(SEEN_MARKS, [shots[i] for i in ids],
                                                         matrix)
                for a, b in itertools.combinations(range(4), 2):
                    with self.subTest(deficiency=deficiency, controls=name, paints=(a, b)):
                        self.assertGreaterEqual(sum(marks[a]), 20)
                        differing = sum(x != y for x, y in zip(marks[a], marks[b]))
                        self.assertGreaterEqual(differing, 12)

    # ----- the game kept across a reload -----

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


# What a screen reader reads of each picture in the window of the weighings: its caption, its
# column headers, and each row's cells, leaving out the marks drawn for the eye alone.
READ_PICTURES = """
const heard = cell => [...cell.childNodes]
    .filter(n => !(n.getAttribute && n.getAttribute('aria-hidden'))).map(n => n.textContent)
    .join('');
return [...document.querySelectorAll('#weighings-page table')].map(table => ({
    caption: table.caption.textContent,
    headers: [...table.tHead.rows[0].cells].map(c => c.tagName === 'TH' && c.scope === 'col'
        && c.textContent),
    rows: [...table.tBodies[0].rows].map(row => [...row.cells].map((c, n) =>
        n === 0 ? c.tagName === 'TH' && c.scope === 'row' && heard(c) : heard(c)))}));
"""

HEADERS = ["Coin", "May be light", "May be heavy"]
# Coin, may be light, may be heavy: every coin both ways at the start; after 1, 2, 3 and 4
# balanced 5, 6, 7 and 8, coins 9 to 12 both ways and the eight on the scale genuine.
AT_THE_START = [[str(coin), "yes", "yes"] for coin in range(1, 13)]
AFTER_A_BALANCE = ([[f"{coin}, genuine", "no", "no"] for coin in range(1, 9)]
                   + [[str(coin), "yes", "yes"] for coin in range(9, 13)])


# Every colour the pictures' marks are drawn in, as the bytes a canvas paints it with (red,
# green, blue, alpha), whatever form the style gives it in.
PICTURE_INKS = """
const canvas = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
const bytes = colour => {
    canvas.clearRect(0, 0, 1, 1);
    canvas.fillStyle = colour;
    canvas.fillRect(0, 0, 1, 1);
    return [...canvas.getImageData(0, 0, 1, 1).data];
};
const inks = [];
for (const figure of document.querySelectorAll('#weighings-page .figure')) {
    for (const part of [figure, ...figure.children]) {
        const style = getComputedStyle(part);
        const drawn = part instanceof SVGElement
            ? (part === figure ? [] : [style.fill, style.stroke])
            : [style.backgroundColor, style.borderTopColor, style.color];
        inks.push(...drawn.filter(c => c !== 'none').map(bytes));
    }
}
return inks.filter(ink => ink[3] > 0);
"""

# The paints a player colours coins with: red, yellow, green, blue and cyan.
PAINTS = [(255, 0, 0), (255, 255, 0), (0, 255, 0), (0, 0, 255), (0, 255, 255)]


def near_a_paint(ink):
    """Within a quarter of the way from a paint in each of red, green and blue."""
    return any(all(abs(a - b) < 64 for a, b in zip(ink, paint)) for paint in PAINTS)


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


class OpensWeighings(Driving):
    """Plays a first weighing that balances, and opens the window of the weighings."""

    def balanced_first_weighing(self):
        # Coin 9 the odd coin, so that 1, 2, 3 and 4 against 5, 6, 7 and 8 balance.
        words = self.js("return localStorage.getItem('quindle-game')").split(" ")
        words[1] = "9"
        self.js("localStorage.setItem('quindle-game', arguments[0])", " ".join(words))
        self.reload()
        self.assertEqual(self.odd_coin()[0], 9)
        self.weigh_by_pointer([1, 2, 3, 4], [5, 6, 7, 8])

    def open_weighings(self):
        self.click("frmHelp")
        self.click("mnuWeighings")
        self.open_dialog()



class WeighingsWindow(OpensWeighings):
    """The window of the weighings draws the board's pictures as tables a screen reader reads,
    and gives a good weighing only when asked, changing nothing in the game."""

    def test_the_pictures_read_as_tables_of_what_the_weighings_left(self):
        self.balanced_first_weighing()
        self.open_weighings()
        pictures = self.js(READ_PICTURES)
        self.assertEqual([p["headers"] for p in pictures], [HEADERS, HEADERS])
        self.assertEqual([p["rows"] for p in pictures], [AT_THE_START, AFTER_A_BALANCE])
        self.assertTrue(all(p["caption"] for p in pictures))
        self.assertEqual(self.js("return document.querySelectorAll("
                                 "'#weighings-page th.mark-genuine-coin').length"), 8)

    def accessibility_tables(self):
        """Each table in the browser's accessibility tree: its name, and each row's cells as
        their roles and names."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}

        def role(node):
            return node.get("role", {}).get("value")

        def name(node):
            return node.get("name", {}).get("value")

        def under(node, roles):
            for child in (by_id[n] for n in node.get("childIds", []) if n in by_id):
                if role(child) in roles:
                    yield child
                else:
                    yield from under(child, roles)

        cells = {"columnheader", "rowheader", "cell"}
        return [(name(table), [[(role(cell), name(cell)) for cell in under(row, cells)]
                               for row in under(table, {"row"})])
                for table in nodes if role(table) == "table"]

    def glance(self):
        """Each picture at a glance: its caption, and for each coin the tops of its three marks,
        light, coin and heavy, with the marks' names; whether a screen reader is kept out."""
        return self.js("""
            const glance = document.querySelector('#weighings-page .glance');
            return [glance.getAttribute('aria-hidden'), [...glance.querySelectorAll('.strip')]
                .map(strip => [strip.querySelector('.strip-caption').textContent,
                    [...strip.querySelectorAll('.column')].map(column =>
                        [...column.children].map(figure => [
                            Math.round(figure.getBoundingClientRect().top),
                            figure.classList[1]]))])];""")

    def test_the_whole_game_at_a_glance_stands_above_the_account(self):
        self.balanced_first_weighing()
        self.open_weighings()
        self.click("weighings-hint")
        hidden, strips = self.glance()
        self.assertEqual(hidden, "true")
        self.assertEqual([caption for caption, _ in strips], [
            "At the start: 24 of 24 possible", "After the first weighing: 8 of 24 possible"])
        for caption, columns in strips:
            self.assertEqual(len(columns), 12, caption)
            # One row of coins: every coin's light mark at one height, above its oval, above its
            # heavy mark.
            self.assertEqual(len({tuple(top for top, _ in column) for column in columns}), 1,
                             caption)
            self.assertTrue(all(column[0][0] < column[1][0] < column[2][0]
                                for column in columns), caption)
        self.assertEqual([[figure for _, figure in column] for column in strips[1][1]],
                         [["pointing-up", "oval", "pointing-down"]] * 12)
        # After the balance, coins 1 to 8 are genuine and 9 to 12 open both ways.
        marks = self.js("return [...document.querySelectorAll('#weighings-page .glance .strip')]"
                        "[1].querySelectorAll('.column')[0].children[0].getAttribute('class')")
        self.assertIn("line-faded", marks)

    def test_a_screen_reader_reads_each_picture_as_a_table(self):
        self.balanced_first_weighing()
        self.open_weighings()
        self.click("weighings-hint")
        tables = self.accessibility_tables()
        self.assertEqual([name for name, _ in tables], [
            "At the start: 24 of 24 possible", "After the first weighing: 8 of 24 possible",
            "A good weighing now: 8 of 24 possible"])
        heading = [("columnheader", header) for header in HEADERS]
        self.assertEqual(tables[1][1][0], heading)
        self.assertEqual(tables[1][1][1:], [[("rowheader", coin), ("cell", light),
                                             ("cell", heavy)]
                                            for coin, light, heavy in AFTER_A_BALANCE])
        self.assertEqual(tables[2][1][0], heading + [("columnheader", "In the good weighing")])
        self.assertEqual(tables[2][1][10], [("rowheader", "10"), ("cell", "yes"),
                                            ("cell", "yes"), ("cell", "right pan")])

    def test_the_pictures_draw_no_paint_in_any_look(self):
        self.balanced_first_weighing()
        self.open_weighings()
        self.click("weighings-hint")
        for look in ({}, {"prefers-color-scheme": "dark"}, {"forced-colors": "active"}):
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
                {"name": feature, "value": value} for feature, value in look.items()]})
            inks = self.js(PICTURE_INKS)
            with self.subTest(look=look):
                self.assertGreater(len(inks), 100)
                self.assertEqual([ink for ink in inks if near_a_paint(ink)], [])
                # Each of these looks has grey text on a grey ground: so is every ink.
                self.assertEqual([ink for ink in inks if max(ink[:3]) - min(ink[:3]) > 2], [])
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_a_good_weighing_is_shown_only_when_asked_and_changes_nothing(self):
        self.balanced_first_weighing()
        before = self.game_and_view()
        self.open_weighings()
        paragraphs = self.js("return document.querySelectorAll('#weighings-page p').length")
        self.assertEqual(len(self.js(READ_PICTURES)), 2)
        self.assertEqual(self.text("weighings-hint"), "Show A Good Weighing")
        self.click("weighings-hint")
        pictures = self.js(READ_PICTURES)
        self.assertEqual(len(pictures), 3)
        self.assertGreater(
            self.js("return document.querySelectorAll('#weighings-page p').length"), paragraphs)
        hint = pictures[2]
        self.assertEqual(hint["headers"], HEADERS + ["In the good weighing"])
        self.assertEqual([row[:3] for row in hint["rows"]], AFTER_A_BALANCE)
        # Coin 9 and coin 1, known to be genuine, against coins 10 and 11: 3, 3 and 2 left.
        pans = [row[3] for row in hint["rows"]]
        self.assertEqual(pans,
                         ["left pan"] + ["no"] * 7 + ["left pan", "right pan", "right pan", "no"])
        self.assertEqual(self.game_and_view(), before)
        self.assertEqual(self.mismatch(), "")
        # Closed and opened again, the window starts without the hint; its letter asks for it.
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.open_weighings()
        self.assertEqual(len(self.js(READ_PICTURES)), 2)
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("g").key_up(Keys.ALT).perform()
        self.assertEqual(len(self.js(READ_PICTURES)), 3)
        self.assertEqual(self.game_and_view(), before)


# The rows of the board's plan in order, each with its depth and whether it opens: as the page
# must show them, read from the board itself.
BOARD_PLAN = """
const rows = [];
const walk = (row, level) => {
    rows.push([row.words, level, row.below.length > 0]);
    row.below.forEach(below => walk(below, level + 1));
};
walk(JSON.parse(window.quindlePage.module.wholePlan()).first, 1);
return rows;"""


class OpensThePlan(OpensWeighings):
    """Opens the whole plan from the window of the weighings."""

    def open_plan(self):
        self.open_weighings()
        self.click("weighings-plan")
        page_driver.wait_until(lambda: self.js("return document.getElementById('plan').open"),
                               what="The Whole Plan opening")

    def focused_row(self):
        return self.js("const item = document.activeElement;"
                       "return item.getAttribute('role') === 'treeitem' ? "
                       "item.querySelector('.words').textContent : item.id")

    def press(self, *keys):
        for key in keys:
            ActionChains(self.driver).send_keys(key).perform()


class WholePlanWindow(OpensThePlan):
    """The whole plan is the board's tree, read as an ARIA tree, moved through by the keys of the
    WAI-ARIA tree pattern, and closed back to the window of the weighings."""

    def accessibility_tree(self):
        """The tree's name and, for each of its items in order, its name, level and whether it is
        expanded, as the browser hands them to a screen reader."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

        def value(node, key):
            return node.get(key, {}).get("value")

        def prop(node, name):
            return next((p["value"].get("value") for p in node.get("properties", [])
                         if p["name"] == name), None)

        by_id = {node["nodeId"]: node for node in nodes}

        def items_under(node):
            for child in (by_id[n] for n in node.get("childIds", []) if n in by_id):
                if value(child, "role") == "treeitem":
                    yield value(child, "name"), prop(child, "level"), prop(child, "expanded")
                yield from items_under(child)

        trees = [node for node in nodes if value(node, "role") == "tree"]
        return ([value(tree, "name") for tree in trees],
                [item for tree in trees for item in items_under(tree)])

    def test_a_screen_reader_reads_the_boards_plan_as_a_tree(self):
        self.balanced_first_weighing()
        before = self.game_and_view()
        self.open_plan()
        self.assertEqual(self.text("plan-title"), "The Whole Plan")
        self.assertEqual(self.text("weighings-plan"), "Show The Whole Plan")
        names, items = self.accessibility_tree()
        self.assertEqual(names, ["A plan that always finds the odd coin, from the start, for "
                                 "every outcome:"])
        board = self.js(BOARD_PLAN)
        self.assertEqual(items, [(words, level, True if opens else None)
                                 for words, level, opens in board])
        # The first weighing, its three outcomes, their nine and the twenty-seven leaves.
        self.assertEqual(len(items), 40)
        self.assertEqual(items[0][0], "First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 "
                                      "and 8 (your game came this way)")
        self.assertEqual(items[27][0], "If the two sides balance: Second Weighing: coins 1 and 9 "
                                       "against coins 10 and 11 (your game came this way)")
        self.assertEqual(items[-1], ("If the two sides balance: this cannot happen.", 4, None))
        self.assertEqual(self.focused_row(), items[0][0])
        bold = self.js("return [...document.querySelectorAll('#plan-tree .row')]"
                       ".filter(row => getComputedStyle(row).fontWeight === '700').length")
        self.assertEqual(bold, 2)
        self.assertEqual(self.game_and_view(), before)
        # Escape closes the plan alone, back to the window of the weighings.
        self.press(Keys.ESCAPE)
        self.assertFalse(self.js("return document.getElementById('plan').open"))
        self.assertTrue(self.js("return document.getElementById('weighings').open"))
        # The button's letter opens it again.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("p").key_up(Keys.ALT).perform()
        self.assertTrue(self.js("return document.getElementById('plan').open"))

    def test_the_keys_move_through_the_tree(self):
        self.balanced_first_weighing()
        self.open_plan()
        rows = [words for words, _, _ in self.js(BOARD_PLAN)]
        left_heavier = rows[1]
        right_heavier = rows[14]
        # Down goes to the row below, into an open row; Left closes an open row and stays.
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.focused_row(), left_heavier)
        self.press(Keys.ARROW_LEFT)
        self.assertEqual(self.focused_row(), left_heavier)
        self.assertEqual(self.js("return document.activeElement.getAttribute('aria-expanded')"),
                         "false")
        # A closed row's rows are passed over; Up comes back to it.
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.focused_row(), right_heavier)
        self.press(Keys.ARROW_UP)
        self.assertEqual(self.focused_row(), left_heavier)
        # Right opens it and stays, then goes into it; Left from a closed-less leaf goes out.
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_row(), left_heavier)
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_row(), rows[2])
        self.press(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_row(), rows[3])
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_row(), rows[3], "a leaf has nothing to open")
        self.press(Keys.ARROW_LEFT)
        self.assertEqual(self.focused_row(), rows[2])
        self.press(Keys.END)
        self.assertEqual(self.focused_row(), rows[-1])
        self.press(Keys.HOME)
        self.assertEqual(self.focused_row(), rows[0])
        # One row at a time takes Tab: the one the keys last moved to.
        self.assertEqual(self.js("return [...document.querySelectorAll('#plan-tree "
                                 "[tabindex=\"0\"]')].length"), 1)


class WeighingsWindowOnAPhone(OpensThePlan):
    """On a phone the pictures fit the window's width, and the text wraps and scrolls in its page,
    never the window itself."""
    SCREEN = {"width": 360, "height": 640, "scale": 3, "mobile": True}

    def test_the_pictures_fit_the_width(self):
        self.balanced_first_weighing()
        self.open_weighings()
        self.click("weighings-hint")
        page, tables, scrolls = self.js("""
            const page = document.getElementById('weighings-page');
            const box = page.getBoundingClientRect();
            const tables = [...page.querySelectorAll('table')].map(t => {
                const r = t.getBoundingClientRect();
                return [r.left >= box.left, r.right <= box.right];});
            const window = document.getElementById('weighings');
            return [[page.scrollWidth <= page.clientWidth, box.right <= innerWidth,
                     window.scrollHeight <= window.clientHeight],
                    tables, page.scrollHeight > page.clientHeight];""")
        self.assertEqual(page, [True, True, True])
        self.assertEqual(tables, [[True, True]] * 3)
        self.assertTrue(scrolls)

    def test_the_coins_at_a_glance_stand_in_two_rows_of_six(self):
        self.balanced_first_weighing()
        self.open_weighings()
        rows = self.js("""
            return [...document.querySelectorAll('#weighings-page .glance .strip')].map(strip =>
                [...strip.querySelectorAll('.column')].map(c =>
                    Math.round(c.getBoundingClientRect().top)));""")
        self.assertEqual(len(rows), 2)
        for tops in rows:
            self.assertEqual(len(set(tops)), 2)
            self.assertEqual(tops[:6], [tops[0]] * 6)
            self.assertEqual(tops[6:], [tops[6]] * 6)
            self.assertLess(tops[0], tops[6])

    def test_the_plan_fits_the_screen_and_only_its_box_scrolls(self):
        self.balanced_first_weighing()
        self.open_plan()
        fits = self.js("""
            const page = document.getElementById('plan-page');
            const box = page.getBoundingClientRect();
            const plan = document.getElementById('plan');
            const rows = [...page.querySelectorAll('.words')].map(w => w.getBoundingClientRect());
            return [box.left >= 0, box.right <= innerWidth, plan.scrollWidth <= plan.clientWidth,
                    document.documentElement.scrollWidth <= innerWidth,
                    page.scrollHeight > page.clientHeight,
                    rows.every(r => r.right <= box.right + page.scrollWidth - page.clientWidth)];""")
        self.assertEqual(fits, [True] * 6)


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


class Zoomed(Driving):
    """A whole game by keyboard alone in a desktop browser at 400 % zoom: a 1280 x 720 window
    is then 320 x 180 CSS pixels at four device pixels to each."""
    SCREEN = {"width": 320, "height": 180, "scale": 4}

    def test_a_whole_game_by_keyboard(self):
        self.play_by_keyboard()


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
        self.site = site or page_driver.Site(SITE)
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
        self.open_held(site=page_driver.Site(SITE, font_delay=2))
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


class Offline(unittest.TestCase):
    """After one visit the game plays with no server at all, and the browser can install it."""

    def test_plays_offline_after_the_first_visit(self):
        site = page_driver.Site(SITE)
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
        site = page_driver.Site(SITE)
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
        faces = ["fonts/QuindleSans-Regular-ru.woff2", "fonts/QuindleSans-Bold-ru.woff2"]
        driver = self.spoken_offline("ru", ["locale/ru.mo", *faces])
        try:
            self.assertEqual(driver.find_element("id", "cmdWeigh").text, "Взвесить (W)")
            loaded = driver.execute_async_script(
                "Promise.all(['normal', 'bold'].map(weight => document.fonts.load("
                "`${weight} 11px \"Quindle Sans\"`, 'Взвесить'))).then(found => "
                "arguments[0](found.map(fonts => fonts.length)))")
            self.assertEqual(loaded, [2, 2], "the Cyrillic faces were not there offline")
        finally:
            driver.quit()


def unquoted(quoted):
    return quoted[1:-1].replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\")


def catalogue_messages(language):
    """Each message of a catalogue as written: its English texts (one, or one and its plural),
    then its translations."""
    messages, last = [], None
    with open(os.path.join(CATALOGUES, f"{language}.po"), encoding="utf-8") as catalogue:
        for line in map(str.strip, catalogue):
            keyword, _, quoted = line.partition(" ")
            if keyword in ("msgid", "msgid_plural") or keyword.startswith("msgstr"):
                if keyword == "msgid":
                    messages.append(([], []))
                last = messages[-1][0 if keyword.startswith("msgid") else 1]
                last.append(unquoted(quoted))
            elif line.startswith('"') and last is not None:
                last[-1] += unquoted(line)
    return messages


def english_left_over(language):
    """A pattern for each English text the catalogue says otherwise, matching it however its
    placeholders are filled. Texts with too few letters of their own to tell ("{n}.") and those
    the language keeps as they are ("OK") are no sign of English."""
    patterns = []
    for english, translated in catalogue_messages(language):
        for text in english:
            parts = re.split(r"(\{[a-z]+\})", text.replace("&", ""))
            letters = sum(c.isascii() and c.isalpha() for part in parts[::2] for c in part)
            if text in translated or letters < 4:
                continue
            patterns.append(re.compile("".join(
                re.escape(part) if n % 2 == 0 else ".+" for n, part in enumerate(parts))))
    return patterns


class EveryLanguage(Driving):
    """A whole game in each shipped language, chosen in the page and played by keyboard alone
    with the Alt letters its captions show; nothing the accessibility tree tells on the way may
    be left in English. A new catalogue in po/LINGUAS is played with no change here."""

    def told(self):
        """Every name, description and value in the browser's accessibility tree."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return {node[key]["value"] for node in nodes if not node.get("ignored")
                for key in ("name", "description", "value")
                if isinstance(node.get(key, {}).get("value"), str) and node[key]["value"]}

    def letter_of(self, element_id):
        return self.js("return document.getElementById(arguments[0]).dataset.mnemonic",
                       element_id)

    def test_a_whole_game_by_keyboard_says_nothing_in_english(self):
        with open(os.path.join(CATALOGUES, "LINGUAS"), encoding="utf-8") as linguas:
            languages = [line.strip() for line in linguas if line.strip()[:1] not in ("", "#")]
        for language in languages:
            with self.subTest(language=language):
                self.setUp()
                choice = self.driver.find_element("id", "language")
                choice.find_element("css selector", f"option[value='{language}']").click()
                page_driver.wait_until(lambda: self.js(
                    "return document.documentElement.lang") == language.replace("_", "-"),
                    what=f"the page to speak {language}")
                # WebDriver reads a no-break space (French puts one before "?") as a space.
                translated = {english[0]: translation[0].replace("\xa0", " ")
                              for english, translation in catalogue_messages(language)
                              if english and translation}
                told = set()
                self.play_by_keyboard(self.letter_of, translated.get,
                                      lambda: told.update(self.told()))
                english = english_left_over(language)
                self.assertGreater(len(english), 100)
                # The list of languages names each in its own words: English as "English".
                own_names = set(self.js("return [...document.querySelectorAll("
                                        "'#language option')].map(option => option.text)"))
                left = sorted(text for text in told - own_names
                              if any(p.fullmatch(text) for p in english))
                self.assertEqual(left, [], f"left in English in {language}")


# What the page shows and says in each language: the language it names itself in, the Weigh
# Coins button, the Game menu, the first coin's name, the label of the choice of language, and
# the directions once Left is chosen.
SPOKEN = {
    "en": ["en", "Weigh Coins", "Game", "Coin 1", "Language",
           "Click on a coin to place it on the left side of the scale"],
    "de": ["de", "Wiegen", "Spiel", "Münze 1", "Sprache",
           "Klicken Sie auf eine Münze, um sie auf die linke Waagschale zu legen"],
    "pl": ["pl", "Zważ monety", "Gra", "Moneta 1", "Język",
           "Kliknij monetę, aby położyć ją na lewej szalce"],
    "pt_BR": ["pt-BR", "Pesar moedas", "Jogo", "Moeda 1", "Idioma",
              "Clique em uma moeda para colocá-la no prato esquerdo"],
    "ru": ["ru", "Взвесить (W)", "Игра (M)", "Монета 1", "Язык",
           "Щёлкните по монете, чтобы положить её на левую чашу весов"],
}


class Languages(unittest.TestCase):
    """The page speaks the first of the browser's languages it has a catalogue for, or the one
    the player chooses in it, kept across a reload; English, whole, for any other language and
    for a catalogue it cannot read. Each browser is opened with languages of its own."""

    @contextlib.contextmanager
    def opened(self, languages, folder=None):
        site = page_driver.Site(folder or SITE)
        self.driver = page_driver.browser(languages=languages)
        try:
            page_driver.open_game(self.driver, site.url)
            yield
            severe = [entry["message"] for entry in self.driver.get_log("browser")
                      if entry["level"] == "SEVERE" and "favicon" not in entry["message"]]
            self.assertEqual(severe, [], "the browser's console reported errors")
        finally:
            self.driver.quit()
            site.stop()

    def spoken(self):
        """The page's words once it speaks the language chosen at its start."""
        page_driver.wait_for_game(self.driver)
        self.driver.execute_async_script("window.quindlePage.spoken().then(arguments[0])")
        return self.words()

    def words(self):
        def find(element_id):
            return self.driver.find_element("id", element_id)

        shown = [self.driver.execute_script("return document.documentElement.lang"),
                 find("cmdWeigh").text, find("mnuGame").text,
                 find("picCoin(1)").get_attribute("aria-label"),
                 find("language").accessible_name]
        find("cmdLeft").click()
        shown.append(find("lblDirections").text)
        find("cmdOff").click()
        return shown

    def wait_for_language(self, language):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.documentElement.lang") == SPOKEN[language][0],
            what=f"the page to speak {language}")

    def choose(self, language):
        choice = self.driver.find_element("id", "language")
        choice.find_element("css selector", f"option[value='{language}']").click()
        self.wait_for_language(language)

    def test_the_first_of_the_browsers_languages_with_a_catalogue(self):
        for languages, expected in ((["de-AT", "en"], "de"), (["ja", "pl"], "pl"),
                                    (["pt-BR"], "pt_BR"), (["pt"], "pt_BR"), (["ja"], "en")):
            with self.subTest(languages=languages), self.opened(languages):
                self.assertEqual(self.spoken(), SPOKEN[expected])
                self.assertEqual(
                    self.driver.find_element("id", "language").get_attribute("value"), expected)

    def test_a_language_chosen_in_the_page_is_kept_across_a_reload(self):
        with self.opened(["de"]):
            self.assertEqual(self.spoken(), SPOKEN["de"])
            self.choose("pl")
            self.assertEqual(self.words(), SPOKEN["pl"])
            self.driver.refresh()
            self.assertEqual(self.spoken(), SPOKEN["pl"])
            self.choose("en")
            self.assertEqual(self.words(), SPOKEN["en"])
            self.driver.refresh()
            self.assertEqual(self.spoken(), SPOKEN["en"])

    def test_each_language_is_listed_under_its_own_name_whatever_the_page_speaks(self):
        listed = [["en", "en", "English"], ["de", "de", "Deutsch"], ["es", "es", "Español"],
                  ["fr", "fr", "Français"], ["it", "it", "Italiano"], ["nl", "nl", "Nederlands"],
                  ["pl", "pl", "Polski"],
                  ["pt_BR", "pt-BR", "Português (Brasil)"], ["ru", "ru", "Русский"]]
        read = "return [...document.querySelectorAll('#language option')].map(" \
            "option => [option.value, option.lang, option.textContent])"
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(read), listed)
            self.choose("de")
            self.assertEqual(self.driver.execute_script(read), listed)

    def test_the_choice_is_made_by_keyboard(self):
        with self.opened(["en"]):
            self.spoken()
            choice = self.driver.find_element("id", "language")
            choice.send_keys(Keys.END)
            self.assertEqual(choice.get_attribute("value"), "ru")
            self.wait_for_language("ru")
            self.assertEqual(self.words(), SPOKEN["ru"])

    FETCHED_FACES = """
        return performance.getEntriesByType('resource').map(entry => entry.name)
            .filter(name => /fonts\/QuindleSans-\w+-\w+\.woff2$/.test(name))
            .map(name => name.split('/').pop()).sort();"""

    def test_a_language_of_another_script_alone_fetches_faces_of_its_own(self):
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(self.FETCHED_FACES), [],
                             "an English visit fetched a language's faces")
            # A catalogue's bytes, read whole as text, hold letters of any script.
            choice = self.driver.find_element("id", "language")
            for latin, tag in (("de", "de"), ("es", "es"), ("fr", "fr"), ("it", "it"),
                               ("nl", "nl"), ("pl", "pl"), ("pt_BR", "pt-BR")):
                choice.find_element("css selector", f"option[value='{latin}']").click()
                page_driver.wait_until(lambda: self.driver.execute_script(
                    "return document.documentElement.lang") == tag,
                    what=f"the page to speak {latin}")
                self.assertEqual(self.driver.execute_script(self.FETCHED_FACES), [],
                                 f"{latin} fetched a language's faces")
            self.choose("ru")
            self.assertEqual(self.driver.execute_script(self.FETCHED_FACES),
                             ["QuindleSans-Bold-ru.woff2", "QuindleSans-Regular-ru.woff2"])
            self.assertTrue(self.driver.execute_script(
                "return document.fonts.check('bold 11px \"Quindle Sans\"', 'Взвесить')"))

    PAGE_WORDS = """
        const closes = [...document.querySelectorAll('dialog .close')];
        return [document.querySelector('meta[name="description"]').content,
                ...new Set(closes.map(close => close.getAttribute('aria-label'))),
                document.querySelector('#ended p').textContent,
                document.getElementById('restart').textContent];"""

    def manifest(self):
        """Where the page points a browser that installs it, and what it reads there."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            const link = document.querySelector('link[rel="manifest"]');
            fetch(link.href).then(response => response.json()).then(manifest => done(
                [link.getAttribute('href'), manifest.lang, manifest.description]));""")

    def test_the_pages_own_words_follow_the_language(self):
        english = ["Find the odd coin among twelve in three weighings.", "Close",
                   "Quindle has ended.", "Start Quindle again"]
        german = ["Finden Sie in drei Wägungen unter zwölf Münzen die falsche.", "Schließen",
                  "Quindle wurde beendet.", "Quindle neu starten"]
        with self.opened(["en"]):
            self.spoken()
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), english)
            self.choose("de")
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), german)
            self.assertEqual(self.manifest(), ["manifest-de.webmanifest", "de", german[0]])
            self.choose("pt_BR")
            self.assertEqual(self.manifest(), [
                "manifest-pt_BR.webmanifest", "pt-BR",
                "Encontre em três pesagens a moeda falsa entre doze."])
            # The board's English is the page's own, as written in it.
            self.choose("en")
            self.assertEqual(self.driver.execute_script(self.PAGE_WORDS), english)
            self.assertEqual(self.manifest(), ["manifest.webmanifest", "en", english[0]])

    def message_box(self):
        """The message box once it is open: its title and prompt."""
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('message').open"), what="the message box")
        return [self.driver.find_element("id", "message-title").text,
                self.driver.find_element("id", "message-prompt").text]

    # Each language's message box on empty pans, and whether the language has faces of its own,
    # which then arrive under the dialog too and have the page measure and draw again beneath it.
    UNDER_A_DIALOG = (
        ("de", ["Achtung!", "Wie wäre es, ein paar Münzen auf die Waage zu legen?"], False),
        ("ru", ["Постойте!", "Может, положите на весы несколько монет?"], True),
    )

    # The choice, with a note of whether faces of a language's own came since: the page's own
    # listener, added before this one, has heard them first.
    CHOOSE_UNDER_A_DIALOG = """
        const [language] = arguments;
        window.ownFacesCame = false;
        document.fonts.addEventListener('loadingdone', event => {
            window.ownFacesCame ||= event.fontfaces.some(
                face => face.unicodeRange !== 'U+0-10FFFF');
        });
        const choice = document.getElementById('language');
        choice.value = language;
        choice.dispatchEvent(new Event('change'));"""

    def test_a_catalogue_arriving_under_a_dialog_is_spoken_once_it_closes(self):
        for language, box, own_faces in self.UNDER_A_DIALOG:
            with self.subTest(language=language), self.opened(["en"]):
                self.spoken()
                self.driver.find_element("id", "cmdWeigh").click()
                self.assertEqual(self.message_box(),
                                 ["Hey!", "How about putting some coins on the scale?"])
                # The list lies under the modal box, out of the player's reach: the choice stands
                # for a catalogue that arrives late, as it may on a slow network.
                self.driver.execute_script(self.CHOOSE_UNDER_A_DIALOG, language)
                page_driver.wait_until(lambda: self.driver.execute_script(
                    "return performance.getEntriesByType('resource').some(entry => "
                    "entry.name.endsWith(`/locale/${arguments[0]}.mo`) && entry.responseEnd > 0)",
                    language), what="the catalogue to arrive")
                if own_faces:
                    page_driver.wait_until(lambda: self.driver.execute_script(
                        "return window.ownFacesCame"), what="the language's faces to arrive")
                self.driver.find_element("id", "message-ok").click()
                self.wait_for_language(language)
                self.assertEqual(self.words(), SPOKEN[language])
                self.driver.find_element("id", "cmdWeigh").click()
                self.assertEqual(self.message_box(), box)
                self.driver.find_element("id", "message-ok").click()

    def test_a_damaged_catalogue_gives_english_whole(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        site = os.path.join(folder, "site")
        shutil.copytree(SITE, site)
        with open(os.path.join(site, "locale", "de.mo"), "r+b") as catalogue:
            catalogue.truncate(100)
        with self.opened(["de"], site):
            self.assertEqual(self.spoken(), SPOKEN["en"])


class EveryLanguageFits(unittest.TestCase):
    """In each language the page offers, at a desktop browser's size and on a phone, every
    caption and record of the window, every menu title and item, each message, the help windows,
    About, the endings and Play Again, and the weighings' window with its marks of a good weighing
    are drawn inside what holds them, in the page's own font: condensed where the board's rule
    allows, wrapped where the page wraps it."""

    # Each visible text's drawn box, condensing included, against its control's box, in CSS
    # pixels: half a pixel each way, the browser's rounding, and two more down for a caption,
    # where the last line's box reaches below its letters (the colours label's two lines in
    # English); a line more is thirteen. A record's every line stands inside its panel's frame,
    # however many lines it has. Returns what is drawn outside.
    OUTSIDE = """
        const within = (inner, outer, below) => inner.left >= outer.left - 0.5
            && inner.right <= outer.right + 0.5 && inner.top >= outer.top - 0.5
            && inner.bottom <= outer.bottom + below;
        const framed = element => {
            const box = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            return {left: box.left + parseFloat(style.borderLeftWidth),
                    right: box.right - parseFloat(style.borderRightWidth),
                    top: box.top + parseFloat(style.borderTopWidth),
                    bottom: box.bottom - parseFloat(style.borderBottomWidth)};
        };
        const outside = [];
        for (const [selector, boxOf, below] of [
            ['#client .push, #client .label', e => e.getBoundingClientRect(), 2],
            ['#client .panel .line > span', e => framed(e.closest('.panel')), 0.5],
            ['#menubar .menu > button',
             e => document.getElementById('menubar').getBoundingClientRect(), 2],
            ['#menubar [role="menuitem"]', e => e.getBoundingClientRect(), 2],
            ['dialog[open] p', e => e.closest('dialog').getBoundingClientRect(), 2]]) {
            for (const element of document.querySelectorAll(selector)) {
                const range = document.createRange();
                range.selectNodeContents(element);
                const drawn = range.getBoundingClientRect();
                const box = boxOf(element);
                if (drawn.width > 0 && !within(drawn, box, below)) {
                    outside.push(`${element.id || selector} "${element.textContent}" `
                        + `${JSON.stringify(drawn)} ${JSON.stringify(box)}`);
                }
            }
        }
        return outside;"""

    # The open dialog inside the viewport; nothing in it wider than its box, which would scroll
    # sideways; and each word inside what holds it, to half a pixel: a button's words and a pan's
    # mark's inside them, the title clear of the frame's close button, a page's words within its
    # width (they scroll down it) and a message's within its window. Word by word, for the
    # spaces a printed line wraps at hang past the page's edge unseen.
    DIALOG_OUTSIDE = """
        const dialogOutside = () => {
            const dialog = document.querySelector('dialog[open]');
            const rect = element => element.getBoundingClientRect();
            const box = rect(dialog);
            const close = dialog.querySelector('.close');
            const outside = [];
            if (box.left < 0 || box.top < 0 || box.right > innerWidth
                || box.bottom > innerHeight) {
                outside.push(`${dialog.id} past the viewport ${JSON.stringify(box)}`);
            }
            const seen = [dialog, ...dialog.querySelectorAll('*')].filter(e =>
                e instanceof HTMLElement && !e.closest('.unseen') && e.getClientRects().length);
            for (const element of seen.filter(e => e.scrollWidth > e.clientWidth + 1)) {
                outside.push(`${dialog.id} ${element.id || element.className || element.tagName}`
                    + ` scrolls sideways: ${element.scrollWidth} > ${element.clientWidth}`);
            }
            const holderOf = element => {
                const holder = element.closest('button, .pill');
                const bar = element.closest('.titlebar');
                const page = element.closest('.page');
                if (holder) {
                    return rect(holder);
                }
                if (bar) {
                    const {left, top, bottom, right} = rect(bar);
                    return {left, top, bottom, right: close ? rect(close).left : right};
                }
                if (page) {
                    const left = rect(page).left + page.clientLeft;
                    return {left, right: left + page.clientWidth, top: -Infinity,
                            bottom: Infinity};
                }
                return box;
            };
            const texts = document.createTreeWalker(dialog, NodeFilter.SHOW_TEXT);
            for (let text = texts.nextNode(); text; text = texts.nextNode()) {
                const element = text.parentElement;
                if (element.closest('.unseen') || !element.getClientRects().length) {
                    continue;
                }
                const holder = holderOf(element);
                for (const word of text.textContent.matchAll(/\S+/g)) {
                    const range = document.createRange();
                    range.setStart(text, word.index);
                    range.setEnd(text, word.index + word[0].length);
                    const drawn = range.getBoundingClientRect();
                    if (drawn.left < holder.left - 0.5 || drawn.right > holder.right + 0.5
                        || drawn.top < holder.top - 0.5 || drawn.bottom > holder.bottom + 0.5) {
                        outside.push(`${dialog.id} "${word[0]}" ${JSON.stringify(drawn)} `
                            + JSON.stringify(holder));
                    }
                }
            }
            return outside;
        };"""

    SIZES = {"a desktop browser": dict(width=1280, height=900),
             "a phone": dict(width=390, height=844, mobile=True)}

    def outside(self):
        return self.driver.execute_script(self.OUTSIDE)

    def dialog_outside(self):
        return self.driver.execute_script(self.DIALOG_OUTSIDE + "return dialogOutside();")

    # Clicks each control in turn, in one call: a click while the board is busy with the one
    # before (a dialog it waits on) would be lost, as a player's is, and the test stops there.
    def click(self, *element_ids):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return !window.quindlePage.busy()"), what="the board")
        self.assertIsNone(self.driver.execute_script(
            "for (const id of arguments[0]) {"
            "  if (window.quindlePage.busy()) { return id; }"
            "  document.getElementById(id).click();"
            "}"
            "return null;", element_ids), "a click the board could not take")

    # A dialog's button, pressed while the board waits for its answer.
    def press(self, element_id):
        self.driver.execute_script("document.getElementById(arguments[0]).click()", element_id)

    def wait_for_dialog(self, dialog_id):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById(arguments[0]).open", dialog_id),
            what=dialog_id)

    def wait_for_no_dialog(self):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return !document.querySelector('dialog[open]') && !window.quindlePage.busy()"),
            what="the dialog to close")

    def settle(self):
        page_driver.wait_until(lambda: self.driver.execute_script(
            "const page = window.quindlePage;"
            "return !page.busy() && !page.module.testState().tiltRunning"),
            what="the pans")

    def choose(self, language):
        # The list is filled once the page has drawn its first frame.
        option = page_driver.wait_until(lambda: self.driver.find_elements(
            "css selector", f"#language option[value='{language}']"), what="the list")[0]
        tag = option.get_attribute("lang")
        option.click()
        page_driver.wait_until(lambda: self.driver.execute_script(
            "return document.documentElement.lang") == tag, what=f"the page to speak {language}")
        self.driver.execute_async_script("window.quindlePage.spoken().then(arguments[0])")

    def lay(self, left, right):
        for side, coins in (("cmdLeft", left), ("cmdRight", right)):
            self.click(side, *(f"picCoin({coin})" for coin in coins))

    def message_after(self, element_id):
        self.click(element_id)
        self.wait_for_dialog("message")
        seen = self.outside() + self.dialog_outside()
        self.press("message-ok")
        self.wait_for_no_dialog()
        return seen

    def weigh(self, left, right):
        self.lay(left, right)
        self.click("cmdWeigh")
        self.settle()
        self.click("cmdResetScale", "cmdReset")

    def menus_outside(self):
        seen = []
        for title in self.driver.find_elements("css selector", "#menubar .menu > button"):
            title.click()
            seen += self.outside()
            title.send_keys(Keys.ESCAPE)
        return seen

    # About, the two help pages and the weighings' window with a good weighing asked for, each
    # opened from its menu item, seen, and closed: none of them waits on the board.
    def help_windows_outside(self):
        return self.driver.execute_script(self.DIALOG_OUTSIDE + """
            const outside = [];
            for (const item of ['mnuAbout', 'mnuWhatIs', 'mnuHow', 'mnuWeighings']) {
                document.getElementById(item).click();
                if (item === 'mnuWeighings') {
                    document.getElementById('weighings-hint').click();
                }
                outside.push(...dialogOutside());
                document.querySelector('dialog[open]').close();
            }
            return outside;""")

    # A wrong guess and a right one: each message, and Play Again after it, closed from its
    # frame, which leaves the game guessing.
    def endings_outside(self, odd, genuine):
        seen = []
        for coin in (genuine, odd):
            self.click(f"picCoin({coin})")
            self.wait_for_dialog("message")
            seen += self.dialog_outside()
            self.press("message-ok")
            self.wait_for_dialog("playagain")
            seen += self.dialog_outside()
            self.driver.execute_script("document.querySelector('#playagain .close').click()")
            self.wait_for_no_dialog()
        return seen

    # Each action's directions and bold button, the messages of weighings refused and of a
    # seventh coin on a pan, the help windows and the weighings' with a good weighing, a record
    # of each outcome with five coins a side, the highest coins first (the balance's left list
    # then pushes its right one onto a line of its own, and its verdict to a fifth line), the
    # guess and the endings.
    def everything_outside(self):
        seen = self.outside() + self.menus_outside()
        for action in ("cmdLeft", "cmdRight", "cmdOff", "cmdRed", "cmdYellow", "cmdGreen",
                       "cmdBlue"):
            self.click(action)
            seen += self.outside()
        seen += self.message_after("cmdWeigh")
        self.lay([1], [2, 3])
        seen += self.message_after("cmdWeigh")
        self.lay([4, 5, 6, 11, 12], [7, 8, 9, 10])
        seen += self.message_after("cmdWeigh")
        self.click("cmdLeft")
        seen += self.message_after("picCoin(7)")
        self.click("cmdReset")
        weights = self.driver.execute_script("return window.quindlePage.module.testState()")
        odd = next(coin for coin, weight in enumerate(weights["weights"], 1) if weight != 1)
        others = [coin for coin in range(12, 0, -1) if coin != odd]
        self.weigh([odd] + others[:4], others[4:9])
        seen += self.help_windows_outside()
        self.weigh(others[:5], [odd] + others[5:9])
        self.weigh(others[:5], others[5:10])
        self.click("cmdGuess")
        return seen + self.outside() + self.endings_outside(odd, others[0])

    def test_every_text_is_drawn_inside_its_control(self):
        for size, screen in self.SIZES.items():
            site = page_driver.Site(SITE)
            self.driver = page_driver.browser(**screen)
            try:
                page_driver.open_game(self.driver, site.url)
                languages = [option.get_attribute("value") for option in page_driver.wait_until(
                    lambda: self.driver.find_elements("css selector", "#language option"),
                    what="the list")]
                for language in languages:
                    with self.subTest(size=size, language=language):
                        page_driver.open_game(self.driver, site.url)
                        self.choose(language)
                        self.assertEqual(self.everything_outside(), [])
            finally:
                self.driver.quit()
                site.stop()


class ScreenWidths(unittest.TestCase):
    """Where the window fits and a mouse points, it stands at its own size. On a phone, or a
    screen narrower than the window, it parts in two, scaled up to fill the width, with targets
    a finger can hit and type that can be read."""

    MEASURE = """
        const seen = element => element.getClientRects().length > 0;
        const scaled = element => {
            const stage = element.closest('.stage');
            return stage ? new DOMMatrix(getComputedStyle(stage).transform).a : 1;
        };
        const targets = [...document.querySelectorAll('#app button')].filter(seen);
        const small = targets.map(t => [t.id || t.textContent, t.getBoundingClientRect()])
            .filter(([, r]) => r.width < 24 || r.height < 24).map(([name]) => name);
        const main = targets.filter(t => /^(picCoin|cmd(Left|Off|Right|Reset|Weigh)$)/.test(t.id))
            .map(t => t.getBoundingClientRect())
            .map(r => Math.max(r.width, r.height));
        const texts = [...document.querySelectorAll('#app *')].filter(seen).filter(e =>
            [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim()));
        const type = texts.map(e => parseFloat(getComputedStyle(e).fontSize) * scaled(e));
        const parts = [...document.querySelectorAll('.part')].map(p => p.getBoundingClientRect());
        return {
            overflow: document.documentElement.scrollWidth - innerWidth,
            small: small, largest: Math.min(...main), type: Math.min(...type),
            spread: Math.max(...parts.map(p => p.right)) - Math.min(...parts.map(p => p.left)),
            width: innerWidth,
            app: document.getElementById('app').getBoundingClientRect().toJSON(),
        };"""

    def measure(self, width, height, mobile):
        site = page_driver.Site(SITE)
        driver = page_driver.browser(width=width, height=height, mobile=mobile)
        try:
            page_driver.open_game(driver, site.url)
            page_driver.wait_until(lambda: driver.execute_script(
                "return document.fonts.status === 'loaded'"), what="the fonts")
            return driver.execute_script(self.MEASURE)
        finally:
            driver.quit()
            site.stop()

    def test_a_phone_gets_targets_for_a_finger_and_type_to_read(self):
        for width, height in ((390, 844), (360, 640), (844, 390)):
            with self.subTest(width=width, height=height):
                seen = self.measure(width, height, mobile=True)
                self.assertLessEqual(seen["overflow"], 0)
                self.assertEqual(seen["small"], [])
                self.assertGreaterEqual(seen["largest"], 44)
                self.assertGreaterEqual(seen["type"], 14)
                if width < height:
                    self.assertGreater(seen["spread"], seen["width"] - 24)

    def test_a_narrow_window_reflows_without_scrolling_sideways(self):
        # 320 CSS pixels: a desktop browser's window at 400 % zoom.
        seen = self.measure(320, 600, mobile=False)
        self.assertLessEqual(seen["overflow"], 0)
        self.assertGreater(seen["spread"], seen["width"] - 24)
        self.assertGreaterEqual(seen["type"], 14)

    def test_a_wide_screen_sees_the_window_at_its_size(self):
        app = self.measure(800, 600, mobile=False)["app"]
        self.assertEqual((app["left"], app["width"], app["height"]), (16, 515, 336))

    def test_the_window_follows_a_browser_window_resized(self):
        site = page_driver.Site(SITE)
        driver = page_driver.browser(width=800, height=600)
        try:
            page_driver.open_game(driver, site.url)
            # Twice as large, back to its own size, parted in two (as wide as the page), and
            # back again: the frame always holds the client area, and nothing scrolls sideways.
            for width, height, app_width in ((1100, 800, 1028), (800, 600, 515),
                                             (400, 600, None), (800, 600, 515)):
                with self.subTest(width=width, height=height):
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": 1,
                        "mobile": False})
                    page_driver.wait_until(lambda: driver.execute_script(
                        "return innerWidth === arguments[0]", width), what="the new size")
                    seen = driver.execute_async_script(
                        "requestAnimationFrame(() => requestAnimationFrame(() => "
                        f"arguments[0]((() => {{ {self.MEASURE} }})())))")
                    sizes = driver.execute_script(
                        "return [document.getElementById('client').offsetWidth,"
                        " document.documentElement.clientWidth]")
                    self.assertLessEqual(seen["overflow"], 0)
                    if app_width:
                        self.assertEqual((seen["app"]["width"], sizes[0]),
                                         (app_width, app_width - 2))
                    else:
                        self.assertEqual(seen["app"]["width"], sizes[1])
        finally:
            driver.quit()
            site.stop()


class TypeSettings(unittest.TestCase):
    """A player's larger default font size, or a minimum font size above the window's 11
    pixels, enlarges the whole window, its type and its controls alike: nothing shrinks and no
    text outgrows its control."""

    def window_with(self, type_sizes, font_delay=0, language=None, sans_serif=None):
        site = page_driver.Site(SITE, font_delay=font_delay)
        driver = page_driver.browser(width=800, height=700, type_sizes=type_sizes,
                                     languages=language and [language], sans_serif=sans_serif)
        try:
            page_driver.open_game(driver, site.url)
            if language:
                page_driver.wait_until(lambda: driver.execute_script(
                    "return document.documentElement.lang") == language,
                    what=f"the page to speak {language}")
                page_driver.wait_for_game(driver)
            return driver.execute_script("""
                const seen = [...document.querySelectorAll('#app button, #app .label')]
                    .filter(e => e.getClientRects().length);
                const wide = seen.filter(e => e.scrollWidth > e.clientWidth);
                const tall = seen.filter(e => e.classList.contains('push')
                    && e.scrollHeight > e.clientHeight);
                return {width: document.getElementById('app').getBoundingClientRect().width,
                        type: parseFloat(getComputedStyle(document.getElementById('cmdReset'))
                            .fontSize),
                        over: [...wide, ...tall].map(e => e.id),
                        fitted: Object.fromEntries(seen.map(e => [e.id,
                            e.querySelector(':scope > .fitted')?.style.transform || ''])),
                        font: document.fonts.check('11px "Quindle Sans"')};""")
        finally:
            driver.quit()
            site.stop()

    def test_a_font_that_comes_late_is_measured_when_it_comes(self):
        # Until the game's font arrives the browser lays text out in the widths of its generic
        # family: the captions fitted then are fitted again in the font that came. Spanish has
        # captions condensed to fit, and condensed further in a stand-in as wide as DejaVu Sans.
        plain = self.window_with(None, language="es")
        late = self.window_with(None, font_delay=1.5, language="es", sans_serif="DejaVu Sans")
        self.assertNotEqual(set(plain["fitted"].values()), {""})
        self.assertTrue(late["font"])
        self.assertEqual(late["over"], [])
        self.assertEqual(late["fitted"], plain["fitted"])

    def test_larger_type_enlarges_the_window_whole(self):
        plain = self.window_with(None)
        self.assertEqual((plain["width"], plain["type"], plain["over"]), (515, 11, []))
        for sizes, scale in (((16, 16), 16 / 11), ((22, 0), 22 / 16)):
            with self.subTest(sizes=sizes):
                seen = self.window_with(sizes)
                self.assertEqual(seen["over"], [])
                self.assertAlmostEqual(seen["type"], 11 * scale, places=2)
                self.assertAlmostEqual(seen["width"], 2 + 513 * scale, delta=1)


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
        site = page_driver.Site(SITE)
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
            for _, element_id in TO_TIPPED:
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


class Browsers(unittest.TestCase):
    """An older browser still plays; one that cannot start the game says so in plain words
    instead of staying blank. Each browser is stood in for by changing what the page finds."""

    def setUp(self):
        self.site = page_driver.Site(SITE)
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

    def test_an_older_browser_still_plays(self):
        # No base64 decoder of its own.
        self.open_in("delete Uint8Array.fromBase64;")
        page_driver.wait_for_game(self.driver)
        self.driver.find_element("id", "cmdLeft").click()
        self.driver.find_element("id", "picCoin(5)").click()
        self.assertEqual(self.driver.execute_script(
            "return JSON.parse(window.quindlePage.module.view()).coins[4].side"), "left")
        self.assertFalse(self.driver.find_element("id", "status").is_displayed())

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
        self.driver.get("file://" + os.path.join(os.path.abspath(SITE), "index.html"))
        self.assertIn("not from a file on disk", self.status())


def group_suite(group):
    loader = unittest.TestLoader()
    cases = {case.__name__: case for case in globals().values()
             if isinstance(case, type) and issubclass(case, unittest.TestCase)
             and loader.getTestCaseNames(case)}
    named = set().union(*GROUPS.values())
    if not named <= cases.keys():
        sys.exit(f"no such class of tests: {sorted(named - cases.keys())}")
    wanted = GROUPS[group] if group in GROUPS else cases.keys() - named
    return unittest.TestSuite(loader.loadTestsFromTestCase(cases[name]) for name in sorted(wanted))


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    if not page_driver.available() or not os.path.isdir(SITE):
        print("SKIPPED: needs chromium, chromium-driver and the web build (cmake --preset web)")
        sys.exit(77)
    if len(sys.argv) == 2 and sys.argv[1] in {*GROUPS, "others"}:
        result = unittest.TextTestRunner(verbosity=2).run(group_suite(sys.argv[1]))
        sys.exit(0 if result.wasSuccessful() else 1)
    unittest.main(verbosity=2)
