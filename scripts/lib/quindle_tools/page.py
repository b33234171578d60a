# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Serves a build of the site on a free local port and drives it in Debian's headless Chromium
through Debian's chromedriver, so that no browser is ever downloaded. The browser tests, the web
screenshots and the web benchmarks share it."""
import functools
import gzip
import http.server
import multiprocessing
import os
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Without the background-networking switches Chromium keeps calling out to hosts this machine
# cannot reach.
QUIET = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-dev-shm-usage",
         # A headless window counts as hidden; a player's tab in front is not throttled.
         "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
         "--disable-backgrounding-occluded-windows"]


def available():
    return os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)


@functools.lru_cache(maxsize=64)
def _compressed_at(path, modified):
    with open(path, "rb") as kept:
        return gzip.compress(kept.read(), 6, mtime=0)


def _compressed(path):
    """Compressed once, as a web server keeps a file it has compressed, until it changes."""
    return _compressed_at(path, os.stat(path).st_mtime_ns)


class _Handler(http.server.SimpleHTTPRequestHandler):
    """The site as a static server gives it; a compressing one (Site's compress) compresses text
    for a browser that accepts it, as a host on the internet does."""

    # Keeps connections open between requests and sends each response at once, as any real
    # web server does; Python's default waits on the network's delayed acknowledgements.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    COMPRESSED = (".html", ".js", ".css", ".svg", ".webmanifest", ".txt", ".wasm")
    compress = False
    no_store = False
    font_delay = 0
    held = ()
    release = None

    def log_message(self, *args):
        pass

    def end_headers(self):
        if self.no_store:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if path.endswith(".woff2"):
            time.sleep(self.font_delay)
        if os.path.basename(path) in self.held:
            self.release.wait()
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = self.compress and "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not path.endswith(self.COMPRESSED) or not os.path.isfile(path):
            super().do_GET()
            return
        body = _compressed(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def _serve(folder, settings, ports):
    handler = type("Handler", (_Handler,), settings)
    handler = functools.partial(handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    ports.put(server.server_address[1])
    server.serve_forever()


class Site:
    """The server runs in a process of its own, so that it never waits on the test's. On this
    machine's loopback compression only costs time, so only a measure of the network (as
    Lighthouse's) asks for it. With no_store, no response may be kept: every visit then fetches
    the whole site, as a first visit does, and the browser keeps no compiled code of it. A
    font_delay, in seconds, holds back every font as a slow network does. The files held (by
    name, "quindle.js") are sent only once release() is called, as a network that has not yet
    brought them, and held again from hold() on."""

    def __init__(self, folder, compress=False, font_delay=0, no_store=False, held=()):
        ports = multiprocessing.Queue()
        self.released = multiprocessing.Event()
        settings = {"compress": compress, "font_delay": font_delay, "no_store": no_store,
                    "held": tuple(held), "release": self.released}
        self.process = multiprocessing.Process(target=_serve, args=(folder, settings, ports),
                                               daemon=True)
        self.process.start()
        self.url = f"http://127.0.0.1:{ports.get(timeout=10)}/"

    def release(self):
        self.released.set()

    def hold(self):
        self.released.clear()

    def stop(self):
        self.released.set()
        self.process.terminate()
        self.process.join()


def browser(width=800, height=600, scale=1, mobile=False, type_sizes=None, languages=None,
            sans_serif=None, awaits_load=True):
    """A browser whose page is exactly width x height CSS pixels at the given device pixel
    ratio; a mobile one takes taps as a phone's touch screen does. type_sizes, if given, are the
    player's default and minimum font sizes, in CSS pixels; languages, the player's preferred
    languages, best first ("de-AT", "pt"); sans_serif, the family the browser draws its generic
    sans-serif in, which here is a face with the game's own widths and on a phone is not. One
    that awaits no load goes on from a navigation at once, to see the page before its load
    event (which waits on its fonts)."""
    options = webdriver.ChromeOptions()
    if not awaits_load:
        options.page_load_strategy = "none"
    options.binary_location = CHROMIUM
    prefs = {}
    if type_sizes:
        default, minimum = type_sizes
        prefs.update({"webkit.webprefs.default_font_size": default,
                      "webkit.webprefs.minimum_font_size": minimum})
    if sans_serif:
        prefs["webkit.webprefs.fonts.sansserif"] = {"Zyyy": sans_serif}
    if languages:
        prefs["intl.accept_languages"] = ",".join(languages)
        options.add_argument(f"--lang={languages[0]}")
    if prefs:
        options.add_experimental_option("prefs", prefs)
    for switch in QUIET + [f"--window-size={width},{height}"]:
        options.add_argument(switch)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    if mobile:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
    return driver


# Holds the board back for as long as a test needs, set ahead of the page's own script: the
# module is compiled only once the page's quindleRelease() is called, so that what the page
# shows and does before its board is ready can be seen.
HOLD_BOARD = """
const held = new Promise(release => { window.quindleRelease = release; });
for (const name of ['instantiate', 'instantiateStreaming']) {
    const real = WebAssembly[name];
    WebAssembly[name] = (...args) => held.then(() => real.apply(WebAssembly, args));
}
"""


def wait_until(condition, seconds=60, what="the page"):
    """The condition's first true value, polled; an AssertionError naming what was awaited
    once the seconds are up, a limit only a fault reaches, however busy the machine."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError(f"{what} did not come within {seconds} s")


# The page stands as a player first sees it: its first frame drawn at the player's type
# settings with every caption fitted (the page publishes quindlePage then), the board idle, and
# every face of the game's font that was asked for arrived, so that nothing is measured again
# after the test has looked.
READY = ("return !!window.quindlePage && !window.quindlePage.busy()"
         " && document.fonts.status === 'loaded'")


def wait_for_game(driver, what="the game to start"):
    wait_until(lambda: driver.execute_script(READY), what=what)


def open_game(driver, url):
    """Opens the game afresh: a game the page kept from an earlier visit is forgotten first."""
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": url.rstrip("/"), "storageTypes": "local_storage"})
    driver.get(url)
    wait_for_game(driver)
