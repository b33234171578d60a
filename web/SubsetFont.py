# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Cuts a Liberation Sans face down to the characters the page prints, in English and in every
catalogue it ships, and renames it, as the SIL Open Font License asks of a modified version:
"Liberation" is a Reserved Font Name, so the subset is "Quindle Sans". The copyright notice and
the licence fields stay in the font.
    SubsetFont.py SOURCE.ttf OUTPUT.woff2 [CATALOGUE.po ...]"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Quindle Sans"
# ASCII, the close buttons' cross and the loading line's ellipsis.
ENGLISH = [*range(0x20, 0x7F), 0xD7, 0x2026]
FAMILY_ID, STYLE_ID, UNIQUE_ID, FULL_NAME_ID, VERSION_ID, POSTSCRIPT_ID = 1, 2, 3, 4, 5, 6


def rename(font):
    names = font["name"]
    style = names.getDebugName(STYLE_ID)
    version = names.getDebugName(VERSION_ID)
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = FAMILY.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    for name_id, text in [(FAMILY_ID, FAMILY), (FULL_NAME_ID, full),
                          (UNIQUE_ID, f"{full}; {version}"), (POSTSCRIPT_ID, postscript)]:
        names.setName(text, name_id, 3, 1, 0x409)


def catalogue_characters(path):
    """Every character of a catalogue's texts, its comments aside: a new language's letters come in
    with its file, and no more of the face than they need."""
    with open(path, encoding="utf-8") as catalogue:
        return {ord(c) for line in catalogue if not line.startswith("#") for c in line if c >= " "}


def make_subset(source, output, catalogues):
    unicodes = set(ENGLISH).union(*(catalogue_characters(path) for path in catalogues))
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


if __name__ == "__main__":
    make_subset(sys.argv[1], sys.argv[2], sys.argv[3:])
