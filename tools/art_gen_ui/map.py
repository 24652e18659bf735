"""Galaxy map: sector nodes, star and medal rows, arrows, path markers, planets, bonus
nodes, the nebula and the map's HUD pieces."""

import math
import random

from kit import coin, disc_button, sparkle, star_shape
from menu import icon_cart, icon_map
from svg import (BRONZE, CORAL, CREAM, CYAN, GOLD, INK, MINT, NAVY, PURPLE, SILVER, PURE_WHITE, Svg,
                 arc_d, blob_points, darken, el, f, g, grey_of, lighten, mix, outlined, poly_d,
                 smooth_d, star_points)

G = "map"
from palette import CYAN_D, GOLD_D, LILAC, MINT_D, ORANGE, STEEL, VIOLET  # noqa: E402

NODE = 76          # sector node canvas
NODE_R = 30        # its disc
ROW_W = 96


# ---------------------------------------------------------------- sector node

def padlock(cx, cy, k, col):
    shackle = "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (
        f(cx - 7 * k), f(cy - 1 * k), f(cy - 6 * k), f(7 * k), f(7 * k), f(cx + 7 * k),
        f(cy - 6 * k), f(cy - 1 * k))
    return (el("path", d=shackle, fill="none", stroke=INK, stroke_width=7 * k,
               stroke_linecap="round") +
            el("path", d=shackle, fill="none", stroke=col, stroke_width=3.2 * k,
               stroke_linecap="round") +
            outlined("rect", col, ow=2, x=cx - 10 * k, y=cy - 2 * k, width=20 * k, height=15 * k,
                     rx=3.5 * k) +
            el("circle", cx=cx, cy=cy + 4.5 * k, r=2.4 * k, fill=INK) +
            el("path", d="M%s %s V%s" % (f(cx), f(cy + 5 * k), f(cy + 9 * k)), stroke=INK,
               stroke_width=2 * k, stroke_linecap="round"))


def sector_node(state):
    s = Svg(NODE, NODE)
    c = NODE / 2
    r = NODE_R
    if state == 0:
        rim, face0, face1 = "#3b3f6e", "#2a2d57", "#1b1f4b"
    elif state == 1:
        rim, face0, face1 = VIOLET, "#fffaf0", "#e6d8ff"
    else:
        rim, face0, face1 = GOLD_D, "#fffbe8", "#ffe39a"
    # soft drop shadow and the lip below the disc
    s.add(el("circle", cx=c + 2, cy=c + 5, r=r + 2, fill=INK, opacity=0.45))
    s.add(outlined("circle", darken(rim, 0.45), cx=c, cy=c + 3, r=r))
    ring = s.rad([(0, lighten(rim, 0.45)), (0.6, rim), (1, darken(rim, 0.25))],
                 cx=0.35, cy=0.3, r=0.8)
    s.add(el("circle", cx=c, cy=c, r=r, fill=ring))
    face = s.rad([(0, face0), (1, face1)], cx=0.38, cy=0.32, r=0.75)
    s.add(el("circle", cx=c, cy=c, r=r - 6, fill=face, stroke=darken(rim, 0.35),
             stroke_width=2))
    s.add(el("path", d=arc_d(c, c, r - 3, 292, 398), fill="none", stroke=PURE_WHITE,
             stroke_width=2.5, stroke_linecap="round", opacity=0.6 if state else 0.25))
    if state == 0:
        s.add(padlock(c, c - 1, 1.0, STEEL))
    if state == 2:
        for a in (40, 150, 270):
            t = math.radians(a - 90)
            s.add(sparkle(c + (r - 1) * math.cos(t), c + (r - 1) * math.sin(t), 5, PURE_WHITE, 0.95))
    return s


# The rows are cut to the strip they fill; their origin stays at the node's centre (see
# build), so little empty canvas is drawn over the map.
ROW_STRIP = 32
MEDAL_TOP = 80


def star_row(n, colour=GOLD):
    s = Svg(ROW_W, ROW_STRIP)
    cx = ROW_W / 2
    for i, (dx, dy) in enumerate(((-25, 18), (0, 15), (25, 18))):
        if i < n:
            s.add(star_shape(s, cx + dx, dy, 11 if i != 1 else 12.5, colour, outline=2.2))
    return s


def medal_row(m):
    s = Svg(ROW_W, ROW_STRIP)
    cx, cy = ROW_W / 2, 56 + 40 - MEDAL_TOP
    if m == 0:
        return s
    col = {1: BRONZE, 2: SILVER, 3: GOLD}[m]
    ribbon = [(cx - 9, cy - 13), (cx - 3, cy - 13), (cx - 1, cy - 4), (cx - 8, cy - 3)]
    ribbon2 = [(cx + 9, cy - 13), (cx + 3, cy - 13), (cx + 1, cy - 4), (cx + 8, cy - 3)]
    s.add(outlined("path", CORAL, ow=1.5, d=poly_d(ribbon)))
    s.add(outlined("path", CYAN_D, ow=1.5, d=poly_d(ribbon2)))
    face = s.rad([(0, lighten(col, 0.6)), (0.6, col), (1, darken(col, 0.25))],
                 cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", face, ow=2, cx=cx, cy=cy + 2, r=8.5))
    s.add(el("path", d=poly_d(star_points(cx, cy + 2.3, 4.6, 2.1)), fill=lighten(col, 0.7),
             opacity=0.9))
    return s


def arrow():
    s = Svg(26, 24)
    p = [(2, 6), (13, 6), (13, 1), (24, 12), (13, 23), (13, 18), (2, 18)]
    face = s.lin([(0, "#fff1b0"), (1, ORANGE)], 0, 0, 1, 1)
    s.add(outlined("path", face, ow=1.8, d=poly_d(p)))
    s.add(el("path", d="M4 9 H14", stroke=PURE_WHITE, stroke_width=1.6, opacity=0.6,
             stroke_linecap="round"))
    return s


def path_marker():
    s = Svg(20, 104)
    cx = 10
    for d, r in ((46, 3.2), (60, 3.6), (74, 4.0)):
        s.add(outlined("circle", CREAM, ow=1.2, cx=cx, cy=104 - d, r=r))
    chev = [(cx - 7, 104 - 86), (cx, 104 - 94), (cx + 7, 104 - 86)]
    s.add(el("path", d=poly_d(chev, close=False), fill="none", stroke=INK, stroke_width=6,
             stroke_linecap="round", stroke_linejoin="round"))
    s.add(el("path", d=poly_d(chev, close=False), fill="none", stroke=GOLD, stroke_width=3,
             stroke_linecap="round", stroke_linejoin="round"))
    return s


# ---------------------------------------------------------------- planets

PS = 260  # planet canvas
PR = 84   # planet radius

PLANETS = {
    # name: (base, lit, dark, atmosphere, feature colours, kind)
    "mars": ("#d8563a", "#ffb08a", "#4a1420", "#ff9a7a", ["#a8362a", "#f08a5a"], "craters"),
    "jupiter": ("#e0904a", "#ffe0a8", "#4a2418", "#ffd0a0",
                ["#f6d0a0", "#c8703a", "#fff0d0", "#a0502a"], "bands"),
    "saturn": ("#e8c060", "#fff2c0", "#5a3a18", "#ffe8a0",
               ["#fff0c8", "#c89a40", "#f8dc90", "#a87a30"], "bands"),
    "uranus": ("#5ad0e0", "#c8fbff", "#0f3050", "#a8f4ff", ["#8ae8f0", "#3aa8c8"], "haze"),
    "neptun": ("#3a6ae0", "#a8c8ff", "#0a1440", "#8ab0ff", ["#1a3aa0", "#8ab8ff"], "storm"),
    "pluton": ("#c8a890", "#fff0e0", "#3a2430", "#f0d8ff", ["#f4e4d8", "#8a6a6a"], "heart"),
}


def surface(s, rnd_seed, name, cx, cy, r, phase, closed):
    base, lit, dark, atmo, cols, kind = PLANETS[name]
    if closed:
        base, lit = darken(grey_of(base, 0.85), 0.45), darken(grey_of(lit, 0.85), 0.35)
        cols = [darken(grey_of(c, 0.9), 0.4) for c in cols]
    rnd = random.Random(rnd_seed)
    inner = []
    body = s.rad([(0, lit), (0.55, base), (1, mix(base, dark, 0.55))], cx=0.36, cy=0.32, r=0.78)
    inner.append(el("circle", cx=cx, cy=cy, r=r, fill=body))
    if kind == "bands":
        bands = []
        y = cy - r
        i = 0
        while y < cy + r:
            h = rnd.uniform(9, 20)
            wob = 6 * math.sin(phase * 2 * math.pi + i)
            bands.append(el("path", d="M%s %s C%s %s %s %s %s %s" % (
                f(cx - r - 6), f(y), f(cx - r * 0.3), f(y + wob), f(cx + r * 0.3),
                f(y - wob), f(cx + r + 6), f(y)), fill="none", stroke=cols[i % len(cols)],
                stroke_width=h, opacity=0.5))
            y += h * 0.95
            i += 1
        inner.append(g(*bands, filter=s.blur(2)))
        if name == "jupiter":
            sx = cx - r * 0.9 + ((phase * 1.6) % 1.0) * r * 1.8
            k = max(0.15, math.cos((sx - cx) / r * math.pi / 2))
            inner.append(g(el("ellipse", cx=sx, cy=cy + r * 0.32, rx=20 * k, ry=11,
                              fill=darken(CORAL, 0.3) if not closed else cols[3], opacity=0.9),
                           el("ellipse", cx=sx, cy=cy + r * 0.3, rx=12 * k, ry=6,
                              fill=lighten(CORAL, 0.2) if not closed else cols[0], opacity=0.8),
                           filter=s.blur(1)))
    else:
        # features turning with the planet: (latitude, longitude, size)
        feats = [(rnd.uniform(-1.1, 1.1), rnd.uniform(0, 2 * math.pi), rnd.uniform(0.1, 0.26))
                 for _ in range(14 if kind == "craters" else 8)]
        for lat, lon, size in feats:
            ln = lon + phase * 2 * math.pi
            if math.cos(ln) <= 0.05:
                continue
            x = cx + r * math.cos(lat) * math.sin(ln)
            y = cy - r * math.sin(lat)
            rx = r * size * math.cos(ln)
            ry = r * size * math.cos(lat) ** 0.3
            if kind == "craters":
                inner.append(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=cols[0], opacity=0.55))
                inner.append(el("ellipse", cx=x - rx * 0.15, cy=y - ry * 0.18, rx=rx * 0.75,
                                ry=ry * 0.75, fill=cols[1], opacity=0.45))
            elif kind == "heart":
                inner.append(el("ellipse", cx=x, cy=y, rx=rx * 1.2, ry=ry, fill=cols[1],
                                opacity=0.4))
            else:
                inner.append(g(el("ellipse", cx=x, cy=y, rx=rx * 1.6, ry=ry * 0.5,
                                  fill=cols[lat > 0], opacity=0.5), filter=s.blur(2)))
        if kind == "heart":
            ln = 1.2 + phase * 2 * math.pi
            if math.cos(ln) > 0.1:
                x = cx + r * 0.8 * math.sin(ln)
                k = math.cos(ln)
                hp = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
                    f(x), f(cy + 26), f(x - 30 * k), f(cy + 4), f(x - 22 * k), f(cy - 22),
                    f(x), f(cy - 8), f(x + 22 * k), f(cy - 22), f(x + 30 * k), f(cy + 4),
                    f(x), f(cy + 26))
                inner.append(el("path", d=hp, fill=cols[0], opacity=0.85))
        if kind == "storm":
            ln = 0.5 + phase * 2 * math.pi
            if math.cos(ln) > 0.1:
                x = cx + r * 0.85 * math.sin(ln)
                inner.append(el("ellipse", cx=x, cy=cy - r * 0.25, rx=16 * math.cos(ln), ry=9,
                                fill=cols[0], opacity=0.85))
        if kind == "craters":
            inner.append(g(el("ellipse", cx=cx - 8, cy=cy - r + 9, rx=34, ry=12,
                              fill=PURE_WHITE if not closed else "#8890b0", opacity=0.7),
                           filter=s.blur(2)))
    shade = s.rad([(0, dark, 0), (0.45, dark, 0), (0.8, dark, 0.55), (1, dark, 0.92)],
                  cx=0.32, cy=0.3, r=0.92)
    inner.append(el("circle", cx=cx, cy=cy, r=r, fill=shade))
    clip = s.clip(el("circle", cx=cx, cy=cy, r=r))
    return g(*inner, clip_path=clip), atmo


def planet_ring(s, cx, cy, r, front, colour, tilt):
    rx, ry = r * 1.55, r * 0.36
    tr = "rotate(%s %s %s)" % (f(tilt), f(cx), f(cy))
    # the half nearer to us is the lower one in the ring's own frame
    clip = s.clip(el("rect", x=-PS, y=cy if front else -PS, width=3 * PS, height=PS * 2,
                     transform=tr))
    col = s.lin([(0, lighten(colour, 0.5)), (0.5, colour), (1, darken(colour, 0.35))], 0, 0, 1, 0)
    parts = [el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="none", stroke=INK, stroke_width=22),
             el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="none", stroke=col, stroke_width=16),
             el("ellipse", cx=cx, cy=cy, rx=rx * 0.88, ry=ry * 0.88, fill="none",
                stroke=lighten(colour, 0.6), stroke_width=3, opacity=0.7)]
    return g(g(*parts, transform=tr), clip_path=clip)


def planet_frame(name, frame, n, closed):
    s = Svg(PS, PS)
    cx = cy = PS / 2
    phase = frame / float(n)
    body, atmo = surface(s, sum(map(ord, name)) + 17, name, cx, cy, PR, phase, closed)
    ring_col = {"saturn": "#f0d890", "uranus": "#bff3ff"}.get(name)
    tilt = -14 if name == "saturn" else 72
    if closed:
        ring_col = darken(grey_of(ring_col, 0.9), 0.35) if ring_col else None
        # a slow dashed orbit turning round the sleeping planet
        s.add(el("circle", cx=cx, cy=cy, r=PR + 24, fill="none", stroke=STEEL, stroke_width=2.5,
                 stroke_dasharray="10 12", opacity=0.55,
                 transform="rotate(%s %s %s)" % (f(360.0 * phase / 4), f(cx), f(cy))))
    else:
        glow = s.rad([(0, atmo, 0), (0.74, atmo, 0), (0.8, atmo, 0.55), (1, atmo, 0)],
                     cx=cx, cy=cy, r=PR * 1.28, user=True)
        s.add(el("circle", cx=cx, cy=cy, r=PR * 1.28, fill=glow))
    if ring_col and name == "saturn":
        s.add(planet_ring(s, cx, cy, PR, False, ring_col, tilt))
    s.add(el("circle", cx=cx, cy=cy, r=PR + 3, fill=INK))
    s.add(body)
    s.add(el("path", d=arc_d(cx, cy, PR - 6, 290, 345), fill="none", stroke=PURE_WHITE,
             stroke_width=4, stroke_linecap="round", opacity=0.45 if not closed else 0.2))
    if ring_col:
        s.add(planet_ring(s, cx, cy, PR, True, ring_col, tilt))
    if not closed:
        for i in range(3):
            a = phase * 360 + i * 120
            t = math.radians(a)
            s.add(sparkle(cx + (PR + 30) * math.cos(t), cy + (PR + 30) * math.sin(t) * 0.5,
                          4 + 2 * math.sin(phase * 2 * math.pi + i), PURE_WHITE, 0.8))
    return s


def back_picture(name, frame, n):
    s = Svg(PS, PS)
    cx = cy = PS / 2
    phase = frame / float(n)
    if name == "uranus":
        # the far half of the upright ring, behind the planet
        s.add(planet_ring(s, cx, cy, PR, False, "#bff3ff", 72))
    else:
        # Pluto's halo and its companion moon circling behind it
        halo = s.rad([(0, LILAC, 0.35), (0.6, LILAC, 0.12), (1, LILAC, 0)], cx=cx, cy=cy,
                     r=PR * 1.5, user=True)
        s.add(el("circle", cx=cx, cy=cy, r=PR * 1.5, fill=halo))
        a = phase * 2 * math.pi
        mx, my = cx + (PR + 26) * math.cos(a), cy + 30 * math.sin(a) - 40
        face = s.rad([(0, "#f0e8ff"), (1, "#7a6a9a")], cx=0.35, cy=0.3, r=0.8)
        s.add(outlined("circle", face, ow=2, cx=mx, cy=my, r=16))
    return s


def small_planet(frame, n=16):
    s = Svg(96, 96)
    c, r = 48, 30
    phase = frame / float(n)
    rnd = random.Random(91)
    body = s.rad([(0, "#ffffff"), (0.6, "#c8cce0"), (1, "#6a6e90")], cx=0.35, cy=0.3, r=0.8)
    inner = [el("circle", cx=c, cy=c, r=r, fill=body)]
    for _ in range(7):
        lat, lon, size = rnd.uniform(-1, 1), rnd.uniform(0, 6.28), rnd.uniform(0.12, 0.25)
        ln = lon + phase * 2 * math.pi
        if math.cos(ln) <= 0.05:
            continue
        inner.append(el("ellipse", cx=c + r * math.cos(lat) * math.sin(ln), cy=c - r * math.sin(lat),
                        rx=r * size * math.cos(ln), ry=r * size, fill="#8a8eb0", opacity=0.6))
    shade = s.rad([(0, INK, 0), (0.5, INK, 0), (1, INK, 0.8)], cx=0.32, cy=0.3, r=0.9)
    inner.append(el("circle", cx=c, cy=c, r=r, fill=shade))
    s.add(el("circle", cx=c, cy=c, r=r + 3, fill=INK))
    s.add(g(*inner, clip_path=s.clip(el("circle", cx=c, cy=c, r=r))))
    s.add(el("ellipse", cx=c, cy=c, rx=r * 1.45, ry=r * 0.3, fill="none", stroke="#e8eaff",
             stroke_width=3, opacity=0.6, transform="rotate(-20 %s %s)" % (c, c),
             stroke_dasharray="%s %s" % (f(r * 2.2), f(r * 0.8)),
             stroke_dashoffset=f(phase * r * 3)))
    return s


# ---------------------------------------------------------------- bonus nodes

BS = 100


def bonus_frame(kind, frame, n=8):
    s = Svg(BS, BS)
    c = BS / 2
    ph = frame / float(n)
    bob = 2.5 * math.sin(ph * 2 * math.pi)
    if kind == "s_ay":
        face = s.rad([(0, "#ffffff"), (0.6, "#cfd3f0"), (1, "#7a7fae")], cx=0.35, cy=0.3, r=0.8)
        s.add(outlined("circle", face, cx=c, cy=c + bob, r=32))
        rnd = random.Random(7)
        clip = s.clip(el("circle", cx=c, cy=c + bob, r=32))
        cr = []
        for _ in range(8):
            lon, lat, rr = rnd.uniform(0, 6.28), rnd.uniform(-1, 1), rnd.uniform(3, 7)
            ln = lon + ph * 2 * math.pi
            if math.cos(ln) > 0.1:
                cr.append(el("ellipse", cx=c + 32 * math.cos(lat) * math.sin(ln),
                             cy=c + bob - 32 * math.sin(lat), rx=rr * math.cos(ln), ry=rr,
                             fill="#9a9ec8", stroke="#7a7fae", stroke_width=1))
        s.add(g(*cr, clip_path=clip))
        s.add(el("path", d=arc_d(c, c + bob, 27, 290, 350), fill="none", stroke=PURE_WHITE,
                 stroke_width=3, stroke_linecap="round", opacity=0.6))
        s.add(coin(s, c + 26, c - 20 + bob, 10, math.cos(ph * 2 * math.pi)))
    elif kind == "o_bonus":
        rock = s.lin([(0, "#b8a8d0"), (1, "#4a3e6e")])
        pts = blob_points(random.Random(3), c, c + 4 + bob, 30, 26, n=10, jitter=0.18)
        s.add(outlined("path", rock, d=smooth_d(pts)))
        s.add(el("path", d="M%s %s Q%s %s %s %s" % (f(c - 18), f(c - 8 + bob), f(c), f(c - 20 + bob),
                                                     f(c + 16), f(c - 10 + bob)),
                 fill="none", stroke=PURE_WHITE, stroke_width=2.5, opacity=0.45, stroke_linecap="round"))
        for i in range(3):
            a = ph * 2 * math.pi + i * 2.094
            x, y = c + 38 * math.cos(a), c + bob + 14 * math.sin(a)
            s.add(coin(s, x, y, 8, math.cos(a * 2)))
    elif kind == "s_bonus_2":
        tail = s.lin([(0, GOLD, 0), (1, lighten(GOLD, 0.3), 0.9)], 0, 1, 1, 0)
        s.add(el("path", d="M%s %s L%s %s L%s %sZ" % (f(8), f(BS - 6), f(c + 4), f(c - 14),
                                                      f(c + 14), f(c - 2)), fill=tail))
        s.add(coin(s, c + 10, c - 8 + bob, 20, math.cos(ph * 2 * math.pi)))
        for i in range(3):
            s.add(sparkle(20 + i * 14, BS - 22 - i * 12, 3 + (i + frame) % 3, PURE_WHITE, 0.8))
    elif kind == "s_bonus_3":
        y = c + bob
        face = s.lin([(0, lighten(CORAL, 0.3)), (1, darken(CORAL, 0.2))])
        s.add(outlined("rect", face, x=c - 26, y=y - 16, width=52, height=42, rx=6))
        s.add(outlined("rect", lighten(CORAL, 0.15), x=c - 30, y=y - 26, width=60, height=14, rx=5))
        s.add(el("rect", x=c - 5, y=y - 26, width=10, height=52, fill=GOLD, stroke=INK,
                 stroke_width=1.5))
        lid = "M%s %s C%s %s %s %s %s %s M%s %s C%s %s %s %s %s %s" % (
            f(c), f(y - 26), f(c - 20), f(y - 44), f(c - 26), f(y - 26), f(c), f(y - 26),
            f(c), f(y - 26), f(c + 20), f(y - 44), f(c + 26), f(y - 26), f(c), f(y - 26))
        s.add(el("path", d=lid, fill=GOLD, stroke=INK, stroke_width=2.5))
        s.add(sparkle(c + 32, y - 30, 5 + 2 * math.sin(ph * 6.28), PURE_WHITE, 0.9))
    elif kind == "s_bonus_4":
        face = s.rad([(0, "#fff6c8"), (0.6, GOLD), (1, "#b8701a")], cx=0.35, cy=0.3, r=0.8)
        s.add(el("ellipse", cx=c, cy=c + bob, rx=44, ry=11, fill="none", stroke=INK,
                 stroke_width=9, transform="rotate(-18 %s %s)" % (c, c)))
        s.add(el("ellipse", cx=c, cy=c + bob, rx=44, ry=11, fill="none", stroke="#ffe08a",
                 stroke_width=4, transform="rotate(-18 %s %s)" % (c, c)))
        s.add(outlined("circle", face, cx=c, cy=c + bob, r=24))
        s.add(el("path", d=poly_d(star_points(c, c + bob, 10, 4.5)), fill="#fff6cc",
                 stroke="#d08418", stroke_width=1.5))
        clip = s.clip(el("rect", x=0, y=c + bob, width=BS, height=BS,
                         transform="rotate(-18 %s %s)" % (c, c)))
        s.add(g(el("ellipse", cx=c, cy=c + bob, rx=44, ry=11, fill="none", stroke="#ffe08a",
                   stroke_width=4, transform="rotate(-18 %s %s)" % (c, c)), clip_path=clip))
        s.add(sparkle(c - 30, c - 24, 4 + 2 * math.cos(ph * 6.28), PURE_WHITE, 0.9))
    else:  # s_bonus_5: a crystal cluster
        for dx, h, w_, col in ((-16, 38, 14, "#8ae8ff"), (14, 32, 13, LILAC), (0, 50, 16, CYAN)):
            top = c + 24 - h + bob
            p = [(c + dx - w_ / 2, c + 24 + bob), (c + dx - w_ / 2, top + 8), (c + dx, top),
                 (c + dx + w_ / 2, top + 8), (c + dx + w_ / 2, c + 24 + bob)]
            face = s.lin([(0, lighten(col, 0.5)), (1, darken(col, 0.2))])
            s.add(outlined("path", face, ow=2.5, d=poly_d(p)))
            s.add(el("path", d="M%s %s V%s" % (f(c + dx - w_ / 4), f(top + 9), f(c + 18 + bob)),
                     stroke=PURE_WHITE, stroke_width=2, opacity=0.55))
        s.add(outlined("ellipse", "#4a3e6e", ow=2.5, cx=c, cy=c + 26 + bob, rx=30, ry=8))
        s.add(sparkle(c + 8, c - 22 + bob, 4 + 3 * abs(math.sin(ph * 6.28)), PURE_WHITE, 0.95))
    return s


# ---------------------------------------------------------------- nebula and glow

def nebula():
    w, h = 540, 620
    s = Svg(w, h)
    rnd = random.Random(1234)
    # clouds fading out downward; the lowest rows stay almost clear
    fade = s.lin([(0, PURE_WHITE, 1), (0.62, PURE_WHITE, 1), (1, PURE_WHITE, 0)])
    mask_id = s.uid("m")
    s.defs.append(el("mask", el("rect", x=0, y=0, width=w, height=h, fill=fade), id=mask_id))
    clouds = []
    cols = [LILAC, "#7a5ae0", CYAN, CORAL, "#ff9ad8", "#5a6af0"]
    # a dense bank at the top that thins out towards its lower edge
    clouds.append(el("rect", x=-60, y=-20, width=w + 120, height=h * 0.5, fill="#3a2e6e",
                     opacity=0.85))
    for i in range(70):
        x = rnd.uniform(-40, w + 40)
        y = rnd.uniform(20, h * 0.74)
        rx, ry = rnd.uniform(60, 170), rnd.uniform(40, 110)
        col = cols[i % len(cols)]
        depth = 1 - y / (h * 0.8)
        clouds.append(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=col,
                         opacity=f(rnd.uniform(0.25, 0.5) * (0.5 + depth))))
    s.add(g(g(*clouds, filter=s.blur(22, region=(-100, -100, w + 200, h + 200))),
            mask="url(#%s)" % mask_id))
    # two far planets lost in the mist: the ones still to come
    for cx, cy, r, col in ((104, 262, 38, "#3a6ae0"), (446, 300, 26, "#c8a890")):
        face = s.rad([(0, lighten(col, 0.4), 0.75), (1, darken(col, 0.5), 0.75)],
                     cx=0.35, cy=0.3, r=0.8)
        s.add(el("circle", cx=cx, cy=cy, r=r, fill=face))
        s.add(el("circle", cx=cx, cy=cy, r=r * 1.5, fill=s.rad(
            [(0, PURE_WHITE, 0), (0.6, col, 0.0), (0.7, col, 0.3), (1, col, 0)], cx=cx, cy=cy,
            r=r * 1.5, user=True)))
    wisps = []
    for i in range(14):
        x, y = rnd.uniform(0, w), rnd.uniform(200, 420)
        wisps.append(el("path", d="M%s %s q%s %s %s %s" % (f(x - 90), f(y), f(90), f(-30),
                                                            f(180), f(0)),
                        fill="none", stroke=PURE_WHITE, stroke_width=f(rnd.uniform(3, 8)),
                        opacity=f(rnd.uniform(0.08, 0.2)), stroke_linecap="round"))
    s.add(g(*wisps, filter=s.blur(4)))
    for i in range(60):
        x, y = rnd.uniform(0, w), rnd.uniform(10, h * 0.8)
        s.add(el("circle", cx=x, cy=y, r=f(rnd.uniform(0.6, 1.8)), fill=PURE_WHITE,
                 opacity=f(rnd.uniform(0.4, 0.9))))
    for i in range(6):
        s.add(sparkle(rnd.uniform(30, w - 30), rnd.uniform(60, 420), rnd.uniform(3, 6), PURE_WHITE, 0.8))
    return s


def glow():
    s = Svg(256, 256)
    grad = s.rad([(0, PURE_WHITE, 0.9), (0.35, PURE_WHITE, 0.45), (0.7, PURE_WHITE, 0.12), (1, PURE_WHITE, 0)])
    s.add(el("circle", cx=128, cy=128, r=128, fill=grad))
    return s


# ---------------------------------------------------------------- HUD pieces

def star_badge(frame):
    s = Svg(190, 60)
    widths = (104, 124, 146)
    bw = widths[frame]
    cx = 95 + 14
    x0 = cx - bw / 2
    s.add(el("rect", x=x0 + 2, y=14, width=bw, height=38, rx=19, fill=INK, opacity=0.45))
    s.add(outlined("rect", PURPLE, x=x0, y=10, width=bw, height=38, rx=19))
    face = s.lin([(0, "#fffaf0"), (1, "#f3e2ff")])
    s.add(el("rect", x=x0 + 6, y=15, width=bw - 12, height=28, rx=14, fill=face,
             stroke=darken(PURPLE, 0.3), stroke_width=1.5))
    s.add(star_shape(s, x0 + 4, 29, 20, GOLD, outline=2.5))
    return s


def garage_button(badge):
    s = Svg(110, 110)
    body, press = disc_button(s, 55, 51, 44, CORAL, 0)
    s.add(body)
    c = 55
    # a hangar arch with a little rocket inside
    arch = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(c - 28), f(66), f(44), f(28), f(24),
                                                    f(c + 28), f(44), f(66))
    s.add(outlined("path", PURE_WHITE, d=arch))
    s.add(el("path", d="M%s 66 V50 A16 14 0 0 1 %s 50 V66Z" % (f(c - 16), f(c + 16)),
             fill=darken(CORAL, 0.45)))
    rocket = [(c, 36), (c + 7, 48), (c + 7, 60), (c - 7, 60), (c - 7, 48)]
    s.add(outlined("path", "#dff4ff", ow=2, d=poly_d(rocket)))
    s.add(el("circle", cx=c, cy=49, r=3, fill=CYAN_D))
    s.add(el("path", d="M%s 60 L%s 66 L%s 60" % (f(c - 4), f(c), f(c + 4)), fill=GOLD,
             stroke=INK, stroke_width=1.5))
    if badge:
        s.add(outlined("circle", "#e8344e", ow=2.5, cx=74, cy=34, r=14))
        s.add(el("path", d=arc_d(74, 34, 10, 290, 350), fill="none", stroke=PURE_WHITE,
                 stroke_width=2, opacity=0.6, stroke_linecap="round"))
    return s


def shop_button():
    s = Svg(110, 110)
    body, press = disc_button(s, 55, 51, 44, MINT_D, 0)
    s.add(body)
    s.add(icon_cart(55, 51 + press, 28))
    return s


def end_map_button(state):
    s = Svg(108, 108)
    body, press = disc_button(s, 54, 50, 44, CYAN_D, state)
    s.add(body)
    s.add(icon_map(54, 50 + press, 28))
    return s


def end_plate():
    s = Svg(380, 124)
    s.add(el("rect", x=6, y=10, width=368, height=106, rx=26, fill=INK, opacity=0.35))
    s.add(outlined("rect", "#cdb8ef", ow=2, x=4, y=4, width=372, height=108, rx=26))
    face = s.lin([(0, "#fff7e4"), (1, "#f3e2ff")])
    s.add(el("rect", x=12, y=12, width=356, height=92, rx=20, fill=face, stroke="#e6ccb0",
             stroke_width=2))
    glow_ = s.rad([(0, GOLD, 0.45), (1, GOLD, 0)], cx=0.5, cy=0.5, r=0.5)
    s.add(el("ellipse", cx=125, cy=58, rx=60, ry=40, fill=glow_))
    for x, y in ((40, 30), (340, 86), (300, 28)):
        s.add(sparkle(x, y, 5, GOLD, 0.8))
    return s


def coin_spin(frame, n=8):
    s = Svg(64, 64)
    s.add(coin(s, 32, 30, 24, math.cos(frame / float(n) * 2 * math.pi)))
    return s


def build(w):
    w.save(G, "o_gezegen", [sector_node(k) for k in range(3)])
    w.save(G, "s_yildizlar", [star_row(k) for k in range(4)], origin=[ROW_W / 2, 56])
    w.save(G, "s_saatalt", [medal_row(k) for k in range(4)], origin=[ROW_W / 2, 56 - MEDAL_TOP])
    w.save(G, "s_map_ok", arrow())
    w.save(G, "o_map_noktalar", path_marker(), origin=[10, 104])
    for name, frames in (("mars", 8), ("jupiter", 12), ("saturn", 12), ("uranus", 12),
                         ("neptun", 12), ("pluton", 12)):
        w.save(G, "s_" + name, [planet_frame(name, k, 8, True) for k in range(8)])
        w.save(G, "s_%s_acildi" % name, [planet_frame(name, k, frames, False)
                                         for k in range(frames)])
    w.save(G, "s_uranus_arka", back_picture("uranus", 0, 1))
    w.save(G, "s_pluton_arka", [back_picture("pluton", k, 12) for k in range(12)])
    w.save(G, "s_yildiz", star_only())
    w.save(G, "o_gezegen1_9", [small_planet(k) for k in range(16)])
    for name in ("s_ay", "o_bonus", "s_bonus_2", "s_bonus_3", "s_bonus_4", "s_bonus_5"):
        w.save(G, name, [bonus_frame(name, k) for k in range(8)])
    w.save(G, "o_bulutsu", nebula())
    w.save(G, "s_map_isik", glow())
    w.save(G, "o_map_hud_2", [star_badge(k) for k in range(3)])
    w.save(G, "o_map_hud_garage", [garage_button(False), garage_button(True)])
    w.save(G, "o_alisveriss", shop_button())
    w.save(G, "o_bonus_end_zemin", end_plate())
    w.save(G, "o_bonus_end_map_button", [end_map_button(k) for k in range(3)])
    w.save(G, "sprite332", [coin_spin(k) for k in range(8)])


def star_only():
    s = Svg(48, 48)
    s.add(star_shape(s, 24, 25, 19, GOLD, outline=2.5))
    return s
