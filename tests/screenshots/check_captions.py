# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Holds each screenshot the software centre shows to its caption: whatever a caption says of
its picture (a tipped scale, the dark look, a window, a language, a phone) is checked against
what the game showed as the picture was taken (kept beside it by scripts/screenshots
software-centre) or against the picture's own pixels; a caption that says nothing this test can
check fails too, as does a picture taken again without its facts, or larger than a software
centre shows.
    check_captions.py METAINFO SCREENSHOTS_FOLDER"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../scripts/lib"))
from quindle_tools.shown import picture_hash, read_facts  # noqa: E402

LARGEST = (1000, 700)
# The share of the phone's width that a scale drawn across the screen takes at least.
ACROSS = 0.9


def brightness(picture):
    """The picture's mean lightness, from 0 (black) to 1 (white)."""
    said = subprocess.run(["convert", picture, "-colorspace", "Gray", "-format", "%[fx:mean]",
                           "info:"], check=True, capture_output=True, text=True).stdout
    return float(said)


def size(picture):
    said = subprocess.run(["identify", "-format", "%w %h", picture], check=True,
                          capture_output=True, text=True).stdout
    return tuple(int(number) for number in said.split())


# What a caption may say of its picture, each with what must hold when it says it; the
# language, the window and the look hold when a caption does not say them too, since the
# pictures are of the game as it starts: in English, its main window, the light look.
CLAIMS = [
    ("tipped the left side up", lambda facts, picture: facts["pans"] == "left up"),
    ("What The Weighings Show",
     lambda facts, picture: facts.get("window") == "What The Weighings Show"),
    ("dark look", lambda facts, picture: brightness(picture) < 0.35),
    ("in German", lambda facts, picture: facts["language"] == "de"),
    ("On a phone", lambda facts, picture: facts["front end"] == "page" and facts["phone"]),
    ("across the whole screen",
     lambda facts, picture: facts["scale's share of the width"] >= ACROSS and
     not facts["scrolls sideways"]),
]
UNSAID = {
    "What The Weighings Show":
        lambda facts, picture: facts.get("window", "Quindle") == "Quindle",
    "dark look": lambda facts, picture: brightness(picture) > 0.6,
    "in German": lambda facts, picture: facts["language"] == "en",
    "On a phone": lambda facts, picture: facts["front end"] == "desktop",
}


def faults(caption, picture):
    if not os.path.isfile(picture):
        return [f"{picture} is missing"]
    facts = read_facts(picture)
    found = []
    if facts["picture"] != picture_hash(picture):
        found.append("the picture was taken again without its facts")
    width, height = size(picture)
    if width > LARGEST[0] or height > LARGEST[1]:
        found.append(f"{width} x {height} pixels, larger than {LARGEST[0]} x {LARGEST[1]}")
    said = [words for words, _ in CLAIMS if words in caption]
    if not said:
        found.append("the caption says nothing this test checks")
    for words, holds in CLAIMS:
        if words in caption and not holds(facts, picture):
            found.append(f"it says {words!r}, which the picture does not show")
    for words, holds in UNSAID.items():
        if words not in caption and not holds(facts, picture):
            found.append(f"the picture shows what {words!r} would say, and the caption not")
    return found


def main(metainfo, folder):
    shots = ElementTree.parse(metainfo).getroot().find("screenshots")
    failed = False
    for shot in shots:
        caption = shot.find("caption").text
        picture = os.path.join(folder, os.path.basename(shot.find("image").text))
        for fault in faults(caption, picture):
            print(f"{os.path.basename(picture)}, {caption!r}: {fault}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
