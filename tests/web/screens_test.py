# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The window on every screen: at its own size where it fits, parted in two on a phone or a
narrow window, following a window resized, enlarged whole by a player's type settings, and
played by keyboard at 400 % zoom; the help pages printed line by line where they fit and flowing
where they do not, and every scrolled window's words clear of its scrollbar."""
import itertools
import unittest

import driving
from driving import Driving
from quindle_tools import page as page_driver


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
        site = page_driver.Site(driving.SITE)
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
        site = page_driver.Site(driving.SITE)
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


def help_browser(width, height, mobile, language):
    """A browser of that size speaking that language, the game open and its words spoken."""
    site = page_driver.Site(driving.SITE)
    driver = page_driver.browser(width=width, height=height, mobile=mobile,
                                 languages=[language])
    page_driver.open_game(driver, site.url)
    page_driver.wait_until(lambda: driver.execute_script(
        "return document.documentElement.lang") == language, what=f"the page to speak {language}")
    driver.execute_async_script("window.quindlePage.spoken().then(arguments[0])")
    page_driver.wait_until(lambda: driver.execute_script(
        "return document.fonts.status === 'loaded'"), what="the fonts")
    return site, driver


def open_window(driver, *element_ids):
    """Closes every window, clicks each in turn (a menu item, then a button of the window it
    opened) and returns the window left open."""
    driver.execute_script("document.querySelectorAll('dialog[open]').forEach(d => d.close())")
    for element_id in element_ids:
        driver.execute_script("document.getElementById(arguments[0]).click()", element_id)
    return page_driver.wait_until(lambda: driver.execute_script(
        "const open = document.querySelectorAll('dialog[open]');"
        "return open.length && open[open.length - 1].id"), what=f"the window of {element_ids}")


class HelpPages(unittest.TestCase):
    """The help pages print the game's own lines where the window holds them; on a phone each
    paragraph and each numbered step flows as one, the step's number hanging before its words."""

    # The words of the open help page, each its drawn box, grouped by the block they stand in and
    # by the row they are drawn on. A word the browser broke across two rows is a fault.
    WORDS = """
        const page = document.querySelector('dialog[open] .printed');
        const faults = [];
        const blocks = [...page.querySelectorAll('.block')].map(block => {
            const words = [];
            const texts = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
            for (let text = texts.nextNode(); text; text = texts.nextNode()) {
                for (const word of text.textContent.matchAll(/\\S+/g)) {
                    const range = document.createRange();
                    range.setStart(text, word.index);
                    range.setEnd(text, word.index + word[0].length);
                    const rects = range.getClientRects();
                    if (rects.length !== 1) {
                        faults.push(`"${word[0]}" drawn in ${rects.length} pieces`);
                    }
                    words.push({word: word[0], box: rects[0],
                                marker: !!text.parentElement.closest('.marker')});
                }
            }
            const rows = [];
            for (const word of words) {
                const row = rows[rows.length - 1];
                if (row && Math.abs(row[0].box.top - word.box.top) < 1) {
                    row.push(word);
                } else {
                    rows.push([word]);
                }
            }
            return {block, rows};
        });"""

    # On a narrow screen: a row ends only where its next word, and the space before it, would
    # not fit after it (the space measured in the block's own font), each step
    # begins a row of its own with its number, and every later row of the step starts where its
    # words started after the number.
    FLOWING = WORDS + """
        blocks.forEach(({block, rows}, at) => {
            const style = getComputedStyle(block);
            const right = block.getBoundingClientRect().right - parseFloat(style.paddingRight);
            const pen = document.createElement('canvas').getContext('2d');
            pen.font = style.font;
            const space = pen.measureText(' ').width;
            rows.slice(1).forEach((row, n) => {
                const last = rows[n][rows[n].length - 1];
                if (last.box.right + space + row[0].box.width <= right) {
                    faults.push(`"${row[0].word}" would fit after "${last.word}"`);
                }
            });
            const marker = block.querySelector('.marker');
            if (!marker) {
                return;
            }
            const first = rows[0];
            const above = at > 0 ? blocks[at - 1].block.getBoundingClientRect().bottom : -Infinity;
            if (!first[0].marker || first[0].box.top < above) {
                faults.push(`"${block.textContent}" does not begin a row with its number`);
            }
            const words = first.find(word => !word.marker).box.left;
            for (const row of rows.slice(1)) {
                if (Math.abs(row[0].box.left - words) > 0.5 || row[0].box.left
                    <= marker.getBoundingClientRect().left) {
                    faults.push(`"${row[0].word}" at ${row[0].box.left}, not ${words}`);
                }
            }
        });
        return faults;"""

    # On a wide screen: the lines as the page holds them, each drawn whole on one row from the
    # page's left edge, one below the other at the window's line pitch, an empty line's pitch
    # before a block that has one.
    PRINTED = """
        const page = document.querySelector('dialog[open] .printed');
        const left = page.getBoundingClientRect().left + page.clientLeft
            + parseFloat(getComputedStyle(page).paddingLeft);
        const pitch = parseFloat(getComputedStyle(page).lineHeight);
        const faults = [];
        let row = 0;
        const top = page.querySelector('.line').getBoundingClientRect().top;
        for (const block of page.querySelectorAll('.block')) {
            row += block.classList.contains('after-gap') ? 1 : 0;
            for (const line of block.querySelectorAll('.line')) {
                const box = line.getBoundingClientRect();
                const range = document.createRange();
                range.selectNodeContents(line);
                const drawn = range.getBoundingClientRect();
                if (Math.abs(box.top - (top + row * pitch)) > 0.5
                    || Math.abs(box.height - pitch) > 0.5 || Math.abs(drawn.left - left) > 0.5
                    || drawn.right > left + page.clientWidth + 0.5) {
                    faults.push(`row ${row} "${line.textContent}" ${JSON.stringify(drawn)}`);
                }
                row += 1;
            }
        }
        return faults;"""

    PAGES = (("mnuWhatIs", "whatis"), ("mnuHow", "how"))

    def test_on_a_phone_each_paragraph_and_step_flows_whole(self):
        for language in ("en", "de", "ru"):
            site, driver = help_browser(390, 844, True, language)
            try:
                for item, window in self.PAGES:
                    with self.subTest(language=language, window=window):
                        self.assertEqual(open_window(driver, item), window)
                        self.assertEqual(driver.execute_script(self.FLOWING), [])
            finally:
                driver.quit()
                site.stop()

    def test_lines_of_chinese_and_japanese_join_with_no_space(self):
        # The English page, marked as each language in turn: where it flows, a space parts its
        # lines but in the two languages that write none between words.
        site, driver = help_browser(390, 844, True, "en")
        try:
            self.assertEqual(open_window(driver, "mnuHow"), "how")
            self.assertEqual(driver.execute_script("""
                const page = document.querySelector('dialog[open] .printed');
                return ['en', 'ja', 'zh-Hans', 'de', 'zh-TW'].map(language => {
                    page.lang = language;
                    const spaces = [...page.querySelectorAll('.between')];
                    const drawn = spaces.filter(space => space.getClientRects().length);
                    return `${language} ${drawn.length} of ${spaces.length}`;
                });"""), ["en 14 of 14", "ja 0 of 14", "zh-Hans 0 of 14", "de 14 of 14",
                          "zh-TW 0 of 14"])
        finally:
            driver.quit()
            site.stop()

    def test_on_a_desktop_the_lines_are_the_games(self):
        what_is = ["Before you lie 12 coins, all of identical appearance and",
                   "condition.  All but one weigh exactly the same and the odd",
                   "coin could weigh less OR more than the others.",
                   "",
                   "Your job is to, with the aid of a simple balancing scale, ",
                   "discover which is the odd coin.  You don't need  to know",
                   "whether it is heavier or lighter, nor the actual weight of",
                   "any of the coins.  Simply place some coins on the left side",
                   "of the scale and an equal number on the right and then",
                   "weigh them.  The results will lead you to rule some of the",
                   "coins out.  Through a series of weighings and by process of",
                   "elimination, you must determine which is the odd coin."]
        steps = ["To move coins to and from the scale:",
                 "     1 - Click the Left, Right, Off, or All Off button.",
                 "     2 - Click the coin(s) that you wish to move.",
                 "",
                 "To color code individual coins:",
                 "     1 - Click on any of the colored buttons on the upper.",
                 "         right.",
                 "     2 - Click on the coin(s) you wish to change to that color."]
        for language in ("en", "de", "ru"):
            site, driver = help_browser(1280, 900, False, language)
            try:
                for item, window in self.PAGES:
                    with self.subTest(language=language, window=window):
                        self.assertEqual(open_window(driver, item), window)
                        page = driver.find_element("css selector", "dialog[open] .printed")
                        lines = driver.execute_script(driving.PRINTED_LINES, page)
                        if language == "en":
                            self.assertEqual(lines if window == "whatis" else lines[16:24],
                                             what_is if window == "whatis" else steps)
                        self.assertEqual(driver.execute_script(self.PRINTED), [])
            finally:
                driver.quit()
                site.stop()


class Scrollbars(unittest.TestCase):
    """A scrolled window on a phone, where the scrollbar is drawn over the page, keeps every word
    clear of it: the help pages, the weighings' account with a good weighing, the whole plan and
    the records."""

    # Chromium draws the overlay scrollbar's thumb 4 pixels wide, a pixel from the page's edge.
    # Every word of each page that scrolls, at its sideways scroll's far end, stands left of it.
    CLEAR = """
        const page = document.querySelector('dialog[open] .page');
        const inset = page.offsetWidth - page.clientLeft - page.clientWidth;
        if (page.scrollHeight <= page.clientHeight || inset > parseFloat(
                getComputedStyle(page).borderRightWidth) + 0.5) {
            return null;
        }
        page.scrollLeft = page.scrollWidth;
        const edge = page.getBoundingClientRect().left + page.clientLeft + page.clientWidth - 5;
        const under = [];
        const texts = document.createTreeWalker(page, NodeFilter.SHOW_TEXT);
        for (let text = texts.nextNode(); text; text = texts.nextNode()) {
            if (text.parentElement.closest('.unseen')) {
                continue;
            }
            for (const word of text.textContent.matchAll(/\\S+/g)) {
                const range = document.createRange();
                range.setStart(text, word.index);
                range.setEnd(text, word.index + word[0].length);
                const right = Math.max(...[...range.getClientRects()].map(r => r.right));
                if (right > edge + 0.5) {
                    under.push(`"${word[0]}" to ${right}, past ${edge}`);
                }
            }
        }
        page.scrollLeft = 0;
        return under;"""

    def test_every_scrolled_window_keeps_its_words_clear_of_the_scrollbar(self):
        windows = {"whatis": ("mnuWhatIs",), "how": ("mnuHow",),
                   "weighings": ("mnuWeighings", "weighings-hint"),
                   "plan": ("mnuWeighings", "weighings-plan"), "records": ("mnuRecords",)}
        # Upright, where the help pages flow, and on its side, where each window but the records
        # is too short for its words and the help pages print their lines.
        for (width, height), language in itertools.product(((360, 640), (640, 320)),
                                                           ("en", "de", "ru")):
            site, driver = help_browser(width, height, True, language)
            try:
                for window, clicks in windows.items():
                    with self.subTest(width=width, language=language, window=window):
                        self.assertEqual(open_window(driver, *clicks), window)
                        under = driver.execute_script(self.CLEAR)
                        if width > height and window != "records":
                            self.assertIsNotNone(under, "the window does not scroll")
                        self.assertEqual(under or [], [])
            finally:
                driver.quit()
                site.stop()


class TypeSettings(unittest.TestCase):
    """A player's larger default font size, or a minimum font size above the window's 11
    pixels, enlarges the whole window, its type and its controls alike: nothing shrinks and no
    text outgrows its control."""

    def window_with(self, type_sizes, font_delay=0, language=None, sans_serif=None):
        site = page_driver.Site(driving.SITE, font_delay=font_delay)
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


class Zoomed(Driving):
    """A whole game by keyboard alone in a desktop browser at 400 % zoom: a 1280 x 720 window
    is then 320 x 180 CSS pixels at four device pixels to each."""
    SCREEN = {"width": 320, "height": 180, "scale": 4}

    def test_a_whole_game_by_keyboard(self):
        self.play_by_keyboard()


if __name__ == "__main__":
    driving.main()
