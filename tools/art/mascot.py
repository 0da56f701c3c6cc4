"""The lab robot in its poses, and the emblems built around it."""

from palette import (AMBER, AMBER_DARK, BAND, BG, GRAPHITE, GREEN, METAL, METAL_SHADE,
                     SCREEN_GLOW, WHITE)
from shapes import bubbles, flask, raised, shadow, sparkle
from svg import Defs, circle, document, ellipse, g, path, pts, rect, stroke, translate

W, H = 300, 360

# shoulder, elbow (control point), hand
_ARM_DOWN_L = ((98, 236), (62, 258), (66, 292))
_ARM_DOWN_R = ((202, 236), (238, 262), (234, 300))
POSES = {
    "idle": {"left": _ARM_DOWN_L, "right": _ARM_DOWN_R, "flask": "left-low", "eyes": "open"},
    "wave": {"left": _ARM_DOWN_L, "right": ((202, 236), (262, 214), (256, 150)),
             "flask": "left-low", "eyes": "open", "wave": True},
    "cheer": {"left": ((98, 236), (40, 222), (48, 150)),
              "right": ((202, 236), (260, 222), (252, 150)),
              "flask": "left-high", "eyes": "happy", "sparkles": True},
}


def _arm(shoulder, elbow, hand):
    d = f"M{pts(*shoulder)} Q{pts(*elbow)} {pts(*hand)}"
    return g(path(d, **stroke(METAL_SHADE, 22)), path(d, **stroke(METAL, 12)))


def _hand(x, y):
    return g(circle(x, y, 15, fill=METAL_SHADE), circle(x - 1.5, y - 1.5, 11.5, fill=METAL))


def _eyes(kind):
    if kind == "happy":
        return g(*[path(f"M{pts(x - 14, 138)} Q{pts(x, 116, x + 14, 138)}",
                        **stroke(SCREEN_GLOW, 8)) for x in (122, 178)])
    return g(*[g(ellipse(x, 132, 13, 17, fill=SCREEN_GLOW), circle(x - 4, 125, 4, fill=WHITE))
               for x in (122, 178)])


def robot(pose):
    p = POSES[pose]
    lx, ly = p["left"][2]
    rx, ry = p["right"][2]
    if p["flask"] == "left-low":
        held = flask(lx, ly + 50, 62, GREEN)      # hanging from the hand by its neck
    else:
        held = flask(lx, ly + 4, 66, GREEN)       # lifted up, held at the base
    mouth_open = p["eyes"] == "happy"
    mouth = (path("M136 152 Q150 168 164 152 Z", fill=SCREEN_GLOW, stroke=SCREEN_GLOW,
                  stroke_width=4, stroke_linejoin="round") if mouth_open
             else path("M138 154 Q150 163 162 154", **stroke(SCREEN_GLOW, 5)))
    extras = []
    if p.get("wave"):
        extras.append(path("M270 112 Q284 122 286 138 M282 100 Q300 114 300 136",
                           **stroke(AMBER, 5)))
    if p.get("sparkles"):
        extras += [sparkle(28, 76, 14, AMBER), sparkle(272, 84, 12, AMBER),
                   sparkle(244, 40, 8, SCREEN_GLOW), sparkle(64, 34, 8, SCREEN_GLOW)]
    held_first = p["flask"] == "left-low"
    body = g(
        shadow(150, 344, 78, 10),
        _arm(*p["left"]), _arm(*p["right"]),
        rect(106, 312, 36, 26, 12, fill=GRAPHITE), rect(158, 312, 36, 26, 12, fill=GRAPHITE),
        raised(88, 206, 124, 114, 40, METAL, METAL_SHADE, lip=10),
        circle(150, 254, 18, fill=AMBER_DARK), circle(150, 252, 15, fill=AMBER),
        circle(126, 286, 5, fill=METAL_SHADE), circle(150, 290, 5, fill=METAL_SHADE),
        circle(174, 286, 5, fill=METAL_SHADE),
        rect(134, 194, 32, 18, 6, fill=METAL_SHADE),
        path("M150 78 V40", **stroke(METAL_SHADE, 8)),
        circle(150, 32, 14, fill=AMBER_DARK), circle(148, 30, 11, fill=AMBER),
        circle(52, 136, 13, fill=METAL_SHADE), circle(248, 136, 13, fill=METAL_SHADE),
        raised(56, 70, 188, 132, 56, METAL, METAL_SHADE, lip=10),
        rect(80, 96, 140, 76, 34, fill=BG),
        path("M96 108 Q104 100 118 100", **stroke(WHITE, 4, stroke_opacity=0.25)),
        _eyes(p["eyes"]), mouth,
        held if held_first else "",
        _hand(lx, ly), _hand(rx, ry),
        "" if held_first else held,
        *extras,
    )
    return body


def mascot(pose):
    return document(W, H, robot(pose))


def splash():
    s = 600
    defs = Defs()
    glow = defs.radial([(0, "#33507E", 1), (1, BAND, 1)], cy=0.4)
    return document(s, s, g(
        circle(300, 300, 286, fill=glow, stroke=AMBER, stroke_width=12),
        bubbles([(110, 210, 16), (84, 160, 10), (500, 190, 20), (520, 130, 12),
                 (470, 420, 10)], WHITE, 0.35, 5),
        g(robot("idle"), transform=translate(97.5, 66, 1.35)),
    ), defs)


# The middle of the logo's flask.
LOGO_FLASK_X = 112


def logo_body():
    return g(
        rect(12, 32, 776, 256, 128, fill="#000000", fill_opacity=0.2),
        rect(12, 20, 776, 256, 128, fill=BAND, stroke=AMBER, stroke_width=10),
        rect(40, 44, 720, 208, 104, fill="none", stroke=WHITE, stroke_opacity=0.08,
             stroke_width=4),
        # at the badge's left end, clear of the title, which the menu sets right of it
        flask(LOGO_FLASK_X, 232, 150, GREEN),
        bubbles([(122, 62, 8), (138, 44, 5), (104, 48, 4)], "#BFF0D4", 0.9, 4),
        # past the title's end
        bubbles([(750, 194, 12), (760, 156, 8), (746, 124, 5)], WHITE, 0.5, 4),
    )


def sprites():
    out = {f"mascot-{pose}": mascot(pose) for pose in POSES}
    out["splash"] = splash()
    out["logo"] = document(800, 300, logo_body())
    return out
