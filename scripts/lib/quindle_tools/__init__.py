# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the project's scripts, tests and benchmarks share: the game over AT-SPI, with the mouse
and keys a player uses on it (atspi), the page in headless Chromium (page), the short tour the
desktop and web screenshots play (tour), the game's words as the board prints them in the
language the environment asks for (words), the languages it asks for (language) and what a
picture showed (shown).
A script in scripts/lib/ finds it beside itself; the tests, benchmarks and scripts/screenshots
run with scripts/lib/ on PYTHONPATH."""
