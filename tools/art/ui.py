"""Interface sprites: backgrounds, buttons, cards, rows, switches and small badges."""

from glyphs import glyph
from palette import (AMBER, AMBER_DARK, AMBER_PRESSED, BAND, BG, ELEMENTS, GRAPHITE, GREEN,
                     GREEN_DARK, GREY, GREY_DARK, PAPER_LINE, TEXT_DARK, TILE,
                     TILE_SHADE, WHITE)
from shapes import (ball, bubbles, check_data, flask_outline, padlock, raised, shadow,
                    shield_data, star_points)
from svg import Defs, circle, document, g, num, path, polygon, rect, stroke


def _bench_pattern(w, h, step, colour, opacity):
    """Faint bench tiles: a grid of seams across the whole background."""
    d = "".join(f"M{num(x)} 0 V{num(h)}" for x in range(step, w, step))
    d += "".join(f"M0 {num(y)} H{num(w)}" for y in range(step, h, step))
    return path(d, fill="none", stroke=colour, stroke_opacity=opacity, stroke_width=3)


def _lab_marks(opacity):
    """A few flasks and bubbles scattered faintly over a background. The background covers
    the screen and is cut at its edges (a tall phone shows x 96..984, a tablet upright
    y 240..1680, a wide screen a band from y 555..710 to 1210..1365): no mark crosses an
    edge, so that none is drawn cut."""
    marks = [(170, 500, 120), (930, 520, 90), (180, 1150, 90), (150, 1500, 100),
             (900, 1660, 130)]
    return g(
        *[path(flask_outline(x, y, s), **stroke(WHITE, 8, stroke_opacity=opacity))
          for x, y, s in marks],
        bubbles([(250, 330, 16), (290, 280, 10), (820, 500, 14), (240, 1400, 12),
                 (790, 1600, 18), (760, 1540, 10), (950, 900, 14), (965, 850, 9)],
                WHITE, opacity, 6),
    )


def background(band):
    w, h = 1080, 1920
    defs = Defs()
    if band:
        # The board's backdrop: one smooth glow, so that no seam or mark of it shows between
        # the board's columns or is cut at an edge, whatever part of it a screen shows. The
        # lighter band is drawn behind the board itself, in step with it.
        glow = defs.radial([(0, "#223658", 1), (1, BG, 1)], cx=0.5, cy=0.5, r=0.75)
        return document(w, h, rect(0, 0, w, h, fill=glow), defs)
    glow = defs.radial([(0, "#2A4470", 1), (1, BG, 1)], cx=0.5, cy=0.35, r=0.75)
    parts = [rect(0, 0, w, h, fill=glow), _bench_pattern(w, h, 120, WHITE, 0.035),
             _lab_marks(0.05)]
    return document(w, h, g(*parts), defs)


def board_band():
    """The lighter band behind the board, stretched to the board's rows; its ends fade into
    the backdrop, so that they draw no line however far the band is stretched."""
    w, h = 64, 64
    defs = Defs()
    # long fades: the drawn gradient has a few hundred steps, each of them too small to see
    fill = defs.linear([(0, BAND, 0), (0.15, BAND, 1), (0.85, BAND, 1), (1, BAND, 0)])
    return document(w, h, rect(0, 0, w, h, fill=fill), defs, stretch=True)


def button(fill, lip, pressed=False):
    w, h = 480, 144
    r = h / 3
    if pressed:
        body = g(rect(0, 8, w, h - 8, r, fill=lip), rect(0, 8, w, h - 12, r, fill=fill))
    else:
        body = g(raised(0, 0, w, h, r, fill, lip, lip=12),
                 rect(24, 12, w - 48, 20, 10, fill=WHITE, fill_opacity=0.25))
    return document(w, h, body)


def button_secondary():
    w, h = 480, 144
    r = h / 3
    return document(w, h, g(
        rect(4, 4, w - 8, h - 8, r - 4, fill=WHITE, fill_opacity=0.9, stroke=TEXT_DARK,
             stroke_width=7),
        rect(28, h - 22, w - 56, 6, 3, fill=TEXT_DARK, fill_opacity=0.08)))


def button_round():
    s = 144
    return document(s, s, g(
        circle(72, 76, 68, fill=AMBER_DARK),
        circle(72, 70, 66, fill=AMBER),
        path("M30 52 A46 46 0 0 1 70 24", **stroke(WHITE, 9, stroke_opacity=0.35))))


def window_card():
    w, h = 900, 1000
    return document(w, h, g(
        rect(0, 0, w, h, 32, fill=TILE_SHADE),
        rect(0, 0, w, h - 10, 32, fill=WHITE)))


def toggle(on):
    w, h = 200, 100
    track = GREEN if on else GREY
    edge = GREEN_DARK if on else GREY_DARK
    kx = 150 if on else 50
    return document(w, h, g(
        rect(4, 10, 192, 80, 40, fill=track, stroke=edge, stroke_width=4),
        circle(kx + 2, 53, 36, fill="#000000", fill_opacity=0.18),
        circle(kx, 50, 35, fill=WHITE),
        circle(kx, 50, 35, fill="none", stroke=TILE_SHADE, stroke_width=3)))


def paper_card_holes():
    """The binder holes at the top of the paper card, which the game draws itself."""
    w, h = 360, 50
    return document(w, h, g(*[g(circle(x, 24, 13, fill="#C9BFA8"),
                                circle(x, 26, 9, fill=BG, fill_opacity=0.6))
                              for x in (30, 180, 330)]))


def paper_card_lines():
    """The ruled lines and the red margin of the card, drawn across its width from the
    header's bottom, wherever the game lays that, down to the paper's."""
    w, h = 900, 660
    lines = "".join(f"M60 {y} H840" for y in range(2, h - 40, 60))
    return document(w, h, g(
        path(lines, fill="none", stroke=PAPER_LINE, stroke_width=3),
        path(f"M110 0 V{h}", fill="none", stroke="#F1A7A0", stroke_width=3,
             stroke_opacity=0.7)))


def dot():
    """A white disc: the corners of a rounded card of any size, which is built of rectangles
    and four of these, so that its corners stay round however it is stretched."""
    return document(64, 64, circle(32, 32, 32, fill=WHITE))


def paper_card_overlay():
    w, h = 900, 1300
    return document(w, h, rect(0, 0, w, h, 36, fill=BG, fill_opacity=0.45))


def level_row():
    w, h = 820, 180
    return document(w, h, g(
        raised(0, 0, w, h, 44, WHITE, TILE_SHADE, lip=10),
        rect(22, 22, 136, 126, 30, fill=TILE)))


def row_play(finished):
    s = 160
    if finished:
        # light, so that the best-move tint shows through
        disc = g(circle(80, 84, 74, fill=TILE_SHADE), circle(80, 78, 72, fill=WHITE),
                 circle(80, 78, 72, fill="none", stroke=TILE_SHADE, stroke_width=4))
        mark = g(circle(124, 36, 24, fill=GREEN),
                 path(check_data(124, 36, 26), **stroke(WHITE, 7)))
    else:
        disc = g(circle(80, 84, 74, fill=AMBER_DARK), circle(80, 78, 72, fill=AMBER))
        mark = ""
    tri = path("M64 50 L108 78 L64 106 Z", fill=TEXT_DARK, stroke=TEXT_DARK, stroke_width=10,
               stroke_linejoin="round")
    return document(s, s, g(disc, tri, mark))


def row_best_mark():
    """The badge of a level solved within its target: a star, so that the state differs from
    the amber new-level button by shape as well as by the row's tint."""
    s = 64
    return document(s, s, g(
        circle(32, 34, 29, fill=GREEN_DARK), circle(32, 32, 29, fill=GREEN),
        circle(32, 32, 29, fill="none", stroke=WHITE, stroke_width=4),
        polygon(star_points(32, 33, 19, 8.5), fill=WHITE, stroke=WHITE, stroke_width=2,
                stroke_linejoin="round")))


def element_icon(element):
    e = ELEMENTS[element]
    return document(96, 96, g(ball(48, 48, 42, element),
                              glyph(e.letter, 47, 47, 44, e.ink)))


def monster_card():
    w, h = 300, 380
    return document(w, h, g(
        raised(0, 0, w, h, 28, WHITE, TILE_SHADE, lip=10),
        rect(18, 18, 264, 254, 22, fill=TILE),
        bubbles([(246, 56, 10), (262, 84, 6)], TILE_SHADE, 1, 4)))


def monster_frame():
    w, h = 300, 380
    return document(w, h, rect(6, 6, w - 12, h - 12, 24, fill="none", stroke=AMBER,
                               stroke_width=12))


def monster_lock():
    # The picture window of the card only, in pale grey: the card's number and name stay
    # readable on a locked card.
    w, h = 300, 380
    return document(w, h, g(
        rect(18, 18, 264, 254, 22, fill=TILE_SHADE),
        padlock(150, 150, 92, GREY_DARK, GREY_DARK, TILE_SHADE)))


def monster_remark():
    return document(64, 64, g(
        circle(32, 34, 28, fill="#B8262A"), circle(32, 32, 28, fill="#E5383B"),
        circle(32, 32, 28, fill="none", stroke=WHITE, stroke_width=4),
        glyph("!", 32, 32, 34, WHITE, weight=0.24)))


def consent_icon():
    s = 200
    return document(s, s, g(
        shadow(100, 186, 60, 8, 0.15),
        path(shield_data(100, 14, 140, 166), fill="#2A4FC0"),
        path(shield_data(100, 24, 120, 146), fill="#3563E9"),
        path(check_data(100, 96, 66), **stroke(WHITE, 16))))


def sprites():
    out = {
        "bg-lab": background(False),
        "bg-board": background(True),
        "btn-primary": button(AMBER, AMBER_DARK),
        "btn-primary-pressed": button(AMBER_PRESSED, AMBER_DARK, pressed=True),
        "btn-secondary": button_secondary(),
        "btn-round": button_round(),
        "window-card": window_card(),
        "toggle-on": toggle(True),
        "toggle-off": toggle(False),
        "paper-card-holes": paper_card_holes(),
        "paper-card-lines": paper_card_lines(),
        "paper-card-overlay": paper_card_overlay(),
        "level-row": level_row(),
        "row-play-new": row_play(False),
        "row-play-finish": row_play(True),
        "row-best-mark": row_best_mark(),
        "board-band": board_band(),
        "ui-dot": dot(),
        "monster-card": monster_card(),
        "monster-frame": monster_frame(),
        "monster-lock": monster_lock(),
        "monster-remark": monster_remark(),
        "consent-icon": consent_icon(),
    }
    for element in ELEMENTS:
        out[f"element-{element}"] = element_icon(element)
    return out
