# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Figures of the web edition, in Debian's headless Chromium:
    web_bench.py size SITE             what an English first visit costs to transfer, gzip-compressed
    web_bench.py startup SITE [RUNS]   navigation to the window's first whole frame and to the
                                       first moment it takes a click, each against a blank page
                                       that loads the same fonts (medians of round ratios)
    web_bench.py tilt TEST_SITE        the interval of every tilt tick over 30 tilts, and of
                                       the pan's moves on the page"""
import gzip
import json
import os
import re
import shutil
import statistics
import sys
import tempfile

from quindle_tools import page as page_driver

BLANK = """<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Floor</title>
<link rel="preload" href="fonts/QuindleSans-Regular.woff2" as="font" type="font/woff2" crossorigin>
<link rel="preload" href="fonts/QuindleSans-Bold.woff2" as="font" type="font/woff2" crossorigin>
<style>@font-face{font-family:F;src:url(fonts/QuindleSans-Regular.woff2)}
@font-face{font-family:F;font-weight:bold;src:url(fonts/QuindleSans-Bold.woff2)}
body{font:11px F}</style></head><body><p>Quindle <b>floor</b></p><script>
document.fonts.ready.then(() => requestAnimationFrame(() => { window.interactive = performance.now(); }));
</script></body></html>"""


# A file only a player of one language fetches: its catalogue, and the faces of its letters where
# they are of another script ("fonts/QuindleSans-Bold-ru.woff2").
LANGUAGES_OWN = re.compile(r"^(?:locale/(?P<catalogue>\w+)\.mo|fonts/QuindleSans-\w+-(?P<face>\w+)\.woff2)$")


def size(site):
    """An English first visit fetches the whole site but what only one language's players fetch: its
    catalogue, and its faces where it has faces of its own, counted as that language's extra."""
    first_visit = 0
    extra = {}
    for folder, _, files in os.walk(site):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), site)
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            packed = len(gzip.compress(data, 9))
            own = LANGUAGES_OWN.match(path.replace(os.sep, "/"))
            if own:
                language = own.group("catalogue") or own.group("face")
                extra[language] = extra.get(language, 0) + packed
            else:
                first_visit += packed
            print(f"  {path:40} {len(data):7d} B, gzip {packed:7d} B"
                  + (f"  (only in {language})" if own else ""))
    print(f"English first visit, gzip-compressed: {first_visit / 1024:.1f} KiB "
          "(budget 100 KB = 97.7 KiB)")
    for language, packed in sorted(extra.items()):
        print(f"  {language:6} fetches {packed / 1024:.1f} KiB more (catalogue and faces, gzip)")


# The same watch over both pages, set by DevTools ahead of each page's own script: at every
# animation frame from the document's start, whether the page's drawing is in place and seen
# (the element given) with every face it draws loaded. It asks nothing of either page, so that a
# page cannot be measured by a mark it sets itself, early or late.
WATCH = """
const [selector, faces] = %s;
const drawn = () => {
    const shown = document.querySelector(selector);
    return shown && getComputedStyle(shown).visibility === 'visible'
        && faces.every(f => document.fonts.check(f));
};
const look = () => requestAnimationFrame(() => {
    if (drawn()) {
        window.quindleDrawn = performance.now();
    } else {
        look();
    }
});
look();
"""

# Each page: where it is, what its first whole frame shows, the faces it draws there, and the
# moment it first takes a click: the game's own mark of it, the blank page's first whole frame.
PAGES = {
    "game": ("", "[id='picResults(2)']", ['11px "Quindle Sans"', 'bold 11px "Quindle Sans"'],
             "performance.getEntriesByName('quindle-interactive')[0]?.startTime"),
    "floor": ("floor.html", "p b", ["11px F", "bold 11px F"], "window.quindleDrawn"),
}


class Renderers:
    """The browser's renderer processes, read from /proc under its driver: a tab's page runs in
    one, and one that ends with its tab can host no later page."""

    def __init__(self, driver):
        self.root = driver.service.process.pid

    def _children(self):
        children = {}
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(pid))
        return children

    def alive(self):
        children, found, todo = self._children(), set(), [self.root]
        while todo:
            for child in children.get(todo.pop(), []):
                todo.append(child)
                try:
                    with open(f"/proc/{child}/cmdline") as line:
                        # Chromium writes its processes' titles over their arguments, spaced.
                        if "--type=renderer" in line.read().replace("\0", " ").split(" "):
                            found.add(child)
                except OSError:
                    pass
        return found


def fresh_tab(driver, renderers):
    """Opens a new tab and closes the one before; says whether a renderer ended with it, which
    proves that what the old tab ran is kept by no renderer a later page could be given."""
    before = renderers.alive()
    old = driver.current_window_handle
    driver.switch_to.new_window("tab")
    new = driver.current_window_handle
    driver.switch_to.window(old)
    driver.close()
    driver.switch_to.window(new)
    try:
        page_driver.wait_until(lambda: before - renderers.alive(), seconds=5)
        return True
    except AssertionError:
        return False


def visit(driver, url, page):
    """Loads one page in the current tab: its first whole frame and its first moment that takes a
    click, in ms from the start of its navigation."""
    _, selector, faces, ready = page
    watch = WATCH % json.dumps([selector, faces])
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": watch})
    driver.get(url)
    return page_driver.wait_until(lambda: driver.execute_script(
        f"const ready = {ready};"
        "return window.quindleDrawn && ready && [window.quindleDrawn, ready]"), what=url)


def startup(site, runs):
    """Each round loads the game and the blank page each once, as a first visit: from a server
    of its own at a new address (nothing kept from the last round under it), every response
    marked no-store (no cache, and no compiled code kept beside one), without the site's service
    worker (which would fetch the whole site again while the other page loads), without
    DevTools' network domain (which slows every request, and so a page with more of them), each
    page in a new tab, the one before closed (Chromium otherwise gives the next page the same
    renderer, which keeps the compiled script and module of identical bytes), and the two in
    turn first (the page loaded second is slower, whichever it is)."""
    scratch = tempfile.mkdtemp()
    try:
        shutil.copytree(site, scratch, dirs_exist_ok=True)
        os.remove(os.path.join(scratch, "sw.js"))
        with open(os.path.join(scratch, "floor.html"), "w") as f:
            f.write(BLANK)
        driver = page_driver.browser()
        renderers = Renderers(driver)
        figures = {name: [] for name in PAGES}
        # Whether each page's renderer ended with its tab, warm-up rounds included; the first
        # tab closed held no page.
        fresh_tab(driver, renderers)
        fresh = []
        try:
            # The first rounds warm the browser itself up and are not counted.
            for run in range(-3, runs):
                served = page_driver.Site(scratch, no_store=True)
                try:
                    order = list(PAGES) if run % 2 == 0 else list(reversed(PAGES))
                    for name in order:
                        took = visit(driver, served.url + PAGES[name][0], PAGES[name])
                        if run >= 0:
                            figures[name].append(took)
                        fresh.append(fresh_tab(driver, renderers))
                finally:
                    served.stop()
        finally:
            driver.quit()
    finally:
        shutil.rmtree(scratch)
    report(figures, runs, fresh)


def report(figures, runs, fresh):
    game, floor = figures["game"], figures["floor"]
    print(f"medians of {runs} rounds, each page a first visit in a new tab, the order turned "
          "each round:")
    for n, what in enumerate(("whole window drawn, with its fonts", "a click reaches the board")):
        mine, blank = [g[n] for g in game], [f[n] for f in floor]
        paired = statistics.median(g / f for g, f in zip(mine, blank))
        print(f"  {what}: game {statistics.median(mine):6.1f} ms, blank page "
              f"{statistics.median(blank):6.1f} ms; game / blank, median of each round's "
              f"ratio: {paired:.2f}")
    print("  budgets: 1.25 drawn, 1.8 ready (goals 1.1 and 1.5)")
    print(f"  {sum(fresh)} of {len(fresh)} pages' renderers ended with their tab")
    if not all(fresh):
        sys.exit("a page may have run in a renderer an earlier page ran in: the figures are "
                 "not those of first visits")


def tilt(site):
    served = page_driver.Site(site)
    driver = page_driver.browser()
    try:
        page_driver.open_game(driver, served.url)
        driver.set_script_timeout(120)
        ticks, moves = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const page = window.quindlePage;
            const pan = document.querySelectorAll('.pan')[0];
            const ticks = [], moves = [];
            let tilt = {ticks: [], moves: []};
            // A tick is the moment the page's tilt timer fires, to hand its tick to the board; a
            // move is the moment the drawn pan has moved, once that tick is drawn. The page starts
            // its timer at each weighing, so a timer started from here on is the tilt's.
            const every = window.setInterval;
            window.setInterval = (tick, ms) => every(() => {
                tilt.ticks.push(performance.now());
                tick();
            }, ms);
            new MutationObserver(() => tilt.moves.push(performance.now()))
                .observe(pan, {attributes: true, attributeFilter: ['style']});
            const click = id => document.getElementById(id).click();
            const pause = ms => new Promise(r => setTimeout(r, ms));
            const intervals = (times, into) => {
                for (let t = 1; t < times.length; ++t) {
                    into.push(times[t] - times[t - 1]);
                }
            };
            (async () => {
                // The first tilt warms the page up and is not counted.
                for (let n = -1; n < 30; ++n) {
                    if (page.module.testState().weighings === 3) {
                        document.getElementById('mnuNewGame').click();
                        await pause(0);
                    }
                    const odd = page.module.testState().weights.findIndex(w => w !== 1) + 1;
                    click('cmdReset');
                    click('cmdLeft');
                    document.getElementById(`picCoin(${odd})`).click();
                    click('cmdRight');
                    document.getElementById(`picCoin(${odd % 12 + 1})`).click();
                    await pause(0);
                    tilt = {ticks: [], moves: []};
                    click('cmdWeigh');
                    // Five ticks take 280 ms; nothing else runs meanwhile.
                    await pause(400);
                    if (n >= 0) {
                        intervals(tilt.ticks, ticks);
                        intervals(tilt.moves, moves);
                    }
                    click('cmdResetScale');
                    await pause(0);
                }
                done([ticks, moves]);
            })();
        """)
    finally:
        driver.quit()
        served.stop()
    for name, intervals in (("ticks", ticks), ("pan moves", moves)):
        worst = max(abs(i - 56) for i in intervals)
        print(f"{name}: {len(intervals)} intervals over 30 tilts; median "
              f"{statistics.median(intervals):.2f} ms, worst deviation from 56 ms {worst:.2f} ms")
    print("budget: ticks within 5 ms of 56 ms; a pan move also waits on drawing its tick")


if __name__ == "__main__":
    what, site = sys.argv[1], sys.argv[2]
    if what == "size":
        size(site)
    elif what == "startup":
        startup(site, int(sys.argv[3]) if len(sys.argv) > 3 else 30)
    elif what == "tilt":
        tilt(site)
    else:
        sys.exit(__doc__)
