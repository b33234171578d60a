# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What The Weighings Show and The Whole Plan in a real browser: the board's account and pictures
as a screen reader reads them, a good weighing shown only when asked, the plan as an ARIA tree
moved through by its keys, and both fitting a phone."""
import driving
from driving import VERDICTS, Driving
from quindle_tools import page as page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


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


if __name__ == "__main__":
    driving.main()
