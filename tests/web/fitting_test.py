# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The window's controls where it was laid out, and every text drawn inside what holds it: each
record in its panel, condensed where it must be, and in each language the page offers every
caption, menu, message and window."""
import unittest

import driving
from driving import Driving
from quindle_tools import page as page_driver
from selenium.webdriver.common.keys import Keys


class Layout(Driving):
    """The window at its own size in a desktop browser: each control where the board placed it,
    and the records of the widest weighings inside their panels."""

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
            site = page_driver.Site(driving.SITE)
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


if __name__ == "__main__":
    driving.main()
