"""The lab's twenty monsters, each built from the atoms of its chemical.

A monster is a main body with a face, and its other atoms as ears, arms, feet or friends.
"""

import math

from glyphs import glyph
from palette import ELEMENTS, GREEN, GREY, GREY_DARK, WHITE
from shapes import ball, face, shadow
from svg import document, ellipse, g, path, pts, stroke

S = 220


def buddy(cx, cy, r, element, mood="smile", look=(0, 0)):
    """A round body with a face."""
    return g(ball(cx, cy, r, element), face(cx, cy - r * 0.04, r * 0.72, mood, look))


def bits(*items):
    """Small atoms stuck onto a body: (cx, cy, r, element)."""
    return g(*[ball(x, y, r, el) for x, y, r, el in items])


def _doc(*parts, floor=(110, 204, 70)):
    x, y, rx = floor
    return document(S, S, g(shadow(x, y, rx, 9), *parts))


def pair(element, bonds):
    """Two atoms of one element holding hands, one pair of hands for each bond."""
    step = 26
    top = 128 - step * (bonds - 1) / 2
    hands = bits(*[(110, top + i * step, 12, element) for i in range(bonds)])
    return _doc(buddy(64, 124, 46, element, look=(0.6, 0)),
                buddy(156, 124, 46, element, "open", look=(-0.6, 0)), hands,
                floor=(110, 184, 80))


def o4():
    return _doc(buddy(110, 84, 38, "o", "open"),
                buddy(48, 152, 34, "o", look=(0.5, -0.4)),
                buddy(172, 152, 34, "o", look=(-0.5, -0.4)),
                buddy(110, 158, 36, "o"))


def h2():
    return _doc(buddy(150, 136, 38, "h", "open", look=(-0.6, -0.2)),
                buddy(78, 118, 52, "h", look=(0.5, 0.1)), bits((122, 150, 13, "h")),
                floor=(112, 188, 76))


def h2o():
    e = ELEMENTS["n"]
    drop = ("M110 34 C132 70 170 100 170 138 C170 174 142 196 110 196 "
            "C78 196 50 174 50 138 C50 100 88 70 110 34 Z")
    return _doc(bits((64, 84, 24, "h"), (156, 84, 24, "h")),
                path(drop, fill=e.body, stroke=e.outline, stroke_width=4),
                path("M70 130 C72 112 80 100 90 92", **stroke(WHITE, 8, stroke_opacity=0.35)),
                face(110, 140, 36, "open"))


def chain(segments, feet=None):
    """A caterpillar of atoms, the last segment its head; feet are small atoms if given."""
    if feet:
        legs = bits(*[(x + dx, y + r * 0.92, r * 0.3, feet)
                      for x, y, r, _ in segments for dx in (-r * 0.45, r * 0.45)])
    else:
        legs = g(*[ellipse(x + dx, y + r * 0.9, r * 0.28, r * 0.16, fill="#2B2B2B")
                   for x, y, r, _ in segments[:-1] for dx in (-r * 0.4, r * 0.4)])
    body = g(*[ball(x, y, r, el) for x, y, r, el in segments[:-1]])
    hx, hy, hr, hel = segments[-1]
    top = hy - hr
    antennae = path(f"M{pts(hx - 10, top + 4)} Q{pts(hx - 18, top - 22, hx - 28, top - 24)} "
                    f"M{pts(hx + 12, top + 4)} Q{pts(hx + 18, top - 22, hx + 30, top - 22)}",
                    **stroke("#2B2B2B", 5))
    return _doc(legs, body, antennae, buddy(hx, hy, hr, hel, "open", look=(0.5, 0)))


def hnco():
    return chain([(34, 156, 24, "h"), (76, 148, 30, "n"), (122, 136, 34, "c"), (172, 114, 40, "o")])


def c2h6o():
    return chain([(40, 146, 30, "c"), (92, 138, 34, "c"), (154, 114, 42, "o")], feet="h")


def co():
    return _doc(bits((110, 62, 26, "o")), buddy(110, 134, 60, "c", "open"))


def co2():
    band = path("M50 118 C54 40 166 40 170 118", **stroke("#951F22", 9))
    return _doc(buddy(110, 132, 56, "c"), band, bits((46, 124, 28, "o"), (174, 124, 28, "o")))


def ch4():
    return _doc(bits((58, 72, 22, "h"), (162, 72, 22, "h"),
                     (70, 180, 20, "h"), (150, 180, 20, "h")),
                buddy(110, 124, 56, "c", "open"))


def c2h6():
    return _doc(bits((28, 96, 18, "h"), (28, 156, 18, "h"), (70, 184, 17, "h"),
                     (192, 96, 18, "h"), (192, 156, 18, "h"), (150, 184, 17, "h")),
                buddy(72, 126, 44, "c", look=(0.5, 0)),
                buddy(148, 126, 44, "c", "open", look=(-0.5, 0)))


def n2o():
    return _doc(buddy(66, 146, 44, "n", look=(0.3, -0.5)),
                buddy(154, 146, 44, "n", look=(-0.3, -0.5)),
                buddy(110, 74, 36, "o", "open"))


def h4o():
    return _doc(bits((62, 74, 22, "h"), (158, 74, 22, "h"),
                     (78, 180, 20, "h"), (142, 180, 20, "h")),
                buddy(110, 124, 58, "o"))


def nh3():
    return _doc(bits((110, 54, 20, "h")),
                buddy(110, 126, 58, "n", "open"),
                bits((44, 138, 22, "h"), (176, 138, 22, "h")))


def hno3():
    return _doc(bits((58, 82, 24, "o"), (110, 60, 24, "o"), (162, 82, 24, "o")),
                buddy(110, 132, 54, "n"), bits((170, 170, 16, "h")))


def so3():
    return _doc(bits((52, 80, 25, "o"), (168, 80, 25, "o")),
                buddy(110, 128, 58, "s", "open"), bits((176, 168, 22, "o")))


def h2s():
    stink = "".join(f"M{pts(x, 120)} Q{pts(x - 10 * s, 100, x, 84)} Q{pts(x + 10 * s, 68, x, 50)}"
                    for x, s in ((24, 1), (196, -1)))
    return _doc(path(stink, **stroke(GREEN, 6, stroke_opacity=0.7)),
                bits((62, 76, 22, "h"), (158, 76, 22, "h")), buddy(110, 128, 58, "s", "oh"))


def s4n4():
    ring = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        element = "s" if i % 2 == 0 else "n"
        ring.append((110 + 70 * math.cos(a), 116 + 70 * math.sin(a), 22, element))
    return _doc(bits(*ring), buddy(110, 116, 44, "s", "open"), floor=(110, 206, 60))


def h3no4():
    return _doc(bits((54, 96, 20, "o"), (84, 66, 20, "o"), (136, 66, 20, "o"), (166, 96, 20, "o"),
                     (74, 182, 14, "h"), (110, 190, 14, "h"), (146, 182, 14, "h")),
                buddy(110, 132, 54, "n", "open"))


def h2so4():
    return _doc(bits((58, 70, 22, "o"), (162, 70, 22, "o"),
                     (58, 176, 22, "o"), (162, 176, 22, "o")),
                buddy(110, 122, 56, "s"), bits((44, 126, 15, "h"), (176, 126, 15, "h")))


def unknown():
    body = g(ellipse(64, 78, 24, 24, fill=GREY), ellipse(156, 78, 24, 24, fill=GREY),
             ellipse(110, 128, 66, 62, fill=GREY),
             ellipse(110, 128, 66, 62, fill="none", stroke=GREY_DARK, stroke_width=4))
    return _doc(body, glyph("?", 110, 128, 70, WHITE, weight=0.17))


MONSTERS = {
    "o2": lambda: pair("o", 2), "o4": o4, "h2": h2, "h2o": h2o, "hnco": hnco, "co": co,
    "co2": co2, "ch4": ch4, "c2h6": c2h6, "n2": lambda: pair("n", 3), "n2o": n2o, "h4o": h4o,
    "nh3": nh3, "hno3": hno3, "so3": so3, "h2s": h2s, "s4n4": s4n4, "c2h6o": c2h6o,
    "h3no4": h3no4, "h2so4": h2so4,
}


def sprites():
    out = {f"monster-{name}": make() for name, make in MONSTERS.items()}
    out["monster-unknown"] = unknown()
    return out
