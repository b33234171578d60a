# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the game shows and says, as the board itself prints it (quindle_print_words), in the
language the environment asks for, read from the catalogues the game reads: a tour finds each
control and window by the name a player of that language hears, and presses the letters that
language marks, knowing the controls and menus only by their object names. A change of the
game's wording then changes what a tour looks for with it.
    python3 -m quindle_tools.words PRINTER CATALOGUES
prints the name of the catalogue the game speaks (nothing for English)."""
import json
import subprocess
import sys


class Words:
    """The printer's account of a game just dealt, and of the same game after some clicks."""

    def __init__(self, printer, catalogues):
        self.printer, self.catalogues = printer, catalogues
        self._after = {}
        self.language = self.after()["language"] or None

    def after(self, *clicks):
        """Everything the printer tells after the controls of these object names are clicked."""
        if clicks not in self._after:
            printed = subprocess.run([self.printer, self.catalogues, *clicks], check=True,
                                     capture_output=True, text=True).stdout
            self._after[clicks] = json.loads(printed)
        return self._after[clicks]

    def name(self, control, clicks=()):
        """A control's name, as a screen reader hears it once those clicks are made."""
        return self.after(*clicks)["controls"][control]["name"]

    def description(self, control, clicks=()):
        return self.after(*clicks)["controls"][control]["description"]

    def alt(self, control):
        """The keys of a main window's control's letter, as xdotool names them."""
        return "alt+" + self.after()["controls"][control]["key"].lower()

    def caption(self, name):
        """A window's title or a button's caption outside the main window, by the board's name
        for it ("weighingsTitle")."""
        return self.after()["captions"][name]["name"]

    def caption_alt(self, name):
        return "alt+" + self.after()["captions"][name]["key"].lower()

    def menu(self, menu, item):
        """The keys that open a menu and choose an item of it."""
        opened = self.after()["menus"][menu]
        return "alt+" + opened["key"].lower(), opened["items"][item]["key"].lower()

    def ctrl(self, menu, item):
        """The keys that run a menu's item with Ctrl and a function key."""
        return "ctrl+" + self.after()["menus"][menu]["items"][item]["ctrlKey"]

    def outcome(self, name):
        """What a weighing's record says the scale did: "leftHeavier", "rightHeavier" or
        "balance"."""
        return self.after()["outcomes"][name]

    def outcomes(self):
        return list(self.after()["outcomes"].values())

    def verdicts(self, coin):
        """The titles of the messages a guess of that coin can show."""
        return list(self.after()["verdicts"][coin].values())


if __name__ == "__main__":
    print(Words(*sys.argv[1:3]).language or "")
