"""Sector objects: stations, arrows, boosters, rings, rocks, debris, stars, coins, the exit."""

import math
import random

from svg import (Svg, INK, CORAL, GOLD, CYAN, MINT, WHITE, STEEL, LILAC, ORANGE, ICE, PLUM, NAVY,
                 SPACE, light, dark, mix, poly, rot, f, arc_band, star_points, OUTLINE)

DIRS = {"up": 0, "right": 90, "down": 180, "left": 270}


def rotated(svg, angle, cx, cy, draw):
    saved = svg.capture()
    draw()
    svg.end(saved, "rotate(%s %s %s)" % (f(angle), f(cx), f(cy)))


def shape(s, d, fill, details=None, sw=OUTLINE, extra=""):
    """An outlined shape whose inner marks (facets, braces, highlights) are clipped to it and
    drawn under its outline, so no line crosses the outline or strays outside it."""
    s.path(d, fill, stroke=None, extra=extra)
    if details:
        clip = s.clip(d)
        saved = s.capture()
        details()
        s.end(saved, extra='clip-path="%s"' % clip)
    s.path(d, "none", sw=sw)


def chevron(cx, cy, w, h, thick):
    """An upward chevron centred on (cx, cy)."""
    return poly([(cx, cy - h / 2), (cx + w / 2, cy + h / 2 - thick), (cx + w / 2, cy + h / 2),
                 (cx, cy - h / 2 + thick), (cx - w / 2, cy + h / 2), (cx - w / 2, cy + h / 2 - thick)])


def arrow_shape(cx, cy, size):
    s = size
    return poly([(cx, cy - s * 0.5), (cx + s * 0.45, cy - s * 0.02), (cx + s * 0.18, cy - s * 0.02),
                 (cx + s * 0.18, cy + s * 0.45), (cx - s * 0.18, cy + s * 0.45),
                 (cx - s * 0.18, cy - s * 0.02), (cx - s * 0.45, cy - s * 0.02)])


def octagon(cx, cy, r):
    return poly([(cx + r * math.cos(math.radians(22.5 + 45 * i)),
                  cy + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)])


# ---------------------------------------------------------------- stations

def station_frames(angle, turbo, count=20):
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        if turbo:
            # Drawn in light greys: the game tints turbo stations pure red.
            base, rim, mark, lamp = "#9a9aae", "#d0d0dc", WHITE, WHITE
        else:
            base, rim, mark, lamp = STEEL, NAVY, CORAL, GOLD
        s.path(octagon(32, 32, 29), s.lin(light(base, 0.3), dark(base, 0.35)))
        s.circle(32, 32, 19, s.lin(dark(rim, 0.2), light(rim, 0.15)), sw=2.5)
        s.path("M12 18 Q18 9 30 7", stroke=WHITE, sw=2, extra='stroke-opacity="0.6"')
        phase = i / count

        def marks():
            if turbo:
                for k, off in enumerate((-9, 3)):
                    s.path(chevron(32, 32 + off, 26, 14, 6), mark, sw=2)
            else:
                s.path(arrow_shape(32, 30, 30), s.lin(light(mark, 0.3), dark(mark, 0.2), 0, 0, 0, 1),
                       sw=2.5)
            # Running lights travel towards the launch side.
            for k in range(3):
                t = (phase + k / 3) % 1
                y = 56 - t * 50
                a = math.sin(t * math.pi)
                s.circle(8, y, 2.2, lamp, stroke=None, extra='opacity="%s"' % f(a))
                s.circle(56, y, 2.2, lamp, stroke=None, extra='opacity="%s"' % f(a))
        rotated(s, angle, 32, 32, marks)
        frames.append(s)
    return frames


def electric_contact_frames(count=10):
    """The spark a turbo station throws across its mouth; frame 0 is the quiet one."""
    rng = random.Random(5)
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        s.circle(32, 6, 4, STEEL, sw=2)
        s.circle(32, 58, 4, STEEL, sw=2)
        if i == 0:
            s.path("M32 10 L32 54", stroke=CYAN, sw=1, extra='stroke-opacity="0.35"')
        else:
            for strand in range(2):
                pts = [(32, 10)]
                for k in range(1, 8):
                    pts.append((32 + rng.uniform(-9, 9), 10 + k * 44 / 8))
                pts.append((32, 54))
                d = poly(pts, close=False)
                s.path(d, stroke=CYAN, sw=5, extra='stroke-opacity="0.35"')
                s.path(d, stroke=WHITE, sw=1.6)
            s.circle(32, 32, 14, s.rad([(0, WHITE, 0.6), (1, CYAN, 0)]), stroke=None)
        frames.append(s)
    return frames


# ---------------------------------------------------------------- arrows and boosters

def turn_arrow_frames(angle, count=10):
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        pulse = 0.5 + 0.5 * math.cos(2 * math.pi * i / count)
        s.circle(32, 32, 30, s.rad([(0.7, MINT, 0), (0.85, MINT, 0.25 + 0.35 * pulse), (1, MINT, 0)]),
                 stroke=None)
        s.circle(32, 32, 24, s.lin(light(NAVY, 0.2), dark(NAVY, 0.3)), sw=2.5)
        s.circle(32, 32, 24, stroke=MINT, sw=2)
        rotated(s, angle, 32, 32, lambda: s.path(
            arrow_shape(32, 32 - pulse, 32), s.lin(light(MINT, 0.4), dark(MINT, 0.15), 0, 0, 0, 1),
            sw=2.5))
        s.path("M14 22 Q18 13 28 10", stroke=WHITE, sw=2, extra='stroke-opacity="0.5"')
        frames.append(s)
    return frames


def booster_frames(angle, count=16):
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        s.path("M10 4 H54 Q60 4 60 10 V54 Q60 60 54 60 H10 Q4 60 4 54 V10 Q4 4 10 4 Z",
               s.lin(light(PLUM, 0.25), dark(PLUM, 0.3)))
        s.path("M10 10 Q12 7 22 7", stroke=WHITE, sw=2, extra='stroke-opacity="0.5"')
        t = i / count

        def marks():
            for k in range(3):
                y = 46 - ((t + k / 3) % 1) * 34
                a = math.sin(((t + k / 3) % 1) * math.pi)
                s.path("M%s %s L%s %s" % (f(14 + k * 2), f(y + 8), f(14 + k * 2), f(y + 16)),
                       stroke=GOLD, sw=2, extra='stroke-opacity="%s"' % f(a * 0.7))
                s.path("M%s %s L%s %s" % (f(50 - k * 2), f(y + 8), f(50 - k * 2), f(y + 16)),
                       stroke=GOLD, sw=2, extra='stroke-opacity="%s"' % f(a * 0.7))
            for k, off in enumerate((-10, 4)):
                glow = 0.5 + 0.5 * math.cos(2 * math.pi * (t - k * 0.25))
                col = mix(GOLD, WHITE, 0.4 * glow)
                s.path(chevron(32, 32 + off, 30, 16, 7), col, sw=2.5)
        rotated(s, angle, 32, 32, marks)
        frames.append(s)
    return frames


def rotating_arrow_frames(first, second, count=22):
    """Frames 0 to 10 point the first way, 11 on the other; the arrow flips edge-on between."""
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        s.circle(32, 32, 27, s.lin(light(NAVY, 0.25), dark(NAVY, 0.3)))
        s.circle(32, 32, 27, stroke=CYAN, sw=2)
        angle = first if i <= 10 else second
        squash = 0.35 if i in (10, 11, 21) else 1.0
        vertical = first in (0, 180)

        def mark():
            s.path(arrow_shape(32, 32, 34), s.lin(light(CYAN, 0.4), dark(CYAN, 0.2), 0, 0, 0, 1),
                   sw=2.5)
        # Squash across the arrow's own axis so the flip reads as a turn.
        sx, sy = (squash, 1) if vertical else (1, squash)
        saved = s.capture()
        rotated(s, angle, 32, 32, mark)
        s.end(saved, "translate(32 32) scale(%s %s) translate(-32 -32)" % (f(sx), f(sy)))
        # A small ring of ticks spins to show the arrow turns by itself.
        for k in range(4):
            a = math.radians(i * 360 / count + k * 90)
            s.circle(32 + 22 * math.sin(a), 32 - 22 * math.cos(a), 1.8, WHITE, stroke=None)
        s.path("M14 20 Q18 12 28 9", stroke=WHITE, sw=2, extra='stroke-opacity="0.5"')
        frames.append(s)
    return frames


# ---------------------------------------------------------------- rocks and ice

from palette import ROCK_FACE as ROCKC  # noqa: E402


def blob(cx, cy, rx, ry, seed, n=14, rough=0.18):
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 - rng.uniform(0, rough)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def rock_art(s, pts, seed, ice=False, w=64, h=64):
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    rng = random.Random(seed)
    if ice:
        def facets():
            # Lines from the centre to every third corner, and a glint on the lit side.
            for i in range(0, len(pts), 3):
                s.path("M%s %s L%s %s" % (f(cx), f(cy), f(pts[i][0]), f(pts[i][1])),
                       stroke=WHITE, sw=1.2, extra='stroke-opacity="0.6"')
            s.path(poly([(cx - w * 0.28, cy - h * 0.1), (cx - w * 0.12, cy - h * 0.3),
                         (cx - w * 0.05, cy - h * 0.26), (cx - w * 0.22, cy - h * 0.04)]), WHITE,
                   stroke=None, extra='fill-opacity="0.7"')
        shape(s, poly(pts), s.lin(light(ICE, 0.4), mix(ICE, CYAN, 0.55)), facets,
              extra='fill-opacity="0.92"')
    else:
        def craters():
            for k in range(3):
                rx = rng.uniform(0.1, 0.28) * min(w, h) * 0.5
                x = cx + rng.uniform(-0.3, 0.3) * w * 0.6
                y = cy + rng.uniform(-0.3, 0.3) * h * 0.6
                s.ellipse(x, y, rx, rx * 0.8, dark(ROCKC, 0.3), stroke=None)
                s.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x - rx), f(y), f(rx), f(rx * 0.8),
                                                       f(x + rx), f(y)),
                       stroke=dark(ROCKC, 0.55), sw=1.4)
            s.path("M%s %s Q%s %s %s %s" % (f(cx - w * 0.3), f(cy), f(cx - w * 0.3),
                                             f(cy - h * 0.3), f(cx), f(cy - h * 0.36)),
                   stroke=WHITE, sw=2, extra='stroke-opacity="0.35"')
        shape(s, poly(pts), s.lin(light(ROCKC, 0.25), dark(ROCKC, 0.45)), craters)


ROCKS = {  # kind: (w, h, seed, editor alias)
    "o_3": (64, 64, 3, "s_kaya4"), "o_4": (64, 64, 4, "s_kaya5"), "o_5": (64, 64, 5, "s_kaya6"),
    "o_6": (96, 96, 6, "s_kaya8"), "o_7": (128, 64, 7, "s_kaya9"), "o_8": (48, 48, 8, "s_kaya7"),
}


def rock_shape(kind, w, h, seed):
    if kind == "o_5":  # a squared block, drawn with its extrusion by the game
        return [(8, 10), (30, 5), (56, 9), (59, 34), (55, 57), (28, 59), (6, 54), (4, 30)]
    return blob(w / 2, h / 2, w / 2 - 4, h / 2 - 4, seed, n=12 if w <= 64 else 16)


def rock_frames(kind):
    w, h, seed, _ = ROCKS[kind]
    pts = rock_shape(kind, w, h, seed)
    out = []
    for ice in (False, True):
        s = Svg(w, h)
        rock_art(s, pts, seed, ice, w, h)
        out.append(s)
    return out


def shard_frames():
    shapes = [[(12, 2), (20, 14), (9, 22), (4, 10)], [(6, 3), (21, 8), (14, 21)],
              [(10, 2), (18, 6), (16, 20), (7, 22), (3, 12)], [(3, 6), (21, 3), (17, 11), (5, 21)]]
    out = []
    for pts in shapes:
        s = Svg(24, 24)
        shape(s, poly(pts), s.lin(WHITE, mix(ICE, CYAN, 0.5)),
              lambda: s.path("M%s %s L%s %s" % (f(pts[0][0]), f(pts[0][1]), f(pts[2][0]),
                                                f(pts[2][1])),
                             stroke=WHITE, sw=1, extra='stroke-opacity="0.8"'),
              sw=1.5, extra='fill-opacity="0.9"')
        out.append(s)
    return out


# ---------------------------------------------------------------- rings

def rough_band(cx, cy, r_in, r_out, a0, a1, seed):
    """A ring sector with rocky edges; its two ends stay straight so pieces meet exactly."""
    rng = random.Random(seed)
    steps = max(3, int((a1 - a0) / 5))
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps - 90)
        edge = 0 if i in (0, steps) else 1
        ro = r_out - edge * rng.uniform(0, 6)
        ri = r_in + edge * rng.uniform(0, 5)
        outer.append((cx + ro * math.cos(a), cy + ro * math.sin(a)))
        inner.append((cx + ri * math.cos(a), cy + ri * math.sin(a)))
    return outer + inner[::-1]


def ring_piece(s, size, n, k, rock, seed):
    c = size / 2
    r_out = c - 3
    r_in = r_out - (30 if rock else 22)
    a0, a1 = (k - 1) * 360 / n, k * 360 / n
    if rock:
        pts = rough_band(c, c, r_in, r_out, a0, a1, seed * 100 + k)
        s.path(poly(pts), s.lin(light(ROCKC, 0.25), dark(ROCKC, 0.45)))
        mid = math.radians((a0 + a1) / 2 - 90)
        rm = (r_in + r_out) / 2
        s.circle(c + rm * math.cos(mid), c + rm * math.sin(mid), 4, dark(ROCKC, 0.3), stroke=None)
    else:
        s.path(arc_band(c, c, r_in, r_out, a0, a1), s.lin(light(STEEL, 0.3), dark(STEEL, 0.4)))
        # A glowing strip along the middle of the band.
        rm = (r_in + r_out) / 2
        s.path(arc_band(c, c, rm - 2.5, rm + 2.5, a0 + 2, a1 - 2), CORAL, stroke=None)
        # Light from the top-left: the upper-left rim catches it.
        s.path(arc_band(c, c, r_out - 3, r_out - 1, max(a0, 270) if a1 > 270 else a0, a1)
               if a1 > 270 else arc_band(c, c, r_out - 3, r_out - 1, a0, a0 + 0.01), WHITE,
               stroke=None, extra='fill-opacity="0.45"')


def ring_frames(size, n, rock, seed):
    """Frame 0 is the whole ring; frame k shows piece k alone, in its place."""
    frames = []
    for k in range(0, n + 1):
        s = Svg(size, size)
        for p in (range(1, n + 1) if k == 0 else [k]):
            ring_piece(s, size, n, p, rock, seed)
        frames.append(s)
    return frames


def rock_ring_part(size, n, k, seed):
    s = Svg(size, size)
    ring_piece(s, size, n, k, True, seed)
    return s


# ---------------------------------------------------------------- metal debris and walls

def rivets(s, pts):
    for x, y in pts:
        s.circle(x, y, 1.6, light(STEEL, 0.5), sw=1)


def metal(s, kind, w, h, seed):
    rng = random.Random(seed)
    body = s.lin(light(STEEL, 0.3), dark(STEEL, 0.45))
    if kind == "gear":
        pts = []
        for i in range(24):
            r = (w / 2 - 3) if i % 2 == 0 else (w / 2 - 9)
            a = 2 * math.pi * (i // 2 * 2 + (0.5 if i % 2 else 0)) / 24 + (0.13 if i % 2 else -0.13)
            pts.append((w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)))
        s.path(poly(pts), body)
        s.circle(w / 2, h / 2, w * 0.18, dark(STEEL, 0.3), sw=2.5)
        s.circle(w / 2, h / 2, w * 0.07, CORAL, sw=2)
    elif kind == "panel":
        s.path("M4 6 L%s 4 L%s %s L6 %s Z" % (f(w - 5), f(w - 4), f(h - 6), f(h - 4)), body)
        s.path("M10 %s L%s %s" % (f(h / 2), f(w - 10), f(h / 2)), stroke=dark(STEEL, 0.4), sw=1.5)
        rivets(s, [(9, 10), (w - 9, 9), (w - 9, h - 10), (10, h - 9)])
    elif kind == "girder":
        horiz = w >= h
        L = w if horiz else h
        T = h if horiz else w
        saved = s.capture()

        def braces():
            x = 8
            while x < L - 12:
                s.path(poly([(x, T - 6), (x + T / 2, 6), (x + T, T - 6)], close=False),
                       stroke=dark(STEEL, 0.45), sw=2.5)
                x += T
            s.path("M6 7 H%s" % f(L - 6), stroke=WHITE, sw=1.5, extra='stroke-opacity="0.4"')
        shape(s, "M3 3 H%s V%s H3 Z" % (f(L - 3), f(T - 3)), body, braces)
        s.end(saved, "" if horiz else "translate(%s 0) rotate(90)" % f(w))
    elif kind == "pipe":
        horiz = w >= h
        L = w if horiz else h
        T = h if horiz else w
        saved = s.capture()
        s.path("M4 %s H%s V%s H4 Z" % (f(T * 0.25), f(L - 4), f(T * 0.75)),
               s.lin(light(ORANGE, 0.2), dark(ORANGE, 0.4), 0, 0, 0, 1))
        for x in (10, L / 2, L - 10):
            s.path("M%s %s H%s V%s H%s Z" % (f(x - 4), f(T * 0.15), f(x + 4), f(T * 0.85), f(x - 4)),
                   body, sw=2)
        s.end(saved, "" if horiz else "translate(%s 0) rotate(90)" % f(w))
    elif kind == "solar":
        s.path("M%s %s H%s V%s H%s Z" % (f(w / 2 - 4), 4, f(w / 2 + 4), f(h - 4), f(w / 2 - 4)), body)
        for x0 in (4, w / 2 + 6):
            pw = w / 2 - 10
            s.path("M%s 10 H%s V%s H%s Z" % (f(x0), f(x0 + pw), f(h - 10), f(x0)),
                   s.lin(light(NAVY, 0.4), dark(CYAN, 0.6)))
            for k in range(1, 3):
                s.path("M%s 10 V%s" % (f(x0 + pw * k / 3), f(h - 10)), stroke=CYAN, sw=1,
                       extra='stroke-opacity="0.6"')
    elif kind == "dish":
        s.path("M%s %s A%s %s 0 0 0 %s %s Z" % (f(6), f(h * 0.35), f(w / 2 - 6), f(h * 0.45),
                                                 f(w - 6), f(h * 0.35)), body)
        s.path("M%s %s L%s %s" % (f(w / 2), f(h * 0.5), f(w / 2), f(h - 6)), stroke=INK, sw=4)
        s.path("M%s %s L%s %s" % (f(w / 2), f(h * 0.5), f(w / 2), f(h - 6)), stroke=STEEL, sw=2)
        s.circle(w / 2, h * 0.35 - 4, 3.5, CORAL, sw=2)
    elif kind == "crate":
        def braces():
            # The cross braces run between the corners of the inner frame.
            m = 9
            s.path("M%s %s L%s %s M%s %s L%s %s" % (m, m, f(w - m), f(h - m), f(w - m), m, m,
                                                    f(h - m)),
                   stroke=dark(GOLD, 0.55), sw=2.5)
            s.path("M%s %s H%s V%s H%s Z" % (m, m, f(w - m), f(h - m), m), stroke=dark(GOLD, 0.55),
                   sw=2)
            s.path("M7 %s V7 H%s" % (f(h * 0.55), f(w * 0.55)), stroke=WHITE, sw=1.5,
                   extra='stroke-opacity="0.45"')
        shape(s, "M4 4 H%s V%s H4 Z" % (f(w - 4), f(h - 4)),
              s.lin(light(GOLD, 0.1), dark(GOLD, 0.5)), braces)
    elif kind == "scrap":
        pts = blob(w / 2, h / 2, w / 2 - 4, h / 2 - 4, seed, n=7, rough=0.45)
        cx = sum(x for x, _ in pts) / len(pts)
        cy = sum(y for _, y in pts) / len(pts)

        def bevel():
            # The shaded bevel follows the lower-right edges a few pixels inside them.
            inner = []
            for x, y in pts[:3]:
                d = math.hypot(x - cx, y - cy) or 1
                inner.append((x - (x - cx) / d * 5, y - (y - cy) / d * 5))
            s.path(poly(inner, close=False), stroke=dark(STEEL, 0.5), sw=1.5)
        shape(s, poly(pts), body, bevel)
        rivets(s, [(w / 2 + rng.uniform(-6, 6), h / 2 + rng.uniform(-6, 6)) for _ in range(3)])


METAL = [  # o_103 spins in place; o_104 .. o_118 drift along paths
    ("gear", 64, 64), ("panel", 64, 64), ("girder", 128, 32), ("girder", 32, 128),
    ("pipe", 128, 32), ("pipe", 32, 128), ("solar", 128, 64), ("dish", 64, 64),
    ("crate", 64, 64), ("scrap", 64, 64), ("scrap", 48, 48), ("panel", 128, 64),
    ("girder", 192, 32), ("crate", 32, 32), ("scrap", 96, 64), ("panel", 64, 128),
]


def wall(s, w, h, seed, crystal):
    rng = random.Random(seed)
    if crystal:
        base = [(4, h - 4), (w - 4, h - 4)]
        s.path(poly([(4, h - 4), (w * 0.2, h * 0.6), (w * 0.8, h * 0.6), (w - 4, h - 4)]),
               s.lin(light(ROCKC, 0.2), dark(ROCKC, 0.45)))
        n = max(2, int(w / 24))
        for i in range(n):
            x = 8 + (w - 16) * (i + 0.5) / n + rng.uniform(-4, 4)
            top = rng.uniform(6, h * 0.45)
            hw = rng.uniform(6, 10)
            col = rng.choice([LILAC, CYAN, CORAL])
            s.path(poly([(x - hw, h - 8), (x - hw, top + hw), (x, top), (x + hw, top + hw), (x + hw, h - 8)]),
                   s.lin(light(col, 0.45), dark(col, 0.3)), sw=2.5)
            s.path("M%s %s L%s %s" % (f(x - hw * 0.4), f(top + hw + 2), f(x - hw * 0.4), f(h - 12)),
                   stroke=WHITE, sw=1.5, extra='stroke-opacity="0.55"')
        del base
        return
    # A weathered stone block that tiles into walls on the 64 grid.
    pts = []
    for (x0, y0, x1, y1) in [(4, 4, w - 4, 4), (w - 4, 4, w - 4, h - 4), (w - 4, h - 4, 4, h - 4),
                             (4, h - 4, 4, 4)]:
        steps = max(2, int(math.hypot(x1 - x0, y1 - y0) / 16))
        for i in range(steps):
            t = i / steps
            j = rng.uniform(0, 2.5) if i else 0
            nx, ny = (y1 - y0), -(x1 - x0)
            d = math.hypot(nx, ny) or 1
            pts.append((x0 + (x1 - x0) * t - nx / d * j, y0 + (y1 - y0) * t - ny / d * j))
    def cracks():
        for k in range(int(w * h / 1500) + 1):
            x, y = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
            s.path("M%s %s l%s %s l%s %s" % (f(x), f(y), f(rng.uniform(-8, 8)),
                                             f(rng.uniform(3, 8)), f(rng.uniform(-6, 6)),
                                             f(rng.uniform(2, 6))),
                   stroke=dark(ROCKC, 0.55), sw=1.4)
        s.path("M8 %s V8 H%s" % (f(h * 0.6), f(w * 0.6)), stroke=WHITE, sw=2,
               extra='stroke-opacity="0.3"')
    shape(s, poly(pts), s.lin(light(ROCKC, 0.2), dark(ROCKC, 0.5)), cracks)


WALLS = [  # o_123 .. o_142: stone blocks for walls, then crystal outcrops
    (64, 64, False), (128, 64, False), (64, 128, False), (128, 128, False), (192, 64, False),
    (64, 192, False), (256, 64, False), (64, 256, False), (32, 64, False), (64, 32, False),
    (64, 64, True), (128, 64, True), (96, 64, True), (192, 64, True), (64, 96, True),
    (128, 96, True), (48, 48, True), (256, 64, True), (128, 128, True), (96, 96, True),
]


# ---------------------------------------------------------------- stars, coins, exit

def star_frames(count=12):
    frames = []
    for i in range(count):
        s = Svg(48, 48)
        t = i / count
        wob = 8 * math.sin(2 * math.pi * t)
        pts = rot(star_points(24, 25, 20, 9), wob, 24, 25)
        inner = rot(star_points(24, 25, 12, 5.5), wob, 24, 25)
        # The highlight sits along the top of the left arm and turns with the star.
        spark = rot([(10, 21.6), (17.5, 21)], wob, 24, 25)

        def marks():
            s.path(poly(inner), light(GOLD, 0.3), stroke=None)
            s.path(poly(spark, close=False), stroke=WHITE, sw=2.2, extra='stroke-opacity="0.8"')
            # A glint slides across the star once per loop.
            g = (t * 1.6) % 1.6
            if g < 1:
                x = 8 + 32 * g
                s.path("M%s 12 L%s 38" % (f(x), f(x - 8)), stroke=WHITE, sw=3,
                       extra='stroke-opacity="%s"' % f(0.6 * math.sin(g * math.pi)))
        shape(s, poly(pts), s.lin(light(GOLD, 0.45), dark(GOLD, 0.2)), marks)
        frames.append(s)
    return frames


def coin_frames(count=12):
    frames = []
    for i in range(count):
        s = Svg(40, 40)
        k = math.cos(2 * math.pi * i / count)
        rx = max(2.5, 16 * abs(k))
        edge = GOLD if k >= 0 else dark(GOLD, 0.2)
        s.ellipse(20, 20, rx + 1.5, 17.5, dark(GOLD, 0.45), sw=2.5)
        s.ellipse(20, 20, rx, 16, s.lin(light(edge, 0.4), dark(edge, 0.25)), stroke=None)
        if rx > 7:
            sx = rx / 16
            pts = [(20 + (x - 20) * sx, y) for x, y in star_points(20, 20.5, 8, 3.6)]
            s.path(poly(pts), light(GOLD, 0.55), stroke=dark(GOLD, 0.4), sw=1.2)
            s.path("M%s 11 Q%s 9 %s 11" % (f(20 - rx * 0.6), f(20 - rx * 0.3), f(20)), stroke=WHITE,
                   sw=1.8, extra='stroke-opacity="0.7"')
        frames.append(s)
    return frames


def wormhole_frames(count=16):
    frames = []
    size, c = 112, 56
    for i in range(count):
        s = Svg(size, size)
        s.circle(c, c, 54, s.rad([(0, WHITE, 1), (0.2, CYAN, 0.9), (0.55, LILAC, 0.6), (0.8, PLUM, 0.4),
                                   (1, PLUM, 0)]), stroke=None)
        spin = i * 360 / count / 2
        for arm in range(4):
            pts = []
            for k in range(22):
                t = k / 21
                a = math.radians(spin + arm * 90 + t * 250)
                r = 6 + t * 42
                pts.append((c + r * math.cos(a), c + r * math.sin(a)))
            d = poly(pts, close=False)
            s.path(d, stroke=LILAC if arm % 2 else CYAN, sw=6, extra='stroke-opacity="0.55"')
            s.path(d, stroke=WHITE, sw=1.6, extra='stroke-opacity="0.8"')
        s.circle(c, c, 9 + math.sin(2 * math.pi * i / count) * 1.5, WHITE, stroke=CYAN, sw=2)
        s.circle(c, c, 46, stroke=LILAC, sw=2, extra='stroke-opacity="0.6" stroke-dasharray="6 8" '
                 'transform="rotate(%s %s %s)"' % (f(-spin), c, c))
        frames.append(s)
    return frames


def make(w):
    g = "objects"
    # Stations catch the hero and launch it the way their arrow points.
    for kind, d, alias in [("o_15", "right", "spr_dur1"), ("o_16", "down", "spr_dur2"),
                           ("o_17", "up", "spr_dur3"), ("o_18", "left", "spr_dur4")]:
        w.picture(g, kind, station_frames(DIRS[d], False),
                  {"bbox": [6, 6, 58, 58], "aliases": [alias]})
    for kind, d, alias in [("o_26", "right", "spr_turbosagss"), ("o_27", "down", "spr_turboasass"),
                           ("o_28", "up", "spr_turboyukss"), ("o_29", "left", "spr_turbosolss")]:
        w.picture(g, kind, station_frames(DIRS[d], True),
                  {"bbox": [6, 6, 58, 58], "aliases": [alias]})
    w.picture("effects", "o_elektrik_kontak", electric_contact_frames())
    for kind, d in [("o_11", "right"), ("o_12", "up"), ("o_13", "left"), ("o_14", "down")]:
        w.picture(g, kind, turn_arrow_frames(DIRS[d]), {"bbox": [10, 10, 54, 54]})
    for kind, d in [("o_22", "up"), ("o_23", "right"), ("o_24", "left"), ("o_25", "down")]:
        w.picture(g, kind, booster_frames(DIRS[d]), {"bbox": [8, 8, 56, 56]})
    w.picture(g, "o_200", rotating_arrow_frames(270, 90), {"bbox": [10, 10, 54, 54],
                                                            "aliases": ["s_solsag"]})
    w.picture(g, "o_201", rotating_arrow_frames(0, 180), {"bbox": [10, 10, 54, 54],
                                                           "aliases": ["s_yukasa"]})
    # Rocks: frame 0 is the rock, frame 1 its ice twin (the ice kinds show frame 1).
    for kind in ROCKS:
        wdt, hgt, _, alias = ROCKS[kind]
        w.picture(g, kind, rock_frames(kind), {"bbox": [5, 5, wdt - 5, hgt - 5],
                                               "aliases": [kind + "_buz", alias]})
    w.picture("effects", "o_cam_parcalanma", shard_frames())
    # Rings of metal pieces: every piece kind shows the same picture at its own frame.
    for first, size, n, names in [("o_081", 192, 2, ["o_082"]), ("o_031", 256, 2, ["o_032"]),
                                  ("o_041", 384, 12, ["o_%03d" % k for k in range(42, 53)]),
                                  ("o_061", 448, 13, ["o_%03d" % k for k in range(62, 74)])]:
        w.picture(g, first, ring_frames(size, n, False, int(first[2:])), {"aliases": names})
    # Compound rocks: a whole rocky ring for the editor, and one picture per part.
    for kind, part, size, n, alias in [("o_1", "o_Kaya1_", 192, 2, "s_kaya1"),
                                       ("o_2", "o_Kaya2_", 256, 2, "s_kaya2"),
                                       ("o_9", "o_Kaya10_", 384, 12, "s_kaya10"),
                                       ("o_10", "o_Kaya11_", 448, 13, "s_kaya11")]:
        seed = int(kind[2:]) + 50
        w.picture(g, kind, [ring_frames(size, n, True, seed)[0]], {"aliases": [alias]})
        for k in range(1, n + 1):
            w.picture(g, part + str(k), [rock_ring_part(size, n, k, seed)])
    for idx, (kind, wdt, hgt) in enumerate(METAL):
        s = Svg(wdt, hgt)
        metal(s, kind, wdt, hgt, 103 + idx)
        w.picture(g, "o_%d" % (103 + idx), [s], {"bbox": [3, 3, wdt - 3, hgt - 3]})
    for idx, (wdt, hgt, crystal) in enumerate(WALLS):
        s = Svg(wdt, hgt)
        wall(s, wdt, hgt, 123 + idx, crystal)
        w.picture(g, "o_%d" % (123 + idx), [s], {"bbox": [4, 4, wdt - 4, hgt - 4]})
    w.picture(g, "o_19", star_frames(), {"bbox": [6, 6, 42, 42]})
    w.picture(g, "o_30", coin_frames(), {"bbox": [3, 3, 37, 37], "aliases": ["sprite172"]})
    w.picture(g, "sp_solucandeligi", wormhole_frames(), {"bbox": [28, 28, 84, 84],
                                                          "aliases": ["END", "o_21"]})
