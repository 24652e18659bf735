"""Small SVG writing helpers shared by the Starlane art generators."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art_common"))

from palette import (BRONZE, CORAL, CREAM, CYAN, GOLD, GREY, ICE, INK, LILAC, MINT, NAVY,  # noqa: E402,F401
                     ORANGE, OUTLINE, PLUM, PURE_WHITE, ROCK, SILVER, SPACE, STEEL, WHITE)
from generated import generated_by  # noqa: E402

GENERATED_BY = generated_by("tools/art_gen/generate.py")


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.35):
    return mix(c, PURE_WHITE, t)


def dark(c, t=0.35):
    return mix(c, INK, t)


def f(v):
    """Compact number formatting for path data."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def poly(points, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def rot(points, angle_deg, cx, cy):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca)
            for x, y in points]


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_band(cx, cy, r_in, r_out, a0, a1, steps=None):
    """Closed path of a ring sector from angle a0 to a1 (degrees, clockwise from up)."""
    if steps is None:
        steps = max(2, int(abs(a1 - a0) / 6) + 1)
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps - 90)
        outer.append((cx + r_out * math.cos(a), cy + r_out * math.sin(a)))
        inner.append((cx + r_in * math.cos(a), cy + r_in * math.sin(a)))
    return poly(outer + inner[::-1])


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def lin(self, c1, c2, x1=0, y1=0, x2=1, y2=1):
        """Linear gradient, by default from the top-left (lit) to the bottom-right."""
        gid = self._id("g")
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            "</linearGradient>" % (gid, f(x1), f(y1), f(x2), f(y2), c1, c2))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """Radial gradient; stops are (offset, colour, opacity)."""
        gid = self._id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s'
                         "</radialGradient>" % (gid, f(cx), f(cy), f(r), f(fx), f(fy), s))
        return "url(#%s)" % gid

    def clip(self, d, rule="nonzero"):
        """A clip path from path data; returns the value for a clip-path attribute."""
        cid = self._id("c")
        self.defs.append('<clipPath id="%s"><path d="%s" clip-rule="%s"/></clipPath>' % (
            cid, d, rule))
        return "url(#%s)" % cid

    def blur(self, sd):
        gid = self._id("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (gid, f(sd)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=INK, sw=OUTLINE, extra=""):
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, f(sw)) if stroke else ""
        self.body.append('<path d="%s" fill="%s"%s %s/>' % (d, fill, st, extra))

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=OUTLINE, extra=""):
        st = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        self.body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"%s %s/>' % (
            f(cx), f(cy), f(max(r, 0.01)), fill, st, extra))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=OUTLINE, extra=""):
        st = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s %s/>' % (
            f(cx), f(cy), f(max(rx, 0.01)), f(max(ry, 0.01)), fill, st, extra))

    def group(self, inner, transform="", extra=""):
        t = ' transform="%s"' % transform if transform else ""
        self.body.append("<g%s %s>%s</g>" % (t, extra, "".join(inner)))

    def capture(self):
        """Starts collecting elements for a group; returns the list to pass to end()."""
        saved = self.body
        self.body = []
        return saved

    def end(self, saved, transform="", extra=""):
        inner = self.body
        self.body = saved
        self.group(inner, transform, extra)

    def text(self):
        return GENERATED_BY + ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n' % (
                    self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body)))


class Writer:
    """Writes pictures into assets/art/<group>/ and remembers what it wrote."""

    def __init__(self, root):
        self.root = root
        self.made = {}  # name -> (group, frames, w, h)

    def _clear(self, group, name):
        d = os.path.join(self.root, group, name)
        if os.path.isdir(d):
            for fn in os.listdir(d):
                os.remove(os.path.join(d, fn))
            os.rmdir(d)
        for ext in (".svg", ".json"):
            p = os.path.join(self.root, group, name + ext)
            if os.path.exists(p):
                os.remove(p)

    def picture(self, group, name, frames, sidecar=None):
        """frames: list of Svg (one = still picture)."""
        if name in self.made:
            raise SystemExit("art_gen: picture %s written twice" % name)
        self._clear(group, name)
        os.makedirs(os.path.join(self.root, group), exist_ok=True)
        if len(frames) == 1:
            with open(os.path.join(self.root, group, name + ".svg"), "w") as fh:
                fh.write(frames[0].text())
        else:
            d = os.path.join(self.root, group, name)
            os.makedirs(d)
            digits = 3 if len(frames) > 99 else 2
            for i, s in enumerate(frames):
                with open(os.path.join(d, "%0*d.svg" % (digits, i)), "w") as fh:
                    fh.write(s.text())
        if sidecar:
            import json
            with open(os.path.join(self.root, group, name + ".json"), "w") as fh:
                json.dump(sidecar, fh)
                fh.write("\n")
        self.made[name] = (group, len(frames), frames[0].w, frames[0].h,
                           list((sidecar or {}).get("aliases", [])))
