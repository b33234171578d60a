# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The screenshot tour's first part, played alike on the desktop and in the page: coins 1 to 4
against 5 to 8, coins 9 and 10 painted red, then a weighing. Each step names its control twice:
as a screen reader hears it, in the language of the words given, and by its object name (the
page's element id)."""
from quindle_tools.language import ENGLISH


def to_tipped(words):
    def coins(*numbers):
        return [(words.coin(coin), f"picCoin({coin})") for coin in numbers]

    return ([(words.scale_button("Left"), "cmdLeft")] + coins(1, 2, 3, 4) +
            [(words.scale_button("Right"), "cmdRight")] + coins(5, 6, 7, 8) +
            [(words.colour_button("red"), "cmdRed")] + coins(9, 10) +
            [(words.caption("&Weigh Coins"), "cmdWeigh")])


TO_TIPPED = to_tipped(ENGLISH)
