"""A tiny stroke alphabet: the letters and marks the sprites carry, as path data.

Each glyph is drawn on a box 100 units high (y down) with its own width; `glyph` scales
and centres it, so that a round-capped stroke of about 15 % of the height reads as bold.
"""

import re

from svg import num, path, stroke

# width, path data in the 100-high box
_GLYPHS = {
    "C": (74, "M70 17 A40 50 0 1 0 70 83"),
    "H": (64, "M0 0 V100 M64 0 V100 M0 50 H64"),
    "N": (64, "M0 100 V0 L64 100 V0"),
    "O": (80, "M40 0 A40 50 0 1 0 40 100 A40 50 0 1 0 40 0 Z"),
    "S": (64, "M62 17 C55 4 42 0 31 0 C15 0 2 9 2 25 C2 42 18 46 32 50 C48 54 64 59 64 75 "
              "C64 92 50 100 33 100 C18 100 6 94 0 82"),
    "L": (52, "M0 0 V100 H52"),
    "I": (0, "M0 0 V100"),
    "D": (70, "M0 0 V100 H20 C54 100 70 80 70 50 C70 20 54 0 20 0 Z"),
    "E": (52, "M52 0 H0 V100 H52 M0 50 H42"),
    "A": (70, "M0 100 L35 0 L70 100 M13 64 H57"),
    "B": (62, "M0 50 H32 C48 50 56 40 56 25 C56 10 46 0 32 0 H0 V100 H36 C52 100 62 90 62 75 "
              "C62 60 52 50 36 50"),
    "?": (56, "M0 24 C0 8 13 0 28 0 C44 0 56 10 56 24 C56 42 28 44 28 64 M28 96 V97"),
    "!": (0, "M0 0 V62 M0 96 V97"),
}

_TOKEN = re.compile(r"[A-Za-z]|-?\d+(?:\.\d+)?")


def _transform(d, scale, dx, dy):
    """Scales and moves path data of the commands the glyphs use (M L H V C A Z)."""
    out, cmd, args = [], None, []
    arity = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "A": 7, "Z": 0}

    def flush():
        n = arity[cmd]
        for i in range(0, len(args), n) if n else [0]:
            a = args[i:i + n]
            if cmd in "MLC":
                a = [v * scale + (dx if j % 2 == 0 else dy) for j, v in enumerate(a)]
            elif cmd == "H":
                a = [a[0] * scale + dx]
            elif cmd == "V":
                a = [a[0] * scale + dy]
            elif cmd == "A":
                a = [a[0] * scale, a[1] * scale, a[2], a[3], a[4],
                     a[5] * scale + dx, a[6] * scale + dy]
            out.append(cmd + " ".join(num(v) for v in a))

    for tok in _TOKEN.findall(d):
        if tok.isalpha():
            if cmd:
                flush()
            cmd, args = tok, []
        else:
            args.append(float(tok))
    flush()
    return "".join(out)


def glyph_data(ch, cx, cy, height):
    """Path data of one glyph centred on (cx, cy) with the given cap height."""
    width, d = _GLYPHS[ch]
    s = height / 100
    return _transform(d, s, cx - width * s / 2, cy - height / 2)


def word(text, cx, cy, height, colour, weight=0.16, tracking=0.32, **attrs):
    """A line of capitals centred on (cx, cy); a space is as wide as a letter gap twice."""
    s = height / 100
    gap = tracking * height
    widths = [gap * 2 if ch == " " else _GLYPHS[ch][0] * s for ch in text]
    x = cx - (sum(widths) + gap * (len(text) - 1)) / 2
    d = []
    for ch, w in zip(text, widths):
        if ch != " ":
            d.append(glyph_data(ch, x + w / 2, cy, height))
        x += w + gap
    return path("".join(d), **stroke(colour, height * weight), **attrs)


def glyph(ch, cx, cy, height, colour, weight=0.16, **attrs):
    """One glyph as a stroked path; weight is the stroke width relative to the height."""
    return path(glyph_data(ch, cx, cy, height), **stroke(colour, height * weight), **attrs)
