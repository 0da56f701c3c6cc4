"""The house advertisement and the application icon, composed from the game's own pieces."""

import board
from palette import AMBER, AMBER_DARK, BAND, BG, GREEN, TEXT_DARK, WHITE
from shapes import bubbles, flask, raised, sparkle
from svg import Defs, document, g, num, path, rect, stroke, translate

# a small board: floor everywhere but where an obstacle stands; (column, row, piece)
_BOARD = [
    "1213",
    "4121",
    "2131",
]
_PIECES = [(1, 0, board.character("o")), (3, 0, board.end_cell("o")),
           (1, 2, board.character("n")), (3, 2, board.end_cell("n")),
           (2, 1, board.obstacle_solid()), (0, 2, board.obstacle_corner(1)),
           (3, 1, board.character("s"))]
_FLOORS = {"1": board.floor_plain, "2": board.floor_seams, "3": board.floor_flask,
           "4": board.floor_bubbles}


def _mini_board(x, y, cell):
    s = cell / board.GRID
    tiles = [g(_FLOORS[k](), transform=translate(x + c * cell, y + r * cell, s))
             for r, row in enumerate(_BOARD) for c, k in enumerate(row)]
    pieces = [g(body, transform=translate(x + c * cell, y + r * cell, s))
              for c, r, body in _PIECES]
    # the O sliding towards its socket
    trail = path("".join(f"M{num(x + cell * (0.45 + i * 0.12))} {num(y + cell * (0.3 + i * 0.2))} "
                         f"h{num(cell * (0.5 - i * 0.12))}" for i in range(3)), **stroke(AMBER, 12))
    return g(*tiles, trail, *pieces)


# The house advertisement is laid out by the game for the screen's shape, from these
# pieces: a backdrop that covers any screen (a plain glow, as it is cut at the edges), the logo's badge (its lettering is the game's
# own text, set over the part right of the flask), the little board and the play slab.
AD_LOGO = (800, 300)
AD_BOARD = (1000, 800)
AD_PLAY = (440, 150)


def house_ad():
    w, h = 1080, 1920
    defs = Defs()
    glow = defs.radial([(0, "#33507E", 1), (1, BG, 1)], cy=0.4, r=0.7)
    return document(w, h, g(
        rect(0, 0, w, h, fill=glow),
    ), defs)


def house_ad_logo():
    w, h = AD_LOGO
    return document(w, h, g(
        rect(12, 32, 776, 256, 128, fill="#000000", fill_opacity=0.2),
        rect(12, 20, 776, 256, 128, fill=BAND, stroke=AMBER, stroke_width=10),
        rect(40, 44, 720, 208, 104, fill="none", stroke=WHITE, stroke_opacity=0.08,
             stroke_width=4),
        # the flask keeps to the badge's round end, clear of the lettering
        flask(130, 226, 150, GREEN),
        bubbles([(144, 52, 8), (162, 32, 5), (120, 38, 4)], "#BFF0D4", 0.9, 4),
    ))


def house_ad_board():
    w, h = AD_BOARD
    cell = 180
    bx, by = (w - 4 * cell) / 2, (h - 3 * cell) / 2
    return document(w, h, g(
        rect(bx - 30, by - 30, 4 * cell + 60, 3 * cell + 60, 48, fill=BAND),
        _mini_board(bx, by, cell),
        # the twinkles stay with the board, never cut at a screen's edge
        sparkle(44, 70, 30, AMBER), sparkle(960, 120, 22, WHITE, 0.6),
        sparkle(962, 700, 26, AMBER), sparkle(34, 560, 18, WHITE, 0.5),
    ))


def house_ad_play():
    w, h = AD_PLAY
    return document(w, h, g(
        raised(0, 0, w, h, 50, AMBER, AMBER_DARK, lip=14),
        path("M190 30 L260 70 L190 110 Z", fill=TEXT_DARK, stroke=TEXT_DARK,
             stroke_width=14, stroke_linejoin="round"),
    ))


def app_icon():
    s = 512
    defs = Defs()
    fill = defs.linear([(0, BAND, 1), (1, BG, 1)])
    scale = 3.0
    tile = board.GRID * scale
    x = (s - tile) / 2 + 24
    y = (s - tile) / 2
    return document(s, s, g(
        rect(0, 0, s, s, 112, fill=fill),
        g(board.floor_plain(), board.character("o"), transform=translate(x, y, scale)),
        path("M40 190 h90 M24 256 h110 M40 322 h90", **stroke(AMBER, 22)),
    ), defs)


def sprites():
    return {"house-ad": house_ad(), "house-ad-logo": house_ad_logo(),
            "house-ad-board": house_ad_board(), "house-ad-play": house_ad_play(),
            "icon-app": app_icon()}
