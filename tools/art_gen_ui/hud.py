"""Sector HUD: clock, counters, boost and pause buttons, cleared and failed panels."""

import math
import random

from kit import (capsule, coin, cross, disc_button, icon_arrow_left, icon_arrow_right,
                 icon_bolt, icon_door, icon_magnet, icon_note, icon_pause, icon_play,
                 icon_retry, icon_speaker, panel, sparkle, star_shape, star_slot, word)
from svg import (BRONZE, CREAM, CYAN, DEEP, GOLD, GREY, INK, MINT, NAVY, PURPLE, SILVER,
                 TEXT1, PURE_WHITE, Svg, arc_d, darken, ease_out_back, el, f, g, grey_of, lighten,
                 mix, outlined, poly_d, star_points)

from palette import CORAL, CYAN_D, GOLD_D, MINT_D, VIOLET  # noqa: E402

MEDALS = [GOLD] * 5 + [SILVER] * 5 + [BRONZE] * 5 + [GREY]


def medal_colour(frame):
    return MEDALS[max(0, min(15, frame))]


# ---------------------------------------------------------------- clock

def clock(elapsed, medal, medal_scale=1.0, squash=1.0, sparks=0.0, spark_col=GOLD):
    """The sector clock: a dial whose coloured rim drains clockwise; the hub shows the medal."""
    s = Svg(64, 64)
    cx, cy = 32, 32
    face = s.rad([(0, "#3b3f86"), (1, NAVY)], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", face, cx=cx, cy=cy, r=27))
    s.add(el("circle", cx=cx, cy=cy, r=21.5, fill="none", stroke="#262059", stroke_width=8))
    spans = [(0, 5, GOLD), (5, 10, SILVER), (10, 15, BRONZE), (15, 16, GREY)]
    for a, b, col in spans:
        a2 = max(a, elapsed)
        if a2 < b - 0.01:
            s.add(el("path", d=arc_d(cx, cy, 21.5, a2 * 22.5, b * 22.5), fill="none",
                     stroke=col, stroke_width=7))
    for i in (5, 10, 15):
        t = math.radians(i * 22.5 - 90)
        s.add(el("path", d="M%s %s L%s %s" % (f(cx + 17.5 * math.cos(t)), f(cy + 17.5 * math.sin(t)),
                                              f(cx + 25.5 * math.cos(t)), f(cy + 25.5 * math.sin(t))),
                 stroke=INK, stroke_width=2))
    t = math.radians(elapsed * 22.5 - 90)
    hx, hy = cx + 20 * math.cos(t), cy + 20 * math.sin(t)
    hand = "M%s %s L%s %s" % (f(cx), f(cy), f(hx), f(hy))
    s.add(el("path", d=hand, stroke=INK, stroke_width=8, stroke_linecap="round"))
    s.add(el("path", d=hand, stroke=PURE_WHITE, stroke_width=3.5, stroke_linecap="round"))
    # hub medal, flipping on its vertical axis during the loss animations
    r = 9.5 * medal_scale
    rx = max(0.6, r * abs(squash))
    mface = s.rad([(0, lighten(medal, 0.6)), (0.6, medal), (1, darken(medal, 0.25))],
                  cx=0.35, cy=0.3, r=0.8)
    s.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=r, fill=mface, stroke=INK, stroke_width=5,
             paint_order="stroke"))
    if abs(squash) > 0.35 and medal != GREY:
        sp = [(cx + (x - cx) * abs(squash), y) for x, y in star_points(cx, cy + 0.5, r * 0.55,
                                                                       r * 0.26)]
        s.add(el("path", d=poly_d(sp), fill=lighten(medal, 0.7), stroke=darken(medal, 0.35),
                 stroke_width=1.2, stroke_linejoin="round"))
    s.add(el("path", d=arc_d(cx, cy, 24.5, 285, 345), fill="none", stroke=PURE_WHITE,
             stroke_width=2.5, stroke_linecap="round", opacity=0.5))
    if sparks > 0:
        for i in range(6):
            a = math.radians(i * 60 + 15)
            rr = 10 + 16 * sparks
            s.add(sparkle(cx + rr * math.cos(a), cy + rr * math.sin(a), 4.5 * (1.2 - sparks),
                          spark_col, opacity=max(0.0, 1 - sparks * 0.9)))
    return s


def loss_anim(start, lost, next_medal):
    frames = []
    n = 8
    for i in range(n):
        t = i / (n - 1)
        squash = math.cos(math.pi * t)
        col = lost if t < 0.5 else next_medal
        scale = 1 + 0.35 * math.sin(math.pi * t)
        sparks = max(0.0, (t - 0.3) / 0.7) if t > 0.3 else 0.0
        frames.append(clock(start + t, col, scale, squash, sparks, lost))
    return frames


# ---------------------------------------------------------------- star counter

def star_counter(frame):
    s = Svg(160, 56)
    s.add(el("rect", x=4, y=6, width=152, height=44, rx=22, fill=NAVY, opacity=0.6,
             stroke=INK, stroke_width=3))
    full, part = divmod(frame, 8)
    for i, x in enumerate((32, 80, 128)):
        s.add(star_slot(x, 29, 18))
        if i < full:
            s.add(star_shape(s, x, 28, 19))
        elif i == full and part:
            p = part / 8.0
            sc = max(0.15, ease_out_back(p, 2.2))
            if p < 0.7:
                glow = s.rad([(0, PURE_WHITE, 0.9), (1, GOLD, 0)])
                s.add(el("circle", cx=x, cy=28, r=24 * (0.6 + p), fill=glow,
                         opacity=1 - p))
            s.add(star_shape(s, x, 28, 19 * sc))
            if p >= 0.35:
                q = (p - 0.35) / 0.65
                for k in range(5):
                    a = math.radians(k * 72 - 90)
                    rr = 18 + 14 * q
                    s.add(sparkle(x + rr * math.cos(a), 28 + rr * math.sin(a),
                                  4 * (1.1 - q), PURE_WHITE, opacity=1 - q * 0.8))
    return s


# ---------------------------------------------------------------- coin counter

def coin_counter():
    s = Svg(136, 52)
    face = s.lin([(0, "#fffaf0"), (1, "#f1dcff")])
    s.add(outlined("rect", PURPLE, x=22, y=8, width=110, height=36, rx=18))
    s.add(el("rect", x=27, y=13, width=100, height=26, rx=13, fill=face))
    s.add(el("path", d="M40 17 H116", stroke=PURE_WHITE, stroke_width=3, stroke_linecap="round",
             opacity=0.8))
    s.add(coin(s, 24, 24, 19))
    return s


def hud_background():
    s = Svg(540, 160)
    grad = s.lin([(0, DEEP, 0.95), (0.55, NAVY, 0.6), (1, NAVY, 0)])
    s.add(el("rect", x=0, y=0, width=540, height=160, fill=grad))
    s.add(el("path", d="M0 6 H540", stroke=CYAN, stroke_width=2, opacity=0.35))
    return s


# ---------------------------------------------------------------- boosts

def boost_icons():
    out = []
    for k in range(2):
        s = Svg(44, 44)
        base = CORAL if k == 0 else CYAN_D
        face = s.rad([(0, lighten(base, 0.45)), (1, base)], cx=0.35, cy=0.3, r=0.8)
        s.add(outlined("circle", face, cx=22, cy=22, r=17))
        if k == 0:
            s.add(icon_bolt(22, 22, 11))
        else:
            s.add(icon_magnet(22, 23, 10))
        out.append(s)
    return out


def boost_button(kind, state):
    s = Svg(92, 92)
    base = CORAL if kind == "speed" else CYAN_D
    body, press = disc_button(s, 46, 42, 37, base, state)
    s.add(body)
    cy = 42 + press
    if kind == "speed":
        for y in (-10, 0, 10):
            x0 = 16 + abs(y) * 0.4
            s.add(el("path", d="M%s %s H%s" % (f(x0), f(cy + y), f(x0 + 9)), stroke=PURE_WHITE,
                     stroke_width=3, stroke_linecap="round",
                     opacity=0.7 if state != 2 else 0.3))
        s.add(icon_bolt(49, cy, 21, PURE_WHITE if state != 2 else "#c9cbe0"))
    else:
        s.add(icon_magnet(46, cy + 2, 21, "#ff5a7a" if state != 2 else "#b4a5b0"))
        for k in range(3):
            s.add(el("path", d=arc_d(46, cy - 12, 8 + k * 6, 330, 390), fill="none",
                     stroke=PURE_WHITE, stroke_width=2.5, stroke_linecap="round",
                     opacity=(0.8 - k * 0.2) if state != 2 else 0.25))
    return s


def stock_digit(n):
    s = Svg(32, 32)
    face = s.rad([(0, "#fff1b0"), (0.6, GOLD), (1, "#e59a1c")], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", face, cx=16, cy=16, r=12.5))
    s.add(word(str(n), 16, 10, 12, TEXT1, 2.6, outline=0))
    return s


def big_digit(n):
    s = Svg(36, 50)
    s.add(word(str(n), 18, 6, 38, PURE_WHITE, 6.5, outline=3.2))
    return s


# ---------------------------------------------------------------- pause mini-menu

def mini_button(base, icon, state=0):
    s = Svg(64, 64)
    body, press = disc_button(s, 32, 30, 26, base, state, lip=4)
    s.add(body)
    s.add(icon(32, 30 + press))
    return s


def pause_picture():
    s = Svg(220, 220)
    glow = s.rad([(0, CYAN, 0.35), (1, CYAN, 0)])
    s.add(el("circle", cx=110, cy=110, r=108, fill=glow))
    s.add(outlined("circle", "none", cx=110, cy=110, r=78, fill_opacity=0))
    s.add(el("circle", cx=110, cy=110, r=78, fill=NAVY, opacity=0.55))
    s.add(el("circle", cx=110, cy=110, r=78, fill="none", stroke=INK, stroke_width=14))
    s.add(el("circle", cx=110, cy=110, r=78, fill="none", stroke=CYAN, stroke_width=8))
    s.add(el("path", d=arc_d(110, 110, 66, 290, 350), fill="none", stroke=PURE_WHITE,
             stroke_width=5, stroke_linecap="round", opacity=0.6))
    s.add(icon_pause(110, 110, 46))
    return s


def cinema_screen():
    s = Svg(540, 1280)
    side = s.lin([(0, INK, 0.55), (1, INK, 0)], 0, 0, 1, 0)
    side_r = s.lin([(0, INK, 0), (1, INK, 0.55)], 0, 0, 1, 0)
    top = s.lin([(0, INK, 0.5), (1, INK, 0)])
    s.add(el("rect", x=0, y=0, width=56, height=1280, fill=side))
    s.add(el("rect", x=484, y=0, width=56, height=1280, fill=side_r))
    s.add(el("rect", x=0, y=0, width=540, height=70, fill=top))
    for x, sx in ((14, 1), (526, -1)):
        d = "M%s 44 V%s Q%s 14 %s 14 H%s" % (f(x), f(24), f(x), f(x + sx * 10), f(x + sx * 34))
        s.add(el("path", d=d, fill="none", stroke=CYAN, stroke_width=2.5,
                 stroke_linecap="round", opacity=0.45))
    return s


# ---------------------------------------------------------------- end panels

def cleared_panel():
    s = Svg(448, 496)
    s.add(panel(s, 6, 4, 432, 478, r=34, band_h=84, band_col=GOLD))
    # star well and score plate
    s.add(el("rect", x=40, y=128, width=368, height=150, rx=22, fill="#e7d8fb",
             stroke="#cdb8ef", stroke_width=2))
    s.add(el("rect", x=40, y=298, width=368, height=104, rx=22, fill="#f6e8d6",
             stroke="#e6ccb0", stroke_width=2))
    for x, sx in ((30, 1), (418, -1)):
        s.add(sparkle(x + sx * 22, 56, 9, PURE_WHITE, 0.9))
        s.add(sparkle(x + sx * 40, 36, 5, PURE_WHITE, 0.7))
    return s


def failed_panel():
    s = Svg(420, 360)
    s.add(panel(s, 6, 4, 404, 344, r=34, band_h=76, band_col="#ff8aa0",
                face_bottom="#f0e0ff"))
    clipid = s.clip(el("rect", x=15, y=13, width=386, height=326, rx=25))
    s.add(el("rect", x=15, y=292, width=386, height=60, fill=NAVY, clip_path=clipid))
    s.add(el("path", d="M15 292 H401", stroke=INK, stroke_width=3, clip_path=clipid))
    # a wrecked rocket in the middle well
    s.add(el("ellipse", cx=210, cy=196, rx=120, ry=86, fill="#e2d3fa", stroke="#cdb8ef",
             stroke_width=2))
    rnd = random.Random(7)
    for k in range(6):
        x, y, r = 150 + k * 24 + rnd.uniform(-6, 6), 160 - abs(k - 2.5) * 8, 14 + rnd.uniform(0, 8)
        s.add(el("circle", cx=x, cy=y, r=r, fill="#b9b2d6", opacity=0.7))
    body = g(
        outlined("path", "#f4f6ff", d="M-18 30 V-12 Q-18 -44 0 -62 Q18 -44 18 -12 V30Z"),
        el("path", d="M-18 -12 Q-18 -44 0 -62 Q18 -44 18 -12Z", fill=CORAL),
        outlined("circle", CYAN, cx=0, cy=0, r=8),
        outlined("path", "#ff8a3a", d="M-18 14 L-32 34 L-18 30Z"),
        outlined("path", "#ff8a3a", d="M18 14 L32 34 L18 30Z"),
        el("path", d="M-8 -40 L2 -28 L-6 -18 L6 -4", fill="none", stroke=INK,
           stroke_width=2.5, stroke_linejoin="round"),
        transform="translate(214 200) rotate(118)")
    s.add(body)
    for x, y, a in ((150, 232, 20), (282, 214, -30), (262, 250, 60)):
        s.add(outlined("path", "#9aa3c8", d=poly_d([(x - 6, y - 4), (x + 7, y - 2), (x + 2, y + 6)]),
                       transform="rotate(%d %d %d)" % (a, x, y)))
    for x, y, r in ((130, 150, 7), (300, 160, 6), (318, 236, 5), (110, 222, 5)):
        s.add(sparkle(x, y, r, GOLD, 0.9))
    return s


def end_button(kind, state):
    s = Svg(108, 108)
    base = {"retry": MINT_D, "next": GOLD_D, "replay": VIOLET}[kind]
    body, press = disc_button(s, 54, 50, 44, base, state)
    s.add(body)
    col = PURE_WHITE if state != 2 else "#c9cbe0"
    if kind == "retry":
        s.add(icon_retry(54, 50 + press, 30, col))
    elif kind == "replay":
        s.add(icon_play(57, 50 + press, 26, col))
    else:
        s.add(icon_arrow_right(56, 50 + press, 28, col))
    return s


def light_disc(s, cx, cy, r, ring, state):
    if state == 2:
        ring = darken(grey_of(ring, 0.9), 0.15)
    press = 3 if state == 1 else 0
    s.add(outlined("circle", darken(ring, 0.45), cx=cx, cy=cy + 5, r=r))
    s.add(el("circle", cx=cx, cy=cy + press, r=r, fill=ring))
    face = s.rad([(0, "#fffdf6"), (0.7, CREAM if state != 2 else "#e3e3ee"),
                  (1, "#f0dcc8" if state != 2 else "#c9c9d8")], cx=0.4, cy=0.35, r=0.75)
    s.add(el("circle", cx=cx, cy=cy + press, r=r - 8, fill=face, stroke=darken(ring, 0.3),
             stroke_width=2))
    s.add(el("path", d=arc_d(cx, cy + press, r - 4, 295, 405), fill="none", stroke=PURE_WHITE,
             stroke_width=3, stroke_linecap="round", opacity=0.6))
    return press


def ads_button(state):
    s = Svg(124, 124)
    press = light_disc(s, 62, 58, 52, CYAN_D, state)
    y = 84 + press
    scr = "#2a2458" if state != 2 else "#8a8aa0"
    s.add(outlined("rect", scr, x=40, y=y - 15, width=44, height=30, rx=7))
    s.add(icon_play(63, y, 10, PURE_WHITE if state != 2 else "#c9cbe0"))
    return s


def coin_continue_button(state):
    s = Svg(124, 124)
    press = light_disc(s, 62, 58, 52, GOLD_D, state)
    s.add(el("rect", x=34, y=58 + press, width=56, height=26, rx=13,
             fill="#f3dcc0" if state != 2 else "#d6d6e2"))
    s.add(coin(s, 62, 36 + press, 15))
    s.add(el("path", d="M44 %s A18 18 0 0 1 44 %s" % (f(24 + press), f(48 + press)),
             fill="none"))
    return s


def use_button(state):
    s = Svg(150, 70)
    body, press = capsule(s, 5, 5, 140, 54, GOLD, state, light=0.7)
    s.add(body)
    return s


def score_bar(frame):
    s = Svg(150, 44)
    s.add(outlined("rect", "#2a2458", x=30, y=12, width=114, height=22, rx=11))
    if frame > 0:
        w = 106 * frame / 16.0
        fill = s.lin([(0, MINT), (1, CYAN)], 0, 0, 1, 0)
        s.add(el("rect", x=34, y=15, width=max(16, w), height=16, rx=8, fill=fill))
        s.add(el("path", d="M40 19 H%s" % f(max(40, 34 + max(16, w) - 8)), stroke=PURE_WHITE,
                 stroke_width=3, stroke_linecap="round", opacity=0.6))
    face = s.rad([(0, "#fff1b0"), (0.6, GOLD), (1, "#e59a1c")], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", face, cx=22, cy=22, r=16))
    s.add(el("circle", cx=22, cy=22, r=11, fill=CREAM, stroke="#d08418", stroke_width=1.5))
    s.add(el("path", d="M22 14 V22 L27 25", fill="none", stroke=INK, stroke_width=2.5,
             stroke_linecap="round", stroke_linejoin="round"))
    return s


STAR_SLOTS = ((62, 72, 30), (150, 56, 38), (238, 72, 30))


def stars_collected(count, lands, n_frames):
    frames = []
    for fr in range(n_frames):
        s = Svg(300, 120)
        for i, (x, y, r) in enumerate(STAR_SLOTS):
            s.add(star_slot(x, y + 2, r))
            if i >= count:
                continue
            d = fr - lands[i]
            if d < -3:
                continue
            sc = {-3: 0.3, -2: 0.62, -1: 0.95, 0: 1.28, 1: 1.12}.get(d, 1.0)
            if -1 <= d <= 2:
                glow = s.rad([(0, PURE_WHITE, 0.9), (1, GOLD, 0)])
                s.add(el("circle", cx=x, cy=y, r=r * (1.1 + 0.25 * d), fill=glow,
                         opacity=0.9 - 0.2 * (d + 1)))
            s.add(star_shape(s, x, y, r * sc))
            if 0 <= d <= 4:
                q = d / 4.0
                for k in range(6):
                    a = math.radians(k * 60 - 90 + 30 * i)
                    rr = r + 6 + 22 * q
                    s.add(sparkle(x + rr * math.cos(a), y + rr * math.sin(a),
                                  6 * (1.2 - q), PURE_WHITE if k % 2 else GOLD, 1 - 0.75 * q))
        frames.append(s)
    return frames


def gift_tray():
    s = Svg(640, 270)
    tray = s.lin([(0, PURPLE, 0.92), (1, NAVY, 0.96)])
    s.add(el("path", d="M0 40 Q0 20 20 20 H620 Q640 20 640 40 V270 H0Z", fill=tray,
             stroke=INK, stroke_width=3))
    s.add(el("path", d="M0 26 Q0 20 20 20 H620 Q640 20 640 26", fill="none", stroke=GOLD,
             stroke_width=4))
    # beam and pedestal under the ship sample (picture point 232, 65)
    beam = s.lin([(0, CYAN, 0), (1, CYAN, 0.35)])
    s.add(el("path", d="M202 20 L262 20 L300 130 L164 130Z", fill=beam))
    rays = []
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = math.radians(k * 30 + 12)
        rays.append("M232 65 L%s %s L%s %s Z" % (f(232 + 150 * math.cos(a0)), f(65 + 150 * math.sin(a0)),
                                                 f(232 + 150 * math.cos(a1)), f(65 + 150 * math.sin(a1))))
    clipid = s.clip(el("rect", x=0, y=22, width=640, height=248))
    s.add(el("path", d="".join(rays), fill=GOLD, opacity=0.07, clip_path=clipid))
    s.add(outlined("ellipse", "#2c2766", cx=232, cy=134, rx=80, ry=18))
    s.add(el("ellipse", cx=232, cy=130, rx=70, ry=12, fill=CYAN, opacity=0.45))
    for x, y, r in ((70, 60, 7), (150, 200, 5), (470, 210, 6), (590, 70, 8), (560, 160, 5),
                    (320, 230, 4)):
        s.add(sparkle(x, y, r, GOLD if r > 5 else PURE_WHITE, 0.8))
    return s


def gift_bunting():
    s = Svg(640, 120)
    cols = [CORAL, GOLD, CYAN, MINT]
    s.add(el("path", d="M0 18 Q320 46 640 18", fill="none", stroke=INK, stroke_width=3))
    for k in range(16):
        x = 20 + k * 40
        t = x / 640.0
        y = 18 + 28 * 4 * t * (1 - t) * 0.995
        s.add(outlined("path", cols[k % 4], d=poly_d([(x - 13, y), (x + 13, y), (x, y + 30)])))
        s.add(el("path", d="M%s %s L%s %s" % (f(x - 7), f(y + 4), f(x - 2), f(y + 14)),
                 stroke=PURE_WHITE, stroke_width=2.5, stroke_linecap="round", opacity=0.6))
    return s


# ---------------------------------------------------------------- tutorial tap

def hand(s, x, y):
    """A pointing glove whose fingertip is at (x, y)."""
    glove = "#fff6ea"
    shade = "#e8d6c6"
    parts = [
        outlined("rect", glove, x=x - 9, y=y - 4, width=18, height=50, rx=9),
        outlined("rect", glove, x=x + 5, y=y + 30, width=17, height=30, rx=8.5),
        outlined("rect", glove, x=x + 18, y=y + 35, width=16, height=28, rx=8),
        outlined("path", glove, d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            f(x - 9), f(y + 40), f(x - 26), f(y + 28), f(x - 28), f(y + 44),
            f(x - 12), f(y + 72), f(x + 8), f(y + 88), f(x + 28), f(y + 76),
            f(x + 34), f(y + 56), f(x + 14), f(y + 44), f(x - 9), f(y + 40))),
        el("path", d="M%s %s Q%s %s %s %s" % (f(x - 1), f(y + 52), f(x + 8), f(y + 62),
                                               f(x + 20), f(y + 58)),
           fill="none", stroke=shade, stroke_width=3, stroke_linecap="round"),
        el("rect", x=x - 5, y=y + 2, width=5, height=22, rx=2.5, fill=PURE_WHITE, opacity=0.8),
        outlined("rect", CORAL, x=x - 12, y=y + 66, width=40, height=14, rx=5,
                 transform="rotate(-18 %s %s)" % (f(x + 8), f(y + 73))),
    ]
    return "".join(parts)


def help_tap(frame):
    s = Svg(128, 128)
    tip = (52, 34)
    press = [0, 5, 8, 8, 6, 2][frame]
    ripple = [None, None, 0.0, 0.35, 0.7, 1.0][frame]
    if ripple is not None:
        for k, lag in enumerate((0.0, 0.3)):
            q = ripple - lag
            if q < 0:
                continue
            r = 8 + 30 * q
            s.add(el("circle", cx=tip[0], cy=tip[1], r=r, fill="none", stroke=CYAN,
                     stroke_width=5 * (1.1 - q), opacity=max(0.0, 1 - q)))
    if press >= 8:
        s.add(el("circle", cx=tip[0], cy=tip[1], r=9, fill=PURE_WHITE, opacity=0.9))
    s.add(hand(s, tip[0], tip[1] - 8 + press))
    return s


# ---------------------------------------------------------------- build

def build(w):
    G = "hud"
    w.save(G, "s_timer", [clock(k, medal_colour(k)) for k in range(16)])
    w.save(G, "s_timer_gold_t", loss_anim(4, GOLD, SILVER))
    w.save(G, "s_timer_silver_t", loss_anim(9, SILVER, BRONZE))
    w.save(G, "o_hud_yildiz3", [star_counter(k) for k in range(25)])
    w.save(G, "o_hud_yildizlar", coin_counter(), origin=[84, 26])
    w.save(G, "s_hud_background", hud_background())
    w.save(G, "s_icons", boost_icons())
    w.save(G, "button_boost", [boost_button("speed", k) for k in range(3)])
    w.save(G, "button_magnet", [boost_button("magnet", k) for k in range(3)])
    w.save(G, "s_bostsayi", [stock_digit(k) for k in range(10)])
    w.save(G, "s_digits", [big_digit(k) for k in range(10)])
    w.save(G, "o_minik_pref", mini_button(VIOLET, lambda x, y: icon_pause(x, y, 14)))
    w.save(G, "s_geri", mini_button(VIOLET, lambda x, y: icon_arrow_left(x - 1, y, 15)))
    w.save(G, "o_minik_retry", mini_button(MINT_D, lambda x, y: icon_retry(x, y, 16)))
    w.save(G, "o_minik_cik", mini_button(CORAL, lambda x, y: icon_door(x - 1, y, 14)))
    w.save(G, "o_minik_ses", [
        mini_button(GREY, lambda x, y: icon_speaker(x - 2, y, 15, False)),
        mini_button(CYAN_D, lambda x, y: icon_speaker(x - 2, y, 15, True))])
    w.save(G, "sprite94", [
        mini_button(GREY, lambda x, y: icon_note(x, y, 15, False)),
        mini_button(GOLD_D, lambda x, y: icon_note(x, y, 15, True))])
    w.save(G, "o_pause", pause_picture())
    w.save(G, "CinemaScreen", cinema_screen(), origin=[0, 0])
    w.save(G, "sprite176", cleared_panel())
    w.save(G, "sprite136", failed_panel())
    w.save(G, "o_level_cl_retry", [end_button("retry", k) for k in range(3)])
    w.save(G, "o_level_fl_retry", [end_button("retry", k) for k in range(3)])
    w.save(G, "o_level_clr_next", [end_button("next", k) for k in range(3)])
    # Watch the best run of the sector just cleared.
    w.save(G, "o_level_clr_replay", [end_button("replay", k) for k in range(3)])
    w.save(G, "o_level_fl_ads", [ads_button(k) for k in range(3)])
    w.save(G, "o_level_fl_yildizver", [coin_continue_button(k) for k in range(3)])
    w.save(G, "o_level_clr_use", [use_button(k) for k in range(3)])
    w.save(G, "o_level_kac_saniye", [score_bar(k) for k in range(17)])
    w.save(G, "s_y_toplama1", stars_collected(1, (8,), 14))
    w.save(G, "s_y_toplama2", stars_collected(2, (8, 13), 18))
    w.save(G, "s_y_toplama3", stars_collected(3, (4, 9, 16), 22))
    w.save(G, "o_level_clr_bonus1", gift_tray(), origin=[0, 270])
    w.save(G, "o_level_clr_bonus2", gift_bunting(), origin=[0, 120])
    w.save(G, "s_help_tap", [help_tap(k) for k in range(6)])
