#!/usr/bin/env python3
"""Writes assets/library/menus_lists.json from the menu tables in assets/tables:
the 29 card lists menuchild_<list> (card_lists.tsv), the menu base Symbol16 with its legend pages
(legend_pages.tsv), the logo bar menuItemSelect_logo with its logos (logo_bar.tsv), and one item
class menuitem_<card> per card name, drawn with the card's name.

Names are drawn as the library's {title} reads them, with the readings of titles.tsv.

Run from the repository root after changing one of those tables:
    python3 scripts/make_menu_library.py
The menus tests check that the file matches the tables.
"""
import csv
import json
import os
import sys

from library_shapes import rect, text

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
TABLES = os.path.join(ROOT, "assets", "tables")
OUT = os.path.join(ROOT, "assets", "library", "menus_lists.json")

# Card items: a grid in the list slot.
# One item class per card serves both the lists and the legend pages, so both grids share a size.
ITEM_W, ITEM_H, STEP_X, STEP_Y, COLUMNS, LIST_TOP = 266, 100, 276, 112, 7, 30
# Legend page items.
PAGE_ITEM_W, PAGE_ITEM_H, PAGE_STEP_X, PAGE_STEP_Y, PAGE_COLUMNS = ITEM_W, ITEM_H, STEP_X, STEP_Y, 7
# Logos.
LOGO_W, LOGO_H, LOGO_STEP = 150, 90, 158
# Text: the smallest size on screen, and how many letters of it fit on one line of an item.
TEXT, LINE_LETTERS = 24, 15


def readings():
    """The readings of run-together words (titles.tsv), as the library reads them for {title}."""
    with open(os.path.join(TABLES, "titles.tsv"), newline="") as f:
        return {r["word"]: r["reading"] for r in csv.DictReader(f, delimiter="\t")}


READINGS = readings()


def title(value):
    """A table value as a reader reads it: words split where a capital follows a small letter or
    a digit, the first letter a capital ("kuugaTitan" reads "Kuuga Titan"); a run-together word of
    titles.tsv as it gives it ("darkdecade" reads "Dark Decade")."""
    words = [""]
    for i, c in enumerate(value):
        if i > 0 and c.isupper() and (value[i - 1].islower() or value[i - 1].isdigit()):
            words.append("")
        words[-1] += c
    words = [READINGS.get(w.lower(), w) for w in words]
    out = " ".join(words)
    return out[:1].upper() + out[1:]


def lines(words, letters=LINE_LETTERS):
    """The words of a title on at most two lines of `letters` letters."""
    first, rest = [], list(words.split())
    while rest and len(" ".join(first + rest[:1])) <= letters:
        first.append(rest.pop(0))
    if not first:
        first.append(rest.pop(0))
    return [" ".join(first)] + ([" ".join(rest)] if rest else [])


def name_texts(card, w, h, colour, left=8, letters=LINE_LETTERS):
    ls = lines(title(card), letters)
    top = (h - 30 * len(ls)) / 2
    return [text(left, top + 30 * i, w - left - 6, 30, l, TEXT, colour) for i, l in enumerate(ls)]


def rows(name):
    with open(os.path.join(TABLES, name), newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def grouped(table, key):
    groups = {}
    for r in table:
        groups.setdefault(r[key], [])
        if r["item"]:
            groups[r[key]].append((r["item"], r["card"]))
    return groups


def item_class(card):
    return "menuitem_" + card if card else "menuitem_unwired"


def main():
    lists = grouped(rows("card_lists.tsv"), "list")
    pages = grouped(rows("legend_pages.tsv"), "page")
    logos = rows("logo_bar.tsv")
    clips = {}

    cards = sorted({c for items in list(lists.values()) + list(pages.values()) for _, c in items if c})
    # A card item reads as a card to pick: a light tile with the card's name. The legend pages
    # use a narrower tile, drawn by the same item class, so it fits both.
    for card in cards:
        clips[item_class(card)] = {"draw": [rect(0, 0, PAGE_ITEM_W, PAGE_ITEM_H, "#e8e4d8", "#404040"),
                                            rect(0, 0, 12, PAGE_ITEM_H, "#c04060")]
                                           + name_texts(card, PAGE_ITEM_W, PAGE_ITEM_H, "#202020", 20)}
    # An item with no card behind it offers nothing to tap, so it draws nothing.
    clips["menuitem_unwired"] = {}

    for name, items in lists.items():
        children = []
        for i, (item, card) in enumerate(items):
            children.append({"name": item, "class": item_class(card),
                             "x": (i % COLUMNS) * STEP_X, "y": LIST_TOP + (i // COLUMNS) * STEP_Y})
        clips["menuchild_" + name] = {
            "behaviour": "menuchild",
            "children": children,
            "draw": [text(0, 0, 800, 30, "no cards in this list", TEXT, "#a0a8b0")] if not items else []}

    for logo in logos:
        menu = logo["menu"]
        clips["menulogo_" + menu] = {
            "frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2],
            "draw": [rect(0, 0, LOGO_W, LOGO_H, "#303848", "#8090a0", [1, 1]),
                     rect(0, 0, LOGO_W, LOGO_H, "#f0c030", "#ffffff", [2, 2])]
                    + [dict(t, frames=[1, 1]) for t in name_texts(menu, LOGO_W, LOGO_H, "#e0e8f0", letters=9)]
                    + [dict(t, frames=[2, 2]) for t in name_texts(menu, LOGO_W, LOGO_H, "#202020", letters=9)]}
    bar_children = []
    for page in (1, 2, 3):
        on_page = [l for l in logos if int(l["page"]) == page]
        for i, l in enumerate(on_page):
            bar_children.append({"name": l["logo"], "class": "menulogo_" + l["menu"], "frames": [page, page],
                                 "x": i * LOGO_STEP, "y": 0})
    bar_children.append({"name": "nextButton", "class": "menuLogoNextButton", "frames": [1, 1], "x": 11 * LOGO_STEP + 10, "y": 0})
    bar_children.append({"name": "prevButton", "class": "menuLogoPrevButton", "frames": [2, 2], "x": 11 * LOGO_STEP + 10, "y": 0})
    clips["menuItemSelect_logo"] = {
        "frames": 4, "labels": {"other": 3, "none": 4}, "stops": [1, 2, 3, 4],
        "children": bar_children,
        "draw": [rect(-6, -6, 11 * LOGO_STEP + 132, LOGO_H + 12, "#1c2430", None, [1, 3])]}
    clips["menuLogoNextButton"] = {"draw": [rect(0, 0, 110, LOGO_H, "#406080", "#ffffff"),
                                            text(10, 30, 92, 30, "more >", TEXT, "#ffffff")]}
    clips["menuLogoPrevButton"] = {"draw": [rect(0, 0, 110, LOGO_H, "#406080", "#ffffff"),
                                            text(10, 30, 92, 30, "< back", TEXT, "#ffffff")]}

    # Below the tallest list (six rows) of the list slot.
    LEGEND_BUTTON_Y = 110 + LIST_TOP + 6 * STEP_Y + 20
    page_frames = {"legend": 2, "legendFinal": 3, "legendOther": 4}
    base_children = [
        {"name": "areaLogoSelect", "class": "menuItemSelect_logo", "frames": [1, 1], "x": 0, "y": 0},
        {"name": "areaMenu", "class": "areaMenuList", "frames": [1, 1], "x": 0, "y": 110},
        {"name": "legendPageButton", "class": "menuLegendPageButton", "frames": [1, 1], "x": 0, "y": LEGEND_BUTTON_Y},
    ]
    for page, items in pages.items():
        f = page_frames[page]
        for i, (item, card) in enumerate(items):
            base_children.append({"name": item, "class": item_class(card), "frames": [f, f],
                                  "x": (i % PAGE_COLUMNS) * PAGE_STEP_X, "y": 50 + (i // PAGE_COLUMNS) * PAGE_STEP_Y})
    right = PAGE_COLUMNS * PAGE_STEP_X - PAGE_STEP_X + PAGE_ITEM_W - 260
    buttons = [("nextLegendFinalButton", "legend", "next page >", right),
               ("prevLegendButton", "legendFinal", "< page back", 0),
               ("nextOtherLegendButton", "legendFinal", "next page >", right),
               ("prevLegendFinalButton", "legendOther", "< page back", 0)]
    for name, page, label, x in buttons:
        f = page_frames[page]
        base_children.append({"name": name, "class": "menuPageButton_" + name, "frames": [f, f], "x": x, "y": 640})
        clips["menuPageButton_" + name] = {"draw": [rect(0, 0, 260, 80, "#406080", "#ffffff"),
                                                     text(20, 25, 220, 30, label, TEXT, "#ffffff")]}
    clips["menuLegendPageButton"] = {"draw": [rect(0, 0, 300, 90, "#604080", "#ffffff"),
                                              text(20, 30, 260, 30, "legend cards >", TEXT, "#ffffff")]}
    clips["Symbol16"] = {
        "frames": 4, "labels": {"legend": 2, "legendFinal": 3, "legendOther": 4}, "stops": [1, 2, 3, 4],
        "children": base_children,
        "draw": [text(0, 0, 600, 36, "legend cards", 30, "#ffd040", [2, 2]),
                 text(0, 0, 600, 36, "legend final cards", 30, "#ffd040", [3, 3]),
                 text(0, 0, 600, 36, "other legend cards", 30, "#ffd040", [4, 4])]}

    with open(OUT, "w") as f:
        f.write("{\n  \"clips\": {\n")
        names = sorted(clips)
        for i, name in enumerate(names):
            f.write("    " + json.dumps(name) + ": " + json.dumps(clips[name]) + ("," if i + 1 < len(names) else "") + "\n")
        f.write("  }\n}\n")
    print(f"{OUT}: {len(clips)} classes", file=sys.stderr)


if __name__ == "__main__":
    main()
