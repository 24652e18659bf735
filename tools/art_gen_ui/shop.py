"""Shop and garage: ship pictures at both sizes, header, tabs, arrows, buy buttons, the gift
pack, the light burst, fuel tiles, labels, boosts, garage tiles, beam, side lights, hangar."""

import math
import os
import random
import re
import sys

from kit import capsule, coin, disc_button, icon_bolt, icon_magnet, sparkle, star_shape
from svg import (CORAL, CYAN, DEEP, GOLD, INK, MINT, NAVY, PURPLE, PURE_WHITE, Svg, darken, el, f,
                 g, grey_of, lighten, mix, outlined, poly_d, star_points)

import types  # noqa: E402
from importlib.machinery import SourceFileLoader  # noqa: E402

_ART_GEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art_gen")


def _load(name, file):
    # A generator module of the other kit, loaded by its path under its own name.
    loader = SourceFileLoader(name, os.path.join(_ART_GEN, file))
    mod = types.ModuleType(name)
    mod.__file__ = loader.path
    loader.exec_module(mod)
    return mod


# The ship drawings come from the hero generator, which writes through its own svg kit.
hero_svg = _load("hero_svg", "svg.py")
_ui_svg = sys.modules.get("svg")
sys.modules["svg"] = hero_svg
try:
    hero = _load("hero_ships", "hero.py")
finally:
    sys.modules["svg"] = _ui_svg

from palette import LILAC, ORANGE, STEEL, VIOLET  # noqa: E402

_embeds = [0]


def ship_svg(n, flame=False):
    """The hero generator's drawing of ship n on its 96 × 96 canvas, as (defs, body) text with
    ids of its own."""
    parts, engines, (outer, inner), lamp_at = hero.ship(n)
    s = hero_svg.Svg(96, 96)
    if flame:
        for (x, y, w) in engines:
            hero.flame(s, x, y, w, 18, outer, inner)
    hero.draw_ship(s, parts, lit=True)
    hero.lamp(s, lamp_at[0], lamp_at[1], on=True)
    _embeds[0] += 1
    tag = "h%d_" % _embeds[0]
    defs = re.sub(r'id="', 'id="' + tag, "".join(s.defs))
    body = "".join(s.body)
    defs = defs.replace("url(#", "url(#" + tag)
    body = body.replace("url(#", "url(#" + tag)
    return defs, body


def put_ship(s, n, cx, cy, scale, flame=False):
    defs, body = ship_svg(n, flame)
    s.defs.append(defs)
    s.add(g(body, transform="translate(%s %s) scale(%s) translate(-48 -48)" % (
        f(float(cx)), f(float(cy)), f(float(scale)))))


def glow(s, cx, cy, r, col, op):
    return el("circle", cx=cx, cy=cy, r=r, fill=s.rad([(0, col, op), (1, col, 0)]))


# ---------------------------------------------------------------- ship pictures

def shop_ship(n):
    s = Svg(220, 220)
    s.add(glow(s, 110, 104, 100, CYAN, 0.28))
    for k in range(10):
        a = math.radians(k * 36 + 8)
        x, y = 110 + math.cos(a) * 92, 108 + math.sin(a) * 92
        s.add(sparkle(x, y, 3 + (k % 3), PURE_WHITE if k % 2 else GOLD, 0.55))
    put_ship(s, n, 110, 104, 2.2)
    return s


def garage_ship(n):
    s = Svg(56, 96)
    plate = s.lin([(0, lighten(NAVY, 0.25)), (1, darken(NAVY, 0.2))], 0, 0, 1, 1)
    s.add(outlined("rect", plate, x=4, y=4, width=48, height=88, rx=12))
    s.add(el("rect", x=8, y=74, width=40, height=12, rx=6, fill=CYAN, opacity=0.25))
    s.add(el("path", d="M10 10 Q10 8 14 8 H30", stroke=PURE_WHITE, stroke_width=2.5,
             stroke_linecap="round", fill="none", opacity=0.45))
    put_ship(s, n, 28, 46, 0.82)
    return s


# ---------------------------------------------------------------- header and tabs

def header():
    s = Svg(540, 170)
    bar = s.lin([(0, lighten(NAVY, 0.12), 0.98), (0.7, NAVY, 0.96), (1, DEEP, 0.9)])
    s.add(el("path", d="M0 0 H540 V150 Q540 162 528 162 H12 Q0 162 0 150Z", fill=bar))
    s.add(el("path", d="M0 162 H540", stroke=INK, stroke_width=3))
    s.add(el("path", d="M12 159 H528", stroke=CYAN, stroke_width=2.5, opacity=0.6))
    s.add(el("path", d="M0 94 H540", stroke=INK, stroke_width=2, opacity=0.5))
    s.add(el("path", d="M0 96 H540", stroke=PURE_WHITE, stroke_width=1.5, opacity=0.12))
    rnd = random.Random(71)
    for _ in range(26):
        x, y = rnd.uniform(6, 534), rnd.uniform(6, 88)
        s.add(el("circle", cx=x, cy=y, r=rnd.uniform(0.6, 1.6), fill=PURE_WHITE,
                 opacity=rnd.uniform(0.25, 0.7)))
    for x in (150, 255):
        s.add(el("circle", cx=x, cy=52, r=3, fill=GOLD, opacity=0.65))
    return s


def icon_ship(s, cx, cy, r):
    put_ship(s, 0, cx, cy, r / 30.0)


def icon_fuel(s, cx, cy, r, col):
    drop = ("M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.2), f(cy - r * 0.55), f(cx + r * 0.72), f(cy - r * 0.1),
        f(cx + r * 0.72), f(cy + r * 0.3), f(r * 0.72), f(r * 0.72), f(cx - r * 0.72),
        f(cy + r * 0.3), f(cx - r * 0.72), f(cy - r * 0.1), f(cx - r * 0.2),
        f(cy - r * 0.55), f(cx), f(cy - r)))
    fill = s.lin([(0, lighten(col, 0.5)), (1, darken(col, 0.15))], 0, 0, 1, 1)
    s.add(outlined("path", fill, d=drop))
    s.add(el("path", d="M%s %s Q%s %s %s %s" % (f(cx - r * 0.4), f(cy + r * 0.05),
                                                 f(cx - r * 0.45), f(cy + r * 0.45),
                                                 f(cx - r * 0.1), f(cy + r * 0.62)),
             stroke=PURE_WHITE, stroke_width=2.5, fill="none", stroke_linecap="round", opacity=0.7))


def tab(number, lit):
    s = Svg(150, 70)
    base = [CORAL, ORANGE, VIOLET][number - 1]
    if not lit:
        base = darken(grey_of(base, 0.55), 0.35)
    body, _ = capsule(s, 6, 6, 138, 52, base, 0, lip=5, light=0.45 if lit else 0.25)
    s.add(body)
    if lit:
        s.add(el("rect", x=3, y=3, width=144, height=60, rx=30, fill="none", stroke=GOLD,
                 stroke_width=3))
    cx, cy = 75, 32
    if number == 1:
        icon_ship(s, cx, cy, 26)
    elif number == 2:
        icon_fuel(s, cx, cy + 2, 18, CYAN if lit else "#9fb4cc")
    else:
        s.add(icon_magnet(cx - 16, cy, 15))
        s.add(icon_bolt(cx + 18, cy, 16, GOLD if lit else "#d8d2b0"))
    return s


def arrow(pressed):
    s = Svg(64, 80)
    d = 2 if pressed else 0
    pts = [(8, 40 + d), (44, 8 + d), (44, 26 + d), (58, 26 + d), (58, 54 + d), (44, 54 + d),
           (44, 72 + d)]
    s.add(el("path", d=poly_d([(x + 2, y + 4) for x, y in pts]), fill=INK, opacity=0.4))
    fill = s.lin([(0, lighten(CYAN, 0.45)), (1, darken(CYAN, 0.2))], 0, 0, 1, 1)
    s.add(outlined("path", fill, d=poly_d(pts)))
    s.add(el("path", d="M14 %s L40 %s" % (f(38 + d), f(14 + d)), stroke=PURE_WHITE, stroke_width=3,
             stroke_linecap="round", opacity=0.6))
    return s


def buy_button(state):
    s = Svg(180, 80)
    base = GOLD if state != 2 else MINT
    body, press = capsule(s, 6, 8, 168, 58, base, 1 if state == 1 else 0, lip=6, light=0.6)
    if state == 2:
        body, press = capsule(s, 6, 8, 168, 58, mix(grey_of(MINT, 0.6), PURE_WHITE, 0.2), 0, lip=6,
                              light=0.6)
    s.add(body)
    if state != 2:
        s.add(coin(s, 48, 37 + press, 15))
    return s


def name_plate():
    s = Svg(200, 52)
    face = s.lin([(0, "#fffaf0"), (1, "#f1dcff")])
    s.add(outlined("rect", PURPLE, x=6, y=6, width=188, height=40, rx=20))
    s.add(el("rect", x=12, y=11, width=176, height=30, rx=15, fill=face))
    s.add(el("path", d="M28 16 H130", stroke=PURE_WHITE, stroke_width=3, stroke_linecap="round",
             opacity=0.8))
    return s


# ---------------------------------------------------------------- gift pack

def box(s, cx, base_y, w, h, lid_dy=0.0, lid_angle=0.0, open_=False, glow_op=0.0, shake=0.0):
    """A gift box standing on base_y, lid lifted by lid_dy and turned by lid_angle."""
    body = s.lin([(0, lighten(CORAL, 0.35)), (1, darken(CORAL, 0.2))], 0, 0, 1, 1)
    ribbon = s.lin([(0, lighten(GOLD, 0.4)), (1, darken(GOLD, 0.15))], 0, 0, 1, 1)
    x0 = cx - w / 2 + shake
    top = base_y - h
    out = []
    if glow_op > 0:
        out.append(glow(s, cx, top, w * 0.9, GOLD, glow_op))
    if open_:
        # the open box: a tray whose front sits low, the ship floats above it
        out.append(outlined("path", darken(CORAL, 0.45),
                            d=poly_d([(x0 + 6, top + 20), (x0 + w - 6, top + 20),
                                      (x0 + w, top + 34), (x0, top + 34)])))
    out.append(outlined("rect", body, x=x0, y=top + (30 if open_ else 0), width=w,
                        height=h - (30 if open_ else 0), rx=8))
    out.append(el("rect", x=cx - 12 + shake, y=top + (30 if open_ else 0), width=24,
                  height=h - (30 if open_ else 0), fill=ribbon))
    out.append(el("path", d="M%s %s V%s" % (f(x0 + 10), f(top + (40 if open_ else 12)),
                                            f(base_y - 14)),
                  stroke=PURE_WHITE, stroke_width=3, stroke_linecap="round", opacity=0.45))
    lid_w, lid_h = w + 18, 30
    lid = [outlined("rect", body, x=cx - lid_w / 2, y=top - lid_h + 8, width=lid_w,
                    height=lid_h, rx=8),
           el("rect", x=cx - 12, y=top - lid_h + 8, width=24, height=lid_h, fill=ribbon),
           outlined("path", ribbon, ow=2.5,
                    d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                        f(cx), f(top - lid_h + 8), f(cx - 40), f(top - lid_h - 30),
                        f(cx - 50), f(top - lid_h + 6), f(cx), f(top - lid_h + 8),
                        f(cx + 50), f(top - lid_h + 6), f(cx + 40), f(top - lid_h - 30),
                        f(cx), f(top - lid_h + 8)))]
    if not open_:
        tr = "translate(%s %s) rotate(%s %s %s)" % (f(shake), f(-lid_dy), f(lid_angle), f(cx),
                                                     f(top))
        out.append(g(*lid, transform=tr))
    return "".join(out)


def pack(frame):
    s = Svg(280, 400)
    cx, base = 140, 362
    if frame == 0:
        return s
    if frame in (1, 2, 3):
        shake = [0, 0, -3, 4][frame]
        glow_op = [0, 0, 0.25, 0.45][frame]
        s.add(box(s, cx, base, 170, 150, shake=shake, glow_op=glow_op))
        if frame == 3:
            for k in range(5):
                a = math.radians(200 + k * 35)
                s.add(el("path", d="M%s %s L%s %s" % (
                    f(cx + math.cos(a) * 96), f(base - 150 + math.sin(a) * 40),
                    f(cx + math.cos(a) * 120), f(base - 150 + math.sin(a) * 55)),
                    stroke=GOLD, stroke_width=3, stroke_linecap="round", opacity=0.9))
        return s
    if frame in (4, 5, 6, 7):
        t = (frame - 3) / 4.0
        s.add(glow(s, cx, base - 150, 90 + 60 * t, GOLD, 0.5 + 0.3 * t))
        s.add(box(s, cx, base, 170, 150, lid_dy=30 + 90 * t, lid_angle=-25 * t,
                  glow_op=0.2))
        for k in range(8):
            a = math.radians(k * 45 + frame * 11)
            r = 60 + 70 * t
            s.add(sparkle(cx + math.cos(a) * r, base - 150 + math.sin(a) * r * 0.6,
                          5 + 3 * (k % 2), PURE_WHITE if k % 2 else GOLD, 1 - 0.5 * t))
        return s
    # open: the box's lower part as a cradle, ribbons falling at the sides
    s.add(glow(s, cx, base - 70, 120, CYAN, 0.18))
    s.add(box(s, cx, base, 170, 62, open_=True))
    for side in (-1, 1):
        x = cx + side * 96
        s.add(outlined("path", GOLD, ow=2,
                       d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
                           f(x), f(base - 60), f(x + side * 14), f(base - 30), f(x + side * 4),
                           f(base - 4), f(x + side * 14), f(base - 4), f(x + side * 26),
                           f(base - 34), f(x + side * 10), f(base - 62))))
    return s


def light_burst():
    s = Svg(480, 480)
    c = 240
    rays = []
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 9)
        rays.append("M%s %s L%s %s L%s %sZ" % (f(c), f(c), f(c + 236 * math.cos(a0)),
                                              f(c + 236 * math.sin(a0)),
                                              f(c + 236 * math.cos(a1)),
                                              f(c + 236 * math.sin(a1))))
    fill = s.rad([(0, PURE_WHITE, 0.95), (0.35, GOLD, 0.7), (1, GOLD, 0)], user=True, cx=c, cy=c,
                 r=236)
    s.add(el("path", d="".join(rays), fill=fill))
    s.add(glow(s, c, c, 120, PURE_WHITE, 0.8))
    return s


# ---------------------------------------------------------------- fuels

def fuel_tile(state):
    s = Svg(76, 76)
    c = 38
    rim = [STEEL, CYAN, "#4a4f70"][state]
    plate = s.lin([(0, lighten(NAVY, 0.2)), (1, darken(NAVY, 0.3))], 0, 0, 1, 1)
    s.add(outlined("rect", plate, x=5, y=5, width=66, height=66, rx=16))
    s.add(el("rect", x=9, y=9, width=58, height=58, rx=13, fill="none", stroke=rim,
             stroke_width=3, opacity=0.9 if state != 2 else 0.6))
    if state == 1:
        s.add(glow(s, c, c, 30, CYAN, 0.35))
    # the burner's nozzle ring in the middle
    port = s.rad([(0, "#05060f"), (0.7, DEEP), (1, darken(rim, 0.3))], cx=0.45, cy=0.4, r=0.6)
    s.add(outlined("circle", port, cx=c, cy=c + 4, r=14, ow=2))
    if state == 2:
        # closed: a shutter with hazard stripes
        s.add(el("rect", x=16, y=24, width=44, height=28, rx=6, fill="#3b3f5c", stroke=INK,
                 stroke_width=2))
        for k in range(5):
            x = 18 + k * 9
            s.add(el("path", d="M%d 50 L%d 26" % (x, x + 7), stroke=GOLD, stroke_width=3,
                     opacity=0.45))
    s.add(el("path", d="M14 18 Q14 12 20 12 H44", stroke=PURE_WHITE, stroke_width=2.5,
             stroke_linecap="round", fill="none", opacity=0.4))
    return s


def selected_arrow():
    s = Svg(24, 24)
    s.add(outlined("path", GOLD, ow=2, d=poly_d([(22, 12), (4, 2), (9, 12), (4, 22)])))
    return s


def fuel_label():
    s = Svg(150, 44)
    face = s.lin([(0, lighten(NAVY, 0.3)), (1, NAVY)])
    s.add(outlined("rect", face, x=6, y=6, width=138, height=32, rx=16))
    icon_fuel(s, 28, 23, 11, CYAN)
    for k in range(4):
        s.add(el("rect", x=48 + k * 22, y=16, width=16, height=12, rx=3,
                 fill=CYAN if k < 3 else "#2a2f58", opacity=0.8))
    return s


# ---------------------------------------------------------------- boosts

def boost(item):
    s = Svg(200, 200)
    c = 100
    col = [CORAL, CORAL, GOLD][item]
    s.add(glow(s, c, c, 96, col, 0.3))
    body, _ = disc_button(s, c, c - 4, 66, [PURPLE, VIOLET, NAVY][item], 0, lip=7)
    s.add(body)
    if item == 0:
        s.add(icon_magnet(c, c - 4, 40))
    elif item == 1:
        s.add(icon_magnet(c - 30, c + 10, 24))
        s.add(icon_magnet(c + 30, c + 10, 24))
        s.add(icon_magnet(c, c - 26, 26))
        s.add(outlined("circle", GOLD, cx=c + 48, cy=c - 44, r=16, ow=2))
    else:
        s.add(icon_bolt(c, c - 4, 42, GOLD))
        for k in range(3):
            y = c - 24 + k * 20
            s.add(el("path", d="M%d %d H%d" % (c - 62, y, c - 38), stroke=PURE_WHITE,
                     stroke_width=4, stroke_linecap="round", opacity=0.7))
    for k in range(6):
        a = math.radians(k * 60 + 20)
        s.add(sparkle(c + math.cos(a) * 84, c + math.sin(a) * 84, 4 + k % 2 * 2, PURE_WHITE, 0.7))
    return s


# ---------------------------------------------------------------- garage

def mark():
    s = Svg(28, 24)
    s.add(outlined("path", PURE_WHITE, ow=2, d=poly_d([(3, 3), (25, 3), (14, 21)])))
    return s


def beam():
    s = Svg(180, 340)
    fill = s.lin([(0, CYAN, 0), (0.55, CYAN, 0.22), (1, PURE_WHITE, 0.5)])
    s.add(el("path", d="M60 0 H120 L176 330 H4Z", fill=fill))
    core = s.lin([(0, PURE_WHITE, 0), (1, PURE_WHITE, 0.45)])
    s.add(el("path", d="M80 0 H100 L124 330 H56Z", fill=core))
    s.add(el("ellipse", cx=90, cy=330, rx=88, ry=10, fill=CYAN, opacity=0.5))
    return s


def side_light(frame):
    s = Svg(20, 60)
    cols = [None, CORAL, GOLD, CYAN, MINT, LILAC]
    s.add(outlined("rect", "#2c2f52", x=4, y=4, width=12, height=52, rx=6, ow=2))
    if cols[frame]:
        s.add(glow(s, 10, 30, 10, cols[frame], 0.9))
        s.add(el("rect", x=7, y=10, width=6, height=40, rx=3, fill=cols[frame]))
        s.add(el("rect", x=8, y=12, width=2, height=20, rx=1, fill=PURE_WHITE, opacity=0.7))
    else:
        s.add(el("rect", x=7, y=10, width=6, height=40, rx=3, fill="#454a70"))
    return s


def hangar():
    """The hangar wall in light greys: the game tints it (80, 150, 150). The screen's
    540 × 960 layout sits 220 below the picture's top; the rest covers taller screens."""
    s = Svg(540, 1400)
    T = 220  # picture y of the layout's top
    wall = s.lin([(0, "#d4d8e2"), (0.45, "#a8adbd"), (1, "#6a6f82")])
    s.add(el("rect", x=0, y=0, width=540, height=T + 430, fill=wall))
    # ribbed panels
    for x in range(0, 540, 90):
        for top, h in ((T - 200, 150), (T + 170, 240)):
            s.add(el("rect", x=x + 4, y=top, width=82, height=h, rx=6, fill="#9aa0b4",
                     stroke="#4a4e60", stroke_width=2))
            s.add(el("path", d="M%d %d V%d" % (x + 45, top + 10, top + h - 10),
                     stroke="#5a5f74", stroke_width=2, opacity=0.6))
    # roof truss
    for x in range(0, 560, 60):
        s.add(el("path", d="M%d %d L%d %d L%d %d" % (x, T, x + 30, T + 100, x + 60, T),
                 fill="none", stroke="#3e4252", stroke_width=5))
    s.add(el("rect", x=0, y=T - 8, width=540, height=10, fill="#50556a"))
    s.add(el("rect", x=0, y=T + 96, width=540, height=14, fill="#50556a"))
    # the bay floor with guide lines towards the pad
    fy = T + 430
    floor = s.lin([(0, "#8d93a8"), (0.6, "#5a5f74"), (1, "#3a3e4e")])
    s.add(el("path", d="M0 %d H540 V1400 H0Z" % fy, fill=floor))
    s.add(el("path", d="M0 %d H540" % fy, stroke="#2e3140", stroke_width=4))
    for k in range(-5, 6):
        s.add(el("path", d="M%d 1400 L%d %d" % (270 + k * 220, 270 + k * 40, fy),
                 stroke="#f4f6ff", stroke_width=2, opacity=0.18))
    for y in (520, 620, 740, 880, 1040, 1120):
        s.add(el("path", d="M0 %d H540" % (T + y), stroke="#f4f6ff", stroke_width=1.5,
                 opacity=0.12))
    # the launch pad under the preview
    py = T + 800
    s.add(el("ellipse", cx=270, cy=py, rx=120, ry=26, fill="#e8ebf5", stroke="#2e3140",
             stroke_width=4))
    s.add(el("ellipse", cx=270, cy=py - 4, rx=90, ry=16, fill="#ffffff", opacity=0.6))
    for k in range(8):
        a = math.radians(k * 45)
        s.add(el("circle", cx=270 + 104 * math.cos(a), cy=py + 21 * math.sin(a), r=3.5,
                 fill="#ffffff"))
    # hazard stripes along the top of the floor
    for x in range(0, 540, 30):
        s.add(el("path", d="M%d %d L%d %d L%d %d L%d %dZ" % (
            x, fy + 2, x + 12, fy + 14, x + 26, fy + 14, x + 14, fy + 2),
            fill="#2e3140", opacity=0.55))
    return s


def build(w):
    G = "shop"
    w.save(G, "s_shop_gemi", [shop_ship(n) for n in range(15)])
    w.save(G, "o_shop_ust", header())
    w.save(G, "o_shop_tab", [tab(n, lit) for n in (1, 2, 3) for lit in (False, True)])
    w.save(G, "s_shop_ok", [arrow(False), arrow(True)])
    w.save(G, "s_shop_harca", [buy_button(k) for k in range(3)])
    w.save(G, "s_shop_isim", name_plate())
    w.save(G, "o_shop_paket", [pack(k) for k in range(9)], origin=[140, 276])
    w.save(G, "o_isik", light_burst())
    w.save(G, "o_efekt", [fuel_tile(k) for k in range(3)])
    w.save(G, "s_shop_secili", selected_arrow(), origin=[24, 12])
    w.save(G, "o_shop_YakitSekli", fuel_label())
    w.save(G, "o_shop_boosts", [boost(k) for k in range(3)])
    G = "garage"
    w.reset_group(G)
    w.save(G, "s_garage_gemi", [garage_ship(n) for n in range(15)])
    w.save(G, "s_garage_isaret", mark())
    w.save(G, "o_huzme", beam(), origin=[90, 340])
    w.save(G, "o_garaj_isiklar_yan", [side_light(k) for k in range(6)])
    w.save(G, "object241", hangar(), origin=[270, 220])
