"""Timed hazards, slime, mines, blasts and the short effects of the sector."""

import math
import random

from svg import (Svg, INK, CORAL, GOLD, CYAN, MINT, WHITE, STEEL, LILAC, ORANGE, ICE, PLUM, NAVY,
                 light, dark, mix, poly, rot, f, star_points)


def op(a):
    return 'opacity="%s"' % f(max(0.0, min(1.0, a)))


def glow(s, x, y, r, color, alpha=1.0):
    s.circle(x, y, r, s.rad([(0, WHITE, alpha), (0.35, color, alpha * 0.8), (1, color, 0)]),
             stroke=None)


def flame_tongue(s, x, base, width, height, outer, inner, sway):
    """A flame rising from (x, base)."""
    top = base - height
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x - width / 2), f(base), f(x - width * 0.7), f(base - height * 0.5), f(x + sway - width * 0.2),
        f(top + height * 0.25), f(x + sway), f(top), f(x + sway + width * 0.2), f(top + height * 0.25),
        f(x + width * 0.7), f(base - height * 0.5), f(x + width / 2), f(base))
    s.path(d, s.lin(light(inner, 0.3), outer, 0, 0, 0, 1), stroke=dark(outer, 0.2), sw=2)
    d2 = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x - width * 0.22), f(base), f(x - width * 0.25), f(base - height * 0.4), f(x + sway * 0.6),
        f(base - height * 0.62), f(x + width * 0.25), f(base - height * 0.4), f(x + width * 0.22), f(base))
    s.path(d2, light(inner, 0.6), stroke=None)


def burner_frames(count=32):
    """Lethal in frames 21 to 27: the full column. Before it, a pilot flame and a warning glow."""
    rng = random.Random(100)
    frames = []
    for i in range(count):
        s = Svg(64, 128)
        sway = rng.uniform(-3, 3)
        if 21 <= i <= 27:
            glow(s, 32, 60, 30, ORANGE, 0.55)  # as wide as the canvas, no wider
            flame_tongue(s, 32, 112, 36, 104 - (i % 2) * 6, CORAL, GOLD, sway)
        elif i >= 28:
            h = 70 * (1 - (i - 27) / 5)
            flame_tongue(s, 32, 112, 26, h, CORAL, GOLD, sway)
        else:
            h = 12 + 4 * math.sin(i)
            if i >= 14:  # building up: the nozzle glows hotter
                glow(s, 32, 104, 10 + (i - 14) * 2.2, GOLD, 0.3 + (i - 14) * 0.08)
                h += (i - 14) * 2
            flame_tongue(s, 32, 112, 14, h, CYAN, WHITE, sway * 0.5)
        # The burner nozzle.
        s.path("M14 110 H50 L46 124 H18 Z", s.lin(light(STEEL, 0.3), dark(STEEL, 0.45)))
        s.path("M18 110 H46", stroke=dark(STEEL, 0.5), sw=2)
        lamp = CORAL if i >= 14 else MINT
        s.circle(24, 117, 2.4, lamp, sw=1.2)
        s.circle(40, 117, 2.4, lamp, sw=1.2)
        frames.append(s)
    return frames


def laser_frames(count=16):
    """The turret; it fires in frames 5 to 13 (the game draws the beam and the charge)."""
    frames = []
    for i in range(count):
        s = Svg(288, 64)
        heat = 0.0
        if 1 <= i <= 4:
            heat = i / 4
        elif 5 <= i <= 13:
            heat = 1.0
        elif i > 13:
            heat = 1 - (i - 13) / 3
        recoil = -2 if 5 <= i <= 13 and i % 2 else 0
        s.path("M%s 14 H%s L%s 26 H%s V38 H%s L%s 50 H%s Z" % (
            f(6 + recoil), f(40 + recoil), f(50 + recoil), f(62 + recoil), f(50 + recoil),
            f(40 + recoil), f(6 + recoil)), s.lin(light(STEEL, 0.3), dark(STEEL, 0.45)))
        s.path("M%s 20 H%s" % (f(10 + recoil), f(38 + recoil)), stroke=WHITE, sw=2, extra=op(0.4))
        s.circle(22 + recoil, 32, 7, mix(dark(CORAL, 0.5), CORAL, heat), sw=2)
        if heat > 0:
            glow(s, 62 + recoil, 32, 8 + 10 * heat, CORAL, heat)
        if 5 <= i <= 13:
            glow(s, 64, 32, 16, WHITE, 0.9)
        if i >= 14:
            # A puff of smoke from the cooling barrel, kept inside the canvas.
            s.circle(30, 14 - (i - 13) * 2, 4 + (i - 13) * 1.5, "#8a86a0", stroke=None,
                     extra=op(0.5))
        frames.append(s)
    return frames


def charge_orb_frames(count=33):
    rng = random.Random(233)
    motes = [(rng.uniform(0, 360), rng.uniform(0.6, 1)) for _ in range(8)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(48, 48)
        glow(s, 24, 24, 6 + 16 * t, CORAL, 0.4 + 0.6 * t)
        s.circle(24, 24, 2 + 6 * t, WHITE, stroke=None)
        for a, sp in motes:
            r = 20 * (1 - ((t * 3 * sp) % 1))  # motes start inside the canvas
            s.circle(24 + r * math.cos(math.radians(a)), 24 + r * math.sin(math.radians(a)), 1.4,
                     light(CORAL, 0.5), stroke=None)
        frames.append(s)
    return frames


def charge_meter_frames(count=33):
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(32, 32)
        s.circle(16, 16, 11, stroke=dark(CORAL, 0.5), sw=3)
        if t > 0:
            a1 = 359.9 * t
            p1 = (16 + 11 * math.sin(math.radians(a1)), 16 - 11 * math.cos(math.radians(a1)))
            s.path("M16 5 A11 11 0 %d 1 %s %s" % (1 if a1 > 180 else 0, f(p1[0]), f(p1[1])),
                   stroke=mix(GOLD, CORAL, t), sw=3)
        s.circle(16, 16, 4 + 2 * t, mix(dark(CORAL, 0.4), WHITE, t), stroke=None)
        frames.append(s)
    return frames


def beam_frames(count=9):
    frames = []
    for i in range(count):
        s = Svg(224, 32)
        w = 10 + 3 * math.sin(i * 2 * math.pi / count)
        s.path("M0 %s H224 V%s H0 Z" % (f(16 - w), f(16 + w)),
               s.lin(CORAL, CORAL, 0, 0, 0, 1), stroke=None, extra=op(0.35))
        pts = [(x, 16 + 3 * math.sin(x / 9 + i * 0.7)) for x in range(0, 225, 8)]
        s.path(poly(pts, close=False), stroke=light(CORAL, 0.3), sw=8)
        s.path("M0 16 H224", stroke=WHITE, sw=3.5)
        for k in range(4):
            x = (i * 25 + k * 56) % 224
            s.circle(x, 16, 3, WHITE, stroke=None)
        frames.append(s)
    return frames


def bolt(rng, x0, y0, x1, y1, n=7, amp=8):
    pts = [(x0, y0)]
    for k in range(1, n):
        t = k / n
        pts.append((x0 + (x1 - x0) * t + rng.uniform(-amp, amp) * abs(y1 - y0) / max(1, abs(y1 - y0)),
                    y0 + (y1 - y0) * t + rng.uniform(-amp, amp)))
    pts.append((x1, y1))
    return poly(pts, close=False)


def field_frames(count=30):
    """Two pylons and the field between: a blue haze that drags, arcs in frames 17 to 26."""
    rng = random.Random(102)
    frames = []
    for i in range(count):
        s = Svg(128, 64)
        lethal = 17 <= i <= 26
        warm = 13 <= i <= 16
        haze = 0.25 + 0.1 * math.sin(i)
        s.path("M16 14 H112 V50 H16 Z", s.lin(LILAC, CYAN, 0, 0, 1, 0), stroke=None,
               extra=op(haze if not lethal else 0.45))
        if warm:
            for k in range(i - 12):
                s.path(bolt(rng, 18, 32, 18 + (i - 12) * 10, 32 + rng.uniform(-10, 10), 4, 6),
                       stroke=CYAN, sw=1.2)
        if lethal:
            for k in range(3):
                d = bolt(rng, 16, 32 + rng.uniform(-6, 6), 112, 32 + rng.uniform(-6, 6), 9, 12)
                s.path(d, stroke=CYAN, sw=6, extra='stroke-opacity="0.45"')
                s.path(d, stroke=WHITE, sw=1.8)
        for x in (4, 112):
            s.path("M%s 8 H%s V56 H%s Z" % (f(x), f(x + 12), f(x)),
                   s.lin(light(STEEL, 0.3), dark(STEEL, 0.45)))
            s.circle(x + 6, 32, 4, WHITE if lethal else (GOLD if warm else CYAN), sw=1.5)
        frames.append(s)
    return frames


def spark_orb_frames(count=26):
    """Lethal in frames 10 to 22: the orb throws out spikes of lightning."""
    rng = random.Random(122)
    frames = []
    for i in range(count):
        s = Svg(64, 64)
        lethal = 10 <= i <= 22
        r = 9 + (3 if lethal else 1.5 * math.sin(i))
        if lethal:
            glow(s, 32, 32, 30, LILAC, 0.6)
            for k in range(6):
                a = math.radians(k * 60 + i * 23)
                d = bolt(rng, 32, 32, 32 + 28 * math.cos(a), 32 + 28 * math.sin(a), 4, 4)
                s.path(d, stroke=LILAC, sw=4, extra='stroke-opacity="0.5"')
                s.path(d, stroke=WHITE, sw=1.5)
        elif i >= 7:
            glow(s, 32, 32, 18, LILAC, 0.3 + (i - 7) * 0.1)
        s.circle(32, 32, r, s.rad([(0, WHITE, 1), (0.5, LILAC, 1), (1, PLUM, 1)], 0.4, 0.4, 0.6), sw=2.5)
        for k in range(3):
            a = math.radians(i * 40 + k * 120)
            s.circle(32 + 16 * math.cos(a), 32 + 16 * math.sin(a), 2, light(LILAC, 0.4), sw=1)
        frames.append(s)
    return frames


def slime_frames(size, idle, burst_from, total, seed):
    rng = random.Random(seed)
    frames = []
    c = size / 2
    R = size * 0.38
    for i in range(total):
        s = Svg(size, size)
        if i < burst_from:
            ph = 2 * math.pi * i / idle
            pts = []
            for k in range(20):
                a = 2 * math.pi * k / 20
                r = R * (1 + 0.06 * math.sin(3 * a + ph) + 0.04 * math.cos(5 * a - ph))
                pts.append((c + r * math.cos(a), c + r * 0.9 * math.sin(a) + 2))
            s.path(poly(pts), s.rad([(0, light(MINT, 0.5), 0.95), (0.8, MINT, 0.85),
                                     (1, dark(MINT, 0.3), 0.9)], 0.4, 0.35, 0.7), sw=3)
            s.ellipse(c - R * 0.35, c - R * 0.35, R * 0.22, R * 0.12, WHITE, stroke=None,
                      extra=op(0.7) + ' transform="rotate(-30 %s %s)"' % (f(c - R * 0.35), f(c - R * 0.35)))
            for k in range(3):
                bx = c + R * 0.5 * math.cos(ph + k * 2.1)
                by = c + R * 0.4 * math.sin(ph * 0.7 + k * 2.1)
                s.circle(bx, by, R * 0.07, light(MINT, 0.6), stroke=dark(MINT, 0.3), sw=1)
        else:
            t = (i - burst_from + 1) / (total - burst_from + 1)
            s.circle(c, c, R * (0.5 + t * 0.6), stroke=MINT, sw=4 * (1 - t), extra=op(1 - t))
            for k in range(10):
                a = 2 * math.pi * k / 10 + seed
                r = R * (0.3 + 1.0 * t)
                s.circle(c + r * math.cos(a), c + r * math.sin(a), R * 0.16 * (1 - t * 0.7),
                         MINT, sw=1.5, extra=op(1.1 - t))
            s.ellipse(c, c + R * 0.3, R * (1 - t * 0.5), R * 0.35 * (1 - t), dark(MINT, 0.2),
                      stroke=None, extra=op(0.7 * (1 - t)))
        frames.append(s)
    return frames


def mine_frames(count=8):
    frames = []
    for i in range(count):
        s = Svg(48, 48)
        lit = 0 if i == 0 else math.sin(math.pi * i / count)
        for k in range(8):
            a = math.radians(k * 45)
            x0, y0 = 24 + 13 * math.cos(a), 24 + 13 * math.sin(a)
            x1, y1 = 24 + 19 * math.cos(a), 24 + 19 * math.sin(a)  # caps end inside
            s.path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke=INK, sw=5)
            s.path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), stroke=STEEL, sw=2.5)
        s.circle(24, 24, 14, s.rad([(0, light(PLUM, 0.4), 1), (1, dark(PLUM, 0.4), 1)], 0.35, 0.35, 0.8))
        if lit:
            glow(s, 24, 24, 8 + 10 * lit, CORAL, lit)
        s.circle(24, 24, 5, mix(dark(CORAL, 0.6), light(CORAL, 0.4), lit), sw=2)
        s.path("M15 18 Q17 13 22 12", stroke=WHITE, sw=1.8, extra='stroke-opacity="0.5"')
        frames.append(s)
    return frames


def blast_frames(size=160, count=12, seed=121):
    rng = random.Random(seed)
    c = size / 2
    debris = [(rng.uniform(0, 360), rng.uniform(0.6, 1)) for _ in range(14)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(size, size)
        R = c * (0.35 + 0.6 * (1 - (1 - t) ** 2))
        if t < 0.85:
            s.circle(c, c, R, s.rad([(0, WHITE, 1 - t), (0.3, GOLD, 0.95 - t * 0.6),
                                     (0.65, ORANGE, 0.8 - t * 0.5), (0.9, CORAL, 0.5 - t * 0.4),
                                     (1, CORAL, 0)]), stroke=None)
        for k in range(6):
            a = math.radians(k * 60 + 20)
            r = R * 0.55
            s.circle(c + r * math.cos(a), c + r * math.sin(a), R * 0.35,
                     s.rad([(0, "#6b6680", 0.6 * t), (1, "#6b6680", 0)]), stroke=None)
        s.circle(c, c, R * 1.02, stroke=WHITE, sw=max(0.5, 6 * (1 - t)), extra=op(0.8 - t))
        for a, sp in debris:
            r = R * sp
            x, y = c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))
            s.circle(x, y, 2.2, GOLD if t < 0.6 else ORANGE, stroke=None, extra=op(1 - t))
        frames.append(s)
    return frames


def ash_frames(count=10):
    rng = random.Random(77)
    flakes = [(rng.uniform(0, 360), rng.uniform(0.3, 1), rng.uniform(1, 2.5)) for _ in range(18)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(64, 64)
        for k in range(4):
            a = math.radians(k * 90 + 45)
            s.circle(32 + 8 * t * math.cos(a), 32 + 8 * t * math.sin(a) - 6 * t, 10 + 10 * t,
                     s.rad([(0, "#7b7490", 0.7 * (1 - t)), (1, "#7b7490", 0)]), stroke=None)
        for a, sp, sz in flakes:
            r = 26 * sp * t + 3
            x = 32 + r * math.cos(math.radians(a))
            y = 32 + r * math.sin(math.radians(a)) + 6 * t
            col = ORANGE if sp > 0.7 and t < 0.6 else "#4a4458"
            s.circle(x, y, sz * (1 - t * 0.5), col, stroke=None, extra=op(1 - t * 0.8))
        frames.append(s)
    return frames


def star_taken_frames(count=8):
    """The last frame is never shown (the effect removes itself on reaching it)."""
    frames = []
    for i in range(count):
        t = i / (count - 2) if i < count - 1 else 1
        s = Svg(96, 96)
        s.circle(48, 48, 14 + 30 * t, stroke=GOLD, sw=max(0.5, 5 * (1 - t)), extra=op(1 - t))
        sc = 1 + 0.6 * t
        pts = rot(star_points(48, 49, 20 * sc, 9 * sc), 40 * t, 48, 49)
        s.path(poly(pts), light(GOLD, 0.3 + 0.5 * t), sw=3 * (1 - t) + 0.5, extra=op(1 - t))
        for k in range(8):
            a = math.radians(k * 45 + 22)
            r = 20 + 26 * t
            x, y = 48 + r * math.cos(a), 48 + r * math.sin(a)
            sp = rot(star_points(x, y, 4, 1.5, 4), 0, x, y)
            s.path(poly(sp), WHITE, stroke=None, extra=op(1 - t))
        frames.append(s)
    return frames


def soft_glow():
    s = Svg(64, 64)
    s.circle(32, 32, 31, s.rad([(0, "#ffffff", 1), (0.3, "#ffffff", 0.6), (1, "#ffffff", 0)]),
             stroke=None)
    return s


def fit(x, y, r, size, margin=2):
    """A round puff's radius, cut down so that the puff ends inside the canvas."""
    return max(0.5, min(r, x - margin, y - margin, size - margin - x, size - margin - y))


def smoke_overlay_frames(count=10):
    rng = random.Random(51)
    puffs = [(rng.uniform(-30, 30), rng.uniform(-40, 10), rng.uniform(0.7, 1.2)) for _ in range(7)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(128, 128)
        for dx, dy, sz in puffs:
            r = (12 + 22 * t) * sz
            x, y = 64 + dx * (0.4 + t), 64 + dy * (0.4 + t) - 10 * t
            s.circle(x, y, fit(x, y, r, 128), s.rad([(0, "#b8b4c8", 0.75 * (1 - t)), (0.7, "#6b6680", 0.55 * (1 - t)),
                                     (1, "#6b6680", 0)], 0.4, 0.35), stroke=None)
        frames.append(s)
    return frames


def fireball_overlay_frames(count=10):
    rng = random.Random(52)
    lobes = [(rng.uniform(-24, 24), rng.uniform(-34, 12), rng.uniform(0.6, 1.1)) for _ in range(6)]
    frames = []
    for i in range(count):
        t = i / (count - 1)
        s = Svg(128, 128)
        for dx, dy, sz in lobes:
            r = (10 + 26 * math.sin(min(1, t * 1.4) * math.pi / 2)) * sz * (1 - 0.4 * t)
            x, y = 64 + dx * (0.5 + t), 64 + dy * (0.5 + t)
            s.circle(x, y, fit(x, y, r, 128), s.rad([(0, WHITE, 1 - t), (0.3, GOLD, 1 - t * 0.8),
                                     (0.7, ORANGE, 0.9 - t * 0.7), (1, CORAL, 0)]), stroke=None)
        if i < 3:
            glow(s, 64, 64, 40 - i * 8, GOLD, 0.9 - i * 0.25)
        frames.append(s)
    return frames


def particle_shapes():
    """White shapes for the particle systems; the game tints and scales them."""
    out = {}

    def new():
        return Svg(32, 32)
    s = new(); s.path("M15 15 H17 V17 H15 Z", WHITE, stroke=None); out["pixel"] = s
    s = new(); s.circle(16, 16, 12, WHITE, stroke=None); out["disk"] = s
    s = new(); s.path("M5 5 H27 V27 H5 Z", WHITE, stroke=None); out["square"] = s
    s = new(); s.path("M16 2 V30", stroke=WHITE, sw=3); out["line"] = s
    s = new(); s.path(poly(star_points(16, 17, 14, 6)), WHITE, stroke=None); out["star"] = s
    s = new(); s.circle(16, 16, 12, stroke=WHITE, sw=2); out["circle"] = s
    s = new(); s.circle(16, 16, 11, stroke=WHITE, sw=5); out["ring"] = s
    s = new(); s.circle(16, 16, 13, s.rad([(0, WHITE, 1), (0.7, "#c8c8d8", 1), (1, "#9090a8", 1)],
                                          0.35, 0.35, 0.7), stroke=None); out["sphere"] = s
    s = new(); s.circle(16, 16, 16, s.rad([(0, WHITE, 1), (0.2, WHITE, 0.7), (1, WHITE, 0)]),
                        stroke=None)
    s.path("M16 1 V31 M1 16 H31", stroke=WHITE, sw=1.2, extra='stroke-opacity="0.8"'); out["flare"] = s
    s = new(); s.path(poly([(16, 1), (18, 14), (31, 16), (18, 18), (16, 31), (14, 18), (1, 16), (14, 14)]),
                      WHITE, stroke=None); out["spark"] = s
    s = new()
    s.path(poly(star_points(16, 16, 15, 8, 9)), s.rad([(0, WHITE, 1), (1, WHITE, 0.4)]), stroke=None)
    out["explosion"] = s
    s = new()
    for x, y, r in [(11, 18, 8), (19, 14, 9), (22, 20, 7)]:
        s.circle(x, y, r, s.rad([(0, WHITE, 0.9), (1, WHITE, 0)]), stroke=None)
    out["cloud"] = s
    s = new(); s.circle(16, 16, 15, s.rad([(0, WHITE, 0.7), (0.6, WHITE, 0.35), (1, WHITE, 0)]),
                        stroke=None); out["smoke"] = s
    s = new()
    for k in range(3):
        a = math.radians(k * 60)
        s.path("M%s %s L%s %s" % (f(16 - 13 * math.cos(a)), f(16 - 13 * math.sin(a)),
                                  f(16 + 13 * math.cos(a)), f(16 + 13 * math.sin(a))), stroke=WHITE, sw=2)
    out["snow"] = s
    return out


def make(w):
    g = "objects"
    w.picture(g, "o_100", burner_frames(), {"bbox": [14, 6, 50, 112]})
    w.picture(g, "o_101", laser_frames(), {"origin": [32, 32], "bbox": [0, 18, 258, 46]})
    w.picture("effects", "s_y_en2_3", charge_orb_frames())
    w.picture("effects", "s_y_en2_4", charge_meter_frames())
    w.picture("effects", "s_y_en2_2", beam_frames())
    w.picture(g, "o_102", field_frames(), {"bbox": [8, 10, 120, 54]})
    w.picture(g, "o_122", spark_orb_frames(), {"bbox": [8, 8, 56, 56]})
    w.picture(g, "o_119", slime_frames(96, 18, 19, 25, 119), {"bbox": [14, 16, 82, 82]})
    w.picture(g, "o_120", slime_frames(64, 9, 10, 16, 120), {"bbox": [10, 11, 54, 54]})
    w.picture(g, "o_121", mine_frames(), {"bbox": [6, 6, 42, 42]})
    w.picture("effects", "o_mayin_patlama", blast_frames(), {"bbox": [14, 14, 146, 146]})
    w.picture("effects", "o_god_kul", ash_frames())
    w.picture("effects", "o_yildiz_alindi", star_taken_frames())
    w.picture("effects", "spr_turbo_parlaklik", [soft_glow()])
    w.picture("effects", "sp_Hero5_duman", smoke_overlay_frames())
    w.picture("effects", "sp_Hero5_patlama", fireball_overlay_frames())
    for name, s in particle_shapes().items():
        w.picture("particles", "spr_part_" + name, [s])
