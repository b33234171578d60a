# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Writes the window's start as the page's markup: the menu bar and the client area, every control
of the board's table at its place in the window's own size, drawn as the board's view of a game
just dealt shows it (PrintStart.cpp). The page's first frame is this markup under its style; the
page's script takes each element over where it stands (window.js, menus.js) and never builds one.
    MakeStart.py LAYOUT.json START.json MENUS.html WINDOW.html"""
import html
import json
import sys

TWIPS_PER_PIXEL = 15


def px(twips):
    """As the page writes a place (twips.js) at the window's own size: a number as JavaScript
    prints it."""
    pixels = twips / TWIPS_PER_PIXEL
    return f"{int(pixels)}px" if pixels == int(pixels) else f"{pixels!r}px"


def place(rect, *more):
    return ";".join([f"left:{px(rect['left'])}", f"top:{px(rect['top'])}",
                     f"width:{px(rect['width'])}", f"height:{px(rect['height'])}", *more])


def attributes(**named):
    """Each attribute given, in order; True stands alone, None and False are left out."""
    written = []
    for name, value in named.items():
        name = name.rstrip("_").replace("_", "-")
        if value is True:
            written.append(f" {name}")
        elif value is not None and value is not False:
            written.append(f' {name}="{html.escape(str(value))}"')
    return "".join(written)


def caption(text):
    """A caption with "&" before its mnemonic letter, that letter underlined (mnemonics.js):
    the words, and the letter the page reads back."""
    at = text.find("&")
    if at < 0 or at + 1 >= len(text):
        return html.escape(text.replace("&", "", 1)), None
    return (html.escape(text[:at]) + f"<u>{html.escape(text[at + 1])}</u>"
            + html.escape(text[at + 2:]), text[at + 1].lower())


def captioned(tag, text, **named):
    """An element with a caption; one without is left empty, as the page leaves it."""
    if not text:
        return f"<{tag}{attributes(**named)}></{tag}>"
    words, letter = caption(text)
    return (f"<{tag}{attributes(**named, data_caption=text, data_mnemonic=letter)}>"
            f"{words}</{tag}>")


def classes(name, control):
    return f"{name} bold" if control["bold"] else name


def coin(control, view, _):
    shown = view["coins"][control["coin"] - 1]
    ink = view["numbers"][shown["fill"]["name"]]
    box = place({**control, "left": shown["left"], "top": shown["top"]},
                f"--number:{ink['ink']}", f"--number-shadow:{ink['shadow']}")
    oval = place(control["oval"], f"background:{shown['fill']['css']}")
    number = attributes(class_="number", style=place(control["number"]), aria_hidden="true")
    return (f'<button{attributes(class_=classes("coin", control), type="button", style=box)}'
            f'{attributes(id=control["id"], aria_label=control["name"] or None)}'
            f'{attributes(aria_description=shown["description"])}>'
            f'<span{attributes(class_="oval", style=oval)}></span>'
            f'<span{number}>{control["coin"]}</span></button>')


# The directions are the view's, and a screen reader hears them as they change.
def label(control, view, named):
    directions = control["id"] == "lblDirections"
    words = view["directions"] if directions else control["caption"]
    shown = attributes(class_=classes("label", control), style=place(control), **named,
                       aria_live="polite" if directions else None)
    return f"<div{shown}>{html.escape(words)}</div>"


def pan(control, view, named):
    top = view["leftPanTop"] if control["id"] == "picBaseLeft" else view["rightPanTop"]
    named.pop("aria_label")
    return f'<div{attributes(class_="pan", style=place({**control, "top": top}), **named)}></div>'


def colour_button(control, _, named):
    shown = attributes(class_=classes("colour", control), type="button",
                       style=place(control, "background:" + control["face"]), **named)
    return f"<button{shown}></button>"


# A record as view.js prints it, with the print it compares the next one with.
def results_panel(control, view, named):
    panel = view["panels"][int(control["id"][len("picResults("):-1])]
    printed = json.dumps(panel, separators=(",", ":"), ensure_ascii=False)
    shown = attributes(class_=classes("panel", control),
                       style=place(control, "background:" + panel["background"]["css"]),
                       **named, tabindex=0, role="region", data_printed=printed,
                       aria_description=panel["description"])
    return f"<div{shown}></div>"


# Left, Off and Right take their words and their weight from the view; Weigh Coins, Reset Scale
# and Guess show as it says.
def button(control, view, named):
    shown = {"cmdLeft": view["leftButton"], "cmdRight": view["rightButton"],
             "cmdOff": view["offButton"]}.get(control["id"], control)
    hidden = {"cmdWeigh": not view["weighShown"], "cmdResetScale": not view["resetScaleShown"],
              "cmdGuess": not view["guessShown"]}.get(control["id"], False)
    return captioned("button", shown["caption"], class_="push bold" if shown["bold"] else "push",
                     type="button", style=place(control), **named, hidden=hidden)


# Each kind of control of the board's table, as window.js takes it over and view.js draws the
# start.
MAKERS = {"label": label, "centredLabel": label, "coin": coin, "pan": pan, "button": button,
          "colourButton": colour_button, "resultsPanel": results_panel}


def control_markup(control, view):
    named = {"id": control["id"], "aria_label": control["name"] or None}
    return MAKERS[control["kind"]](control, view, named)


def holds(region, rect):
    return (rect["left"] >= region["left"] and rect["top"] >= region["top"]
            and rect["left"] + rect["width"] <= region["left"] + region["width"]
            and rect["top"] + rect["height"] <= region["top"] + region["height"])


def window_markup(layout, view):
    """The client area: the controls that span both parts (the directions), then each part, a
    frame round a stage the size of the client area, with the controls it holds (window.js)."""
    view = {**view, "numbers": layout["coinNumbers"]}
    made = [control_markup(control, view) for control in layout["controls"]]
    regions = [layout["scaleRegion"], layout["recordsRegion"]]
    parts = [[] for _ in regions]
    outside = []
    for control, markup in zip(layout["controls"], made):
        inside = [n for n, region in enumerate(regions) if holds(region, control)]
        (parts[inside[0]] if inside else outside).append(markup)
    area = place(layout["client"])
    return (f'<div id="client" style="{area}">' + "".join(outside) + "".join(
        f'<div class="part"><div class="stage" style="{area}">{"".join(held)}</div></div>'
        for held in parts) + "</div>")


def menu_markup(menus):
    """The menu bar: each menu's title, the bar one Tab stop, and its list, closed (menus.js)."""
    written = []
    for n, menu in enumerate(menus):
        entries = []
        for item in filter(lambda item: item["caption"], menu["items"]):
            if item["separatorAbove"]:
                entries.append('<div role="separator"></div>')
            role = "menuitemcheckbox" if item["checkable"] else "menuitem"
            checked = "false" if item["checkable"] else None
            entries.append(captioned("button", item["caption"], type="button", id=item["name"],
                                     role=role, tabindex=-1, aria_checked=checked,
                                     aria_description=item["description"] or None))
        title = captioned("button", menu["caption"], type="button", id=menu["name"],
                          tabindex=0 if n == 0 else -1, role="menuitem", aria_haspopup="menu",
                          aria_expanded="false")
        written.append(f'<div class="menu" role="none">{title}<div role="menu" '
                       f'aria-labelledby="{menu["name"]}" hidden>{"".join(entries)}</div></div>')
    return "".join(written)


def main(layout_file, start_file, menus_file, window_file):
    with open(layout_file) as f:
        layout = json.load(f)
    with open(start_file) as f:
        view = json.load(f)
    with open(menus_file, "w") as f:
        f.write(menu_markup(layout["menus"]))
    with open(window_file, "w") as f:
        f.write(window_markup(layout, view))


if __name__ == "__main__":
    main(*sys.argv[1:])
