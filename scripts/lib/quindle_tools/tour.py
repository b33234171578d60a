# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The screenshot tour's first part, played alike on the desktop and in the page: coins 1 to 4
against 5 to 8, coins 9 and 10 painted red, then a weighing. Each step is a control's object
name (the page's element id); the desktop's tours hear its name from the board's printer
(quindle_tools.words)."""

TO_TIPPED = ("cmdLeft", "picCoin(1)", "picCoin(2)", "picCoin(3)", "picCoin(4)",
             "cmdRight", "picCoin(5)", "picCoin(6)", "picCoin(7)", "picCoin(8)",
             "cmdRed", "picCoin(9)", "picCoin(10)", "cmdWeigh")
