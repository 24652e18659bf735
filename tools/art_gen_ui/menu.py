"""Main menu: buttons, Play button, meteors, space station, globe, meteor ring, big ship."""

import math
import random

from kit import capsule, disc_button, sparkle
from svg import (CORAL, CREAM, CYAN, GOLD, INK, MINT, NAVY, PURPLE, PURE_WHITE, Svg, blob_points,
                 darken, el, f, g, lighten, mix, outlined, poly_d, smooth_d, star_points)

from palette import CYAN_D, GOLD_D, MINT_D, VIOLET  # noqa: E402

BUTTON_ORIGIN = (55, 55)
BUTTON_BOX = (6, 6, 104, 104)


# ---------------------------------------------------------------- icons

def icon_gear(cx, cy, r):
    pts_ = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = r if (i % 4) in (1, 2) else r * 0.76
        pts_.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    hole = r * 0.32
    d = poly_d(pts_) + " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z" % (
        f(cx - hole), f(cy), f(hole), f(hole), f(2 * hole), f(hole), f(hole), f(-2 * hole))
    return outlined("path", PURE_WHITE, d=d, fill_rule="evenodd")


def icon_cart(cx, cy, r):
    basket = [(cx - r * 0.72, cy - r * 0.5), (cx + r * 0.85, cy - r * 0.5),
              (cx + r * 0.62, cy + r * 0.22), (cx - r * 0.52, cy + r * 0.22)]
    handle = "M%s %s L%s %s L%s %s H%s" % (f(cx - r), f(cy - r * 0.78), f(cx - r * 0.78),
                                           f(cy - r * 0.78), f(cx - r * 0.5), f(cy + r * 0.46),
                                           f(cx + r * 0.6))
    out = [el("path", d=handle, fill="none", stroke=INK, stroke_width=r * 0.16 + 6,
              stroke_linecap="round", stroke_linejoin="round"),
           el("path", d=handle, fill="none", stroke=PURE_WHITE, stroke_width=r * 0.16,
              stroke_linecap="round", stroke_linejoin="round"),
           outlined("path", PURE_WHITE, d=poly_d(basket)),
           el("path", d="M%s %s V%s M%s %s V%s" % (f(cx - r * 0.15), f(cy - r * 0.38), f(cy + r * 0.1),
                                                   f(cx + r * 0.3), f(cy - r * 0.38), f(cy + r * 0.1)),
              stroke=darken(MINT_D, 0.2), stroke_width=r * 0.1, stroke_linecap="round")]
    for x in (cx - r * 0.35, cx + r * 0.45):
        out.append(outlined("circle", PURE_WHITE, cx=x, cy=cy + r * 0.75, r=r * 0.16))
    return "".join(out)


def icon_map(cx, cy, r):
    xs = [cx - r * 0.9, cx - r * 0.3, cx + r * 0.3, cx + r * 0.9]
    top, bot, sh = cy - r * 0.62, cy + r * 0.72, r * 0.14
    out = []
    for i in range(3):
        a, b = xs[i], xs[i + 1]
        dy1 = sh if i % 2 == 0 else -sh
        p = [(a, top + (sh if i % 2 else 0)), (b, top + (0 if i % 2 else sh)),
             (b, bot + (0 if i % 2 else sh)), (a, bot + (sh if i % 2 else 0))]
        out.append(outlined("path", PURE_WHITE if i != 1 else "#dff4ff", d=poly_d(p)))
        del dy1
    trail = "M%s %s Q%s %s %s %s" % (f(cx - r * 0.62), f(cy + r * 0.4), f(cx - r * 0.1),
                                      f(cy + r * 0.55), f(cx + r * 0.3), f(cy + r * 0.05))
    out.append(el("path", d=trail, fill="none", stroke=CYAN_D, stroke_width=r * 0.09,
                  stroke_dasharray="%s %s" % (f(r * 0.14), f(r * 0.12)),
                  stroke_linecap="round"))
    px, py = cx + r * 0.42, cy - r * 0.2
    pin = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(px), f(py + r * 0.45), f(px - r * 0.5), f(py - r * 0.05), f(px - r * 0.3),
        f(py - r * 0.55), f(px), f(py - r * 0.55), f(px + r * 0.3), f(py - r * 0.55),
        f(px + r * 0.5), f(py - r * 0.05), f(px), f(py + r * 0.45))
    out.append(outlined("path", CORAL, d=pin))
    out.append(el("circle", cx=px, cy=py - r * 0.18, r=r * 0.13, fill=PURE_WHITE))
    return "".join(out)


def icon_podium(cx, cy, r):
    out = []
    bars = [(-0.62, 0.55, "#dfe6ff"), (0.0, 1.0, PURE_WHITE), (0.62, 0.35, "#ffe0c8")]
    base = cy + r * 0.8
    for dx, hgt, col in bars:
        x = cx + dx * r - r * 0.27
        h = r * 1.15 * hgt
        out.append(outlined("rect", col, x=x, y=base - h, width=r * 0.54, height=h,
                            rx=r * 0.08))
    out.append(outlined("path", GOLD, d=poly_d(star_points(cx, cy - r * 0.66, r * 0.32,
                                                            r * 0.15))))
    return "".join(out)


def icon_trophy(cx, cy, r):
    cup = "M%s %s H%s V%s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx - r * 0.6), f(cy - r * 0.75), f(cx + r * 0.6), f(cy - r * 0.2), f(cx + r * 0.6),
        f(cy + r * 0.3), f(cx), f(cy + r * 0.32), f(cx - r * 0.6), f(cy + r * 0.3),
        f(cx - r * 0.6), f(cy - r * 0.2))
    handles = "M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % (
        f(cx - r * 0.58), f(cy - r * 0.55), f(cx - r * 1.02), f(cy - r * 0.5), f(cx - r * 0.5),
        f(cy + r * 0.05), f(cx + r * 0.58), f(cy - r * 0.55), f(cx + r * 1.02), f(cy - r * 0.5),
        f(cx + r * 0.5), f(cy + r * 0.05))
    return (el("path", d=handles, fill="none", stroke=INK, stroke_width=r * 0.16 + 6,
               stroke_linecap="round") +
            el("path", d=handles, fill="none", stroke=GOLD, stroke_width=r * 0.16,
               stroke_linecap="round") +
            outlined("rect", GOLD, x=cx - r * 0.13, y=cy + r * 0.25, width=r * 0.26,
                     height=r * 0.35) +
            outlined("rect", GOLD, x=cx - r * 0.45, y=cy + r * 0.58, width=r * 0.9,
                     height=r * 0.24, rx=r * 0.06) +
            outlined("path", GOLD, d=cup) +
            el("path", d=poly_d(star_points(cx, cy - r * 0.25, r * 0.28, r * 0.13)),
               fill=PURE_WHITE) +
            el("path", d="M%s %s V%s" % (f(cx - r * 0.42), f(cy - r * 0.6), f(cy - r * 0.15)),
               stroke=PURE_WHITE, stroke_width=r * 0.1, stroke_linecap="round", opacity=0.7))


def menu_button(base, icon):
    s = Svg(110, 110)
    body, press = disc_button(s, 55, 51, 46, base, 0)
    s.add(body)
    s.add(icon(55, 51 + press, 30))
    return s


# ---------------------------------------------------------------- Play button

PW, PH = 320, 124


def play_button(state, phase=0.0, flash=0.0):
    """state: idle, pressed or launch; phase moves the shine, flash lights the face."""
    s = Svg(PW, PH)
    x, y, w, h = 10, 8, 300, 100
    pressed = state == "pressed"
    if flash > 0:
        glow = s.rad([(0, GOLD, 0.7 * flash), (1, GOLD, 0)])
        s.add(el("ellipse", cx=160, cy=58, rx=158, ry=60, fill=glow))
    body, press = capsule(s, x, y, w, h, GOLD if not pressed else darken(GOLD, 0.08),
                          1 if pressed else 0, lip=7, light=0.55)
    s.add(body)
    fy = y + press
    clip = s.clip(el("rect", x=x, y=fy, width=w, height=h, rx=h / 2))
    if state == "idle":
        sx = -80 + phase * 480
        s.add(el("path", d="M%s %s L%s %s L%s %s L%s %sZ" % (
            f(sx), f(fy), f(sx + 46), f(fy), f(sx + 6), f(fy + h), f(sx - 40), f(fy + h)),
            fill=PURE_WHITE, opacity=0.35, clip_path=clip))
    if flash > 0:
        s.add(el("rect", x=x, y=fy, width=w, height=h, rx=h / 2, fill=PURE_WHITE,
                 opacity=0.55 * flash))
    # chevrons at both ends, pointing inwards at the label
    k = 1.0 if state != "idle" else 0.75 + 0.25 * math.sin(phase * 2 * math.pi)
    for side in (-1, 1):
        for j in range(2):
            cx = 160 + side * (118 - j * 16)
            cy = fy + h / 2
            d = "M%s %s L%s %s L%s %s" % (f(cx + side * 6), f(cy - 12), f(cx - side * 6), f(cy),
                                          f(cx + side * 6), f(cy + 12))
            s.add(el("path", d=d, fill="none", stroke=darken(GOLD, 0.45),
                     stroke_width=5, stroke_linecap="round", stroke_linejoin="round",
                     opacity=(0.5 + 0.5 * j) * k))
    if state == "launch" and flash > 0:
        for i in range(10):
            a = math.radians(i * 36 + 10)
            rr = 60 + 70 * (1 - flash)
            s.add(sparkle(160 + rr * 2.1 * math.cos(a) * 0.7, 58 + rr * 0.55 * math.sin(a),
                          8 * flash + 2, PURE_WHITE if i % 2 else lighten(GOLD, 0.5), flash))
    return s


# ---------------------------------------------------------------- rocks

def rock(s, rnd, cx, cy, r, base, craters=3, outline=3.0):
    pts_ = blob_points(rnd, cx, cy, r, r * rnd.uniform(0.78, 0.95), n=9, jitter=0.16,
                       rot=rnd.uniform(0, math.pi))
    d = smooth_d(pts_)
    face = s.rad([(0, lighten(base, 0.35)), (0.6, base), (1, darken(base, 0.35))],
                 cx=0.35, cy=0.3, r=0.85)
    out = [el("path", d=d, fill=face, stroke=INK, stroke_width=2 * outline,
              paint_order="stroke", stroke_linejoin="round")]
    for _ in range(craters):
        a = rnd.uniform(0, 2 * math.pi)
        dd = rnd.uniform(0, r * 0.55)
        x, y = cx + dd * math.cos(a), cy + dd * math.sin(a)
        cr = r * rnd.uniform(0.12, 0.24)
        out.append(el("ellipse", cx=x, cy=y, rx=cr, ry=cr * 0.85, fill=darken(base, 0.3)))
        out.append(el("path", d="M%s %s A%s %s 0 0 0 %s %s" % (
            f(x - cr * 0.9), f(y + cr * 0.2), f(cr), f(cr * 0.85), f(x + cr * 0.6),
            f(y + cr * 0.7)), fill="none", stroke=lighten(base, 0.35),
            stroke_width=max(1.0, cr * 0.25), stroke_linecap="round"))
    out.append(el("path", d="M%s %s Q%s %s %s %s" % (
        f(cx - r * 0.62), f(cy - r * 0.05), f(cx - r * 0.55), f(cy - r * 0.55),
        f(cx - r * 0.05), f(cy - r * 0.66)), fill="none", stroke=PURE_WHITE,
        stroke_width=max(1.2, r * 0.08), stroke_linecap="round", opacity=0.45))
    return "".join(out)


def meteors():
    frames = []
    looks = [(50, "#8a80b0", 4, 11), (46, "#c0683a", 3, 22), (34, "#8fd0f0", 2, 33)]
    for r, base, cr, seed in looks:
        s = Svg(130, 130)
        rnd = random.Random(seed)
        s.add(rock(s, rnd, 65, 65, r, base, cr))
        if base == "#8fd0f0":
            s.add(sparkle(52, 50, 6, PURE_WHITE, 0.9))
        frames.append(s)
    return frames


def meteor_ring():
    s = Svg(480, 480)
    rnd = random.Random(77)
    s.add(el("circle", cx=240, cy=240, r=205, fill="none", stroke="#8a80b0", stroke_width=26,
             opacity=0.12))
    n = 44
    cols = ["#8a80b0", "#a99bd0", "#c0683a", "#7a7098", "#8fd0f0"]
    for i in range(n):
        a = 2 * math.pi * (i + rnd.uniform(-0.3, 0.3)) / n
        rr = rnd.gauss(205, 9)
        r = rnd.choice([5, 6, 7, 8, 9, 11, 13, 15])
        x, y = 240 + rr * math.cos(a), 240 + rr * math.sin(a)
        s.add(rock(s, rnd, x, y, r, rnd.choice(cols), 1 if r > 9 else 0,
                   outline=2.0 if r < 9 else 3.0))
    return s


# ---------------------------------------------------------------- space station

def station(frame):
    s = Svg(220, 220)
    cx = cy = 110
    # solar wings: they end 5 px inside the canvas, outline included, so no frame cuts them
    pw, ph, reach = 20, 56, 102
    for side in (-1, 1):
        s.add(outlined("rect", "#9aa3c8", x=cx + side * 70 - (0 if side > 0 else 14), y=cy - 4,
                       width=14, height=8))
        x0 = cx + side * (reach - pw) - (0 if side > 0 else pw)
        s.add(outlined("rect", "#2a4ab8", x=x0, y=cy - ph / 2, width=pw, height=ph, rx=3))
        for j in range(1, 4):
            s.add(el("path", d="M%s %s H%s" % (f(x0), f(cy - ph / 2 + j * ph / 4), f(x0 + pw)),
                     stroke="#7ab4ff", stroke_width=1.5))
        s.add(el("path", d="M%s %s V%s" % (f(x0 + pw / 2), f(cy - ph / 2), f(cy + ph / 2)),
                 stroke="#7ab4ff", stroke_width=1.5))
        s.add(el("path", d="M%s %s L%s %s" % (f(x0 + 3), f(cy - ph / 2 + 4), f(x0 + 8),
                                              f(cy - 8)),
                 stroke=PURE_WHITE, stroke_width=2, opacity=0.6, stroke_linecap="round"))
    # the wheel
    ring = s.rad([(0, "#f4f6ff"), (0.7, "#c8cde8"), (1, "#8a90b8")], cx=0.35, cy=0.3, r=0.8)
    s.add(el("circle", cx=cx, cy=cy, r=62, fill="none", stroke=INK, stroke_width=24))
    s.add(el("circle", cx=cx, cy=cy, r=62, fill="none", stroke=ring, stroke_width=18))
    for k in range(4):
        a = math.radians(45 + 90 * k)
        s.add(el("path", d="M%s %s L%s %s" % (f(cx + 24 * math.cos(a)), f(cy + 24 * math.sin(a)),
                                              f(cx + 53 * math.cos(a)), f(cy + 53 * math.sin(a))),
                 stroke=INK, stroke_width=9, stroke_linecap="round"))
        s.add(el("path", d="M%s %s L%s %s" % (f(cx + 24 * math.cos(a)), f(cy + 24 * math.sin(a)),
                                              f(cx + 53 * math.cos(a)), f(cy + 53 * math.sin(a))),
                 stroke="#b8bedc", stroke_width=4, stroke_linecap="round"))
    for k in range(16):
        a = math.radians(k * 22.5)
        s.add(el("rect", x=cx + 62 * math.cos(a) - 2.5, y=cy + 62 * math.sin(a) - 2.5,
                 width=5, height=5, rx=1, fill="#2a2458",
                 transform="rotate(%s %s %s)" % (f(k * 22.5), f(cx + 62 * math.cos(a)),
                                                 f(cy + 62 * math.sin(a)))))
    # running lights chase round the wheel
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        on = (k == frame) or (k == (frame - 1) % 8)
        col = CORAL if k % 2 else MINT
        x, y = cx + 62 * math.cos(a), cy + 62 * math.sin(a)
        if k == frame:
            s.add(el("circle", cx=x, cy=y, r=9, fill=col, opacity=0.4))
        s.add(el("circle", cx=x, cy=y, r=3.6, fill=col if on else darken(col, 0.5),
                 stroke=INK, stroke_width=1.5))
    # hub and dome
    hub = s.rad([(0, "#ffffff"), (0.6, "#d6dcf0"), (1, "#8a90b8")], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", hub, cx=cx, cy=cy, r=26))
    dome = s.rad([(0, "#c8fbff"), (0.6, CYAN), (1, CYAN_D)], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", dome, ow=2, cx=cx, cy=cy, r=13))
    s.add(el("path", d="M%s %s A9 9 0 0 1 %s %s" % (f(cx - 8), f(cy - 2), f(cx - 1), f(cy - 9)),
             fill="none", stroke=PURE_WHITE, stroke_width=2.5, stroke_linecap="round"))
    s.add(el("path", d="M%s %s V%s" % (f(cx), f(cy - 26), f(cy - 40)), stroke=INK,
             stroke_width=6, stroke_linecap="round"))
    s.add(el("path", d="M%s %s V%s" % (f(cx), f(cy - 26), f(cy - 40)), stroke="#b8bedc",
             stroke_width=2.5, stroke_linecap="round"))
    beacon = GOLD if frame % 4 < 2 else darken(GOLD, 0.5)
    if frame % 4 < 2:
        s.add(el("circle", cx=cx, cy=cy - 42, r=8, fill=GOLD, opacity=0.35))
    s.add(el("circle", cx=cx, cy=cy - 42, r=4, fill=beacon, stroke=INK, stroke_width=2))
    return s


# ---------------------------------------------------------------- globe

def globe_data():
    rnd = random.Random(4242)
    land = []
    for _ in range(7):
        lat0 = rnd.uniform(-55, 60)
        lon0 = rnd.uniform(0, 360)
        for _ in range(rnd.randint(6, 12)):
            land.append((lat0 + rnd.gauss(0, 11), lon0 + rnd.gauss(0, 16),
                         rnd.uniform(7, 15)))
    hills = [(la + rnd.uniform(-2, 2), lo + rnd.uniform(-2, 2), r * 0.6)
             for la, lo, r in land if rnd.random() < 0.25]
    ice = [(82, k * 45.0, 14) for k in range(8)] + [(-84, k * 60.0, 13) for k in range(6)]
    clouds = []
    for _ in range(14):
        lat, lon = rnd.uniform(-60, 60), rnd.uniform(0, 360)
        for j in range(rnd.randint(3, 5)):
            clouds.append((lat + rnd.uniform(-1.5, 1.5), lon + j * 5.5, rnd.uniform(3.5, 5.5), 1))
    return land, hills, ice, clouds


GLOBE = globe_data()


def project(cx, cy, R, lat, lon, rr):
    la, lo, ra = math.radians(lat), math.radians(lon), math.radians(rr)
    x = math.cos(la) * math.sin(lo)
    y = -math.sin(la)
    z = math.cos(la) * math.cos(lo)
    if z < -math.sin(ra):
        return None
    px, py = cx + R * x * math.cos(ra), cy + R * y * math.cos(ra)
    major = R * math.sin(ra)
    minor = max(0.4, major * max(0.0, z))
    ang = math.degrees(math.atan2(y, x)) if (x or y) else 0
    return px, py, minor, major, ang


def globe(frame, n=32):
    land, hills, ice, clouds = GLOBE
    s = Svg(220, 220)
    cx = cy = 110
    R = 92
    phi = 360.0 * frame / n
    glow = s.rad([(0, CYAN, 0), (0.84, CYAN, 0), (0.9, CYAN, 0.45), (1, CYAN, 0)], cx=cx, cy=cy,
                 r=R * 1.18, user=True)
    s.add(el("circle", cx=cx, cy=cy, r=R * 1.18, fill=glow))
    s.add(el("circle", cx=cx, cy=cy, r=R, fill=INK, stroke=INK, stroke_width=6))
    clip = s.clip(el("circle", cx=cx, cy=cy, r=R))
    sea = s.rad([(0, "#7ae8ff"), (0.6, "#2a8ad8"), (1, "#1a4a9a")], cx=0.38, cy=0.34, r=0.75)
    inner = [el("circle", cx=cx, cy=cy, r=R, fill=sea)]

    def blobs(items, col, lon_speed=1.0):
        out = []
        for it in items:
            lat, lon, rr = it[0], it[1], it[2]
            p = project(cx, cy, R, lat, lon + phi * lon_speed, rr)
            if p is None:
                continue
            px, py, mi, ma, ang = p
            out.append(el("ellipse", cx=px, cy=py, rx=mi, ry=ma,
                          transform="rotate(%s %s %s)" % (f(ang), f(px), f(py))))
        return g(*out, fill=col)

    inner.append(blobs(land, "#4fc46a"))
    inner.append(blobs(hills, "#3aae5e"))
    inner.append(blobs(ice, "#f4fbff"))
    cl = []
    for lat, lon, rr, stretch in clouds:
        p = project(cx, cy, R, lat, lon + phi * 2, rr)
        if p is None:
            continue
        px, py, mi, ma, ang = p
        cl.append(el("ellipse", cx=px, cy=py, rx=mi, ry=ma,
                     transform="rotate(%s %s %s)" % (f(ang), f(px), f(py))))
    inner.append(g(*cl, fill=PURE_WHITE, opacity=0.6))
    shade = s.rad([(0, NAVY, 0), (0.5, NAVY, 0), (0.85, NAVY, 0.55), (1, NAVY, 0.85)],
                  cx=0.34, cy=0.3, r=0.9)
    inner.append(el("circle", cx=cx, cy=cy, r=R, fill=shade))
    s.add(g(*inner, clip_path=clip))
    s.add(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (f(cx - R * 0.78), f(cy - R * 0.2), f(R * 0.82),
                                                      f(R * 0.82), f(cx - R * 0.2), f(cy - R * 0.78)),
             fill="none", stroke=PURE_WHITE, stroke_width=5, stroke_linecap="round", opacity=0.55))
    return s


# ---------------------------------------------------------------- big ship

SW, SH = 200, 400
BASE_Y = 271  # the nozzle sits 131 units above the Play button's centre, on top of it


def ship_body(s, cx, base, k=1.0):
    """The big rocket, standing on (cx, base), scaled by k about that point."""
    body_g = s.lin([(0, "#c8cde8"), (0.35, PURE_WHITE), (0.7, "#eef0fa"), (1, "#9aa0c8")], 0, 0, 1, 0)
    parts = [
        outlined("path", CORAL, d="M-22 -20 L-46 8 L-46 -2 Q-40 -40 -22 -60Z"),
        outlined("path", CORAL, d="M22 -20 L46 8 L46 -2 Q40 -40 22 -60Z"),
        outlined("path", "#5a6088", d="M-14 -4 H14 L18 8 H-18Z"),
        outlined("path", body_g, d="M-24 -6 V-72 Q-24 -106 0 -122 Q24 -106 24 -72 V-6Z"),
        el("path", d="M-24 -82 Q-24 -106 0 -122 Q24 -106 24 -82 Q0 -92 -24 -82Z", fill=CORAL,
           stroke=INK, stroke_width=3),
        el("path", d="M-24 -24 H24", stroke=GOLD, stroke_width=6),
        el("path", d="M-24 -24 H24", stroke=INK, stroke_width=1.5, opacity=0.4,
           transform="translate(0 3.5)"),
        outlined("circle", CYAN, ow=2.5, cx=0, cy=-58, r=11),
        el("path", d="M-6 -62 A7 7 0 0 1 0 -66", fill="none", stroke=PURE_WHITE, stroke_width=2.5,
           stroke_linecap="round"),
        outlined("circle", CYAN, ow=2, cx=0, cy=-36, r=5),
        outlined("path", "#ff8aa0", d="M-3 -6 H3 V10 H-3Z", ow=1.5),
        el("path", d="M-16 -72 V-30", stroke=PURE_WHITE, stroke_width=3, opacity=0.7,
           stroke_linecap="round"),
    ]
    return g(*parts, transform="translate(%s %s) scale(%s)" % (f(cx), f(base - 8 * k), f(k)))


def flame(s, cx, y, length, width, flicker=0.0):
    outer = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx - width), f(y), f(cx - width * 0.7), f(y + length * 0.6), f(cx), f(y + length),
        f(cx + width * 0.7), f(y + length * 0.6), f(cx + width), f(y))
    inner = "M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(cx - width * 0.5), f(y), f(cx - width * 0.35), f(y + length * 0.4), f(cx),
        f(y + length * (0.62 + flicker)), f(cx + width * 0.35), f(y + length * 0.4),
        f(cx + width * 0.5), f(y))
    return outlined("path", CORAL, d=outer) + el("path", d=inner, fill=GOLD) + \
        el("path", d="M%s %s Q%s %s %s %sZ" % (f(cx - width * 0.2), f(y), f(cx), f(y + length * 0.3),
                                               f(cx + width * 0.2), f(y)), fill=PURE_WHITE)


def puff(s, x, y, r, op):
    face = s.rad([(0, PURE_WHITE), (1, "#b8bedc")], cx=0.35, cy=0.3, r=0.8)
    return outlined("circle", face, ow=2.5, cx=x, cy=y, r=r, opacity=op)


def big_ship(frame):
    s = Svg(SW, SH)
    cx = SW / 2
    rise = [0, 0, 0, 2, 8, 20, 40, 70, 110, 160, 215, 0][frame]
    scale = [1, 1, 1, 1, 1, 0.97, 0.92, 0.84, 0.72, 0.58, 0.42, 0][frame]
    shake = [0, 1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0][frame]
    fl = [0, 14, 30, 44, 56, 64, 70, 74, 70, 62, 52, 0][frame]
    smoke = [0, 0.3, 0.55, 0.8, 1.0, 1.0, 0.9, 0.75, 0.6, 0.45, 0.3, 0.2][frame]
    if smoke > 0:
        for k, (dx, r) in enumerate(((-40, 14), (40, 14), (-62, 11), (62, 11), (-22, 16),
                                      (22, 16))):
            grow = 0.6 + 0.6 * smoke + 0.1 * k
            s.add(puff(s, cx + dx * (0.6 + 0.5 * smoke), BASE_Y + 6 - 6 * smoke, r * grow,
                       min(1.0, smoke * 1.4) * (0.95 if frame < 8 else 0.7)))
    if frame == 11:
        # gone: a fading trail and a twinkle where it vanished
        trail = s.lin([(0, PURE_WHITE, 0.0), (1, GOLD, 0.6)])
        s.add(el("path", d="M%s 40 L%s 200 L%s 200Z" % (f(cx), f(cx - 8), f(cx + 8)), fill=trail))
        s.add(sparkle(cx, 34, 16, PURE_WHITE))
        s.add(sparkle(cx, 34, 8, GOLD))
        return s
    base = BASE_Y - rise
    if fl:
        s.add(flame(s, cx + shake, base + 2 * scale, fl * scale, 15 * scale,
                    0.08 * (frame % 2)))
    s.add(ship_body(s, cx + shake, base, scale))
    if frame >= 8:
        trail = s.lin([(0, GOLD, 0.5), (1, GOLD, 0)])
        s.add(el("path", d="M%s %s L%s %s L%s %sZ" % (
            f(cx - 6 * scale), f(base + fl * scale), f(cx + 6 * scale), f(base + fl * scale),
            f(cx), f(min(SH, base + fl * scale + 90))), fill=trail))
    return s


def build(w):
    G = "menu"
    # The touch areas of the bottom buttons keep inside the disc, so neighbours touch apart.
    w.save(G, "o_pref", menu_button(VIOLET, icon_gear), origin=BUTTON_ORIGIN, bbox=BUTTON_BOX)
    w.save(G, "o_shoppingcart", menu_button(MINT_D, icon_cart), origin=BUTTON_ORIGIN, bbox=BUTTON_BOX)
    w.save(G, "o_MapM", menu_button(CYAN_D, icon_map), origin=BUTTON_ORIGIN, bbox=BUTTON_BOX)
    w.save(G, "o_score", menu_button(GOLD_D, icon_podium), origin=BUTTON_ORIGIN, bbox=BUTTON_BOX)
    w.save(G, "o_leaderboard", menu_button(CORAL, icon_trophy), origin=BUTTON_ORIGIN, bbox=BUTTON_BOX)
    origin = [160, 58]
    w.save(G, "o_play_idle", [play_button("idle", k / 8.0) for k in range(8)], origin=origin)
    w.save(G, "o_play_basildi", play_button("pressed"), origin=origin)
    w.save(G, "o_play_play", [play_button("launch", 0, fl) for fl in
                              (0.4, 1.0, 0.85, 0.7, 0.55, 0.4, 0.25, 0.1)], origin=origin)
    w.save(G, "o_menu_goktasi", meteors())
    w.save(G, "o_menu_spacestation", [station(k) for k in range(8)])
    w.save(G, "o_menu_dunya", [globe(k) for k in range(32)])
    w.save(G, "o_donen_goktaslari", meteor_ring())
    w.save(G, "o_Buyuk_Ship", [big_ship(k) for k in range(12)])
