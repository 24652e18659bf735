"""The hero's fifteen ships: flight pictures, the caught picture, the death pictures."""

import math
import random

from svg import (Svg, INK, CORAL, GOLD, CYAN, MINT, WHITE, STEEL, LILAC, ORANGE, ICE, PLUM,
                 NAVY, CREAM, light, dark, mix, poly, rot, f, OUTLINE)

S = 96          # canvas of every hero picture; the ship's centre is the picture's centre
C = 48
EDGE = 4        # nothing is drawn nearer the canvas edge than this: a held frame is never cut

# Hull colours of the skins that mix two palette entries, so each ship has a colour of its own.
LIME = mix(GOLD, MINT, 0.5)
CRIMSON = mix("#ff3b4e", INK, 0.3)
PINK = mix(CORAL, WHITE, 0.5)
BLUE = "#4a7dff"
MAGENTA = mix(CORAL, LILAC, 0.5)
GHOST = mix(LILAC, WHITE, 0.4)
CHAR = "#2a2030"  # what fire leaves of a hull


def ogive(top, bottom, halfw, cx=C, shoulder=0.45, n=10, tail_in=0.0):
    """Rocket body: a pointed nose rounding into straight flanks."""
    right = []
    length = bottom - top
    for i in range(n + 1):
        t = i / n
        y = top + length * shoulder * t
        w = halfw * math.sin(t * math.pi / 2) ** 0.8
        right.append((cx + w, y))
    right.append((cx + halfw * (1 - tail_in), bottom))
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    return right + left[:-1] if right[0] == left[-1] else right + left


def ellipse_band(cx, cy, rx, ry, y0, y1, n=8):
    """The part of an ellipse between the heights y0 and y1, following its edge: a stripe
    that keeps inside the hull's outline."""
    def half_width(y):
        k = max(0.0, 1 - ((y - cy) / ry) ** 2)
        return rx * math.sqrt(k)
    ys = [y0 + (y1 - y0) * i / n for i in range(n + 1)]
    right = [(cx + half_width(y), y) for y in ys]
    left = [(cx - half_width(y), y) for y in reversed(ys)]
    return right + left


def P(points, color, layer=1):
    return {"t": "poly", "pts": points, "c": color, "layer": layer}


def Circ(cx, cy, r, color, layer=2):
    return {"t": "circle", "cx": cx, "cy": cy, "r": r, "c": color, "layer": layer}


def window(cx, cy, r, glass=CYAN):
    return Circ(cx, cy, r, glass)


def mirror(points):
    return [(2 * C - x, y) for x, y in points]


def fin_pair(points, color):
    return [P(points, color, 0), P(mirror(points), color, 0)]


# Each ship: parts (drawn in layer order), engines [(x, y, width)], flame colours
# (outer, inner), light (x, y) of its blinking lamp.
def ship(n):
    if n == 0:      # Comet: the classic coral rocket
        parts = fin_pair([(36, 56), (24, 74), (36, 70)], CYAN) + [
            P(ogive(14, 72, 13), CORAL), P([(40, 66), (56, 66), (54, 72), (42, 72)], STEEL),
            window(48, 38, 6)]
        return parts, [(48, 74, 10)], (ORANGE, GOLD), (48, 56)
    if n == 1:      # Needle: a slim gold dart
        parts = fin_pair([(43, 50), (32, 76), (44, 70)], CORAL) + [
            P(ogive(10, 76, 7, shoulder=0.6), GOLD), window(48, 34, 3.5, WHITE),
            P([(45, 58), (51, 58), (51, 64), (45, 64)], dark(GOLD, 0.3))]
        return parts, [(48, 77, 7)], (CYAN, WHITE), (48, 48)
    if n == 2:      # Pod: a round mint capsule in a ring
        parts = [P(ring_pts(48, 50, 24, 6, 30), STEEL, 0), P(ogive(16, 74, 16, shoulder=0.55),
                 MINT), window(48, 42, 8), P([(38, 68), (58, 68), (55, 75), (41, 75)], PLUM)]
        return parts, [(48, 76, 12)], (MINT, WHITE), (48, 60)
    if n == 3:      # Catamaran: twin cyan hulls
        hull = ogive(18, 74, 7, cx=36, shoulder=0.5)
        parts = [P(hull, CYAN), P(mirror(hull), CYAN),
                 P([(40, 44), (56, 44), (56, 58), (40, 58)], STEEL, 0), window(48, 51, 5, GOLD),
                 window(36, 34, 3, WHITE), window(60, 34, 3, WHITE)]
        return parts, [(36, 75, 8), (60, 75, 8)], (CORAL, GOLD), (48, 51)
    if n == 4:      # Delta: a lilac arrowhead
        parts = [P([(48, 12), (76, 72), (60, 66), (48, 74), (36, 66), (20, 72)], LILAC),
                 P([(48, 24), (56, 56), (48, 62), (40, 56)], light(LILAC, 0.3)),
                 window(48, 44, 5)]
        return parts, [(40, 70, 8), (56, 70, 8)], (CYAN, WHITE), (48, 30)
    if n == 5:      # Hauler: a squat orange freighter
        parts = fin_pair([(30, 48), (20, 64), (20, 74), (30, 70)], STEEL) + [
            P([(34, 24), (48, 14), (62, 24), (64, 72), (32, 72)], ORANGE),
            P([(36, 50), (60, 50), (60, 56), (36, 56)], dark(ORANGE, 0.3)),
            window(48, 32, 6)]
        return parts, [(40, 74, 8), (56, 74, 8)], (GOLD, WHITE), (48, 64)
    if n == 6:      # Hornet: a lime wasp, head, waist and a striped sting, with swept wings
        parts = fin_pair([(44, 36), (18, 30), (14, 38), (20, 46), (42, 46)], ICE) + [
            P(ellipse_pts(48, 60, 13, 16), LIME), P(ellipse_pts(48, 38, 9, 9), dark(LIME, 0.2)),
            P(ellipse_pts(48, 22, 7, 9), LIME),
            P(ellipse_band(48, 60, 13, 16, 53, 58), PLUM, 2),
            P(ellipse_band(48, 60, 13, 16, 63, 68), PLUM, 2),
            window(48, 21, 3.5, CYAN)]
        return parts, [(48, 76, 8)], (CORAL, GOLD), (48, 38)
    if n == 7:      # Blaze: a red racer with a spoiler
        parts = [P([(22, 70), (74, 70), (70, 76), (26, 76)], GOLD, 0),
                 P(ogive(12, 72, 11, shoulder=0.62), CRIMSON),
                 P([(44, 22), (52, 22), (54, 60), (42, 60)], WHITE), window(48, 42, 4)]
        return parts, [(48, 76, 10)], (ORANGE, GOLD), (48, 66)
    if n == 8:      # Capsule: a retro pink pod with a big porthole
        parts = fin_pair([(35, 60), (28, 76), (38, 72)], CORAL) + [
            P(ogive(18, 74, 15, shoulder=0.35), PINK), window(48, 46, 9),
            P([(35, 64), (61, 64), (61, 68), (35, 68)], STEEL)]
        return parts, [(48, 75, 10)], (CYAN, WHITE), (48, 26)
    if n == 9:      # Prism: a faceted ice crystal
        parts = [P([(48, 10), (64, 40), (58, 74), (38, 74), (32, 40)], ICE),
                 P([(48, 10), (64, 40), (48, 48)], light(ICE, 0.5), 2),
                 P([(48, 48), (58, 74), (38, 74)], mix(ICE, CYAN, 0.5), 2),
                 P([(40, 56), (30, 70), (40, 68)], CYAN, 0), P([(56, 56), (66, 70), (56, 68)], CYAN, 0)]
        return parts, [(48, 75, 9)], (CYAN, WHITE), (48, 40)
    if n == 10:     # Shade: a steel stealth wedge with cyan seams
        parts = [P([(48, 12), (70, 66), (62, 74), (34, 74), (26, 66)], STEEL),
                 P([(48, 22), (52, 60), (44, 60)], CYAN, 2),
                 P([(31, 66), (65, 66), (63, 69), (33, 69)], CYAN, 2)]
        return parts, [(40, 75, 7), (56, 75, 7)], (LILAC, CYAN), (48, 46)
    if n == 11:     # Beetle: a round blue shell with wing covers
        parts = [P(ellipse_pts(48, 46, 18, 28), BLUE),
                 P(shell_cover(1), light(BLUE, 0.25), 2),
                 P(shell_cover(-1), dark(BLUE, 0.15), 2),
                 window(48, 28, 4, WHITE)]
        return parts, [(48, 75, 10)], (GOLD, WHITE), (48, 60)
    if n == 12:     # Fork: a twin-prong magenta and gold ship
        parts = [P([(34, 14), (42, 14), (44, 44), (52, 44), (54, 14), (62, 14), (62, 66),
                   (54, 74), (42, 74), (34, 66)], MAGENTA),
                 P([(40, 50), (56, 50), (56, 62), (40, 62)], GOLD, 2), window(48, 56, 4)]
        return parts, [(42, 75, 7), (54, 75, 7)], (CYAN, WHITE), (48, 68)
    if n == 13:     # Wisp: a pale ghost ship
        parts = [P([(48, 14), (64, 34), (66, 62), (58, 76), (52, 68), (48, 76), (44, 68),
                   (38, 76), (30, 62), (32, 34)], GHOST),
                 window(42, 40, 4, WHITE), window(54, 40, 4, WHITE)]
        return parts, [(48, 72, 8)], (GHOST, WHITE), (48, 56)
    if n == 14:     # Crown: the cream and gold flagship
        parts = fin_pair([(34, 52), (20, 70), (22, 76), (36, 70)], GOLD) + [
            P(ogive(18, 74, 14, shoulder=0.5), CREAM),
            P([(38, 22), (42, 12), (46, 20), (48, 8), (50, 20), (54, 12), (58, 22), (48, 30)],
              GOLD, 2),
            window(48, 42, 6, CORAL), P([(38, 62), (58, 62), (58, 66), (38, 66)], GOLD)]
        return parts, [(48, 75, 10)], (CORAL, GOLD), (48, 54)
    raise ValueError(n)


def ring_pts(cx, cy, r, thick, steps):
    outer = [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * 0.35 * math.sin(
        2 * math.pi * i / steps)) for i in range(steps)]
    return outer


def shell_cover(side):
    """One wing cover of the beetle's shell, inside the shell's outline."""
    pts = [(48, 22)]
    for i in range(9):
        a = math.radians(-65 + 150 * i / 8)
        pts.append((48 + side * 15 * math.cos(a), 46 + 25 * math.sin(a)))
    return pts + [(48, 72)]


def ellipse_pts(cx, cy, rx, ry, steps=24):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def centroid(part):
    if part["t"] == "circle":
        return part["cx"], part["cy"]
    xs = [p[0] for p in part["pts"]]
    ys = [p[1] for p in part["pts"]]
    return sum(xs) / len(xs), sum(ys) / len(ys)


def inside(lo, hi):
    """The shift that brings the span [lo, hi] inside the canvas, less its edge margin."""
    if lo < EDGE:
        return EDGE - lo
    if hi > S - EDGE:
        return S - EDGE - hi
    return 0


def draw_part(svg, part, dx=0, dy=0, angle=0, char=0.0, scale=1.0, keep_in=False):
    """keep_in: a flying piece stops at the canvas margin instead of leaving the picture."""
    c = part["c"]
    if char:
        c = mix(c, CHAR, char)
    cx, cy = centroid(part)
    if part["t"] == "circle":
        r = part["r"] * scale
        if keep_in:
            dx += inside(cx + dx - r - 1, cx + dx + r + 1)
            dy += inside(cy + dy - r - 1, cy + dy + r + 1)
        fill = svg.rad([(0, light(c, 0.6), 1), (1, c, 1)], 0.35, 0.35, 0.7)
        svg.circle(cx + dx, cy + dy, r, fill, sw=2)
        return
    pts = [(cx + (x - cx) * scale, cy + (y - cy) * scale) for x, y in part["pts"]]
    pts = rot(pts, angle, cx, cy)
    sw = OUTLINE if part["layer"] < 2 else 2
    if keep_in:
        xs, ys = [x + dx for x, _ in pts], [y + dy for _, y in pts]
        dx += inside(min(xs) - sw / 2, max(xs) + sw / 2)
        dy += inside(min(ys) - sw / 2, max(ys) + sw / 2)
    pts = [(x + dx, y + dy) for x, y in pts]
    fill = svg.lin(light(c, 0.35), dark(c, 0.25))
    svg.path(poly(pts), fill, sw=sw)


def draw_ship(svg, parts, lit=False, **kw):
    """lit: each hull part carries its sheen, under the parts drawn after it."""
    for layer in (0, 1, 2):
        for p in parts:
            if p["layer"] == layer:
                draw_part(svg, p, **kw)
                if lit and layer == 1 and p["t"] == "poly":
                    sheen(svg, p["pts"])


def shifted(points, d):
    return [(x + d, y + d) for x, y in points]


def sheen(svg, pts):
    """A soft top-left sheen along a hull part's own outline: the light of every picture comes
    from there. The outline moved down and right leaves a thin band inside the part's top-left
    edges; the band is clipped to the part, so it never strays outside the ship, and starts
    past the ink of the outline."""
    inset, width = OUTLINE / 2, 2.6
    fade = svg.rad([(0, WHITE, 0.75), (0.6, WHITE, 0.45), (1, WHITE, 0.05)], 0.3, 0.15, 0.95)
    svg.path(poly(shifted(pts, inset)) + " " + poly(shifted(pts, inset + width)), fade,
             stroke=None, extra='fill-rule="evenodd" clip-path="%s"' % svg.clip(poly(pts)))


def point_in(poly_pts, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(poly_pts, poly_pts[1:] + poly_pts[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def lamp_on_hull(n):
    """The blinking lamp sits on the ship, not beside it (its glow reaches 5 px around it)."""
    parts, _, _, (x, y) = ship(n)
    hull = [p["pts"] for p in parts if p["t"] == "poly"]
    ring = [(x + 3 * math.cos(a * math.pi / 4), y + 3 * math.sin(a * math.pi / 4))
            for a in range(8)]
    if not all(any(point_in(h, px, py) for h in hull) for px, py in ring + [(x, y)]):
        raise SystemExit("art_gen: the lamp of ship %d is not on its hull" % n)


def flame(svg, x, y, w, length, outer, inner):
    """Exhaust flame pointing down from a nozzle at (x, y); it and its glow end inside the
    canvas."""
    length = min(length, (S - EDGE - y) / 1.1)
    glow = svg.rad([(0, inner, 0.9), (0.5, outer, 0.5), (1, outer, 0)])
    svg.ellipse(x, y + length * 0.45, w * 1.2, length * 0.65, glow, stroke=None)
    svg.path(poly([(x - w / 2, y), (x + w / 2, y), (x + w * 0.18, y + length),
                   (x - w * 0.18, y + length)]), svg.lin(light(outer, 0.2), outer, 0, 0, 0, 1),
             stroke=None)
    svg.path(poly([(x - w * 0.28, y), (x + w * 0.28, y), (x, y + length * 0.6)]),
             WHITE if inner != WHITE else light(outer, 0.7), stroke=None)


def lamp(svg, x, y, on):
    if on:
        svg.circle(x, y, 5, svg.rad([(0, WHITE, 0.9), (1, GOLD, 0)]), stroke=None)
        svg.circle(x, y, 1.8, WHITE, stroke=None)
    else:
        svg.circle(x, y, 1.5, dark(GOLD, 0.4), stroke=None)


def flight_frames(n, mode):
    parts, engines, (outer, inner), lamp_at = ship(n)
    frames = []
    lengths = {"thrust": [18, 14, 20, 15], "coast": [5, 4, 6, 3], "idle": [0, 0, 0, 0]}[mode]
    for i, L in enumerate(lengths):
        s = Svg(S, S)
        for (x, y, w) in engines:
            if L:
                flame(s, x, y, w, L * (1 if mode == "thrust" else 0.8),
                      outer, inner if mode == "thrust" else outer)
        draw_ship(s, parts, lit=True)
        lamp(s, lamp_at[0], lamp_at[1], on=(mode == "idle" and i in (0, 1)) or
             (mode != "idle" and i % 2 == 0))
        frames.append(s)
    return frames


def caught_frames(n, count=8):
    """Held by a station: the ship sits in a turning docking halo."""
    parts, engines, _, lamp_at = ship(n)
    frames = []
    for i in range(count):
        s = Svg(S, S)
        a = i * 360 / count / 3
        s.circle(C, C, 40, s.rad([(0.6, CYAN, 0), (0.85, CYAN, 0.35), (1, CYAN, 0)]), stroke=None)
        for k in range(3):
            s.path(arc(C, C, 38, a + k * 120, a + k * 120 + 70), stroke=CYAN, sw=3,
                   extra='stroke-opacity="0.8"')
        draw_ship(s, parts, lit=True)
        lamp(s, lamp_at[0], lamp_at[1], i % 4 < 2)
        frames.append(s)
    return frames


def arc(cx, cy, r, a0, a1):
    p0 = (cx + r * math.sin(math.radians(a0)), cy - r * math.cos(math.radians(a0)))
    p1 = (cx + r * math.sin(math.radians(a1)), cy - r * math.cos(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (f(p0[0]), f(p0[1]), f(r), f(r), large, f(p1[0]), f(p1[1]))


def puff(svg, x, y, r, shade, alpha):
    svg.circle(x, y, r, svg.rad([(0, light(shade, 0.3), alpha), (0.7, shade, alpha * 0.8),
                                 (1, shade, 0)]), stroke=None)


def flash(svg, x, y, r, alpha=1.0, color=GOLD):
    svg.circle(x, y, r, svg.rad([(0, WHITE, alpha), (0.35, color, alpha * 0.85),
                                 (0.7, ORANGE, alpha * 0.4), (1, CORAL, 0)]), stroke=None)


def flash_at(svg, x, y, r, alpha=1.0, color=GOLD):
    """A flash that grows from (x, y) towards the middle rather than past the canvas edge."""
    lim = S / 2 - EDGE
    r = min(r, lim)
    x = min(max(x, EDGE + r), S - EDGE - r)
    y = min(max(y, EDGE + r), S - EDGE - r)
    flash(svg, x, y, r, alpha, color)


def ray_room(x, y, a):
    """How far a ray from (x, y) at angle a (degrees) runs before the canvas margin."""
    dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
    room = []
    for p, d in ((x, dx), (y, dy)):
        if d > 1e-9:
            room.append((S - EDGE - p) / d)
        elif d < -1e-9:
            room.append((EDGE - p) / d)
    return min(room)


def embers(svg, rng, n, spread=20):
    for _ in range(n):
        ex, ey = C + rng.uniform(-spread, spread), C + rng.uniform(-spread, spread)
        svg.circle(ex, ey, 3.2, svg.rad([(0, ORANGE, 0.7), (1, ORANGE, 0)]), stroke=None)
        svg.circle(ex, ey, 1.6, ORANGE, stroke=None)


def death_frames(n, side, fast=False, count=8):
    """The ship breaks apart from an impact on its nose, left side or tail. The pieces slow
    down inside the picture, so the held last frame shows the whole wreck and its embers."""
    parts, _, _, _ = ship(n)
    impact = {"ust": (C, 14), "sol": (20, C), "alt": (C, 78)}[side]
    push = 26 if fast else 16
    rng = random.Random(n * 31 + len(side) + (7 if fast else 0))
    spins = [rng.uniform(-120, 120) for _ in parts]
    jitter = [(rng.uniform(-0.4, 0.4), rng.uniform(-0.4, 0.4)) for _ in parts]
    sparks = [(rng.uniform(0, 360), rng.uniform(0.6, 1.0)) for _ in range(10 if fast else 6)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(S, S)
        spread = push * (1 - (1 - t) ** 2)
        # Smoke gathers behind the wreck and fades last.
        for k in range(3):
            a = math.radians(k * 120 + 30)
            puff(s, C + math.cos(a) * 10 * t, C + math.sin(a) * 10 * t, 8 + 18 * t,
                 "#6b6680", 0.55 * min(1, t * 3) * (1 - 0.5 * t))
        for idx, p in enumerate(parts):
            cx, cy = centroid(p)
            vx, vy = cx - impact[0], cy - impact[1]
            d = math.hypot(vx, vy) or 1
            dx = (vx / d + jitter[idx][0]) * spread
            dy = (vy / d + jitter[idx][1]) * spread
            if i == 0:
                # The first frame shows the ship crumpling where it was hit.
                dx, dy = -vx / d * 2, -vy / d * 2
            draw_part(s, p, dx, dy, spins[idx] * t, char=min(0.75, t * 1.1),
                      scale=1 - 0.25 * t, keep_in=True)
        if i < 4:
            flash_at(s, impact[0], impact[1], (14 if fast else 10) + i * 7, 1 - i * 0.22)
        for a, sp in sparks:
            if i == 0 or i > 5:
                continue
            r1 = min(6 + spread * 1.4 * sp + 6, ray_room(impact[0], impact[1], a) - 1)
            r0 = r1 - 6
            if r0 < 4:
                continue
            x0 = impact[0] + math.cos(math.radians(a)) * r0
            y0 = impact[1] + math.sin(math.radians(a)) * r0
            x1 = impact[0] + math.cos(math.radians(a)) * r1
            y1 = impact[1] + math.sin(math.radians(a)) * r1
            s.path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke=GOLD, sw=2)
        if i == count - 1:
            embers(s, rng, 4)  # on the held last frame
        frames.append(s)
    return frames


def husk(svg, rng, glow):
    """The shared wreck: a crumpled, charred shell with glowing cracks, the same for every
    ship that bursts. The cracks are clipped to the shell."""
    pts = []
    for k in range(9):
        a = 2 * math.pi * k / 9
        r = rng.uniform(10, 15)
        pts.append((C + r * math.cos(a) * 0.9, C + 2 + r * math.sin(a) * 1.1))
    shell = mix(STEEL, CHAR, 0.45)
    svg.path(poly(pts), svg.lin(light(shell, 0.25), dark(shell, 0.35)))
    clip = svg.clip(poly(pts))
    cracks = []
    for k in range(4):
        a = math.radians(rng.uniform(0, 360))
        x, y = C + math.cos(a) * 3, C + 2 + math.sin(a) * 3
        line = [(x, y)]
        for _ in range(3):
            a += math.radians(rng.uniform(-50, 50))
            x, y = x + math.cos(a) * 6, y + math.sin(a) * 6
            line.append((x, y))
        cracks.append(poly(line, close=False))
    svg.path(" ".join(cracks), stroke=ORANGE, sw=1.6,
             extra='stroke-opacity="%s" clip-path="%s"' % (f(glow), clip))
    svg.path(poly(pts[6:8] + pts[:1], close=False), stroke=WHITE, sw=1.5,
             extra='stroke-opacity="0.3" clip-path="%s"' % clip)


def burst_frames(count=10):
    """The shared burst: a ship gone in one bright pop; its charred shell and the shards stay
    as the wreck the game holds."""
    rng = random.Random(2)
    shards = [(rng.uniform(0, 360), rng.uniform(0.5, 1), rng.choice([CORAL, GOLD, MINT, WHITE]),
               rng.uniform(0, 360)) for _ in range(12)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(S, S)
        for k in range(3):
            a = math.radians(k * 120 + 60)
            puff(s, C + math.cos(a) * 14 * t, C + math.sin(a) * 14 * t, 6 + 16 * t, "#5a5672",
                 (0.6 * (1 - 0.6 * t)) if i > 1 else 0.3)
        if i >= 2:
            saved = s.capture()
            husk(s, random.Random(7), 0.9 - 0.4 * t)
            s.end(saved, extra='opacity="%s"' % f(min(1, (i - 1) / 3)))
        if i < 6:
            flash(s, C, C, 12 + 30 * t, 1 - t * 1.2 if t < 0.8 else 0.1, GOLD)
        ring_r = 8 + 36 * t
        s.circle(C, C, ring_r, stroke=WHITE, sw=max(0.5, 5 * (1 - t)),
                 extra='stroke-opacity="%s"' % f(max(0, 0.9 - t)))
        for a, sp, col, spin in shards:
            r = 6 + 30 * sp * (1 - (1 - t) ** 2)
            x = C + math.cos(math.radians(a)) * r
            y = C + math.sin(math.radians(a)) * r
            tri = rot([(x, y - 4), (x + 3.5, y + 3), (x - 3.5, y + 3)], spin + 200 * t, x, y)
            s.path(poly(tri), mix(col, CHAR, t * 0.6), sw=1.5)
        if i == count - 1:
            embers(s, random.Random(9), 5, 24)
        frames.append(s)
    return frames


def wisp_fade_frames(count=10):
    """Skin 13's death: the ghost ship dissolves into sparkles, leaving its dim, charred
    shape among them on the held last frame."""
    parts, _, _, _ = ship(13)
    rng = random.Random(13)
    motes = [(rng.uniform(24, 72), rng.uniform(26, 76), rng.uniform(0.5, 1.5)) for _ in range(16)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(S, S)
        saved = s.capture()
        draw_ship(s, parts, scale=1 + 0.2 * t, char=0.7 * t)
        s.end(saved, extra='opacity="%s"' % f(max(0.6, 1 - t * 1.3)))
        for x, y, sp in motes:
            yy = y - 12 * t * sp
            s.circle(x, yy, 2.5 * (1 - t * 0.6), s.rad([(0, WHITE, 1), (1, GHOST, 0)]), stroke=None)
            s.circle(x, yy, 0.9, WHITE, stroke=None, extra='opacity="%s"' % f(1 - t * 0.7))
        if i < 3:
            flash(s, C, C, 20 + 8 * i, 0.5 - i * 0.15, GHOST)
        frames.append(s)
    return frames


def prefix(n):
    return "sp_Hero" if n == 0 else "sp_Hero%d" % n


# Which own pictures each skin needs beyond idle and thrust (see the skin table).
OWN = {
    0: ["coast", "rot", "ust", "ust_fast", "sol"],
    1: ["coast", "ust", "sol"],
    2: ["coast", "burst"],
    3: ["coast", "ust", "ust_fast", "sol"], 4: ["coast", "ust", "ust_fast", "sol"],
    5: ["coast", "ust", "ust_fast", "sol"], 6: ["coast", "ust", "ust_fast", "sol"],
    7: ["coast", "ust", "ust_fast", "sol"],
    8: ["sol"],
    9: ["coast", "sol"], 10: ["coast", "sol"], 11: ["coast", "sol"], 12: ["coast", "sol"],
    13: ["coast", "die2"],
    14: ["coast"],
}


def hull_bbox(n):
    parts = ship(n)[0]
    xs, ys = [], []
    for p in parts:
        if p["t"] == "circle":
            xs += [p["cx"] - p["r"], p["cx"] + p["r"]]
            ys += [p["cy"] - p["r"], p["cy"] + p["r"]]
        else:
            xs += [x for x, _ in p["pts"]]
            ys += [y for _, y in p["pts"]]
    # The collision box keeps to the hull, trimmed a little so a graze of a fin is forgiven.
    return [int(min(xs)) + 2, int(min(ys)) + 2, int(math.ceil(max(xs))) - 2,
            int(math.ceil(max(ys))) - 2]


def make(writer):
    for n in range(15):
        lamp_on_hull(n)
        p = prefix(n)
        box = {"bbox": hull_bbox(n)}
        idle_side = dict(box)
        if n == 0:
            idle_side["aliases"] = ["o_20"]  # the hero-start marker shows the resting ship
        writer.picture("hero", p + "_dururken", flight_frames(n, "idle"), idle_side)
        writer.picture("hero", p + "_atesli_gidis", flight_frames(n, "thrust"), box)
        own = OWN[n]
        if "coast" in own:
            writer.picture("hero", p + "_atessiz_gidis", flight_frames(n, "coast"), box)
        if "rot" in own:
            writer.picture("hero", p + "_rot", caught_frames(n), box)
        if "ust" in own:
            writer.picture("hero", p + "_die_ust", death_frames(n, "ust"), box)
        if "ust_fast" in own:
            writer.picture("hero", p + "_die_ust_fast", death_frames(n, "ust", fast=True), box)
        if "sol" in own:
            writer.picture("hero", p + "_die_sol", death_frames(n, "sol"), box)
        if "burst" in own:
            writer.picture("hero", p + "_die", burst_frames(), box)
        if "die2" in own:
            writer.picture("hero", p + "_die2", wisp_fade_frames(), box)
