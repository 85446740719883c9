#!/usr/bin/env python3
"""Writes assets/library/menus_lists.json from the menu tables in assets/tables:
the 29 card lists menuchild_<list> (card_lists.tsv), the menu base Symbol16 with its legend pages
(legend_pages.tsv), the logo bar menuItemSelect_logo with its logos (logo_bar.tsv), and one item
class menuitem_<card> per card name, drawn with the card's name.

Run from the repository root after changing one of those tables:
    python3 scripts/make_menu_library.py
The menus tests check that the file matches the tables.
"""
import csv
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
TABLES = os.path.join(ROOT, "assets", "tables")
OUT = os.path.join(ROOT, "assets", "library", "menus_lists.json")

# Card items: a grid in the list slot.
ITEM_W, ITEM_H, STEP_X, STEP_Y, COLUMNS, LIST_TOP = 168, 110, 175, 118, 7, 30
# Legend page items.
PAGE_ITEM_H, PAGE_STEP_Y, PAGE_COLUMNS = 90, 100, 8
# Logos.
LOGO_W, LOGO_H, LOGO_STEP = 110, 90, 116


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


def text(x, y, w, h, s, size, fill, frames=None):
    d = {"shape": "text", "x": x, "y": y, "w": w, "h": h, "text": s, "size": size, "fill": fill}
    if frames:
        d["frames"] = frames
    return d


def rect(x, y, w, h, fill=None, stroke=None, frames=None):
    d = {"shape": "rect", "x": x, "y": y, "w": w, "h": h}
    if fill:
        d["fill"] = fill
    if stroke:
        d["stroke"] = stroke
    if frames:
        d["frames"] = frames
    return d


def item_class(card):
    return "menuitem_" + card if card else "menuitem_unwired"


def main():
    lists = grouped(rows("card_lists.tsv"), "list")
    pages = grouped(rows("legend_pages.tsv"), "page")
    logos = rows("logo_bar.tsv")
    clips = {}

    cards = sorted({c for items in list(lists.values()) + list(pages.values()) for _, c in items if c})
    for card in cards:
        clips[item_class(card)] = {"draw": [
            rect(0, 0, ITEM_W, ITEM_H, "#e8e4d8", "#404040"),
            text(6, 36, ITEM_W - 12, 26, card, 18, "#202020"),
            text(6, 80, ITEM_W - 12, 20, "tap to load", 13, "#707070")]}
    clips["menuitem_unwired"] = {"draw": [
        rect(0, 0, ITEM_W, ITEM_H, "#3a3a3a", "#505050"),
        text(6, 44, ITEM_W - 12, 22, "no card", 16, "#808080")]}

    for name, items in lists.items():
        children = []
        for i, (item, card) in enumerate(items):
            children.append({"name": item, "class": item_class(card),
                             "x": (i % COLUMNS) * STEP_X, "y": LIST_TOP + (i // COLUMNS) * STEP_Y})
        clips["menuchild_" + name] = {
            "behaviour": "menuchild",
            "children": children,
            "draw": [text(0, 0, 800, 26, "menuchild_" + name + (" (empty)" if not items else ""), 20, "#c0c8d0")]}

    for logo in logos:
        menu = logo["menu"]
        clips["menulogo_" + menu] = {
            "frames": 2, "labels": {"none": 1, "active": 2}, "stops": [1, 2],
            "draw": [rect(0, 0, LOGO_W, LOGO_H, "#303848", "#8090a0", [1, 1]),
                     rect(0, 0, LOGO_W, LOGO_H, "#f0c030", "#ffffff", [2, 2]),
                     text(4, 34, LOGO_W - 8, 22, menu, 15, "#e0e8f0", [1, 1]),
                     text(4, 34, LOGO_W - 8, 22, menu, 15, "#202020", [2, 2])]}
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
        "draw": [rect(-6, -6, 11 * LOGO_STEP + 130, LOGO_H + 12, "#1c2430", None, [1, 3])]}
    clips["menuLogoNextButton"] = {"draw": [rect(0, 0, 100, LOGO_H, "#406080", "#ffffff"),
                                            text(4, 34, 92, 22, "next >", 18, "#ffffff")]}
    clips["menuLogoPrevButton"] = {"draw": [rect(0, 0, 100, LOGO_H, "#406080", "#ffffff"),
                                            text(4, 34, 92, 22, "< back", 18, "#ffffff")]}

    page_frames = {"legend": 2, "legendFinal": 3, "legendOther": 4}
    base_children = [
        {"name": "areaLogoSelect", "class": "menuItemSelect_logo", "frames": [1, 1], "x": 0, "y": 0},
        {"name": "areaMenu", "class": "areaMenuList", "frames": [1, 1], "x": 0, "y": 110},
        {"name": "legendPageButton", "class": "menuLegendPageButton", "frames": [1, 1], "x": 1250, "y": 140},
    ]
    for page, items in pages.items():
        f = page_frames[page]
        for i, (item, card) in enumerate(items):
            base_children.append({"name": item, "class": item_class(card), "frames": [f, f],
                                  "x": (i % PAGE_COLUMNS) * STEP_X, "y": 40 + (i // PAGE_COLUMNS) * PAGE_STEP_Y})
    buttons = [("nextLegendFinalButton", "legend", "legendFinal >", 1220),
               ("prevLegendButton", "legendFinal", "< legend", 0),
               ("nextOtherLegendButton", "legendFinal", "legendOther >", 1220),
               ("prevLegendFinalButton", "legendOther", "< legendFinal", 0)]
    for name, page, label, x in buttons:
        f = page_frames[page]
        base_children.append({"name": name, "class": "menuPageButton_" + name, "frames": [f, f], "x": x, "y": 480})
        clips["menuPageButton_" + name] = {"draw": [rect(0, 0, 180, 70, "#406080", "#ffffff"),
                                                     text(6, 24, 168, 24, label, 18, "#ffffff")]}
    clips["menuLegendPageButton"] = {"draw": [rect(0, 0, 150, 90, "#604080", "#ffffff"),
                                              text(6, 20, 138, 22, "legend", 18, "#ffffff"),
                                              text(6, 50, 138, 22, "pages >", 18, "#ffffff")]}
    clips["Symbol16"] = {
        "frames": 4, "labels": {"legend": 2, "legendFinal": 3, "legendOther": 4}, "stops": [1, 2, 3, 4],
        "children": base_children,
        "draw": [text(0, 0, 600, 30, "legend cards", 24, "#ffd040", [2, 2]),
                 text(0, 0, 600, 30, "legend final cards", 24, "#ffd040", [3, 3]),
                 text(0, 0, 600, 30, "other legend cards", 24, "#ffd040", [4, 4])]}

    with open(OUT, "w") as f:
        f.write("{\n  \"clips\": {\n")
        names = sorted(clips)
        for i, name in enumerate(names):
            f.write("    " + json.dumps(name) + ": " + json.dumps(clips[name]) + ("," if i + 1 < len(names) else "") + "\n")
        f.write("  }\n}\n")
    print(f"{OUT}: {len(clips)} classes", file=sys.stderr)


if __name__ == "__main__":
    main()
