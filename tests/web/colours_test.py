# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The colours as the page draws them: the coins' numbers and the controls' edges in the light
and the dark look and in forced colours, and the marks of Mark Colors, which tell every two
paints apart in each colour-blind view and are kept across a reload."""
import itertools

import driving
from driving import Driving
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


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


class PaintMarks(Driving):
    """The marks of Mark Colors on the coins and the colour buttons, by mouse and by keyboard."""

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


if __name__ == "__main__":
    driving.main()
