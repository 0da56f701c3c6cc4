"""Interface icons: dark strokes on a 96-unit square, sized to sit on a round button."""

import math

from palette import AMBER, TEXT_DARK
from shapes import flask_outline, shield_data, star_points
from svg import circle, document, g, num, path, polygon, pts, rect, stroke

S = 96
W = 9   # stroke width
INK = TEXT_DARK


def _line(d, width=W):
    return path(d, **stroke(INK, width))


def _note(x, y):
    """A pair of beamed quavers whose left head sits at (x, y)."""
    return g(
        _line(f"M{pts(x + 9, y)} V{num(y - 44)} L{pts(x + 43, y - 52)} V{num(y - 8)}"),
        circle(x, y + 2, 11, fill=INK), circle(x + 34, y - 6, 11, fill=INK),
    )


def _gear():
    cx = cy = 48
    teeth, outer, inner = 8, 38, 29
    d = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, rad in ((-0.2, inner), (-0.13, outer), (0.13, outer), (0.2, inner)):
            d.append((cx + rad * math.cos(a0 + da), cy + rad * math.sin(a0 + da)))
    ring = "M" + " L".join(pts(*p) for p in d) + " Z"
    hole = f"M{pts(cx + 11, cy)} A11 11 0 1 0 {pts(cx - 11, cy)} A11 11 0 1 0 {pts(cx + 11, cy)} Z"
    return path(ring + hole, fill=INK, fill_rule="evenodd", stroke=INK, stroke_width=3,
                stroke_linejoin="round")


def _reset():
    cx = cy = 48
    r = 28
    a0, a1 = math.radians(-40), math.radians(250)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M{pts(x0, y0)} A{r} {r} 0 1 1 {pts(x1, y1)}"
    # the arrowhead at the open end, pointing on along the circle (clockwise)
    tangent = a1 + math.pi / 2
    return g(_line(arc), path(_arrow_tip(x1, y1, tangent, 16), fill=INK, stroke=INK,
                              stroke_width=4, stroke_linejoin="round"))


def _arrow_tip(x, y, angle, size):
    """A filled triangle with its tip ahead of (x, y) in the direction of angle."""
    ca, sa = math.cos(angle), math.sin(angle)
    tip = (x + ca * size * 0.9, y + sa * size * 0.9)
    left = (x - sa * size * 0.8 - ca * size * 0.3, y + ca * size * 0.8 - sa * size * 0.3)
    right = (x + sa * size * 0.8 - ca * size * 0.3, y - ca * size * 0.8 - sa * size * 0.3)
    return f"M{pts(*tip)} L{pts(*left)} L{pts(*right)} Z"


ICONS = {
    "pause": lambda: g(rect(26, 22, 15, 52, 6, fill=INK), rect(55, 22, 15, 52, 6, fill=INK)),
    "play": lambda: path("M34 22 L74 48 L34 74 Z", fill=INK, stroke=INK, stroke_width=8,
                         stroke_linejoin="round"),
    "next": lambda: g(path("M24 24 L60 48 L24 72 Z", fill=INK, stroke=INK, stroke_width=7,
                           stroke_linejoin="round"), rect(64, 22, 11, 52, 5, fill=INK)),
    "back": lambda: _line("M72 48 H24 M44 26 L22 48 L44 70"),
    "close": lambda: _line("M28 28 L68 68 M68 28 L28 68", 10),
    "reset": _reset,
    # a hook bending back to the left: the last move taken back
    "undo": lambda: g(_line("M70 74 V56 Q70 34 48 34 H34"),
                      path(_arrow_tip(28, 34, math.pi, 17), fill=INK, stroke=INK,
                           stroke_width=4, stroke_linejoin="round")),
    "settings": _gear,
    "tips": lambda: g(
        _line("M36 60 C36 50 26 46 26 34 C26 21 36 12 48 12 C60 12 70 21 70 34 "
              "C70 46 60 50 60 60 Z", 8),
        _line("M38 72 H58 M41 83 H55", 8),
        _line("M48 60 V46 M40 38 L48 46 L56 38", 5)),
    "music-on": lambda: _note(26, 70),
    # the slash cuts a gap through the note in the colour of the round button beneath
    "music-off": lambda: g(_note(26, 70), path("M16 16 L80 80", **stroke(AMBER, 18)),
                           _line("M16 16 L80 80", 8)),
    "lab": lambda: g(_line(flask_outline(48, 82, 68), 8), _line("M28 60 H68", 6),
                     circle(44, 70, 4, fill=INK), circle(55, 66, 3, fill=INK)),
    "menu": lambda: g(_line("M14 46 L48 16 L82 46"),
                      _line("M24 40 V80 H72 V40"), rect(41, 56, 14, 24, 3, fill=INK)),
    "feedback": lambda: g(
        _line("M20 22 H76 Q82 22 82 28 V58 Q82 64 76 64 H44 L28 78 V64 H20 "
              "Q14 64 14 58 V28 Q14 22 20 22 Z", 8),
        circle(34, 43, 5, fill=INK), circle(48, 43, 5, fill=INK), circle(62, 43, 5, fill=INK)),
    "rate": lambda: polygon(star_points(48, 51, 36, 16), fill="none", stroke=INK,
                            stroke_width=8, stroke_linejoin="round"),
    "privacy": lambda: g(_line(shield_data(48, 12, 60, 74), 8),
                         circle(48, 44, 7, fill=INK), rect(45, 46, 6, 16, 3, fill=INK)),
}


def sprites():
    return {f"icon-{name}": document(S, S, make()) for name, make in ICONS.items()}
