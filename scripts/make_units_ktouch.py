#!/usr/bin/env python3
"""Writes assets/library/units_ktouch.json: the three touch-panel unit clips, their body, base and
card slot, the two LED holders, the three LED touch panels with their crests and buttons, the LED
pictures and the touch-panel units' own sounds.

Run from the repository root after changing the layout below:
    python3 scripts/make_units_ktouch.py
The units tests load the file with the rest of the library.
"""
import json
import os

from library_shapes import ellipse, rect, text

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.join(ROOT, "assets", "library", "units_ktouch.json")

# The rows of the three panels: crest word, lit colour.
COMPLETE = [("kuuga", "#e03030"), ("agito", "#f0c020"), ("ryuki", "#d04040"), ("faiz", "#c0c0d0"),
            ("blade", "#4060e0"), ("hibiki", "#8040a0"), ("kabuto", "#e04020"), ("deno", "#e05090"),
            ("kiva", "#c02040")]
COMPLETE21 = [("double", "#40c060"), ("ozu", "#e0a020"), ("fourze", "#e0e0e0"), ("wizard", "#e02040"),
              ("gaim", "#f08020"), ("drive", "#d02020"), ("ghost", "#f07020"), ("exaid", "#e040a0"),
              ("build", "#4080f0"), ("zio", "#f0d040"), ("zeroone", "#e0f020")]
DIEND = [("g4", "#8090a0"), ("ryuga", "#6070b0"), ("orga", "#d0b040"), ("glaive", "#c0a060"),
         ("kabuki", "#40a040"), ("caucasus", "#d0c060"), ("arc", "#a02020"), ("skull", "#e0e0f0")]

PANEL_W, PANEL_H = 1440, 320
# The LED display, drawn in 300 x 340, shown smaller to fit the panel's height.
LED_AT, LED_SCALE = (20, 24), 0.8
CREST, CREST_STEP, CREST_X, CREST_ROWS_Y, PER_ROW = 110, 125, 290, (60, 192), 6
# The big crest, then the column of summon and back.
SIDE_X, SIDE_W, BUTTONS_X = 1065, 170, 1255
# What to do, above the crests: their order is the numbers they carry.
HINT_AT = (CREST_X, 14)

# The panel sits under the belt frame, right of the screen's icons, whole on the stage: its top
# left at (590, 1208) on the stage, the unit body (in the belt's unit holder) being at (1260, 240).
PANEL_AT = (590 - 1260, 1208 - 240)

SOUNDS = {
    "ktouchTapSound": 300, "ktouchTapEndSound": 300, "ktouchLoopSound": 2000, "ktouchActiveSound": 1500,
    "ridecardFinalKamenRideSound": 1500, "ktouchHenshinExtendedSound": 2500, "ktouchNameKamenriderSound": 1000,
    "ktouchSummonActiveSound": 1000, "ktouchSummonSound": 1500, "ktouchOutSound": 800,
    "ktouch21InsertCardSound": 1500, "ktouch21LoopSound": 2000, "ktouch21ActiveSound": 1500,
    "ktouch21NameComplete21Sound": 1500, "ktouch21HenshinSound": 2500, "ktouchDiendHenshinSound": 2500,
}
for final in ("Ultimate", "Shining", "Survive", "Blaster", "King", "Armed", "Hyper", "Liner", "Emperor"):
    SOUNDS["ktouchName%sSound" % final] = 1500
for hero in ("Double", "Ozu", "Fourze", "Wizard", "Gaim", "Drive", "Ghost", "Exaid", "Build", "Zio", "Zeroone"):
    SOUNDS["ktouch21Name%sSound" % hero] = 1000
    SOUNDS["ktouch21Name%sFinalSound" % hero] = 1500
for hero in ("G4", "Ryuga", "Orga", "Glaive", "Kabuki", "Caucasus", "Arc", "Skull"):
    SOUNDS["ktouchName%sSound" % hero] = 1000
    SOUNDS["ktouchSummon%sSound" % hero] = 1500


def child(name, cls, x=0, y=0, **more):
    c = {"name": name, "class": cls, "x": x, "y": y}
    c.update(more)
    return c


def dim(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (r // 4 + 16, g // 4 + 16, b // 4 + 16)


# Digits of the crests' numbers, as wide as DejaVu Sans sets them at NUMBER px.
NUMBER, DIGIT_W = 34, 22


def mid(colour):
    """Half way between the dark crest's fill and the lit one."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % ((r + r // 4 + 16) // 2, (g + g // 4 + 16) // 2, (b + b // 4 + 16) // 2)


def crest_mark(size, emblem, number):
    """The mark in the middle of a crest, and where its number stands on it."""
    inner = size * (0.23 if number else 0.3)
    mark = (ellipse if emblem % 2 else rect)(inner, inner, size - 2 * inner, size - 2 * inner)
    w = DIGIT_W * len(str(number)) if number else 0
    return mark, ((size - w) // 2, (size - 40) // 2, w + 4, 40)


def crest(colour, size, emblem, number=None):
    """A crest: dark on "none" (frame 1), lit with a white rim on "active" (frame 2). A crest of the
    row carries its place in the row on its mark, light on the dark mark, dark on the lit one."""
    mark, at = crest_mark(size, emblem, number)
    dark_mark = dict(mark, fill=dim(dim(colour)), frames=[1, 1])
    lit_mark = dict(mark, fill="#ffffff", frames=[2, 2])
    draw = [ellipse(0, 0, size, size, fill=dim(colour), stroke="#8890a0", frames=[1, 1]),
            ellipse(-8, -8, size + 16, size + 16, fill=dim(colour), frames=[2, 2]),
            ellipse(0, 0, size, size, fill=colour, stroke="#ffffff", frames=[2, 2]),
            dark_mark, lit_mark]
    if number:
        draw += [text(*at, str(number), NUMBER, "#f0f4f8", frames=[1, 1]),
                 text(*at, str(number), NUMBER, "#101216", frames=[2, 2])]
    return {"frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2], "draw": draw}


# The ring of a crest the row has taken: the colour of "in" on the belt's slots.
TAKEN = "#50e088"


def taken_crest(colour, size, emblem, number):
    """A crest of the row once taken, while it is not lit: its colour half lit inside a green ring,
    its place on its mark. The panel draws it so, since it takes no tap until the row is emptied;
    the ring lies where the lit crest's glow does, around the same middle."""
    mark, at = crest_mark(size, emblem, number)
    return {"draw": [ellipse(-8, -8, size + 16, size + 16, fill=TAKEN),
                     ellipse(0, 0, size, size, fill=mid(colour), stroke="#ffffff"),
                     dict(mark, fill=dim(dim(colour))),
                     text(*at, str(number), NUMBER, "#f0f4f8")]}


def button(words, width, fill):
    """A button with its word centred; `width`: the word's width in px at 24 px."""
    return {"draw": [rect(0, 0, SIDE_W, 72, fill=fill, stroke="#ffffff"), rect(6, 6, SIDE_W - 12, 60, stroke="#c0c8d0"),
                     text((SIDE_W - width) // 2, 20, width + 4, 32, words)]}


def led(*shapes):
    return {"draw": list(shapes)}


def bars(colour):
    return [rect(30 + i * 50, 60 + (i % 2) * 40, 40, 200 - (i % 2) * 80, fill=colour) for i in range(5)]


def main():
    clips = {}
    sounds = {name + "Class": {"durationMs": ms} for name, ms in sorted(SOUNDS.items())}

    # --- unit clips: one behaviour, three drawings; the attach arm reaches the belt on frame 7
    for unit, accent in (("unit_ktouch", "#c02070"), ("unit_ktouch21", "#d0a020"), ("unit_ktouchdiend", "#20a0c0")):
        draw = [rect(-10, -10, 220, 280, fill=accent, stroke="#ffffff")]
        for f in range(2, 8):
            draw.append(rect(80, 270, 40, 20 * (f - 1), fill=accent, stroke="#ffffff", frames=[f, f]))
        draw.append(ellipse(85, 360, 30, 30, fill="#ffffff", frames=[7, 7]))
        clips[unit] = {"frames": 7, "labels": {"active": 2}, "draw": draw,
                       "children": [child("itemUnit", "ktouch21unit_area", frames=[1, 7])]}

    clips["ktouch21unit_area"] = {"children": [
        child("baseKtouch", "ktouchBase"),
        child("areaCard", "Symbol248_ktouch", 50, 20),
        child("areaLed", "areaLedKtouch", *PANEL_AT)]}
    # The base: the device with its empty card window and the button that opens the card list.
    clips["ktouchBase"] = {"draw": [
        rect(0, 0, 200, 260, fill="#2a2e38", stroke="#d0d4dc"),
        rect(46, 16, 108, 160, fill="#101216", stroke="#808890"),
        rect(30, 192, 140, 52, fill="#3a6090", stroke="#ffffff"),
        text(62, 204, 100, 30, "cards")]}
    # The card slot: the card shows from "ready" on; a yellow rim while it can be tapped, green
    # once it has been read in. From then on the base's "cards" button answers no more: the slot,
    # drawn over the base, greys it out (its place in slot coordinates: the slot stands at 50, 20).
    keys = [{"frame": f, "visible": True} for f in range(2, 6)]
    used = [rect(-22, 170, 144, 56, fill="#2a2e38", frames=[3, 5]),
            rect(-20, 172, 140, 52, fill="#30343c", stroke="#4a505a", frames=[3, 5]),
            text(12, 184, 100, 30, "cards", 24, "#68707c", frames=[3, 5])]
    clips["Symbol248_ktouch"] = {"frames": 5, "labels": {"none": 1, "ready": 2, "active": 3},
                                 "children": [child("itemSentai", "ktouchSlotItem", 2, 4, scale=0.6, visible=False,
                                                    keys=keys)],
                                 "draw": [rect(-4, -4, 108, 160, stroke="#ffd040", frames=[2, 2]),
                                          rect(-4, -4, 108, 160, stroke="#60ff90", frames=[3, 4]),
                                          rect(-8, -8, 116, 168, stroke="#60ff90", frames=[5, 5])] + used}
    clips["ktouchSlotItem"] = {"children": [child("ridecard", "ktouchSlotEmpty")]}
    clips["ktouchSlotEmpty"] = {}

    # --- LED holders: each holds an undrawn first child until the first swap
    clips["areaLedKtouch"] = {"children": [child("itemSentai", "ktouchPanelItem")]}
    clips["ktouchPanelItem"] = {"children": [child("ridecard", "ktouchPanelEmpty")]}
    clips["ktouchPanelEmpty"] = {}
    clips["ledanimationMC"] = {"draw": [rect(0, 0, 300, 340, fill="#050608", stroke="#404850")],
                               "children": [child("itemSentai", "ledanimationItem")]}
    clips["ledanimationItem"] = {"children": [child("ridecard", "ledanimationEmpty")]}
    clips["ledanimationEmpty"] = {}

    # --- panels
    def panel(name, row, colour, side, transformed):
        children = [child("areaLed", "ledanimationMC", *LED_AT, scale=LED_SCALE)]
        for i, (word, lit) in enumerate(row):
            cls = "ktouchCrest_" + word
            clips[cls] = crest(lit, CREST, i, i + 1)
            clips["ktouchCrestTaken_" + word] = taken_crest(lit, CREST, i, i + 1)
            x = CREST_X + (i % PER_ROW) * CREST_STEP
            y = CREST_ROWS_Y[i // PER_ROW]
            children.append(child("menuItem" + word[0].upper() + word[1:], cls, x, y))
        children += side
        # The line says what a tap does in the panel's state. The panel stays on its one frame:
        # its behaviour draws it as one of the stand-ins below (the same plate, another line)
        # while the row has progress (naming the crest that comes next), once the row is complete,
        # while the row is broken by a crest out of order, and while it is transformed.
        def plate(words, fill="#d8dee8"):
            return [rect(0, 0, PANEL_W, PANEL_H, fill="#14161c", stroke=colour),
                    rect(4, 4, PANEL_W - 8, PANEL_H - 8, stroke="#40444c"),
                    text(*HINT_AT, 16 * len(words), 32, words, 24, fill)]
        last = len(row)
        clips[name] = {"draw": plate("tap the crests 1 to %d in order, then the big crest" % last),
                       "children": children}
        for k in range(2, last):
            clips[name + "Next%d" % k] = {"draw": plate("tap crest %d next, then on to crest %d and the big crest" % (k, last))}
        clips[name + "Next%d" % last] = {"draw": plate("tap crest %d next, then the big crest" % last)}
        clips[name + "RowComplete"] = {"draw": plate("the row is complete: tap the big crest now", TAKEN)}
        clips[name + "RowBroken"] = {"draw": plate("out of order: start again from crest 1", "#ffc040")}
        clips[name + "Transformed"] = {"draw": plate(transformed)}

    clips["ktouchCrest_decade"] = crest("#e02080", SIDE_W, 1)
    clips["ktouchCrest_diend"] = crest("#20b0e0", SIDE_W, 1)
    clips["ktouchButton_summon"] = button("summon", 104, "#305080")
    clips["ktouchButton_back"] = button("back", 57, "#503040")
    # The 21 panel's one big crest: it completes the form, then summons.
    clips["ktouchButton_complete21"] = {"draw": [
        ellipse(-8, -8, SIDE_W + 16, SIDE_W + 16, fill="#604810"),
        ellipse(0, 0, SIDE_W, SIDE_W, fill="#d0a020", stroke="#ffffff"),
        ellipse(40, 40, SIDE_W - 80, SIDE_W - 80, stroke="#ffffff")]}
    # A speaker grille under it; nothing is attached to it.
    clips["ktouchGrille"] = {"draw": [rect(20, i * 24, SIDE_W - 40, 8, fill="#30343c") for i in range(4)]}
    side_complete = [child("menuItemDecade", "ktouchCrest_decade", SIDE_X, 82),
                     child("menuItemSelect", "ktouchButton_summon", BUTTONS_X, 92),
                     child("menuItemBack", "ktouchButton_back", BUTTONS_X, 182)]
    side_diend = [dict(side_complete[0], name="menuItemDiend", **{"class": "ktouchCrest_diend"})] + side_complete[1:]
    with_summon = "tap a crest, then summon it; back starts the row again"
    panel("ktouchled_completecard", COMPLETE, "#e02080", side_complete, with_summon)
    panel("ktouchled_complete21card", COMPLETE21, "#d0a020",
          [child("menuItemSelectOver", "ktouchButton_complete21", SIDE_X, 82),
           child("menuItemSelect", "ktouchGrille", BUTTONS_X, 130)], "tap a crest, then the big crest to summon it")
    panel("ktouchled_completediendcard", DIEND, "#20b0e0", side_diend, with_summon)

    # --- LED pictures (drawn in the 300 x 340 screen)
    magenta, gold, cyan = "#ff40a0", "#f0c030", "#40d0ff"
    clips["ledanimation_decadehenshin"] = led(ellipse(30, 50, 240, 240, fill=magenta),
                                              ellipse(90, 110, 120, 120, fill="#ffffff"))
    clips["ledanimation_commonsumon"] = led(*bars(magenta))
    clips["ledanimation_diendhenshin"] = led(ellipse(30, 50, 240, 240, fill=cyan),
                                             ellipse(90, 110, 120, 120, fill="#ffffff"))
    clips["ledanimation_commonsumondiend"] = led(*bars(cyan))
    clips["ledanimation_decade21start"] = led(rect(30, 30, 240, 280, stroke=gold), ellipse(120, 140, 60, 60, fill=gold))
    clips["ledanimation_decade21loop"] = led(ellipse(40, 60, 220, 220, stroke=gold), ellipse(70, 90, 160, 160, stroke=gold),
                                             ellipse(120, 140, 60, 60, fill=gold))
    clips["ledanimation_decade21henshin"] = led(ellipse(30, 50, 240, 240, fill=gold),
                                                ellipse(90, 110, 120, 120, fill=magenta))
    clips["ledanimation_decade21summon"] = led(*bars(gold))
    for word, lit in COMPLETE21:
        clips["ledanimation_decade21" + word] = led(ellipse(50, 70, 200, 200, fill=lit, stroke="#ffffff"),
                                                    ellipse(110, 130, 80, 80, fill="#ffffff"))

    with open(OUT, "w") as f:
        f.write("{\n  \"clips\": {\n")
        f.write(",\n".join("    %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in clips.items()))
        f.write("\n  },\n  \"sounds\": {\n")
        f.write(",\n".join("    %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in sounds.items()))
        f.write("\n  }\n}\n")


if __name__ == "__main__":
    main()
