# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Writes the window's start as the page's markup: the menu bar and the client area, every control
of the board's table at its place, drawn as the board's view of a game just dealt shows it
(PrintStart.cpp); and the style that draws it at the scale the page's script would choose
(scale.js), chosen by media queries alone. The page's first frame is this markup under its style,
drawn before any script has run; the page's script takes each element over where it stands
(window.js, menus.js) and never builds one.
    MakeStart.py LAYOUT.json START.json SIZES.json STYLE.css MENUS.html WINDOW.html FRAME.css"""
import html
import json
import re
import sys

TWIPS_PER_PIXEL = 15
SIDES = ("left", "top", "width", "height")


def pixels(twips):
    """A number of the window's pixels as JavaScript prints it."""
    count = twips / TWIPS_PER_PIXEL
    return int(count) if count == int(count) else count


def px(twips):
    """A length of the window's, in its pixels drawn at the window's scale (--pixel)."""
    return f"calc(var(--pixel)*{pixels(twips)!r})"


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


# A small colour button drawn larger than laid out stands at its larger place (window.js), which
# the first frame's style takes from it where the window is drawn larger.
def colour_button(control, _, named):
    larger = [f"--larger-{side}:{px(control['larger'][side])}" for side in SIDES] \
        if control.get("larger") else []
    shown = attributes(class_=classes("colour", control), type="button",
                       style=place(control, "background:" + control["face"], *larger), **named,
                       data_larger=bool(larger))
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


def part_markup(region, held, area):
    """A part of the window: a frame round a stage the size of the client area, with the controls
    it holds, and its region, where the frame stands on a narrow screen (window.js)."""
    where = ";".join(f"--region-{side}:{px(region[side])}" for side in SIDES)
    return (f'<div class="part" style="{where}"><div class="stage" style="{area}">'
            f'{"".join(held)}</div></div>')


def window_markup(layout, view):
    """The client area: the controls that span both parts (the directions), then each part."""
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
        part_markup(region, held, area) for region, held in zip(regions, parts)) + "</div>")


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


def top_level_rules(style):
    """Each rule of a style sheet outside any at-rule: its selectors and its declarations."""
    style = re.sub(r"/\*.*?\*/", "", style, flags=re.S)
    rules, depth, start = [], 0, 0
    for at, char in enumerate(style):
        if char == "{":
            if depth == 0:
                head, body = style[start:at].strip(), at + 1
            depth += 1
        elif char == "}":
            depth -= 1
            if depth == 0:
                if not head.startswith("@"):
                    rules.append((head, style[body:at].strip()))
                start = at + 1
    return rules


def touch_rules(style, scope):
    """The style sheet's rules for a narrow screen or a finger, which apply under the class the
    page's script sets (.touch), written again for the scope given."""
    written = []
    for head, body in top_level_rules(style):
        selectors = [selector.strip() for selector in head.split(",")]
        if all(selector.startswith(".touch ") for selector in selectors):
            scoped = ",".join(scope + selector[len(".touch"):] for selector in selectors)
            written.append(f"{scoped}{{{' '.join(body.split())}}}")
    return "".join(written)


def length(number):
    return f"{number!r}px".replace(".0px", "px")


def frame_style(layout, sizes, style):
    """The board's colours and the page's sizes, and the first frame's scale, as scale.js chooses
    it at the browser's default type, in media queries: the window's pixel (--pixel) for each scale a wide screen may take, and on a narrow
    screen or under a finger the two parts, filling the width, with the rules the script's
    .touch then takes over. The width the parts fill is the page's, less any scrollbar, as the
    script reads it: the root is the container its cqw measures. All of it stands only until the
    page's script has taken the window over (.untaken), which then places everything itself, at
    the player's type settings too."""
    scope = ":root.untaken"
    # Drawn larger than laid out (scale.js), the small colour buttons take their larger places.
    larger = f"{scope} [data-larger]{{" + "".join(
        f"{side}:var(--larger-{side})!important;" for side in SIDES) + "}"
    width, height = (pixels(layout["client"][side]) for side in ("width", "height"))
    frame = 2 * (sizes["line"] + sizes["deskMargin"])
    menu = sizes["menuBar"] + sizes["line"]
    # The board's colours of each look, which style.css takes as the system asks, and the sizes.
    colours = [f"--{part}-{theme}:{css};" for theme, parts in layout["themes"].items()
               for part, css in parts.items()]
    written = [":root{" + "".join(colours) + "".join(
        f"--{name}:{length(sizes[key])};" for name, key in (
            ("desk-margin", "deskMargin"), ("line", "line"), ("menu-bar", "menuBar"),
            ("touch-padding", "touchPadding"), ("part-gap", "partGap"))) + "}"]
    for scale in sorted(scale for scale in sizes["deskScales"] if scale != 1):
        written.append(f"@media (min-width:{length(width * scale + frame)}) and "
                       f"(min-height:{length(menu + height * scale + frame)})"
                       f"{{{scope}{{--pixel:{length(scale)}}}{larger}}}")
    touch = f"(pointer:coarse),not all and (min-width:{length(width + frame)})"
    parts = [pixels(layout[region]["width"]) for region in ("scaleRegion", "recordsRegion")]
    padding, gap, largest = 2 * sizes["touchPadding"], sizes["partGap"], length(sizes["largest"])
    written.append(
        f"@media {touch}{{{scope}{{container-type:inline-size;"
        f"--pixel:min({largest},(100cqw - {length(padding)})/"
        f"{max(parts)!r})}}{scope} .part{{width:var(--region-width);"
        f"height:var(--region-height)}}{scope} .stage{{transform:translate("
        f"calc(-1*var(--region-left)),calc(-1*var(--region-top)))}}{larger}"
        f"{touch_rules(style, scope)}}}")
    beside = sizes["sideBySide"] * sum(parts) + padding + gap
    written.append(f"@media (pointer:coarse) and (min-width:{length(beside)})"
                   f"{{{scope}{{--pixel:min({largest},(100cqw - {length(padding + gap)})/"
                   f"{sum(parts)!r})}}}}")
    return "\n".join(written) + "\n"


def main(layout_file, start_file, sizes_file, style_file, menus_file, window_file, frame_file):
    with open(layout_file) as f:
        layout = json.load(f)
    with open(start_file) as f:
        view = json.load(f)
    with open(sizes_file) as f:
        sizes = json.load(f)
    with open(style_file) as f:
        style = f.read()
    with open(menus_file, "w") as f:
        f.write(menu_markup(layout["menus"]))
    with open(window_file, "w") as f:
        f.write(window_markup(layout, view))
    with open(frame_file, "w") as f:
        f.write(frame_style(layout, sizes, style))


if __name__ == "__main__":
    main(*sys.argv[1:])
