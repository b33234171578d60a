# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Cuts a Liberation Sans face down to the characters the page prints and renames it, as the SIL
Open Font License asks of a modified version: "Liberation" is a Reserved Font Name, so the subset
is "Quindle Sans". The copyright notice and the licence fields stay in the font.

The first visit's face holds English, every Latin letter and mark of the catalogues, and each
language's own name, so that the list of languages is drawn right before any other font is
fetched. A language whose letters are of another script (Russian) has a face of its own for
them, which the page's style sheet declares for those letters alone: a browser fetches it only
for a page that shows one of them. A language whose catalogue names another face for its letters
(Japanese and Chinese, which share their characters but not their glyphs' forms) has one cut
from that face of the collection, in a family of its own that the style sheet names only for a
page in that language; the few characters of its own name are drawn into the first visit's face.
    SubsetFont.py face [--language LANG] [--collection FACES.ttc] SOURCE.ttf OUTPUT.woff2
        CATALOGUE.po ...
    SubsetFont.py languages CATALOGUE.po ...      the languages with a face of their own
    SubsetFont.py style OUTPUT.css CATALOGUE.po ...   their @font-face rules"""
import argparse
import os
import re
import unicodedata

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont

FAMILY = "Quindle Sans"
# ASCII, the close buttons' cross and the loading line's ellipsis.
ENGLISH = [*range(0x20, 0x7F), 0xD7, 0x2026]
FAMILY_ID, STYLE_ID, UNIQUE_ID, FULL_NAME_ID, VERSION_ID, POSTSCRIPT_ID = 1, 2, 3, 4, 5, 6
# The typographic family and style, and a face's name in the other languages some faces give it.
NAMING_IDS = {FAMILY_ID, STYLE_ID, UNIQUE_ID, FULL_NAME_ID, POSTSCRIPT_ID, 16, 17}
FACES = {"Regular": "normal", "Bold": "bold"}
GAME_FACE = "Liberation Sans"


def rename(font):
    names = font["name"]
    style = names.getDebugName(STYLE_ID)
    version = names.getDebugName(VERSION_ID)
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = FAMILY.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    names.names = [record for record in names.names if record.nameID not in NAMING_IDS
                   or (record.platformID, record.langID) == (3, 0x409)]
    names.removeNames(nameID=16)
    names.removeNames(nameID=17)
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


def language_face(path):
    """The face the catalogue names for the letters Liberation Sans lacks."""
    with open(path, encoding="utf-8") as catalogue:
        found = re.search(r'msgctxt "the face of the language\'s own letters"\nmsgid "[^"]*"\n'
                          r'msgstr "([^"]*)"', catalogue.read())
    return found.group(1) if found and found.group(1) else GAME_FACE


def of_another_script(point):
    """A letter of a script other than Latin (a Cyrillic, Greek or Chinese one), or a character
    as wide as two, as Chinese and Japanese punctuation is."""
    c = chr(point)
    return unicodedata.east_asian_width(c) in ("W", "F") or \
        unicodedata.category(c).startswith("L") and \
        not unicodedata.name(c, "").startswith(("LATIN", "FULLWIDTH LATIN"))


def first_visit(catalogues):
    everything = set(ENGLISH).union(*(catalogue_characters(path) for path in catalogues))
    return {point for point in everything if not of_another_script(point)}.union(
        *(own_name(path) for path in catalogues))


def own_letters(language, catalogues):
    """What a language draws that the first visit's face lacks: none for a Latin one."""
    path = next(path for path in catalogues if language_of(path) == language)
    return catalogue_characters(path) - first_visit(catalogues)


def face_in(collection, family, style):
    """The face of that family and style among those of a collection."""
    # Each face keeps its own date, as a single face does below, so that two builds agree.
    for font in TTCollection(collection, recalcTimestamp=False).fonts:
        names = font["name"]
        if names.getDebugName(FAMILY_ID) == family and names.getDebugName(STYLE_ID) == style:
            return font
    raise SystemExit(f"{collection} has no face {family} {style}")


def draw_in(font, source, points):
    """Draws those characters of another face into a TrueType one: its cubic outlines as
    quadratic ones, within a unit of the font's em, at the font's scale. A CFF outline runs the
    other way round from a TrueType one."""
    scale = font["head"].unitsPerEm / source["head"].unitsPerEm
    glyphs = source.getGlyphSet()
    cmap = source.getBestCmap()
    order = font.getGlyphOrder()
    for point in sorted(points):
        name = f"uni{point:04X}"
        pen = TTGlyphPen(None)
        glyphs[cmap[point]].draw(TransformPen(Cu2QuPen(pen, max_err=1, reverse_direction=True),
                                              (scale, 0, 0, scale, 0, 0)))
        glyph = pen.glyph()
        order.append(name)
        font["glyf"].glyphs[name] = glyph
        glyph.recalcBounds(font["glyf"])
        font["hmtx"][name] = (round(glyphs[cmap[point]].width * scale), getattr(glyph, "xMin", 0))
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[point] = name
    font.setGlyphOrder(order)
    font["glyf"].glyphOrder = order


def make_subset(source, output, unicodes, drawn=()):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.layout_features = ["kern"]
    # The hinting instructions were more than half of each file, and most browsers never run them:
    # they draw the outlines with their own light hinting, or none.
    options.hinting = False
    # FontForge's time stamp, which says nothing to a browser.
    options.drop_tables += ["FFTM"]
    # A CFF face's shared subroutines save little among a few hundred characters, and hide from
    # the compression what the outlines have in common: a Japanese face is 6% smaller without.
    options.desubroutinize = True
    options.flavor = "woff2"
    # The build keeps the face's own date, so that two builds give the same file.
    font = source if isinstance(source, TTFont) else TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    for face, points in drawn:
        draw_in(font, face, points)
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


def family_of(language, catalogues):
    """The family a language's own face is declared in: the first visit's, for its letters alone,
    where it is cut from the same face; else one of its own."""
    path = next(path for path in catalogues if language_of(path) == language)
    return FAMILY if language_face(path) == GAME_FACE else f"{FAMILY} {language}"


def style(catalogues):
    rules = []
    for language in languages_with_faces(catalogues):
        family = family_of(language, catalogues)
        # A family of the language's own is named for its pages alone, and needs no range: the
        # several hundred characters of a Chinese one would cost the first visit 1 KB.
        letters = f'    unicode-range: {ranges(own_letters(language, catalogues))};\n' \
            if family == FAMILY else ""
        for face, weight in FACES.items():
            rules.append(f'@font-face {{\n    font-family: "{family}";\n'
                         f'    src: url(fonts/QuindleSans-{face}-{language}.woff2) format("woff2");\n'
                         f'    font-weight: {weight};\n    font-display: block;\n{letters}}}\n')
        if family != FAMILY:
            tag = language.replace("_", "-")
            rules.append(f'html:lang({tag}), html:lang({tag}) body {{\n'
                         f'    font-family: "{FAMILY}", "{family}", sans-serif;\n}}\n')
    return "".join(rules)


def own_names_drawn(collection, style_name, catalogues):
    """The faces of the collection that the languages naming them draw their own names with, and
    those names' characters the game's face lacks."""
    drawn = []
    for path in catalogues:
        if language_face(path) != GAME_FACE:
            points = {point for point in own_name(path) if of_another_script(point)}
            drawn.append((face_in(collection, language_face(path), style_name), points))
    return drawn


def main():
    parser = argparse.ArgumentParser()
    modes = parser.add_subparsers(dest="mode", required=True)
    face = modes.add_parser("face")
    face.add_argument("source")
    face.add_argument("output")
    face.add_argument("--language")
    face.add_argument("--collection")
    face.add_argument("catalogues", nargs="*")
    modes.add_parser("languages").add_argument("catalogues", nargs="*")
    sheet = modes.add_parser("style")
    sheet.add_argument("output")
    sheet.add_argument("catalogues", nargs="*")
    arguments = parser.parse_args()
    if arguments.mode == "face":
        style_name = TTFont(arguments.source)["name"].getDebugName(STYLE_ID)
        if not arguments.language:
            make_subset(arguments.source, arguments.output, first_visit(arguments.catalogues),
                        own_names_drawn(arguments.collection, style_name, arguments.catalogues))
        else:
            path = next(p for p in arguments.catalogues if language_of(p) == arguments.language)
            unicodes = own_letters(arguments.language, arguments.catalogues)
            if language_face(path) == GAME_FACE:
                make_subset(arguments.source, arguments.output, unicodes)
            else:
                make_subset(face_in(arguments.collection, language_face(path), style_name),
                            arguments.output, unicodes)
    elif arguments.mode == "languages":
        print(";".join(languages_with_faces(arguments.catalogues)), end="")
    else:
        with open(arguments.output, "w", encoding="utf-8") as out:
            out.write(style(arguments.catalogues))


main()
