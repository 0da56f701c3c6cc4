"""Board sprites: one cell on a 128-unit grid, shown at 64 pixels."""

import math

from glyphs import glyph
from palette import (BG, ELEMENTS, GRAPHITE, GRAPHITE_DARK, GRAPHITE_TOP, TILE, TILE_MARK,
                     TILE_SHADE)
from shapes import atom, bubbles, flask_outline, raised, shadow
from svg import Defs, circle, document, g, num, path, pts, rect, stroke

GRID = 128
PIXELS = 64
M = 6       # margin around a tile
R = 20      # tile corner radius
SIZE = GRID - 2 * M


def _doc(body, defs=None, stretch=False):
    return document(PIXELS, PIXELS, body, defs, view=(GRID, GRID), stretch=stretch)


def _floor(mark=""):
    return g(raised(M, M, SIZE, SIZE, R, TILE, TILE_SHADE), mark)


def floor_plain():
    return _floor()


def floor_seams():
    # four smaller tiles: a cross of grout lines that stop short of the rounded edge
    c, a, b = GRID / 2, M + 16, GRID - M - 24
    return _floor(path(f"M{pts(c, a)} V{num(b)} M{pts(a, c - 4)} H{num(b + 8)}",
                       **stroke(TILE_MARK, 3)))


def floor_flask():
    return _floor(path(flask_outline(88, 100, 34), **stroke(TILE_MARK, 4)))


def floor_bubbles():
    return _floor(bubbles([(34, 88, 9), (50, 72, 5.5), (42, 56, 3.5)], TILE_MARK, 1, 3.5))


# Corner obstacles: which two sides each one closes.
CORNERS = {1: ("left", "top"), 2: ("right", "top"), 3: ("left", "bottom"), 4: ("right", "bottom")}
WALL = 24   # wall thickness


def _wall_data(sides, inset, thick, r):
    """An L of two walls along the closed sides, rounded where they meet and at the ends."""
    lo, hi = inset, GRID - inset
    flip_x = "right" in sides
    flip_y = "bottom" in sides
    t = thick
    # drawn for left+top, then mirrored
    raw = [("M", lo, hi - t / 2), ("V", lo + r), ("Q", lo, lo, lo + r, lo), ("H", hi - t / 2),
           ("A", t / 2, hi - t / 2, lo + t), ("H", lo + t + r * 0.4),
           ("Q", lo + t, lo + t, lo + t, lo + t + r * 0.4), ("V", hi - t / 2),
           ("A", t / 2, lo, hi - t / 2), ("Z",)]

    def fx(x):
        return GRID - x if flip_x else x

    def fy(y):
        return GRID - y if flip_y else y

    # mirroring once reverses the winding of arcs
    sweep = 1 if flip_x == flip_y else 0
    out = []
    for op, *a in raw:
        if op == "M":
            out.append(f"M{pts(fx(a[0]), fy(a[1]))}")
        elif op == "V":
            out.append(f"V{num(fy(a[0]))}")
        elif op == "H":
            out.append(f"H{num(fx(a[0]))}")
        elif op == "Q":
            out.append(f"Q{pts(fx(a[0]), fy(a[1]), fx(a[2]), fy(a[3]))}")
        elif op == "A":
            out.append(f"A{pts(a[0], a[0])} 0 0 {sweep} {pts(fx(a[1]), fy(a[2]))}")
        else:
            out.append("Z")
    return "".join(out)


def obstacle_corner(kind):
    sides = CORNERS[kind]
    d = _wall_data(sides, M, WALL, R)
    ridge = _wall_data(sides, M + 5, WALL - 10, R - 5)
    # a raised wall: its front edge shows below it, its shadow falls on the open floor
    return g(
        path(d, fill="#000000", fill_opacity=0.18, transform="translate(5 8)"),
        path(d, fill=GRAPHITE_DARK, transform="translate(0 5)"),
        path(d, fill=GRAPHITE),
        path(ridge, fill=GRAPHITE_TOP),
    )


def obstacle_solid():
    # rivets in the corners of the top face, light from the top left
    rivets = g(*[g(circle(x + 1, y + 1.5, 5, fill=GRAPHITE_DARK), circle(x, y, 5, fill="#7A879C"))
                 for x in (30, 98) for y in (28, 92)])
    return g(
        rect(M, M, SIZE, SIZE, R, fill=GRAPHITE_DARK),
        rect(M, M, SIZE, SIZE - 10, R, fill=GRAPHITE),
        rect(M + 10, M + 8, SIZE - 20, SIZE - 30, R - 8, fill=GRAPHITE_TOP),
        rivets,
    )


def character(element):
    return g(shadow(67, 114, 38, 8), atom(64, 62, 48, element, 50))


def end_cell(element):
    e = ELEMENTS[element]
    r = 50
    circumference = 2 * math.pi * r
    dashes = 12
    dash = circumference / dashes
    return g(
        circle(64, 64, r - 4, fill=e.socket, fill_opacity=0.14),
        circle(64, 64, r - 4, fill="none", stroke="#000000", stroke_opacity=0.06, stroke_width=6),
        circle(64, 64, r, fill="none", stroke=e.socket, stroke_opacity=0.55, stroke_width=7,
               stroke_dasharray=f"{num(dash * 0.62)} {num(dash * 0.38)}"),
        glyph(e.letter, 64, 64, 34, e.socket, weight=0.17, stroke_opacity=0.55),
    )


def overlay_gradient():
    # Clear at the top, the backdrop's blue at the bottom: the board fades into the button bar.
    defs = Defs()
    fill = defs.linear([(0, BG, 0), (1, BG, 0.9)])
    return _doc(rect(0, 0, GRID, GRID, fill=fill), defs, stretch=True)


def sprites():
    """Every board sprite; the bodies above are also placed by the promotional art."""
    out = {
        "decocube-1": floor_plain(),
        "decocube-2": floor_seams(),
        "decocube-curve": floor_flask(),
        "decocube-curve-2": floor_bubbles(),
        "obstacle-single": obstacle_solid(),
    }
    out = {name: _doc(body) for name, body in out.items()}
    out["overlay-gradient"] = overlay_gradient()
    for kind in CORNERS:
        out[f"obstacle-l{kind}"] = _doc(obstacle_corner(kind))
    for element in ELEMENTS:
        out[f"player-{element}"] = _doc(character(element))
        out[f"end-{element}"] = _doc(end_cell(element))
    return out
