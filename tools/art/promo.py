"""The house advertisement and the application icon, composed from the game's own pieces."""

import board
from mascot import logo_body, robot
from glyphs import word
from palette import AMBER, AMBER_DARK, BAND, BG, TEXT_DARK, TEXT_LIGHT, WHITE
from shapes import raised, sparkle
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


def house_ad():
    w, h = 1080, 1920
    defs = Defs()
    glow = defs.radial([(0, "#33507E", 1), (1, BG, 1)], cy=0.4, r=0.7)
    cell = 180
    bx = (w - 4 * cell) / 2
    return document(w, h, g(
        rect(0, 0, w, h, fill=glow),
        g(logo_body(), transform=translate(140, 150)),
        word("SLIDE LAB", 582, 298, 58, TEXT_LIGHT),
        rect(bx - 30, 560, 4 * cell + 60, 3 * cell + 60, 48, fill=BAND),
        _mini_board(bx, 590, cell),
        g(robot("wave"), transform=translate(40, 1230, 1.7)),
        raised(560, 1560, 440, 150, 50, AMBER, AMBER_DARK, lip=14),
        path("M750 1590 L820 1630 L750 1670 Z", fill=TEXT_DARK, stroke=TEXT_DARK,
             stroke_width=14, stroke_linejoin="round"),
        sparkle(640, 1300, 36, AMBER), sparkle(930, 1400, 24, WHITE, 0.7),
        sparkle(110, 500, 22, WHITE, 0.5), sparkle(980, 480, 30, AMBER),
    ), defs)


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
    return {"house-ad": house_ad(), "icon-app": app_icon()}
