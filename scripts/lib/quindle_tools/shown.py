# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""What the game showed when a picture was taken, kept beside the picture (NAME.json beside
NAME.png) and bound to it by the picture's hash, so that a picture taken again without its facts
is found out."""
import hashlib
import json


def picture_hash(picture):
    with open(picture, "rb") as taken:
        return hashlib.sha256(taken.read()).hexdigest()


def write_facts(picture, facts):
    with open(picture.removesuffix(".png") + ".json", "w", encoding="utf-8") as kept:
        json.dump({"picture": picture_hash(picture), **facts}, kept, indent=2, sort_keys=True,
                  ensure_ascii=False)
        kept.write("\n")


def read_facts(picture):
    with open(picture.removesuffix(".png") + ".json", encoding="utf-8") as kept:
        return json.load(kept)
