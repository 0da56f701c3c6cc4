#!/usr/bin/env python3
"""Checks the shipped sprites: the generator reproduces them byte for byte, every sprite the
game's table names has a file of its size, and each file keeps to what nanosvg draws.

Usage: check_sprites.py REPOSITORY_ROOT
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
# What SDL2_image's SVG reader draws; anything else is silently dropped on screen.
DRAWABLE = {"svg", "defs", "g", "rect", "circle", "ellipse", "line", "polyline", "polygon",
            "path", "linearGradient", "radialGradient", "stop"}
# The phone build downloads every sprite.
BUDGET_BYTES = 150_000


def compare_with_generator(root, sprites, faults):
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(root, "tools", "art", "generate.py"),
                        "--out", out], check=True, stdout=subprocess.DEVNULL)
        made = set(os.listdir(out))
        shipped = {f for f in os.listdir(sprites) if f.endswith(".svg")}
        for name in sorted(made - shipped):
            faults.append(f"{name}: generated but not committed")
        for name in sorted(shipped - made):
            faults.append(f"{name}: committed but the generator no longer makes it")
        for name in sorted(made & shipped):
            with open(os.path.join(out, name), "rb") as made_file, \
                    open(os.path.join(sprites, name), "rb") as shipped_file:
                if made_file.read() != shipped_file.read():
                    faults.append(f"{name}: differs from the generator's output")


def table_entries(root):
    with open(os.path.join(root, "src", "game", "scenes", "sprite_table.cpp")) as f:
        text = f.read()
    entries = re.findall(r'\{"([^"]+)",\s*(\d+),\s*(\d+)\}', text)
    if not entries:
        raise SystemExit("no sprite entries found in sprite_table.cpp")
    return [(name, int(w), int(h)) for name, w, h in entries]


def check_file(path, width, height, faults):
    name = os.path.basename(path)
    try:
        svg = ET.parse(path).getroot()
    except ET.ParseError as e:
        faults.append(f"{name}: not well-formed XML ({e})")
        return
    w, h = float(svg.get("width", 0)), float(svg.get("height", 0))
    if (w, h) != (width, height):
        faults.append(f"{name}: drawn {w:g}x{h:g}, the game expects {width}x{height}")
    vx, vy, vw, vh = (float(v) for v in svg.get("viewBox", "0 0 0 0").split())
    if (vx, vy) != (0, 0) or abs(vw / vh - width / height) > 1e-6:
        faults.append(f"{name}: viewBox {svg.get('viewBox')} does not match {width}x{height}")
    ids = {e.get("id") for e in svg.iter() if e.get("id")}
    for e in svg.iter():
        tag = e.tag.replace(NS, "")
        if tag not in DRAWABLE:
            faults.append(f"{name}: <{tag}> is not drawn by the game's renderer")
        for value in e.attrib.values():
            for ref in re.findall(r"url\(#([^)]+)\)", value):
                if ref not in ids:
                    faults.append(f"{name}: refers to missing #{ref}")


def _luminance(colour):
    def channel(v):
        c = int(v, 16) / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(colour[i:i + 2]) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((_luminance(a), _luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# The floor tile's top; a character's contour must set it off from there (3:1, as for any
# graphic that must be seen), the white H atom's above all.
FLOOR = "#E8EEF4"
CHARACTERS = ("player-c", "player-h", "player-n", "player-o", "player-s")


def check_character_contours(sprites, faults):
    for name in CHARACTERS:
        svg = ET.parse(os.path.join(sprites, f"{name}.svg")).getroot()
        rings = [e for e in svg.iter(f"{NS}circle")
                 if e.get("fill") == "none" and e.get("stroke", "").startswith("#")]
        if not rings:
            faults.append(f"{name}: has no contour")
            continue
        outer = max(rings, key=lambda e: float(e.get("r")))
        ratio = contrast(outer.get("stroke"), FLOOR)
        if ratio < 3:
            faults.append(f"{name}: its contour {outer.get('stroke')} has a contrast of "
                          f"{ratio:.2f}:1 on the floor tile, less than 3:1")


# The scenes' backdrop covers the screen and is cut at its edges; its faint marks (flasks
# and bubbles) must lie wholly inside or wholly outside what each screen shape shows.
BACKDROP = "bg-lab"
SCREENS = ((390, 844), (1170, 2532), (1080, 1920), (844, 390), (768, 1024), (1280, 800),
           (320, 568), (1024, 768), (2532, 1170), (1920, 1080))


def _mark_box(element):
    """The bounds of a ring or a path of M/L/Q/H/V/Z commands, with half its stroke."""
    half = float(element.get("stroke-width", 0)) / 2
    if element.tag == f"{NS}circle":
        x, y, r = (float(element.get(k)) for k in ("cx", "cy", "r"))
        return x - r - half, y - r - half, x + r + half, y + r + half
    xs, ys = [], []
    for command, args in re.findall(r"([MLQHVZ])([^MLQHVZ]*)", element.get("d", "")):
        values = [float(v) for v in args.split()]
        if command in "MLQ":
            xs += values[0::2]
            ys += values[1::2]
        elif command == "H":
            xs += values
        elif command == "V":
            ys += values
    return min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half


def check_backdrop_marks(sprites, faults):
    svg = ET.parse(os.path.join(sprites, f"{BACKDROP}.svg")).getroot()
    w, h = float(svg.get("width")), float(svg.get("height"))
    marks = [e for e in svg.iter() if e.tag in (f"{NS}circle", f"{NS}path")
             and e.get("fill") == "none" and e.get("stroke-opacity")]
    # the bench's seams run across the whole picture and are meant to be cut
    marks = [box for box in map(_mark_box, marks) if box[2] - box[0] < w / 2]
    if not marks:
        faults.append(f"{BACKDROP}: has no marks")
    for sw, sh in SCREENS:
        scale = max(sw / w, sh / h)
        left, top = (w - sw / scale) / 2, (h - sh / scale) / 2
        right, bottom = w - left, h - top
        for x0, y0, x1, y1 in marks:
            inside = x0 >= left and x1 <= right and y0 >= top and y1 <= bottom
            outside = x1 <= left or x0 >= right or y1 <= top or y0 >= bottom
            if not (inside or outside):
                faults.append(f"{BACKDROP}: the mark at {x0:.0f},{y0:.0f}..{x1:.0f},{y1:.0f} "
                              f"is cut at the edge of a {sw}x{sh} screen")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    sprites = os.path.join(root, "assets", "sprites")
    faults = []
    compare_with_generator(root, sprites, faults)
    for name, width, height in table_entries(root):
        path = os.path.join(sprites, f"{name}.svg")
        if not os.path.exists(path):
            faults.append(f"{name}: named by the sprite table but has no file")
        else:
            check_file(path, width, height, faults)
    check_character_contours(sprites, faults)
    check_backdrop_marks(sprites, faults)
    total = sum(os.path.getsize(os.path.join(sprites, f)) for f in os.listdir(sprites))
    if total > BUDGET_BYTES:
        faults.append(f"the sprites take {total} bytes, more than {BUDGET_BYTES}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults; sprites take {total} bytes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
