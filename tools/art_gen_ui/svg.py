"""Small SVG writing kit shared by the interface, menu and backdrop generators.

Everything is plain strings: a Svg document collects gradient and filter
definitions and body elements; helpers return element strings.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art_common"))

from palette import (BRONZE, CORAL, CREAM, CYAN, DEEP, GOLD, GREY, INK, MINT, NAVY,  # noqa: E402,F401
                     OUTLINE, PURE_WHITE, PURPLE, SILVER, TEXT1, TEXT2)
from generated import generated_by  # noqa: E402

GENERATED_BY = generated_by("tools/art_gen_ui/gen.py")


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, PURE_WHITE, t)


def darken(c, t):
    return mix(c, INK, t)


def grey_of(c, t=0.8):
    """Desaturate a colour towards its own luminance and cool it a little."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return mix(c, hexc(y * 0.85, y * 0.88, y * 1.0), t)


def f(v):
    """Compact number formatting for attributes."""
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def el(tag, content=None, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "class-":
            k = "class"
        parts.append('%s="%s"' % (k, f(v)))
    a = (" " + " ".join(parts)) if parts else ""
    if content is None:
        return "<%s%s/>" % (tag, a)
    return "<%s%s>%s</%s>" % (tag, a, content, tag)


def g(*children, **attrs):
    return el("g", "".join(children), **attrs)


def pts(points):
    return " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (f(float(x)), f(float(y))) for x, y in points)
    return d + ("Z" if close else "")


def smooth_d(points):
    """Closed smooth path through points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    d = "M%s %s" % (f(float(points[0][0])), f(float(points[0][1])))
    for i in range(n):
        p0 = points[(i - 1) % n]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % tuple(f(float(v)) for v in (*c1, *c2, *p2))
    return d + "Z"


def blob_points(rnd, cx, cy, rx, ry, n=9, jitter=0.25, rot=0.0):
    out = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def star_points(cx, cy, ro, ri, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180.0 * i / n)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def arc_d(cx, cy, r, a0, a1):
    """Arc path from angle a0 to a1 (degrees, clockwise from up)."""
    def p(a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = p(a0)
    x1, y1 = p(a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


def wedge_d(cx, cy, r, a0, a1):
    if a1 - a0 >= 359.99:
        return "M%s %s m%s 0 a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z" % (
            f(cx), f(cy), f(-r), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))
    return arc_d(cx, cy, r, a0, a1) + " L%s %sZ" % (f(cx), f(cy))


class Svg:
    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.defs = []
        self.body = []
        self.n = 0
        self._blurs = {}

    def uid(self, p):
        self.n += 1
        return "%s%d" % (p, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        i = self.uid("l")
        s = "".join(self._stop(st) for st in stops)
        units = "userSpaceOnUse" if user else None
        self.defs.append(el("linearGradient", s, id=i, x1=x1, y1=y1, x2=x2, y2=y2,
                            gradientUnits=units))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        i = self.uid("r")
        s = "".join(self._stop(st) for st in stops)
        units = "userSpaceOnUse" if user else None
        self.defs.append(el("radialGradient", s, id=i, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                            gradientUnits=units))
        return "url(#%s)" % i

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        return el("stop", offset=off, stop_color=col, stop_opacity=op)

    def blur(self, sd, region=None):
        key = (sd, region)
        if key in self._blurs:
            return self._blurs[key]
        i = self.uid("b")
        if region is None:
            self.defs.append(el("filter", el("feGaussianBlur", stdDeviation=sd), id=i,
                                x="-60%", y="-60%", width="220%", height="220%"))
        else:
            x, y, w, h = region
            self.defs.append(el("filter", el("feGaussianBlur", stdDeviation=sd), id=i,
                                filterUnits="userSpaceOnUse", x=x, y=y, width=w, height=h))
        self._blurs[key] = "url(#%s)" % i
        return self._blurs[key]

    def clip(self, content):
        i = self.uid("c")
        self.defs.append(el("clipPath", content, id=i))
        return "url(#%s)" % i

    def add(self, *items):
        self.body.extend(items)

    def text(self):
        d = el("defs", "".join(self.defs)) if self.defs else ""
        return GENERATED_BY + ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">%s%s</svg>\n' % (self.w, self.h, self.w, self.h, d,
                                                     "".join(self.body)))


def outlined(tag, fill, ow=OUTLINE, stroke=INK, **attrs):
    """A foreground shape with the house outline drawn outside its fill."""
    return el(tag, fill=fill, stroke=stroke, stroke_width=2 * ow, paint_order="stroke",
              stroke_linejoin="round", stroke_linecap="round", **attrs)


def ease_out_back(t, s=1.7):
    t -= 1
    return t * t * ((s + 1) * t + s) + 1


def ease_in_out(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))
