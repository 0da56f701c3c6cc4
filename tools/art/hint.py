"""The hint's mark on the board, in the accent colour: a ring around the character to move,
an arrow along its slide (a shaft stretched to the slide's length and a head) and a stop
mark on the cell where it will rest. One cell on the 128-unit grid, as the board sprites."""

import math

from palette import AMBER, AMBER_DARK, TEXT_DARK, WHITE
from svg import circle, document, g, num, path, polygon, pts, rect, stroke

GRID = 128
PIXELS = 64
C = GRID / 2
# The arrow, pointing up: the head's tip and base (the game places them by these), the
# shaft's width and the dark edge that keeps the amber readable on the pale floor.
TIP_Y = 18
BASE_Y = 78
HEAD_HALF = 34
SHAFT_HALF = 12
EDGE = 4


def _doc(body, stretch=False):
    return document(PIXELS, PIXELS, body, view=(GRID, GRID), stretch=stretch)


def ring():
    # outside the character's body (radius 48), inside the cell
    r = 56
    return g(circle(C, C, r, fill="none", stroke=AMBER_DARK, stroke_width=14),
             circle(C, C, r, fill="none", stroke=AMBER, stroke_width=8),
             circle(C - 26, C - 50, 3, fill=WHITE, fill_opacity=0.8))


def select_ring():
    # the keyboard's selected character: white and dashed, unlike the hint's amber ring
    r = 56
    dashes = 12
    dash = 2 * math.pi * r / dashes
    pattern = f"{num(dash * 0.7)} {num(dash * 0.3)}"
    return g(circle(C, C, r, fill="none", stroke=TEXT_DARK, stroke_width=14,
                    stroke_dasharray=pattern),
             circle(C, C, r, fill="none", stroke=WHITE, stroke_width=8,
                    stroke_dasharray=pattern))


def stop():
    # a dashed socket where the slide ends, faint enough to let an end cell under it show
    r = 36
    dashes = 10
    dash = 2 * math.pi * r / dashes
    return g(circle(C, C, r, fill=AMBER, fill_opacity=0.22),
             circle(C, C, r, fill="none", stroke=AMBER_DARK, stroke_width=11,
                    stroke_dasharray=f"{num(dash * 0.6)} {num(dash * 0.4)}"),
             circle(C, C, r, fill="none", stroke=AMBER, stroke_width=6,
                    stroke_dasharray=f"{num(dash * 0.6)} {num(dash * 0.4)}"),
             circle(C, C, 8, fill=AMBER_DARK))


def shaft():
    # stretched along its length only, so nothing in it changes from top to bottom
    x = C - SHAFT_HALF
    w = 2 * SHAFT_HALF
    return g(rect(x, 0, w, GRID, fill=AMBER_DARK),
             rect(x + EDGE, 0, w - 2 * EDGE, GRID, fill=AMBER))


def head():
    corners = [(C, TIP_Y), (C + HEAD_HALF, BASE_Y), (C - HEAD_HALF, BASE_Y)]
    # the edge runs along the two slanted sides and the base outside the shaft, so that no
    # line crosses the arrow where the shaft joins it
    edge = (f"M{pts(C - SHAFT_HALF, BASE_Y)} H{num(C - HEAD_HALF)} L{pts(C, TIP_Y)} "
            f"L{pts(C + HEAD_HALF, BASE_Y)} H{num(C + SHAFT_HALF)}")
    return g(path(edge, **stroke(AMBER_DARK, 2 * EDGE)), polygon(corners, fill=AMBER))


def sprites():
    return {
        "hint-ring": _doc(ring()),
        "select-ring": _doc(select_ring()),
        "hint-stop": _doc(stop()),
        "hint-arrow-shaft": _doc(shaft(), stretch=True),
        "hint-arrow-head": _doc(head()),
    }
