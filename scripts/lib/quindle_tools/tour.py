# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The screenshot tour's first part, played alike on the desktop and in the page: coins 1 to 4
against 5 to 8, coins 9 and 10 painted red, then a weighing. Each step names its control twice:
as a screen reader hears it, and by its object name (the page's element id)."""

TO_TIPPED = [("Left", "cmdLeft")]
TO_TIPPED += [(f"Coin {coin}", f"picCoin({coin})") for coin in (1, 2, 3, 4)]
TO_TIPPED += [("Right", "cmdRight")]
TO_TIPPED += [(f"Coin {coin}", f"picCoin({coin})") for coin in (5, 6, 7, 8)]
TO_TIPPED += [("Red: click coins to colour them red", "cmdRed")]
TO_TIPPED += [(f"Coin {coin}", f"picCoin({coin})") for coin in (9, 10)]
TO_TIPPED += [("Weigh Coins", "cmdWeigh")]
