# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The language the game speaks, chosen from the environment as the game chooses it, and the
game's own words in it, read from the catalogue the game reads: a script finds each control by
the name a player of that language hears, and presses the letters that language marks.
    python3 -m quindle_tools.language CATALOGUES
prints the name of the catalogue the game speaks (nothing for English)."""
import gettext
import os
import re
import sys


def _looked_for(locale):
    """"de_DE.UTF-8" is looked for as "de_DE", then "de"; the C locale asks for English."""
    name = re.split("[.@]", locale)[0]
    if name in ("C", "POSIX"):
        return []
    return [name, name.split("_")[0]]


def wanted(environ=os.environ):
    """The catalogues to look for, best first: each entry of LANGUAGE, then the locale of
    messages (the first set of LC_ALL, LC_MESSAGES and LANG)."""
    messages = environ.get("LC_ALL") or environ.get("LC_MESSAGES") or environ.get("LANG") or ""
    names = []
    for locale in environ.get("LANGUAGE", "").split(":") + [messages]:
        for name in _looked_for(locale):
            if name and name not in names:
                names.append(name)
    return names


def _fill(text, **values):
    for key, value in values.items():
        text = text.replace(f"{{{key}}}", str(value))
    return text


def _capitalised(word):
    """The first letter in its title case, as the game writes a word that begins a sentence:
    "Красный" for "красный"."""
    return word[:1].title() + word[1:]


class Words:
    """The game's words in the first language wanted that has a catalogue in catalogues
    (LANG/LC_MESSAGES/quindle.mo), or in English; language is that catalogue's name, or None."""

    def __init__(self, catalogues=None, environ=os.environ):
        found = [name for name in wanted(environ) if catalogues and
                 os.path.isfile(os.path.join(catalogues, name, "LC_MESSAGES", "quindle.mo"))]
        self.language = found[0] if found else None
        self.catalogue = gettext.NullTranslations()
        if self.language:
            with open(os.path.join(catalogues, self.language, "LC_MESSAGES", "quindle.mo"),
                      "rb") as kept:
                self.catalogue = gettext.GNUTranslations(kept)

    def __call__(self, english, context=None):
        if context:
            return self.catalogue.pgettext(context, english)
        return self.catalogue.gettext(english)

    def caption(self, english):
        """A caption as a screen reader names its control: without the mark of its letter."""
        return self(english).replace("&", "")

    def key(self, english):
        """The key of a caption's letter, as xdotool names it."""
        return re.search("&(.)", self(english)).group(1).lower()

    def coin(self, number):
        return _fill(self("Coin {coin}"), coin=number)

    def scale_button(self, english):
        return self(english, "scale button")

    def colour_button(self, colour):
        said = self(colour, "colour")
        return _fill(self("{name}: click coins to color them {colour}"),
                     name=_capitalised(said), colour=said)

    def in_tray(self, colour):
        """What a screen reader says of a coin of that colour in the tray."""
        return _fill(self("{colour}, {place}"), colour=self(colour, "colour"),
                     place=self("in the tray"))

    def on_pan(self, colour, place, level):
        """The same for a coin on a pan: place is "on the left pan" or "on the right pan"."""
        return _fill(self("{colour}, {place}, level {level}"), colour=self(colour, "colour"),
                     place=self(place), level=level)

    def outcomes(self):
        """What a weighing's record says the scale did."""
        return [self(outcome) for outcome in ("the left side is heavier",
                                              "the right side is heavier",
                                              "the two sides balance")]


ENGLISH = Words()

if __name__ == "__main__":
    print(Words(sys.argv[1]).language or "")
