# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the project's scripts, tests and benchmarks share: the game over AT-SPI (atspi), the
page in headless Chromium (page) and the short tour both screenshot scripts play (tour). A
script in scripts/ finds it beside itself; the tests and benchmarks are run with scripts/ on
PYTHONPATH."""
