"""Studio splash: the Brindlewick logo, a striped candle badge that lights, then the name."""

import math

from kit import ring_of_sparks, sparkle, word
from svg import (CORAL, CREAM, CYAN, GOLD, INK, NAVY, PURPLE, PURE_WHITE, Svg, darken, ease_out_back,
                 el, f, g, lighten)

W, H = 360, 280
# the logo is laid out on a 440 x 300 board and framed tightly by this offset
OX, OY = -40, -8
N = 32
BX, BY, BR = 220, 108, 72
NAME = "BRINDLEWICK"


def clamp01(t):
    return max(0.0, min(1.0, t))


def badge(s, k):
    """The round badge with brindle stripes on its rim and a candle in the middle."""
    parts = []
    rim = s.rad([(0, lighten(PURPLE, 0.35)), (1, PURPLE)], cx=0.35, cy=0.3, r=0.8)
    parts.append(el("circle", cx=0, cy=0, r=BR, fill=rim, stroke=INK, stroke_width=6))
    ring_d = ""
    for r in (BR, BR - 14):
        ring_d += "M%s 0 a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z " % (
            f(-r), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))
    clip = s.clip(el("path", d=ring_d, clip_rule="evenodd"))
    stripes = []
    for i in range(18):
        a = i * 20
        stripes.append(el("path", d="M0 0 L%s %s L%s %sZ" % (
            f(90 * math.cos(math.radians(a))), f(90 * math.sin(math.radians(a))),
            f(90 * math.cos(math.radians(a + 8))), f(90 * math.sin(math.radians(a + 8)))),
            fill=darken(PURPLE, 0.45)))
    parts.append(g(*stripes, clip_path=clip))
    face = s.rad([(0, "#2a2f6e"), (1, NAVY)], cx=0.4, cy=0.35, r=0.75)
    parts.append(el("circle", cx=0, cy=0, r=BR - 14, fill=face, stroke=INK, stroke_width=3))
    parts.append(el("circle", cx=0, cy=0, r=BR - 3, fill="none", stroke=GOLD, stroke_width=3))
    parts.append(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (
        f(-BR * 0.7), f(-BR * 0.25), f(BR * 0.75), f(BR * 0.75), f(-BR * 0.25), f(-BR * 0.7)),
        fill="none", stroke=PURE_WHITE, stroke_width=4, stroke_linecap="round", opacity=0.45))
    # the candle
    wax = s.lin([(0, "#fff8ea"), (0.6, CREAM), (1, "#e8cfb0")], 0, 0, 1, 0)
    parts.append(el("path", d="M-15 46 V-6 Q-15 -12 -9 -12 H9 Q15 -12 15 -6 V46Z", fill=wax,
                    stroke=INK, stroke_width=5, paint_order="stroke"))
    parts.append(el("path", d="M-15 6 Q-6 12 0 4 Q6 -4 15 2", fill="none",
                    stroke=darken(CREAM, 0.25), stroke_width=2.5))
    parts.append(el("path", d="M-15 24 Q-6 30 0 22 Q6 14 15 20", fill="none",
                    stroke=darken(CREAM, 0.25), stroke_width=2.5))
    parts.append(el("path", d="M0 -12 Q1 -18 -1 -22", fill="none", stroke=INK, stroke_width=3,
                    stroke_linecap="round"))
    parts.append(el("path", d="M-8 -8 V30", stroke=PURE_WHITE, stroke_width=3, opacity=0.7,
                    stroke_linecap="round"))
    return g(*parts, transform="translate(%s %s) scale(%s)" % (f(BX), f(BY), f(k)))


def candle_flame(s, k, frame):
    if k <= 0:
        return ""
    wob = math.sin(frame * 1.7) * 2.0
    h = 44 * k
    w = 14 * k
    outer = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(BX), f(BY - 22), f(BX - w * 1.4), f(BY - 26 - h * 0.2), f(BX - w * 0.6 + wob),
        f(BY - 22 - h * 0.7), f(BX + wob), f(BY - 22 - h), f(BX + w * 0.7 + wob),
        f(BY - 22 - h * 0.65), f(BX + w * 1.4), f(BY - 26 - h * 0.2), f(BX), f(BY - 22))
    inner = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(BX), f(BY - 24), f(BX - w * 0.7), f(BY - 26 - h * 0.15), f(BX - w * 0.3 + wob * 0.6),
        f(BY - 24 - h * 0.45), f(BX + wob * 0.6), f(BY - 24 - h * 0.62), f(BX + w * 0.35 + wob * 0.6),
        f(BY - 24 - h * 0.42), f(BX + w * 0.7), f(BY - 26 - h * 0.15), f(BX), f(BY - 24))
    glow = s.rad([(0, GOLD, 0.55 * k), (1, GOLD, 0)])
    return (el("circle", cx=BX, cy=BY - 22 - h * 0.45, r=34 * k + 6, fill=glow) +
            el("path", d=outer, fill=CORAL, stroke=INK, stroke_width=5, paint_order="stroke",
               stroke_linejoin="round") +
            el("path", d=inner, fill=GOLD) +
            el("ellipse", cx=BX + wob * 0.4, cy=BY - 28 - h * 0.12, rx=w * 0.22, ry=h * 0.13,
               fill=PURE_WHITE))


def frame_at(i):
    s = Svg(W, H)
    # badge grows in over the first frames
    k = ease_out_back(clamp01(i / 5.0), 1.8) if i < 5 else 1.0
    settle = clamp01((i - 24) / 7.0)
    if i >= 24:
        halo = s.rad([(0, CYAN, 0.28 * (1 - 0.5 * settle)), (1, CYAN, 0)])
        s.add(el("circle", cx=BX, cy=BY, r=BR + 24 + 10 * math.sin(settle * math.pi), fill=halo))
    if k > 0.02:
        s.add(badge(s, k))
    # a spark flies in along an arc and lights the wick
    if 4 <= i < 10:
        t = (i - 4) / 5.0
        x = 60 + (BX - 60) * t
        y = 80 + (BY - 60 - 80) * t - 40 * math.sin(math.pi * t)
        for j in range(3):
            tt = max(0.0, t - 0.06 * (j + 1))
            tx = 60 + (BX - 60) * tt
            ty = 80 + (BY - 60 - 80) * tt - 40 * math.sin(math.pi * tt)
            s.add(el("circle", cx=tx, cy=ty, r=3.5 - j, fill=GOLD, opacity=0.6 - 0.15 * j))
        s.add(sparkle(x, y, 9, PURE_WHITE))
        s.add(sparkle(x, y, 5, GOLD))
    fk = 0.0 if i < 9 else min(1.0, ease_out_back(clamp01((i - 9) / 4.0), 2.0))
    s.add(candle_flame(s, fk, i))
    if 9 <= i <= 13:
        q = (i - 9) / 4.0
        s.add(ring_of_sparks(BX, BY - 40, 14 + 26 * q, 8, 5 * (1.1 - q), PURE_WHITE, 1 - q * 0.8))

    # the name, letter by letter
    def per_letter(j):
        start = 12 + j
        d = i - start
        if d < 0:
            return (0.0, 0.0, 1.0)
        sc = {0: 0.5, 1: 1.25, 2: 1.08}.get(d, 1.0)
        dy = {0: -10, 1: 2, 2: 0}.get(d, 0)
        return (min(1.0, 0.4 + 0.3 * d), dy, sc)

    if i >= 12:
        s.add(word(NAME, BX, 212, 34, GOLD, 5.2, outline=3.2, per_letter=per_letter))
        shine_t = clamp01((i - 24) / 6.0)
        if 0 < shine_t < 1:
            clipid = s.clip(el("rect", x=60, y=204, width=320, height=50))
            sx = 60 + 360 * shine_t
            s.add(el("path", d="M%s 204 L%s 204 L%s 254 L%s 254Z" % (f(sx), f(sx + 18), f(sx - 2),
                                                                       f(sx - 20)),
                     fill=PURE_WHITE, opacity=0.45, clip_path=clipid))
    if i >= 23:
        t = clamp01((i - 23) / 4.0)
        ww = 150 * t
        s.add(el("path", d="M%s 268 H%s" % (f(BX - ww), f(BX + ww)), stroke=CYAN,
                 stroke_width=3, stroke_linecap="round", opacity=0.8))
        s.add(sparkle(BX - ww - 10, 268, 6 * t, CYAN, t))
        s.add(sparkle(BX + ww + 10, 268, 6 * t, CYAN, t))
    if i >= 26:
        for j, (x, y, r) in enumerate(((120, 60, 7), (330, 52, 6), (348, 150, 5), (96, 150, 5))):
            tw = 0.5 + 0.5 * math.cos((i - 26 + j * 2) * 1.3)
            s.add(sparkle(x, y, r * (0.6 + 0.4 * tw), PURE_WHITE, 0.5 + 0.5 * tw))
    s.body = [g(*s.body, transform="translate(%s %s)" % (f(OX), f(OY)))]
    return s


def build(w):
    w.save("splash", "o_brindlewick", [frame_at(i) for i in range(N)])
