"""Shapes that several sprites share: raised tiles, atoms, faces, flasks, bubbles."""

import math

from glyphs import glyph
from palette import ELEMENTS, WHITE, TEXT_DARK, CHEEK
from svg import circle, ellipse, g, num, path, pts, rect, stroke


def raised(x, y, w, h, r, top, shade, lip=8, **attrs):
    """A rounded slab seen from above, its front edge (the shade) showing below the top."""
    return g(rect(x, y, w, h, r, fill=shade), rect(x, y, w, h - lip, r, fill=top), **attrs)


def shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, fill="#000000", fill_opacity=opacity)


def highlight(cx, cy, r, opacity=0.35):
    """The soft gloss at the top left that the one light source leaves on a round body."""
    return ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.3, r * 0.17, fill=WHITE,
                   fill_opacity=opacity, transform=f"rotate(-35 {num(cx - r * 0.38)} "
                                                   f"{num(cy - r * 0.45)})")


def ball(cx, cy, r, element, outline=True):
    """A round body in an element's colours: shade to the lower right, gloss top left."""
    e = ELEMENTS[element]
    k = r * 0.08
    gloss = 0.55 if element == "h" else 0.35
    parts = [circle(cx, cy, r, fill=e.shade),
             circle(cx - k, cy - k, r - k * 1.4, fill=e.body)]
    if outline:
        # the white atom's contour is what sets it off from the floor tile
        width = r * (0.12 if element == "h" else 0.08)
        parts.append(circle(cx, cy, r, fill="none", stroke=e.outline,
                            stroke_width=max(width, 1.5)))
    if element != "h":
        parts.append(highlight(cx - k, cy - k, r, gloss))
    return g(*parts)


def atom(cx, cy, r, element, letter_height=None):
    """An element's atom carrying its letter."""
    e = ELEMENTS[element]
    lh = letter_height or r * 1.0
    return g(ball(cx, cy, r, element), glyph(e.letter, cx - r * 0.04, cy - r * 0.02, lh, e.ink))


def face(cx, cy, size, mood="smile", look=(0, 0)):
    """Two eyes and a mouth; size is the distance between the eyes."""
    s = size
    ex, ey = s / 2, 0
    eye_r = s * 0.24
    parts = []
    for sx in (-1, 1):
        x = cx + sx * ex
        if mood == "happy":
            parts.append(path(f"M{pts(x - eye_r, cy + eye_r * 0.3)} Q{pts(x, cy - eye_r * 1.2)} "
                              f"{pts(x + eye_r, cy + eye_r * 0.3)}",
                              **stroke(TEXT_DARK, s * 0.13)))
        else:
            parts.append(circle(x, cy + ey, eye_r, fill=WHITE))
            parts.append(circle(x + look[0] * eye_r * 0.35, cy + look[1] * eye_r * 0.35,
                                eye_r * 0.58, fill=TEXT_DARK))
            parts.append(circle(x + look[0] * eye_r * 0.35 - eye_r * 0.2,
                                cy + look[1] * eye_r * 0.35 - eye_r * 0.22,
                                eye_r * 0.2, fill=WHITE))
        parts.append(ellipse(x + sx * s * 0.12, cy + s * 0.42, s * 0.16, s * 0.09, fill=CHEEK,
                             fill_opacity=0.6))
    my = cy + s * 0.38
    mw = s * 0.26
    if mood == "open" or mood == "happy":
        parts.append(path(f"M{pts(cx - mw, my)} Q{pts(cx, my + mw * 1.6)} {pts(cx + mw, my)} Z",
                          fill=TEXT_DARK, stroke=TEXT_DARK, stroke_width=s * 0.06,
                          stroke_linejoin="round"))
    elif mood == "oh":
        parts.append(ellipse(cx, my + mw * 0.3, mw * 0.45, mw * 0.55, fill=TEXT_DARK))
    else:
        parts.append(path(f"M{pts(cx - mw, my)} Q{pts(cx, my + mw * 1.1)} {pts(cx + mw, my)}",
                          **stroke(TEXT_DARK, s * 0.1)))
    return g(*parts)


def flask_outline(cx, bottom, h):
    """Path data of an Erlenmeyer flask standing on (cx, bottom), h high."""
    w = h * 0.9          # width of the base
    nw = h * 0.22        # width of the neck
    neck = h * 0.38      # height of the neck
    r = h * 0.1
    top = bottom - h
    shoulder = top + neck
    half = w / 2
    return (f"M{pts(cx - nw / 2, top)} V{num(shoulder)} "
            f"L{pts(cx - half + r * 0.4, bottom - r * 0.9)} "
            f"Q{pts(cx - half, bottom, cx - half + r * 1.2, bottom)} "
            f"H{num(cx + half - r * 1.2)} "
            f"Q{pts(cx + half, bottom, cx + half - r * 0.4, bottom - r * 0.9)} "
            f"L{pts(cx + nw / 2, shoulder)} V{num(top)} Z")


def flask(cx, bottom, h, liquid, glass="#EAF6FF", rim="#9FB3C8", level=0.45):
    """A glass flask with coloured liquid filling its lower part."""
    w = h * 0.9
    half = w / 2
    r = h * 0.1
    lt = bottom - h * level  # liquid surface
    # where the flask's side crosses the liquid surface
    t = (bottom - r * 0.9 - lt) / (bottom - r * 0.9 - (bottom - h + h * 0.38))
    lx = half - r * 0.4 - t * (half - r * 0.4 - h * 0.11)
    liquid_d = (f"M{pts(cx - lx, lt)} L{pts(cx - half + r * 0.4, bottom - r * 0.9)} "
                f"Q{pts(cx - half, bottom, cx - half + r * 1.2, bottom)} "
                f"H{num(cx + half - r * 1.2)} "
                f"Q{pts(cx + half, bottom, cx + half - r * 0.4, bottom - r * 0.9)} "
                f"L{pts(cx + lx, lt)} Z")
    body = flask_outline(cx, bottom, h)
    lip = h * 0.05
    return g(
        path(body, fill=glass, fill_opacity=0.85),
        path(liquid_d, fill=liquid),
        path(f"M{pts(cx - lx * 0.55, lt + h * 0.1)} L{pts(cx - lx * 0.8, bottom - h * 0.1)}",
             **stroke(WHITE, h * 0.05, stroke_opacity=0.6)),
        path(body, **stroke(rim, h * 0.05)),
        rect(cx - h * 0.15, bottom - h - lip, h * 0.3, lip * 2, lip, fill=rim),
    )


def bubbles(items, colour=WHITE, opacity=0.5, width=None):
    """Rising bubbles: (cx, cy, r) rings."""
    return g(*[circle(x, y, r, fill="none", stroke=colour, stroke_opacity=opacity,
                      stroke_width=width or max(r * 0.3, 1.5)) for x, y, r in items])


def star_points(cx, cy, outer, inner, n=5, start=-90):
    out = []
    for i in range(n * 2):
        a = math.radians(start + i * 180 / n)
        rad = outer if i % 2 == 0 else inner
        out.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return out


def sparkle(cx, cy, r, colour, opacity=1):
    """A four-pointed twinkle."""
    k = r * 0.22
    return path(f"M{pts(cx, cy - r)} Q{pts(cx + k, cy - k, cx + r, cy)} "
                f"Q{pts(cx + k, cy + k, cx, cy + r)} Q{pts(cx - k, cy + k, cx - r, cy)} "
                f"Q{pts(cx - k, cy - k, cx, cy - r)} Z", fill=colour, fill_opacity=opacity)


def shield_data(cx, top, w, h):
    """Path data of a shield, pointed at the bottom."""
    hw = w / 2
    return (f"M{pts(cx, top)} Q{pts(cx + hw * 0.55, top + h * 0.12, cx + hw, top + h * 0.12)} "
            f"V{num(top + h * 0.45)} Q{pts(cx + hw, top + h * 0.82, cx, top + h)} "
            f"Q{pts(cx - hw, top + h * 0.82, cx - hw, top + h * 0.45)} V{num(top + h * 0.12)} "
            f"Q{pts(cx - hw * 0.55, top + h * 0.12, cx, top)} Z")


def check_data(cx, cy, s):
    return (f"M{pts(cx - s * 0.5, cy)} L{pts(cx - s * 0.15, cy + s * 0.35)} "
            f"L{pts(cx + s * 0.5, cy - s * 0.35)}")


def padlock(cx, cy, s, body, shackle, keyhole):
    """A padlock centred on (cx, cy); s is the body's width."""
    bw, bh = s, s * 0.78
    top = cy - bh * 0.25
    return g(
        path(f"M{pts(cx - s * 0.3, top)} V{num(top - s * 0.22)} "
             f"A{pts(s * 0.3, s * 0.3)} 0 0 1 {pts(cx + s * 0.3, top - s * 0.22)} V{num(top)}",
             **stroke(shackle, s * 0.13)),
        rect(cx - bw / 2, top, bw, bh, s * 0.16, fill=body),
        circle(cx, top + bh * 0.42, s * 0.1, fill=keyhole),
        rect(cx - s * 0.04, top + bh * 0.42, s * 0.08, bh * 0.3, s * 0.04, fill=keyhole),
    )
