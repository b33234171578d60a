# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Cuts a Liberation Sans face down to the characters the page prints and renames it, as the SIL
Open Font License asks of a modified version: "Liberation" is a Reserved Font Name, so the subset
is "Quindle Sans". The copyright notice and the licence fields stay in the font.

The first visit's face holds English, every Latin letter and mark of the catalogues, and each
language's own name, so that the list of languages is drawn right before any other font is
fetched. A language whose letters are of another script (Russian) has a face of its own for
them, which the page's style sheet declares for those letters alone: a browser fetches it only
for a page that shows one of them.
    SubsetFont.py face [--language LANG] SOURCE.ttf OUTPUT.woff2 CATALOGUE.po ...
    SubsetFont.py languages CATALOGUE.po ...      the languages with a face of their own
    SubsetFont.py style OUTPUT.css CATALOGUE.po ...   their @font-face rules"""
import argparse
import os
import re
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Quindle Sans"
# ASCII, the close buttons' cross and the loading line's ellipsis.
ENGLISH = [*range(0x20, 0x7F), 0xD7, 0x2026]
FAMILY_ID, STYLE_ID, UNIQUE_ID, FULL_NAME_ID, VERSION_ID, POSTSCRIPT_ID = 1, 2, 3, 4, 5, 6
FACES = {"Regular": "normal", "Bold": "bold"}


def rename(font):
    names = font["name"]
    style = names.getDebugName(STYLE_ID)
    version = names.getDebugName(VERSION_ID)
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = FAMILY.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    for name_id, text in [(FAMILY_ID, FAMILY), (FULL_NAME_ID, full),
                          (UNIQUE_ID, f"{full}; {version}"), (POSTSCRIPT_ID, postscript)]:
        names.setName(text, name_id, 3, 1, 0x409)


def language_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def catalogue_characters(path):
    """Every character of a catalogue's texts, its comments aside: a new language's letters come in
    with its file, and no more of the face than they need."""
    with open(path, encoding="utf-8") as catalogue:
        return {ord(c) for line in catalogue if not line.startswith("#") for c in line if c >= " "}


def own_name(path):
    """The language's name in its own words, as the page's list shows it."""
    with open(path, encoding="utf-8") as catalogue:
        found = re.search(r'msgctxt "the language\'s own name"\nmsgid "English"\nmsgstr "([^"]*)"',
                          catalogue.read())
    return {ord(c) for c in found.group(1)} if found else set()


def of_another_script(point):
    """A letter of a script other than Latin: a Cyrillic, Greek or Chinese one."""
    c = chr(point)
    return unicodedata.category(c).startswith("L") and \
        not unicodedata.name(c, "").startswith(("LATIN", "FULLWIDTH LATIN"))


def first_visit(catalogues):
    everything = set(ENGLISH).union(*(catalogue_characters(path) for path in catalogues))
    return {point for point in everything if not of_another_script(point)}.union(
        *(own_name(path) for path in catalogues))


def own_letters(language, catalogues):
    """What a language draws that the first visit's face lacks: none for a Latin one."""
    path = next(path for path in catalogues if language_of(path) == language)
    return catalogue_characters(path) - first_visit(catalogues)


def make_subset(source, output, unicodes):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.layout_features = ["kern"]
    # The hinting instructions were more than half of each file, and most browsers never run them:
    # they draw the outlines with their own light hinting, or none.
    options.hinting = False
    # FontForge's time stamp, which says nothing to a browser.
    options.drop_tables += ["FFTM"]
    options.flavor = "woff2"
    # The build keeps the face's own date, so that two builds give the same file.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff2"
    font.save(output, reorderTables=True)


def ranges(points):
    """"U+410-44F,U+451" for those letters, as a style sheet's unicode-range reads them."""
    found = []
    for point in sorted(points):
        if found and point == found[-1][1] + 1:
            found[-1][1] = point
        else:
            found.append([point, point])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in found)


def languages_with_faces(catalogues):
    return [language_of(path) for path in catalogues
            if own_letters(language_of(path), catalogues)]


def style(catalogues):
    rules = []
    for language in languages_with_faces(catalogues):
        letters = ranges(own_letters(language, catalogues))
        for face, weight in FACES.items():
            rules.append(f'@font-face {{\n    font-family: "{FAMILY}";\n'
                         f'    src: url(fonts/QuindleSans-{face}-{language}.woff2) format("woff2");\n'
                         f'    font-weight: {weight};\n    font-display: block;\n'
                         f'    unicode-range: {letters};\n}}\n')
    return "".join(rules)


def main():
    parser = argparse.ArgumentParser()
    modes = parser.add_subparsers(dest="mode", required=True)
    face = modes.add_parser("face")
    face.add_argument("source")
    face.add_argument("output")
    face.add_argument("--language")
    face.add_argument("catalogues", nargs="*")
    modes.add_parser("languages").add_argument("catalogues", nargs="*")
    sheet = modes.add_parser("style")
    sheet.add_argument("output")
    sheet.add_argument("catalogues", nargs="*")
    arguments = parser.parse_args()
    if arguments.mode == "face":
        unicodes = own_letters(arguments.language, arguments.catalogues) \
            if arguments.language else first_visit(arguments.catalogues)
        make_subset(arguments.source, arguments.output, unicodes)
    elif arguments.mode == "languages":
        print(";".join(languages_with_faces(arguments.catalogues)), end="")
    else:
        with open(arguments.output, "w", encoding="utf-8") as out:
            out.write(style(arguments.catalogues))


main()
