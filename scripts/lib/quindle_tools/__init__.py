# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the project's scripts, tests and benchmarks share: the game over AT-SPI (atspi), the
page in headless Chromium (page), the short tour the desktop and web screenshots play (tour) and
the game's words in the language the environment asks for (language).
A script in scripts/lib/ finds it beside itself; the tests, benchmarks and scripts/screenshots
run with scripts/lib/ on PYTHONPATH."""
