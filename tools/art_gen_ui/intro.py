"""The intro: the four storyboard pictures, the drifting clouds and the fliers of the first
screen, and the sky, mountain and climbing rocket of the second."""

import math
import random

from kit import sparkle, star_shape
from menu import flame, puff, ship_body
from svg import (CORAL, CREAM, CYAN, DEEP, GOLD, INK, MINT, NAVY, PURPLE, PURE_WHITE, Svg, darken,
                 el, f, g, lighten, mix, outlined, poly_d, smooth_d)

from palette import LILAC  # noqa: E402
BOARD = 460
FRAME_R = 30


# ---------------------------------------------------------------- pieces

def night_sky(s, w, h, seed, glow=0.0, count=90, band=True):
    """A deep sky with a faint milky band and many small stars."""
    rnd = random.Random(seed)
    sky = s.lin([(0, "#070a22"), (0.55, NAVY), (1, mix(PURPLE, CORAL, 0.25 + glow))])
    out = [el("rect", x=0, y=0, width=w, height=h, fill=sky)]
    if band:
        bandf = s.lin([(0, LILAC, 0), (0.5, LILAC, 0.22), (1, LILAC, 0)], x1=0, y1=0, x2=1, y2=1)
        out.append(el("path", d="M%s 0 L%s 0 L%s %s L%s %sZ" % (
            f(w * 0.15), f(w * 0.55), f(w * 1.05), f(h * 0.75), f(w * 0.6), f(h * 0.85)),
            fill=bandf, filter=s.blur(14)))
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.8)
        r = rnd.choice((0.8, 1.0, 1.2, 1.5, 2.0))
        col = rnd.choice((PURE_WHITE, PURE_WHITE, "#dfe6ff", "#ffe9b8", "#bfefff"))
        out.append(el("circle", cx=x, cy=y, r=r, fill=col, opacity=rnd.uniform(0.5, 1)))
    for _ in range(6):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(15, h * 0.6)
        out.append(sparkle(x, y, rnd.uniform(5, 8), PURE_WHITE, 0.9))
    return "".join(out)


def little_planet(s, cx, top, r, lit=0.0):
    """The small world: a round green-blue hill whose curve fills the bottom of the picture."""
    cy = top + r
    land = s.rad([(0, lighten("#5fd38a", 0.25 + lit * 0.2)), (0.6, "#3aa57a"), (1, "#1f5b6e")],
                 cx=0.35, cy=0.1, r=0.9)
    glow = s.rad([(0.8, CYAN, 0.45), (1, CYAN, 0)], cx=0.5, cy=0.5, r=0.5)
    out = [el("circle", cx=cx, cy=cy, r=r * 1.06, fill=glow),
           outlined("circle", land, cx=cx, cy=cy, r=r)]
    # a darker band of meadow and a few craters, following the curve
    out.append(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (
        f(cx - r * 0.92), f(cy - r * 0.38), f(r * 0.95), f(r * 0.95), f(cx + r * 0.92),
        f(cy - r * 0.38)), fill="none", stroke="#2e8a6c", stroke_width=10, opacity=0.5))
    out.append(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (
        f(cx - r * 0.7), f(cy - r * 0.76), f(r * 0.98), f(r * 0.98), f(cx + r * 0.25),
        f(cy - r * 0.97)), fill="none", stroke=PURE_WHITE, stroke_width=4, opacity=0.35,
        stroke_linecap="round"))
    return "".join(out)


def surface_y(cx, top, r, x):
    """Height of the little planet's surface at x."""
    dx = x - cx
    return top + r - math.sqrt(max(0.0, r * r - dx * dx))


def house(x, base, lit):
    w, h = 44, 30
    win = GOLD if lit else "#7a6aa8"
    out = [outlined("rect", "#e8d8c8", x=x - w / 2, y=base - h, width=w, height=h),
           outlined("path", CORAL, d=poly_d([(x - w / 2 - 6, base - h + 2), (x, base - h - 22),
                                              (x + w / 2 + 6, base - h + 2)])),
           outlined("rect", win, ow=2, x=x - 14, y=base - h + 9, width=11, height=11),
           outlined("rect", "#8a5a4a", ow=2, x=x + 5, y=base - 19, width=10, height=19),
           outlined("rect", "#d6c0b0", ow=2, x=x + 10, y=base - h - 20, width=7, height=12)]
    if lit:
        halo = el("circle", cx=x - 8.5, cy=base - h + 14.5, r=16, fill=GOLD, opacity=0.25)
        out.insert(0, halo)
    return "".join(out)


def tree(x, base, k=1.0):
    return (outlined("rect", "#6b4a3a", ow=2, x=x - 3 * k, y=base - 16 * k, width=6 * k,
                     height=16 * k) +
            outlined("circle", "#2f9a6a", x=0, cx=x, cy=base - 24 * k, r=13 * k) +
            el("circle", cx=x - 4 * k, cy=base - 28 * k, r=4 * k, fill=PURE_WHITE, opacity=0.3))


def pilot(x, base, k=1.0, look_up=False, wave=False):
    """A tiny figure in a round helmet."""
    head_y = base - 26 * k
    out = [outlined("path", "#f4f6ff", ow=2, d="M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
        f(x - 7 * k), f(base), f(x - 8 * k), f(base - 18 * k), f(x), f(base - 19 * k),
        f(x + 8 * k), f(base - 18 * k), f(x + 7 * k), f(base))),
        outlined("circle", "#f4f6ff", ow=2, cx=x, cy=head_y, r=8 * k),
        el("circle", cx=x + (1.5 if not look_up else 0.5) * k, cy=head_y - (2 if look_up else 0) * k,
           r=5 * k, fill=CYAN, stroke=INK, stroke_width=1.5)]
    if wave:
        out.append(el("path", d="M%s %s L%s %s" % (f(x + 6 * k), f(base - 14 * k), f(x + 14 * k),
                                                   f(base - 28 * k)),
                      stroke=INK, stroke_width=6 * k, stroke_linecap="round"))
        out.append(el("path", d="M%s %s L%s %s" % (f(x + 6 * k), f(base - 14 * k), f(x + 14 * k),
                                                   f(base - 28 * k)),
                      stroke="#f4f6ff", stroke_width=3 * k, stroke_linecap="round"))
    return "".join(out)


def small_rocket(s, cx, base, k, fire=0):
    out = []
    if fire:
        out.append(flame(s, cx, base - 6 * k, fire * k, 14 * k, 0.05))
    out.append(ship_body(s, cx, base, k))
    return "".join(out)


def guide_star(s, cx, cy, r, strength=1.0):
    halo = s.rad([(0, PURE_WHITE, 0.9 * strength), (0.3, GOLD, 0.5 * strength), (1, GOLD, 0)])
    return (el("circle", cx=cx, cy=cy, r=r * 3.2, fill=halo) +
            star_shape(s, cx, cy, r, GOLD) + sparkle(cx, cy, r * 1.6, PURE_WHITE, 0.9))


def board_frame(s, content):
    clip = s.clip(el("rect", x=12, y=12, width=BOARD - 24, height=BOARD - 24, rx=FRAME_R - 8))
    edge = s.lin([(0, "#fffaf0"), (1, "#e9d8ff")])
    return (el("rect", x=8, y=14, width=BOARD - 12, height=BOARD - 14, rx=FRAME_R, fill=INK,
               opacity=0.25) +
            outlined("rect", edge, x=4, y=4, width=BOARD - 12, height=BOARD - 12, rx=FRAME_R) +
            g(content, clip_path=clip) +
            el("rect", x=12, y=12, width=BOARD - 24, height=BOARD - 24, rx=FRAME_R - 8,
               fill="none", stroke=INK, stroke_width=4) +
            el("path", d="M26 64 Q26 26 64 26 H150", fill="none", stroke=PURE_WHITE, stroke_width=3,
               stroke_linecap="round", opacity=0.18))


# ---------------------------------------------------------------- the four pictures

PX, PTOP, PR = 230, 300, 330  # the little planet: centre x, top of the hill, radius


def scene_world(s, lit, seed):
    out = [night_sky(s, BOARD, BOARD, seed)]
    out.append(little_planet(s, PX, PTOP, PR))
    hx = 150
    out.append(tree(96, surface_y(PX, PTOP, PR, 96) + 4, 0.9))
    out.append(house(hx, surface_y(PX, PTOP, PR, hx) + 4, lit))
    out.append(tree(330, surface_y(PX, PTOP, PR, 330) + 4, 1.1))
    return out


def picture_lonely():
    """A small world under a sky full of stars; the rocket waits beside the house."""
    s = Svg(BOARD, BOARD)
    parts = scene_world(s, True, 11)
    rx = 262
    parts.append(el("ellipse", cx=rx, cy=surface_y(PX, PTOP, PR, rx) + 6, rx=30, ry=6,
                    fill=INK, opacity=0.35))
    parts.append(small_rocket(s, rx, surface_y(PX, PTOP, PR, rx) + 6, 0.5))
    parts.append(pilot(206, surface_y(PX, PTOP, PR, 206) + 4, 0.9))
    # the far-off star the story is about, small and alone
    parts.append(guide_star(s, 372, 86, 7, 0.6))
    s.add(board_frame(s, "".join(parts)))
    return s


def picture_signal():
    """A star falls toward the little world and calls: rings of light spread from it."""
    s = Svg(BOARD, BOARD)
    parts = scene_world(s, True, 11)
    sx, sy = 330, 104
    trail = s.lin([(0, PURE_WHITE, 0), (0.7, GOLD, 0.55), (1, PURE_WHITE, 0.95)], x1=0, y1=0, x2=1, y2=1)
    parts.append(el("path", d="M%s %s L%s %s L%s %sZ" % (f(sx - 250), f(sy - 120), f(sx - 4),
                                                        f(sy - 9), f(sx + 5), f(sy + 7)),
                    fill=trail))
    for k, rr in enumerate((34, 58, 84)):
        parts.append(el("circle", cx=sx, cy=sy, r=rr, fill="none", stroke=GOLD,
                        stroke_width=4 - k, opacity=0.7 - 0.2 * k))
    parts.append(guide_star(s, sx, sy, 15, 1.0))
    rx = 262
    parts.append(el("ellipse", cx=rx, cy=surface_y(PX, PTOP, PR, rx) + 6, rx=30, ry=6,
                    fill=INK, opacity=0.35))
    parts.append(small_rocket(s, rx, surface_y(PX, PTOP, PR, rx) + 6, 0.5))
    # the pilot has run out and looks up, pointing
    parts.append(pilot(206, surface_y(PX, PTOP, PR, 206) + 4, 0.9, look_up=True, wave=True))
    parts.append(el("path", d="M200 %s q4 -10 12 -14" % f(surface_y(PX, PTOP, PR, 200) - 34),
                    fill="none", stroke=PURE_WHITE, stroke_width=2, opacity=0.8,
                    stroke_linecap="round"))
    s.add(board_frame(s, "".join(parts)))
    return s


def picture_ready():
    """The rocket readied on its pad: the gantry, the lamps, the pilot's spanner, sparks."""
    s = Svg(BOARD, BOARD)
    parts = [night_sky(s, BOARD, BOARD, 23, glow=0.1, count=60)]
    # ground of the pad, seen close
    ground = s.lin([(0, "#3aa57a"), (1, "#1f5b6e")])
    parts.append(outlined("path", ground, d="M-10 370 Q230 340 470 370 V470 H-10Z"))
    parts.append(outlined("rect", "#8a93c4", x=130, y=352, width=200, height=22, rx=6))
    parts.append(el("path", d="M140 362 H320", stroke=PURE_WHITE, stroke_width=3, opacity=0.5))
    # lamp beams from both sides
    for lx, d in ((40, 1), (420, -1)):
        beam = s.lin([(0, GOLD, 0.55), (1, GOLD, 0)], x1=0 if d > 0 else 1, y1=1,
                     x2=1 if d > 0 else 0, y2=0)
        parts.append(el("path", d="M%s 340 L%s 90 L%s 40Z" % (f(lx), f(lx + d * 230),
                                                             f(lx + d * 150)),
                        fill=beam))
        parts.append(outlined("rect", "#5a6088", x=lx - 6, y=330, width=12, height=40))
        parts.append(outlined("circle", GOLD, ow=2.5, cx=lx, cy=330, r=9))
    # the gantry
    gx = 316
    parts.append(outlined("rect", CORAL, x=gx, y=120, width=16, height=236))
    for k in range(6):
        y0 = 130 + k * 38
        parts.append(el("path", d="M%s %s L%s %s" % (f(gx + 2), f(y0), f(gx + 14), f(y0 + 34)),
                        stroke=INK, stroke_width=3))
    parts.append(outlined("rect", CORAL, x=268, y=170, width=56, height=10))
    parts.append(outlined("rect", CORAL, x=268, y=250, width=56, height=10))
    # the rocket, big and close
    parts.append(ship_body(s, 230, 356, 1.75))
    # the pilot on the arm with a spanner, sparks flying
    parts.append(pilot(300, 250, 1.1))
    parts.append(el("path", d="M286 232 L270 222", stroke=INK, stroke_width=8,
                    stroke_linecap="round"))
    parts.append(el("path", d="M286 232 L270 222", stroke="#d6dcf0", stroke_width=4,
                    stroke_linecap="round"))
    for k, (dx, dy) in enumerate(((-14, -10), (-20, 4), (-8, -18), (-24, -6))):
        parts.append(sparkle(266 + dx, 222 + dy, 5 - k * 0.6, GOLD))
    # the star still waiting in the sky
    parts.append(guide_star(s, 96, 84, 10, 0.8))
    s.add(board_frame(s, "".join(parts)))
    return s


def picture_liftoff():
    """Lift-off: the rocket climbs on a bright flame toward the star, smoke rolling below."""
    s = Svg(BOARD, BOARD)
    parts = [night_sky(s, BOARD, BOARD, 37, glow=0.25)]
    parts.append(little_planet(s, PX, 360, 300, lit=0.3))
    parts.append(house(120, surface_y(PX, 360, 300, 120) + 4, True))
    parts.append(tree(66, surface_y(PX, 360, 300, 66) + 4, 0.8))
    parts.append(pilot(172, surface_y(PX, 360, 300, 172) + 4, 0.85, look_up=True, wave=True))
    # smoke rolling over the pad
    rnd = random.Random(5)
    for k in range(11):
        x = 200 + rnd.uniform(-70, 110)
        y = 350 + rnd.uniform(-20, 16)
        parts.append(puff(s, x, y, rnd.uniform(16, 28), 0.95))
    # the trail and the rocket
    trail = s.lin([(0, GOLD, 0.7), (1, GOLD, 0)])
    parts.append(el("path", d="M266 250 L282 250 L300 352 L250 352Z", fill=trail))
    parts.append(g(flame(s, 0, -6, 70, 15, 0.08), ship_body(s, 0, 0, 0.9),
                   transform="translate(274 236) rotate(12)"))
    parts.append(guide_star(s, 372, 70, 13, 1.0))
    parts.append(el("path", d="M300 150 Q336 110 360 86", fill="none", stroke=PURE_WHITE,
                    stroke_width=2.5, stroke_dasharray="2 9", stroke_linecap="round",
                    opacity=0.7))
    s.add(board_frame(s, "".join(parts)))
    return s


# ---------------------------------------------------------------- decorations

def cloud(k):
    """Paper-cut clouds that read on the paper and on the night sky."""
    rnd = random.Random(40 + k)
    cw, ch = [(210, 96), (170, 84), (130, 70)][k]
    s = Svg(210, 96)
    w, h = cw, ch
    base = [("#e8ecff", "#b9c2ee"), ("#f3e8ff", "#c7b4ee"), ("#e6f6ff", "#aed8ee")][k]
    face = s.lin([(0, base[0]), (1, base[1])])
    pts = []
    n = 9
    for i in range(n):
        t = i / (n - 1.0)
        x = 14 + (w - 28) * t
        bump = math.sin(t * math.pi) * (h * 0.38) + rnd.uniform(0, h * 0.12)
        pts.append((x, h * 0.72 - bump))
    pts += [(w - 12, h * 0.78), (12, h * 0.78)]
    ox, oy = (210 - cw) / 2, (96 - ch) / 2
    pts = [(x + ox, y + oy) for x, y in pts]
    s.add(el("path", d=smooth_d(pts), fill=INK, opacity=0.18, transform="translate(3 5)"))
    s.add(outlined("path", face, ow=2.5, d=smooth_d(pts)))
    s.add(el("path", d="M%s %s Q%s %s %s %s" % (f(ox + w * 0.25), f(oy + h * 0.42), f(ox + w * 0.4),
                                               f(oy + h * 0.2), f(ox + w * 0.58), f(oy + h * 0.24)),
             fill="none", stroke=PURE_WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7))
    return s


def paper_plane():
    s = Svg(84, 52)
    s.add(outlined("path", "#f4f6ff", d="M6 30 L78 8 L40 46 L34 34Z"))
    s.add(outlined("path", "#c9d0f0", ow=2, d="M34 34 L78 8 L30 40Z"))
    s.add(el("path", d="M4 40 q10 -2 16 4", fill="none", stroke=INK, stroke_width=2,
             stroke_dasharray="3 5", opacity=0.45))
    return s


def bird(k):
    s = Svg(56, 34)
    col = [CORAL, "#4a7dff"][k]
    s.add(outlined("path", col, d="M4 18 Q16 4 28 16 Q40 4 52 18 Q40 12 28 22 Q16 12 4 18Z"))
    s.add(el("circle", cx=28, cy=18, r=3, fill=INK))
    return s


# ---------------------------------------------------------------- second screen

SKY_W, SKY_H = 640, 1320


def big_sky():
    s = Svg(SKY_W, SKY_H)
    rnd = random.Random(77)
    sky = s.lin([(0, "#04061a"), (0.45, "#0d1240"), (0.78, PURPLE), (1, mix(CORAL, PURPLE, 0.5))])
    s.add(el("rect", x=0, y=0, width=SKY_W, height=SKY_H, fill=sky))
    band = s.lin([(0, LILAC, 0), (0.5, LILAC, 0.2), (1, LILAC, 0)], x1=0, y1=0, x2=1, y2=1)
    s.add(el("path", d="M0 180 L180 0 H420 L0 760Z", fill=band, filter=s.blur(30)))
    for _ in range(320):
        x, y = rnd.uniform(0, SKY_W), rnd.uniform(0, SKY_H * 0.85)
        r = rnd.choice((0.7, 0.9, 1.1, 1.4, 1.8, 2.2))
        col = rnd.choice((PURE_WHITE, PURE_WHITE, "#dfe6ff", "#ffe9b8", "#bfefff"))
        s.add(el("circle", cx=x, cy=y, r=r, fill=col, opacity=rnd.uniform(0.45, 1)))
    for _ in range(14):
        s.add(sparkle(rnd.uniform(30, SKY_W - 30), rnd.uniform(30, SKY_H * 0.7),
                      rnd.uniform(5, 9), PURE_WHITE, 0.9))
    # a distant ringed planet and the guiding star
    pl = s.rad([(0, lighten(CYAN, 0.3)), (0.7, "#3a7acc"), (1, "#1b1f4b")], cx=0.35, cy=0.3)
    s.add(el("ellipse", cx=470, cy=430, rx=78, ry=18, fill="none", stroke="#bff3ff",
             stroke_width=5, opacity=0.5, transform="rotate(-16 470 430)"))
    s.add(outlined("circle", pl, cx=470, cy=430, r=44))
    s.add(el("path", d="M426 426 A44 44 0 0 0 514 434", fill="none", stroke="#bff3ff",
             stroke_width=5, opacity=0.8, transform="rotate(-16 470 430)"))
    halo = s.rad([(0, PURE_WHITE, 0.9), (0.3, GOLD, 0.45), (1, GOLD, 0)])
    s.add(el("circle", cx=250, cy=300, r=70, fill=halo))
    s.add(star_shape(s, 250, 300, 20, GOLD))
    s.add(sparkle(250, 300, 34, PURE_WHITE, 0.9))
    # the glow of the horizon
    glow = s.lin([(0, CORAL, 0), (1, "#ff8a3d", 0.45)])
    s.add(el("rect", x=0, y=SKY_H - 360, width=SKY_W, height=360, fill=glow))
    return s


def mountain():
    s = Svg(640, 330)
    back = s.lin([(0, "#3a2e6e"), (1, "#1b1f4b")])
    front = s.lin([(0, "#2a2450"), (1, "#0b0e2a")])
    s.add(outlined("path", back, d="M0 330 V170 L90 110 L170 150 L250 70 L330 140 L420 90 "
                                 "L520 160 L640 120 V330Z"))
    s.add(el("path", d="M250 70 L272 90 L262 96 L250 88 L236 98 L228 92Z", fill="#e6e9ff",
             opacity=0.85))
    s.add(el("path", d="M420 90 L440 104 L428 110 L414 102 L404 108Z", fill="#e6e9ff",
             opacity=0.8))
    s.add(outlined("path", front, d="M0 330 V230 L110 180 L200 220 L300 160 L400 210 L500 180 "
                                  "L640 240 V330Z"))
    # the launch pad lights on the ridge
    for x in (268, 300, 332):
        s.add(el("circle", cx=x, cy=172, r=3.5, fill=GOLD))
        s.add(el("circle", cx=x, cy=172, r=9, fill=GOLD, opacity=0.25))
    return s


def climbing_rocket(k):
    s = Svg(120, 250)
    cx = 60
    base = 150
    s.add(flame(s, cx, base - 6, [74, 84, 78][k], 17, [0.0, 0.1, 0.05][k]))
    glow = s.rad([(0, GOLD, 0.5), (1, GOLD, 0)])
    s.add(el("circle", cx=cx, cy=base + 40, r=40, fill=glow))
    s.add(ship_body(s, cx, base, 1.0))
    return s


def build(w):
    G = "intro"
    w.save(G, "o_level_0", [picture_lonely(), picture_signal(), picture_ready(),
                            picture_liftoff()])
    w.save(G, "o_hareket", [cloud(k) for k in range(3)])
    w.save(G, "o_ucan1", paper_plane())
    w.save(G, "o_ucan2", bird(0))
    w.save(G, "o_ucan3", bird(1))
    w.save(G, "o_level0_dev_gok", big_sky())
    w.save(G, "o_dag", mountain(), origin=[320, 330])
    # the origin sits 20 above the nozzle's smoke point
    w.save(G, "o_hero_level0", [climbing_rocket(k) for k in range(3)], origin=[60, 128])
