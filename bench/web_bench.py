# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Figures of the web edition, in Debian's headless Chromium:
    web_bench.py size SITE             what an English first visit costs to transfer, gzip-compressed
    web_bench.py startup SITE [RUNS]   navigation to the first interactive frame, against a
                                       blank page that loads the same fonts (medians)
    web_bench.py tilt TEST_SITE        the interval of every tilt tick over 30 tilts, and of
                                       the pan's moves on the page"""
import gzip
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


def startup(site, runs):
    scratch = tempfile.mkdtemp()
    try:
        shutil.copytree(site, scratch, dirs_exist_ok=True)
        with open(os.path.join(scratch, "floor.html"), "w") as f:
            f.write(BLANK)
        served = page_driver.Site(scratch)
        driver = page_driver.browser()
        # Every navigation from the network, as a first visit is.
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        game_ms, floor_ms = [], []
        try:
            # The first rounds warm the browser itself up and are not counted.
            for run in range(-3, runs):
                for url, ready, into in (
                        (served.url, "performance.getEntriesByName('quindle-interactive')[0]"
                         "?.startTime", game_ms),
                        (served.url + "floor.html", "window.interactive", floor_ms)):
                    driver.get("about:blank")
                    driver.get(url)
                    took = page_driver.wait_until(
                        lambda: driver.execute_script(f"return {ready}"), what=url)
                    if run >= 0:
                        into.append(took)
        finally:
            driver.quit()
            served.stop()
    finally:
        shutil.rmtree(scratch)
    game, floor = statistics.median(game_ms), statistics.median(floor_ms)
    # Each game is weighed against the floor loaded right after it, under the same load on the
    # machine; the median of those ratios is the figure, and the ratio of medians is shown too.
    paired = statistics.median(g / f for g, f in zip(game_ms, floor_ms))
    print(f"medians of {runs} interleaved navigations, to the first interactive frame:")
    print(f"  game   {game:7.1f} ms")
    print(f"  floor  {floor:7.1f} ms (a blank page loading the same fonts)")
    print(f"  game / floor, median of each round's ratio: {paired:.2f} (budget 1.4); "
          f"ratio of the medians: {game / floor:.2f}")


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
