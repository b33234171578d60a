# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The window on every screen: at its own size where it fits, parted in two on a phone or a
narrow window, following a window resized, enlarged whole by a player's type settings, and
played by keyboard at 400 % zoom."""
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
