"""A small SVG document builder that only emits what the game's rasteriser draws.

The rasteriser (nanosvg) ignores <text>, <use>, clip-path, filters and masks, and collapses
gradients written in unitless fractions, so gradients here are always in percentages of the
shape's bounding box. Output is deterministic: ids are counters, numbers are rounded.
"""

from contextlib import contextmanager


def fmt(value):
    """Numbers with at most two decimals and no trailing zeros."""
    if isinstance(value, str):
        return value
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


class Svg:
    """One sprite: nominal size in pixels, gradient definitions and a list of elements.

    `mono`, when set, is a colour every fill and stroke is replaced by: it turns a drawing
    into a flat silhouette (the greyed-out furniture icons)."""

    def __init__(self, width, height, mono=None):
        self.width = width
        self.height = height
        self.mono = mono
        self._defs = []
        self._gradients = {}
        self._body = []
        self._indent = 1

    # --- paint -------------------------------------------------------------------------------

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """A linear gradient across the shape's box; coordinates in percent, stops as
        (offset 0..1, colour) or (offset, colour, opacity)."""
        if self.mono:
            return self.mono
        attrs = f'x1="{fmt(x1)}%" y1="{fmt(y1)}%" x2="{fmt(x2)}%" y2="{fmt(y2)}%"'
        return self._gradient("linearGradient", attrs, stops)

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        """A radial gradient in percent of the shape's box; the focus defaults to the centre."""
        if self.mono:
            return self.mono
        attrs = f'cx="{fmt(cx)}%" cy="{fmt(cy)}%" r="{fmt(r)}%"'
        if fx is not None:
            attrs += f' fx="{fmt(fx)}%" fy="{fmt(fy)}%"'
        return self._gradient("radialGradient", attrs, stops)

    def _gradient(self, tag, attrs, stops):
        key = (tag, attrs, tuple(tuple(s) for s in stops))
        if key not in self._gradients:
            gid = f"g{len(self._gradients)}"
            self._gradients[key] = gid
            lines = [f'<{tag} id="{gid}" {attrs}>']
            for stop in stops:
                offset, colour = stop[0], stop[1]
                opacity = stop[2] if len(stop) > 2 else 1
                extra = f' stop-opacity="{fmt(opacity)}"' if opacity != 1 else ""
                lines.append(f'  <stop offset="{fmt(offset)}" stop-color="{colour}"{extra}/>')
            lines.append(f"</{tag}>")
            self._defs.append("\n".join("  " + line for line in lines))
        return f"url(#{self._gradients[key]})"

    # --- elements ----------------------------------------------------------------------------

    def el(self, tag, **attrs):
        """Any element; attribute names use underscores for dashes (stroke_width=2)."""
        parts = [tag]
        for name, value in attrs.items():
            if value is None:
                continue
            name = name.rstrip("_").replace("_", "-")
            if self.mono and name in ("fill", "stroke") and value != "none":
                value = self.mono
            parts.append(f'{name}="{fmt(value)}"')
        self._body.append("  " * self._indent + "<" + " ".join(parts) + "/>")

    def rect(self, x, y, w, h, r=0, **attrs):
        self.el("rect", x=x, y=y, width=w, height=h, rx=r if r else None, **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.el("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def polygon(self, pts, **attrs):
        self.el("polygon", points=points(pts), **attrs)

    def polyline(self, pts, **attrs):
        self.el("polyline", points=points(pts), fill="none", **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)

    def path(self, d, **attrs):
        self.el("path", d=d, **attrs)

    @contextmanager
    def group(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append(f'transform="{transform}"')
        if opacity is not None:
            attrs.append(f'opacity="{fmt(opacity)}"')
        self._body.append("  " * self._indent + "<g" + "".join(" " + a for a in attrs) + ">")
        self._indent += 1
        try:
            yield self
        finally:
            self._indent -= 1
            self._body.append("  " * self._indent + "</g>")

    def placed(self, x, y, scale=1.0):
        """A group that draws a sub-drawing with its origin at (x, y), scaled."""
        return self.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(scale)})")

    def sub(self, width, height, mono=None):
        """A canvas of another size that draws into this document: a drawing made for its
        own sprite can be placed inside another one (inside a `placed` group)."""
        view = Svg(width, height, mono=mono or self.mono)
        view._defs, view._gradients, view._body = self._defs, self._gradients, self._body
        view._indent = self._indent
        return view

    # --- output ------------------------------------------------------------------------------

    def render(self):
        w, h = fmt(self.width), fmt(self.height)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">')
        parts = [head]
        if self._defs:
            parts += ["<defs>", *self._defs, "</defs>"]
        parts += self._body
        parts.append("</svg>")
        return "\n".join(parts) + "\n"
