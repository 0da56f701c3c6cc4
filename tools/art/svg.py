"""A minimal SVG writer: compact, deterministic output limited to what nanosvg draws."""


def num(v):
    """A number with at most two decimals and no trailing zeros."""
    s = f"{round(v, 2):.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(*coords):
    """Space-separated coordinates for polygon points and path data."""
    return " ".join(num(c) for c in coords)


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = num(value)
        out.append(f' {name}="{value}"')
    return "".join(out)


def el(tag, *children, **attrs):
    inner = "".join(children)
    if inner:
        return f"<{tag}{_attrs(attrs)}>{inner}</{tag}>"
    return f"<{tag}{_attrs(attrs)}/>"


def g(*children, **attrs):
    children = [c for c in children if c]
    if not children:
        return ""
    if not attrs:
        return "".join(children)
    return el("g", *children, **attrs)


def rect(x, y, w, h, r=0, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, **attrs)


def circle(cx, cy, r, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)


def line(x1, y1, x2, y2, **attrs):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)


def polygon(points, **attrs):
    return el("polygon", points=pts(*[c for p in points for c in p]), **attrs)


def path(d, **attrs):
    return el("path", d=d, **attrs)


def translate(x, y, scale=1, rotate=0):
    parts = [f"translate({num(x)} {num(y)})"]
    if rotate:
        parts.append(f"rotate({num(rotate)})")
    if scale != 1:
        parts.append(f"scale({num(scale)})")
    return " ".join(parts)


def stroke(colour, width, **attrs):
    """Attributes of a round-capped outline with no fill."""
    return dict(fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attrs)


def _percent(v):
    return f"{num(v * 100)}%"


class Defs:
    """Gradients of one document; ids are short and numbered in order of use.

    Gradient geometry is a fraction of the shape's box, written as percentages: nanosvg
    reads plain numbers there as user units.
    """

    def __init__(self):
        self.items = []

    def _add(self, tag, stops, attrs):
        gid = f"g{len(self.items)}"
        body = "".join(
            el("stop", offset=o, stop_color=c, stop_opacity=None if a == 1 else a)
            for o, c, a in stops)
        self.items.append(el(tag, body, id=gid, **attrs))
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, **attrs):
        return self._add("linearGradient", stops,
                         dict(x1=_percent(x1), y1=_percent(y1), x2=_percent(x2), y2=_percent(y2),
                              **attrs))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, **attrs):
        return self._add("radialGradient", stops,
                         dict(cx=_percent(cx), cy=_percent(cy), r=_percent(r), **attrs))

    def render(self):
        return el("defs", *self.items) if self.items else ""


def document(width, height, body, defs=None, view=None, stretch=False):
    """The whole file; view is the design grid when it differs from the pixel size. A
    stretched picture fills whatever box it is drawn in, rather than keeping its shape."""
    vw, vh = view or (width, height)
    aspect = ' preserveAspectRatio="none"' if stretch else ""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" '
            f'height="{num(height)}" viewBox="0 0 {num(vw)} {num(vh)}"{aspect}>')
    return head + (defs.render() if defs else "") + body + "</svg>\n"
