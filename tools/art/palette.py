"""The game's colours, one place for every sprite."""

from collections import namedtuple

BG = "#1B2A41"          # scenes
BAND = "#24385A"        # behind the board
TILE = "#E8EEF4"
TILE_SHADE = "#C9D4E0"
TILE_MARK = "#D3DCE6"   # decorations on a tile: close to the tile, never a strong colour
GRAPHITE = "#4A5568"
GRAPHITE_TOP = "#5E6B80"
GRAPHITE_DARK = "#363F4D"
AMBER = "#FFB547"
AMBER_PRESSED = "#E59A2E"
AMBER_DARK = "#C47F1E"
GREEN = "#3BB273"
GREEN_DARK = "#2A8A57"
TEXT_LIGHT = "#F4F6FA"
TEXT_DARK = "#1B2A41"
WHITE = "#FFFFFF"
GREY = "#8A96A8"
GREY_DARK = "#66728A"
METAL = "#DDE5EE"       # the robot's body
METAL_SHADE = "#B8C4D0"
SCREEN_GLOW = "#7FE3FF"
CHEEK = "#FF8FA3"
PAPER = "#FBF8F1"
PAPER_LINE = "#DCE6F0"

# body, shade (lower right), outline, letter, socket (the end cell's ring)
Element = namedtuple("Element", "letter body shade outline ink socket")

ELEMENTS = {
    "c": Element("C", "#3A3A3A", "#2A2A2A", "#1E1E1E", "#F5F5F5", "#3A3A3A"),
    # the white atom's outline is dark enough to read on the white floor tile
    "h": Element("H", "#FFFFFF", "#E3E9F0", "#6B7C93", "#2B2B2B", "#7D8DA3"),
    "n": Element("N", "#3563E9", "#2A4FC0", "#1F3C96", "#FFFFFF", "#3563E9"),
    "o": Element("O", "#E5383B", "#C12A2D", "#951F22", "#FFFFFF", "#E5383B"),
    "s": Element("S", "#F2C94C", "#D9AD2C", "#A9831C", "#2B2B2B", "#C9A12A"),
}
