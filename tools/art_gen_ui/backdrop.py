"""Sector backdrops: the layer-0 sky pictures (one mood per planet of the galaxy map), the tiled dust layers, the drifting star
layers and the distant planets."""

import math
import random

from svg import (BRONZE, CORAL, CREAM, CYAN, DEEP, GOLD, INK, MINT, NAVY, PURPLE, PURE_WHITE,
                 SILVER, Svg, blob_points, el, f, g, lighten, mix, poly_d, smooth_d, star_points)
from palette import BLUE, ICE, LILAC, ORANGE, ROCK, VIOLET

W, H = 540, 960

# Every sky belongs to the planet whose sectors it lies under on the galaxy map; each planet
# has its own mood and a few variants of it. The game picks the sky of a sector by its id
# (the two digits of the picture name).
#
#   Mars     rust dust: veils of blown dust over a warm, low glow
#   Jupiter  gas bands: slow banded clouds with eddies, and a great storm
#   Saturn   gold haze: vast faint ring arcs sweeping across a lilac sky, star clusters
#   Uranus   ice haze: pale cyan mist, hanging curtains of light, frost glints
#   Neptune  deep storm: dark blue wind streaks around a slow vortex
#   Pluto    frozen dark: the blackest sky, dense far stars, a distant galaxy
#
# The skies stay dark and calm behind play: broad shapes at low opacity, few bright spots,
# so the outlined objects and the rocket read on every one of them.

MOODS = {
    "mars": {
        "sky": [mix(DEEP, PURPLE, 0.35), mix(DEEP, CORAL, 0.16), mix(DEEP, ORANGE, 0.30)],
        "accents": [CORAL, ORANGE, BRONZE, GOLD],
        "stars": 150,
    },
    "jupiter": {
        "sky": [mix(DEEP, NAVY, 0.6), mix(DEEP, BRONZE, 0.18), mix(DEEP, ORANGE, 0.20)],
        "accents": [BRONZE, CREAM, ORANGE, ROCK, CORAL],
        "stars": 120,
    },
    "saturn": {
        "sky": [mix(DEEP, PURPLE, 0.55), mix(DEEP, LILAC, 0.16), mix(DEEP, GOLD, 0.14)],
        "accents": [GOLD, CREAM, LILAC, BRONZE],
        "stars": 190,
    },
    "uranus": {
        "sky": [mix(DEEP, NAVY, 0.5), mix(DEEP, CYAN, 0.14), mix(DEEP, MINT, 0.10)],
        "accents": [ICE, CYAN, MINT, SILVER],
        "stars": 170,
    },
    "neptune": {
        "sky": [mix(DEEP, INK, 0.5), mix(DEEP, BLUE, 0.22), mix(DEEP, VIOLET, 0.26)],
        "accents": [BLUE, CYAN, VIOLET, LILAC],
        "stars": 180,
    },
    "pluto": {
        "sky": [mix(INK, DEEP, 0.4), mix(DEEP, PURPLE, 0.30), mix(DEEP, LILAC, 0.12)],
        "accents": [LILAC, ICE, SILVER, CORAL],
        "stars": 300,
    },
}

# id -> (mood, seed, variant options)
SKIES = {
    # Mars: sectors 1 to 15 (10 also carries the first Jupiter sectors, 16 to 21)
    7: ("mars", 707, {"veils": 4, "glow": 0.7}),
    8: ("mars", 808, {"veils": 6, "glow": 0.9, "cloud": (380, 330)}),
    10: ("mars", 1010, {"veils": 5, "glow": 1.0, "tilt": -14, "cloud": (140, 620)}),
    9: ("mars", 909, {"veils": 7, "glow": 1.1, "tilt": 10, "streaks": 26}),
    # Jupiter: sectors 22 to 35 (6 and 11 also reach the first Saturn sectors, 36 to 42)
    6: ("jupiter", 606, {"bands": 11, "storm": (380, 640, 95)}),
    11: ("jupiter", 1111, {"bands": 12, "tilt": -8, "storm": (150, 300, 70)}),
    12: ("jupiter", 1212, {"bands": 13, "storm": (300, 450, 150)}),
    # Saturn: sectors 43 to 50; 14 and 15 come back, mirrored, in the Uranus sectors 53 to 56
    13: ("saturn", 1313, {"rings": (460, 820, 600, 10), "cluster": (150, 260)}),
    14: ("saturn", 1414, {"rings": (620, 260, 700, -18), "cluster": (120, 720)}),
    15: ("saturn", 1515, {"rings": (-80, 760, 640, 14), "cluster": (400, 230)}),
    19: ("saturn", 1919, {"rings": (270, 480, 520, -8), "cluster": (270, 480), "shell": True}),
    # Uranus: sectors 51 to 65 (16 also carries Saturn's 48 and 49)
    16: ("uranus", 1616, {"curtains": 7, "haze": 4}),
    17: ("uranus", 1717, {"curtains": 10, "haze": 5, "frost": 26}),
    18: ("uranus", 1818, {"curtains": 5, "haze": 6, "frost": 40, "tilt": 12}),
    # Neptune: the bonus sectors 254 to 258
    22: ("neptune", 2222, {"streaks": 34, "vortex": (330, 420)}),
    23: ("neptune", 2323, {"streaks": 44, "vortex": (170, 640)}),
    24: ("neptune", 2424, {"streaks": 28, "vortex": (400, 260), "second": (120, 760)}),
    # Pluto: the bonus sectors 259 to 261 and any later one
    25: ("pluto", 2525, {"galaxy": (380, 300, 110)}),
    26: ("pluto", 2626, {"cluster": (160, 380), "glacier": (360, 780)}),
    27: ("pluto", 2727, {"galaxy": (150, 650, 130), "cluster": (420, 220)}),
}

SKY_TINTS = [PURE_WHITE, PURE_WHITE, PURE_WHITE, mix(PURE_WHITE, CYAN, 0.25),
             mix(PURE_WHITE, GOLD, 0.25), mix(PURE_WHITE, CORAL, 0.2), mix(PURE_WHITE, MINT, 0.2)]
# the drifting star layers' tints
STAR_TINTS = [PURE_WHITE, PURE_WHITE, PURE_WHITE, "#cfe8ff", "#fff0c8", "#ffd6e0", "#c8fff0"]


def wave_d(rnd, y, amp, thick, waves, x0=-80, x1=W + 80, step=40):
    """A closed band between two wavy lines across the sky, from y to y + thick."""
    ph1, ph2 = rnd.uniform(0, 6.3), rnd.uniform(0, 6.3)
    k1, k2 = waves * 2 * math.pi / (x1 - x0), waves * 1.7 * 2 * math.pi / (x1 - x0)
    top, bottom = [], []
    x = x0
    while x <= x1:
        t = x - x0
        top.append((x, y + amp * math.sin(k1 * t + ph1) + amp * 0.4 * math.sin(k2 * t + ph2)))
        bottom.append((x, y + thick + amp * math.sin(k1 * t + ph1 + 0.7) +
                       amp * 0.5 * math.sin(k2 * t + ph2 + 1.3)))
        x += step
    pts_ = top + bottom[::-1]
    return "M" + " L".join("%s %s" % (f(a), f(b)) for a, b in pts_) + "Z"


def tilted(items, tilt, cx=W / 2, cy=H / 2):
    return "rotate(%s %s %s)" % (f(tilt), f(cx), f(cy)) if tilt else None


def dust_veils(s, rnd, n, cols, tilt=0):
    """Mars: long veils of blown dust, soft and layered, denser towards the ground."""
    items = []
    for k in range(n):
        y = 120 + (k + rnd.uniform(-0.3, 0.3)) * (780 / max(1, n - 1)) if n > 1 else 480
        thick = rnd.uniform(40, 110) * (0.6 + y / H)
        col = cols[k % len(cols)]
        items.append(el("path", d=wave_d(rnd, y, rnd.uniform(14, 40), thick, rnd.uniform(1, 2.2)),
                        fill=col, opacity=rnd.uniform(0.05, 0.10) * (0.6 + y / H)))
    return g(*items, filter=s.blur(16, (-200, -200, W + 400, H + 400)), transform=tilted(items, tilt))


def dust_streaks(s, rnd, n, cols, tilt):
    """Grit carried by the storm: short soft strokes along the wind."""
    items = []
    a = math.radians(tilt)
    for _ in range(n):
        x, y = rnd.uniform(-60, W), rnd.uniform(0, H)
        ln = rnd.uniform(60, 200)
        items.append(el("path", d="M%s %s L%s %s" % (f(x), f(y), f(x + ln * math.cos(a)),
                                                     f(y + ln * math.sin(a))),
                        stroke=rnd.choice(cols), stroke_width=rnd.uniform(1.5, 4),
                        opacity=rnd.uniform(0.08, 0.2), stroke_linecap="round"))
    return g(*items, filter=s.blur(2.5))


def ground_glow(s, cache, col, strength):
    """A warm glow rising from below the bottom edge, as from a sunlit world out of sight."""
    return el("ellipse", cx=W * 0.55, cy=H + 60, rx=W * 0.95, ry=H * 0.42,
              fill=soft_grad(s, cache, col, 0.22 * strength))


def dust_cloud(s, rnd, cx, cy, cols):
    items = []
    for k in range(9):
        pts_ = blob_points(rnd, cx + rnd.gauss(0, 60), cy + rnd.gauss(0, 40), rnd.uniform(50, 110),
                           rnd.uniform(30, 60), n=8, jitter=0.35)
        items.append(el("path", d=smooth_d(pts_), fill=cols[k % len(cols)],
                        opacity=rnd.uniform(0.07, 0.14)))
    return g(*items, filter=s.blur(18))


def gas_bands(s, rnd, n, cols, tilt=0):
    """Jupiter: the sky filled with slow bands of cloud, light and dark in turn, with small
    eddies curling at their edges."""
    items, edges, eddies = [], [], []
    y = -40
    step = (H + 80) / n
    for k in range(n):
        thick = step * rnd.uniform(0.8, 1.3)
        col = cols[k % len(cols)]
        items.append(el("path", d=wave_d(rnd, y, rnd.uniform(8, 22), thick, rnd.uniform(1.5, 3)),
                        fill=col, opacity=rnd.uniform(0.06, 0.12)))
        edges.append(el("path", d=wave_d(rnd, y + thick * 0.9, rnd.uniform(6, 14), 8, 3),
                        fill=lighten(col, 0.3), opacity=0.07))
        if rnd.random() < 0.45:
            # a pale oval riding the band's edge
            ex, ey = rnd.uniform(40, W - 40), y + thick * rnd.uniform(0.75, 0.95)
            rx = rnd.uniform(14, 26)
            eddies.append(el("ellipse", cx=ex, cy=ey, rx=rx, ry=rx * 0.5, fill=CREAM,
                             opacity=0.10))
            eddies.append(el("ellipse", cx=ex + 1, cy=ey + 1, rx=rx * 0.55, ry=rx * 0.25,
                             fill=CREAM, opacity=0.08))
        y += step
    region = (-200, -200, W + 400, H + 400)
    return (g(*items, filter=s.blur(10, region), transform=tilted(items, tilt)) +
            g(*edges, filter=s.blur(6, region), transform=tilted(items, tilt)) +
            g(*eddies, filter=s.blur(3), transform=tilted(items, tilt)))


def great_storm(s, rnd, cx, cy, r, cols):
    """Jupiter's oval storm: nested soft ovals and a curl of cloud around them."""
    rings = []
    for k in range(5):
        t = k / 4.0
        rings.append(el("ellipse", cx=cx + t * 6, cy=cy - t * 3, rx=r * (1.0 - t * 0.7),
                        ry=r * 0.55 * (1.0 - t * 0.7), fill=cols[k % len(cols)],
                        opacity=0.07 + t * 0.04))
    curl = el("path", d="M%s %s A%s %s 0 1 1 %s %s" % (
        f(cx - r * 1.1), f(cy + r * 0.1), f(r * 1.1), f(r * 0.62), f(cx + r * 0.9), f(cy + r * 0.35)),
        fill="none", stroke=lighten(cols[1], 0.2), stroke_width=r * 0.12, opacity=0.10,
        stroke_linecap="round")
    return g(*rings, curl, filter=s.blur(max(4, r * 0.08)),
             transform="rotate(-6 %s %s)" % (f(cx), f(cy)))


def ring_arcs(s, rnd, cx, cy, r, tilt, cols):
    """Saturn: vast ring arcs seen from inside the ring plane's haze, sweeping across the sky."""
    items = []
    rr = r
    for k in range(16):
        rr += rnd.uniform(6, 22)
        col = cols[k % len(cols)]
        items.append(el("ellipse", cx=cx, cy=cy, rx=rr, ry=rr * 0.34, fill="none", stroke=col,
                        stroke_width=rnd.uniform(2, 9), opacity=rnd.uniform(0.05, 0.14)))
    plane = el("ellipse", cx=cx, cy=cy, rx=r + 150, ry=(r + 150) * 0.34, fill="none",
               stroke=cols[0], stroke_width=120, opacity=0.07)
    turn = "rotate(%s %s %s)" % (f(tilt), f(cx), f(cy))
    region = (-400, -400, W + 800, H + 800)
    return (g(g(plane, transform=turn), filter=s.blur(30, region)) +
            g(g(*items, transform=turn), filter=s.blur(2.2, region)))


def ring_shell(s, cx, cy, cols):
    """A soft shell of light round a young star (the last sector before the planet)."""
    core = s.rad([(0, PURE_WHITE, 0.35), (0.2, mix(PURE_WHITE, GOLD, 0.5), 0.18), (1, GOLD, 0)])
    shell = el("circle", cx=cx, cy=cy, r=150, fill="none", stroke=cols[0], stroke_width=26,
               opacity=0.12)
    return (g(shell, filter=s.blur(14)) + el("circle", cx=cx, cy=cy, r=80, fill=core) +
            glint(cx, cy, 12, PURE_WHITE, 0.7))


def haze(s, rnd, n, cols, tilt=0):
    """Uranus: broad layers of pale mist."""
    items = []
    for k in range(n):
        y = rnd.uniform(0, H)
        items.append(el("path", d=wave_d(rnd, y, rnd.uniform(20, 50), rnd.uniform(90, 200),
                                         rnd.uniform(0.6, 1.4)),
                        fill=cols[k % len(cols)], opacity=rnd.uniform(0.04, 0.08)))
    return g(*items, filter=s.blur(26, (-200, -200, W + 400, H + 400)),
             transform=tilted(items, tilt))


def curtains(s, rnd, n, cols):
    """Hanging curtains of cold light: tall soft strokes fading downwards."""
    out = []
    for k in range(n):
        x = rnd.uniform(-20, W + 20)
        top = rnd.uniform(-60, 300)
        ln = rnd.uniform(260, 560)
        col = cols[k % len(cols)]
        grad = s.lin([(0, col, 0), (0.25, col, 0.13), (1, col, 0)])
        sway = rnd.uniform(-60, 60)
        d = "M%s %s C%s %s %s %s %s %s" % (f(x), f(top), f(x + sway), f(top + ln * 0.3),
                                           f(x - sway), f(top + ln * 0.7), f(x + sway * 0.5),
                                           f(top + ln))
        out.append(el("path", d=d + " L%s %s C%s %s %s %s %s %sZ" % (
            f(x + sway * 0.5 + 26), f(top + ln), f(x - sway + 26), f(top + ln * 0.7),
            f(x + sway + 26), f(top + ln * 0.3), f(x + 26), f(top)), fill=grad))
    return g(*out, filter=s.blur(9, (-200, -200, W + 400, H + 400)))


def frost(s, rnd, n):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        sz = rnd.uniform(1.5, 3.2)
        out.append(el("path", d=poly_d([(x, y - sz * 2), (x + sz * 0.6, y), (x, y + sz * 2),
                                        (x - sz * 0.6, y)]),
                      fill=rnd.choice([ICE, PURE_WHITE, mix(ICE, CYAN, 0.4)]),
                      opacity=rnd.uniform(0.35, 0.7)))
    return "".join(out)


def wind_streaks(s, rnd, n, cols, cx, cy):
    """Neptune: long thin streaks of high cloud bent round the storm's eye."""
    items = []
    for _ in range(n):
        r = rnd.uniform(90, 620)
        a0 = rnd.uniform(0, 2 * math.pi)
        span = rnd.uniform(0.25, 0.7)
        a1 = a0 + span
        ry = r * 0.55
        x0, y0 = cx + r * math.cos(a0), cy + ry * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + ry * math.sin(a1)
        items.append(el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (f(x0), f(y0), f(r), f(ry),
                                                                 f(x1), f(y1)),
                        fill="none", stroke=rnd.choice(cols), stroke_width=rnd.uniform(2, 7),
                        opacity=rnd.uniform(0.06, 0.16), stroke_linecap="round"))
    return g(g(*items, transform="rotate(-20 %s %s)" % (f(cx), f(cy))),
             filter=s.blur(3.5, (-400, -400, W + 800, H + 800)))


def dark_eye(s, cx, cy, r):
    """The storm's eye: a darker hollow, so the sky there is calmest of all."""
    return el("ellipse", cx=cx, cy=cy, rx=r, ry=r * 0.6, fill=s.rad([(0, INK, 0.45), (1, INK, 0)]),
              transform="rotate(-20 %s %s)" % (f(cx), f(cy)))


def far_nebula(s, rnd, cols):
    """Pluto: faint far nebulae, barely lighter than the dark."""
    items = []
    for k in range(7):
        pts_ = blob_points(rnd, rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(80, 170),
                           rnd.uniform(50, 100), n=8, jitter=0.4, rot=rnd.uniform(0, 3.1))
        items.append(el("path", d=smooth_d(pts_), fill=cols[k % len(cols)],
                        opacity=rnd.uniform(0.06, 0.12)))
    return g(*items, filter=s.blur(30, (-200, -200, W + 400, H + 400)))


def glacier_glow(s, cache, cx, cy):
    """Pluto: the pale glow of a nitrogen plain far below, a soft heart of light."""
    return (el("ellipse", cx=cx - 40, cy=cy, rx=150, ry=120, fill=soft_grad(s, cache, ICE, 0.10)) +
            el("ellipse", cx=cx + 50, cy=cy + 10, rx=130, ry=110,
               fill=soft_grad(s, cache, mix(ICE, LILAC, 0.4), 0.09)))


def sky(pid):
    mood, seed, opt = SKIES[pid]
    m = MOODS[mood]
    top, mid, bot = m["sky"]
    cols = m["accents"]
    rnd = random.Random(seed)
    s = Svg(W, H)
    cache = {}
    bg = s.lin([(0, top), (0.55, mid), (1, bot)])
    s.add(el("rect", x=0, y=0, width=W, height=H, fill=bg))
    for k in range(3):
        s.add(glow_spot(s, cache, rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(220, 360),
                        cols[k % len(cols)], 0.12))
    tilt = opt.get("tilt", 0)
    if mood == "mars":
        s.add(ground_glow(s, cache, ORANGE, opt["glow"]))
        s.add(dust_veils(s, rnd, opt["veils"], cols, tilt))
        if "cloud" in opt:
            s.add(dust_cloud(s, rnd, *opt["cloud"], cols))
        if "streaks" in opt:
            s.add(dust_streaks(s, rnd, opt["streaks"], [ORANGE, GOLD, CORAL], tilt))
    elif mood == "jupiter":
        s.add(gas_bands(s, rnd, opt["bands"], cols, tilt))
        if "storm" in opt:
            cx, cy, r = opt["storm"]
            s.add(great_storm(s, rnd, cx, cy, r, [CORAL, CREAM, ORANGE, BRONZE, CREAM]))
    elif mood == "saturn":
        cx, cy, r, rt = opt["rings"]
        s.add(ring_arcs(s, rnd, cx, cy, r, rt, cols))
        s.add(cluster(s, rnd, *opt["cluster"]))
        if opt.get("shell"):
            s.add(ring_shell(s, *opt["cluster"], cols))
    elif mood == "uranus":
        s.add(haze(s, rnd, opt["haze"], cols, tilt))
        s.add(curtains(s, rnd, opt["curtains"], [CYAN, MINT, ICE]))
        if "frost" in opt:
            s.add(frost(s, rnd, opt["frost"]))
    elif mood == "neptune":
        cx, cy = opt["vortex"]
        s.add(wind_streaks(s, rnd, opt["streaks"], cols, cx, cy))
        s.add(vortex(s, rnd, cx, cy, cols))
        s.add(dark_eye(s, cx, cy, 70))
        if "second" in opt:
            s.add(vortex(s, rnd, *opt["second"], cols[::-1]))
    elif mood == "pluto":
        s.add(far_nebula(s, rnd, [PURPLE, LILAC, mix(LILAC, CORAL, 0.3)]))
        if "galaxy" in opt:
            s.add(galaxy(s, rnd, *opt["galaxy"], [LILAC, ICE, CORAL]))
        if "cluster" in opt:
            s.add(cluster(s, rnd, *opt["cluster"]))
        if "glacier" in opt:
            s.add(glacier_glow(s, cache, *opt["glacier"]))
    s.add(star_field(rnd, m["stars"], W, H, big=0.035, tints=SKY_TINTS))
    # soft light from the top-left
    light = s.rad([(0, PURE_WHITE, 0.06), (1, PURE_WHITE, 0)], cx=0.0, cy=0.0, r=0.9)
    s.add(el("rect", x=0, y=0, width=W, height=H, fill=light))
    return s


def star_field(rnd, n, w, h, big=0.04, wrap=False, rmin=0.5, rmax=1.6, tints=STAR_TINTS):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(rmin, rmax) ** 1.0
        if rnd.random() < 0.7:
            r = rmin + (r - rmin) * 0.4
        col = rnd.choice(tints)
        op = rnd.uniform(0.45, 1.0)
        offs = wrap_offsets(x, y, w, h, 12) if wrap else [(0, 0)]
        for dx, dy in offs:
            out.append(el("circle", cx=x + dx, cy=y + dy, r=r, fill=col, opacity=op))
        if rnd.random() < big:
            s = rnd.uniform(4, 9)
            for dx, dy in offs:
                out.append(glint(x + dx, y + dy, s, col))
    return "".join(out)


def glint(x, y, s, col=PURE_WHITE, op=0.9):
    return (el("circle", cx=x, cy=y, r=s * 0.6, fill=col, opacity=0.18) +
            el("path", d=poly_d(star_points(x, y, s, s * 0.16, n=4, rot=0)), fill=col,
               opacity=op) +
            el("circle", cx=x, cy=y, r=s * 0.18, fill=PURE_WHITE))


def wrap_offsets(x, y, w, h, margin):
    xs = [0]
    ys = [0]
    if x < margin:
        xs.append(w)
    if x > w - margin:
        xs.append(-w)
    if y < margin:
        ys.append(h)
    if y > h - margin:
        ys.append(-h)
    return [(a, b) for a in xs for b in ys]


def soft_grad(s, cache, col, op):
    key = (col, op)
    if key not in cache:
        cache[key] = s.rad([(0, col, op), (0.45, col, op * 0.55), (1, col, 0)])
    return cache[key]


def glow_spot(s, cache, x, y, r, col, op):
    return el("circle", cx=x, cy=y, r=r, fill=soft_grad(s, cache, col, op))


def galaxy(s, rnd, cx, cy, r, cols):
    items = [el("ellipse", cx=cx, cy=cy, rx=r * 0.25, ry=r * 0.16, fill=lighten(cols[0], 0.6),
                opacity=0.8)]
    dots = []
    for arm in range(2):
        for k in range(60):
            t = k / 60.0
            a = arm * math.pi + t * 3.4
            rr = r * (0.12 + t * 0.88)
            x = cx + math.cos(a) * rr
            y = cy + math.sin(a) * rr * 0.45
            dots.append(el("circle", cx=x + rnd.uniform(-6, 6), cy=y + rnd.uniform(-4, 4),
                           r=rnd.uniform(4, 11) * (1.1 - t), fill=cols[(k // 20) % len(cols)],
                           opacity=0.55))
    rot = "rotate(-24 %s %s)" % (f(cx), f(cy))
    return (g(g(*dots, transform=rot), filter=s.blur(6)) +
            g(*items, transform=rot, filter=s.blur(8)) +
            glint(cx, cy, 10, PURE_WHITE, 0.8))


def cluster(s, rnd, cx, cy):
    items = [el("circle", cx=cx, cy=cy, r=60, fill="#ffe6a0", opacity=0.2)]
    out = [g(*items, filter=s.blur(30))]
    for k in range(70):
        r = abs(rnd.gauss(0, 45))
        a = rnd.uniform(0, 2 * math.pi)
        out.append(el("circle", cx=cx + r * math.cos(a), cy=cy + r * math.sin(a),
                      r=rnd.uniform(0.6, 1.8), fill=rnd.choice(["#fff3c8", PURE_WHITE, "#ffd88a"]),
                      opacity=0.9))
    for k in range(4):
        out.append(glint(cx + rnd.gauss(0, 30), cy + rnd.gauss(0, 30), rnd.uniform(5, 9),
                         "#fff0c0"))
    return "".join(out)


def vortex(s, rnd, cx, cy, cols):
    items = []
    for k in range(7):
        r = 60 + k * 45
        a0 = rnd.uniform(0, 360)
        sw = 26 - k * 2.5
        t0, t1 = math.radians(a0), math.radians(a0 + 200)
        x0, y0 = cx + r * math.cos(t0), cy + r * 0.6 * math.sin(t0)
        x1, y1 = cx + r * math.cos(t1), cy + r * 0.6 * math.sin(t1)
        items.append(el("path", d="M%s %s A%s %s 0 1 1 %s %s" % (f(x0), f(y0), f(r), f(r * 0.6),
                                                                 f(x1), f(y1)),
                        fill="none", stroke=cols[k % len(cols)], stroke_width=sw, opacity=0.22,
                        transform="rotate(-15 %s %s)" % (f(cx), f(cy))))
    core = s.rad([(0, mix(PURE_WHITE, cols[1], 0.4), 0.22), (0.3, cols[0], 0.10), (1, cols[0], 0)])
    return (g(*items, filter=s.blur(12)) +
            el("circle", cx=cx, cy=cy, r=120, fill=core))


# ---------------------------------------------------------------- tiled layers

TILE = 512


def soft_clouds(s, rnd, cols, n, w, h, rmin, rmax, op, cache):
    """Seamlessly wrapping wisps built from soft gradient ellipses (no filters, whose work
    area stops at the picture's edge and would leave a seam)."""
    items = []
    for i in range(n):
        cx, cy = rnd.uniform(0, w), rnd.uniform(0, h)
        col = cols[i % len(cols)]
        rot = rnd.uniform(0, 180)
        for _ in range(rnd.randint(4, 7)):
            rx = rnd.uniform(rmin, rmax)
            ry = rx * rnd.uniform(0.35, 0.7)
            a = math.radians(rot)
            d = rnd.gauss(0, rmax * 0.6)
            x = cx + d * math.cos(a) + rnd.gauss(0, rmin * 0.3)
            y = cy + d * math.sin(a) + rnd.gauss(0, rmin * 0.3)
            fill = soft_grad(s, cache, col, rnd.uniform(op * 0.6, op))
            turn = rot + rnd.uniform(-20, 20)
            for dx, dy in wrap_offsets(x, y, w, h, rx + 2):
                items.append(el("ellipse", cx=x + dx, cy=y + dy, rx=rx, ry=ry, fill=fill,
                                transform="rotate(%s %s %s)" % (f(turn), f(x + dx), f(y + dy))))
    return "".join(items)


def dust_tile(seed, cols, wisps=True, motes=40, mote_cols=None, shards=False):
    rnd = random.Random(seed)
    s = Svg(TILE, TILE)
    cache = {}
    if wisps:
        # Faint and greyed, so that the sky under them keeps its planet's colours.
        cols = [mix(c, SILVER, 0.5) for c in cols]
        s.add(soft_clouds(s, rnd, cols, 6, TILE, TILE, 70, 150, 0.03, cache))
        s.add(soft_clouds(s, rnd, [lighten(c, 0.3) for c in cols], 5, TILE, TILE, 20, 45,
                          0.025, cache))
    mote_cols = mote_cols or [PURE_WHITE]
    items = []
    for _ in range(motes):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        r = rnd.uniform(0.8, 2.6)
        col = rnd.choice(mote_cols)
        op = rnd.uniform(0.25, 0.7)
        for dx, dy in wrap_offsets(x, y, TILE, TILE, 14):
            if shards:
                sz = r * 2.2
                items.append(el("path", d=poly_d([(x + dx, y + dy - sz), (x + dx + sz * 0.45, y + dy),
                                                  (x + dx, y + dy + sz), (x + dx - sz * 0.45, y + dy)]),
                                fill=col, opacity=op))
            else:
                items.append(el("circle", cx=x + dx, cy=y + dy, r=r, fill=col, opacity=op))
    s.add(*items)
    return s


def star_tile(seed, n, size, rmin, rmax, glints):
    rnd = random.Random(seed)
    s = Svg(size, size)
    s.add(star_field(rnd, n, size, size, big=0, wrap=True, rmin=rmin, rmax=rmax))
    for _ in range(glints):
        x, y = rnd.uniform(12, size - 12), rnd.uniform(12, size - 12)
        s.add(glint(x, y, rnd.uniform(3.5, 6), rnd.choice([PURE_WHITE, "#cfe8ff", "#fff0c8"])))
    return s


# ---------------------------------------------------------------- distant planets

PW = 512


def planet(kind):
    rnd = random.Random(5000 + kind)
    s = Svg(PW, PW)
    cx = cy = PW / 2
    if kind == 1:
        r, base, lit, dark, atmo = 180, "#d8563a", "#ffb08a", "#5a1a2a", "#ff9a7a"
    elif kind == 2:
        r, base, lit, dark, atmo = 180, "#1f8ab8", "#8af0ff", "#0a2a4a", "#8ae8ff"
    elif kind == 3:
        r, base, lit, dark, atmo = 150, "#8a5ad8", "#d8b8ff", "#2a1650", "#c8a8ff"
    else:
        r, base, lit, dark, atmo = 200, "#e0904a", "#ffe0a8", "#4a2418", "#ffd0a0"
    glow = s.rad([(0, atmo, 0), (0.82, atmo, 0), (0.88, atmo, 0.5), (1, atmo, 0)],
                 cx=cx, cy=cy, r=r * 1.16, user=True)
    s.add(el("circle", cx=cx, cy=cy, r=r * 1.16, fill=glow))
    if kind == 3:
        s.add(ring(s, cx, cy, r, back=True))
    clip = s.clip(el("circle", cx=cx, cy=cy, r=r))
    body = s.rad([(0, lit), (0.55, base), (1, mix(base, dark, 0.5))], cx=0.38, cy=0.34, r=0.75)
    inner = [el("circle", cx=cx, cy=cy, r=r, fill=body)]
    if kind in (3, 4):
        cols = (["#f6d0a0", "#c8703a", "#fff0d0", "#a0502a", "#e8a060"] if kind == 4 else
                ["#b890ff", "#6a3ac0", "#e0d0ff", "#5a2aa0"])
        bandset = []
        y = cy - r
        while y < cy + r:
            h = rnd.uniform(12, 34)
            bandset.append(el("path", d="M%s %s C%s %s %s %s %s %s" % (
                f(cx - r - 10), f(y), f(cx - r * 0.3), f(y + rnd.uniform(-8, 8)),
                f(cx + r * 0.3), f(y + rnd.uniform(-8, 8)), f(cx + r + 10), f(y)),
                fill="none", stroke=rnd.choice(cols), stroke_width=h, opacity=0.45))
            y += h * 0.9
        inner.append(g(*bandset, filter=s.blur(3), transform="rotate(-12 %s %s)" % (f(cx), f(cy))))
        if kind == 4:
            inner.append(g(el("ellipse", cx=cx + 60, cy=cy + 60, rx=44, ry=24, fill="#b8482a",
                              opacity=0.85),
                           el("ellipse", cx=cx + 58, cy=cy + 57, rx=28, ry=13, fill="#f08a5a",
                              opacity=0.9),
                           transform="rotate(-12 %s %s)" % (f(cx), f(cy)), filter=s.blur(2)))
    elif kind == 1:
        for _ in range(14):
            a = rnd.uniform(0, 2 * math.pi)
            d = r * math.sqrt(rnd.uniform(0, 0.85))
            x, y = cx + d * math.cos(a), cy + d * math.sin(a)
            rr = rnd.uniform(8, 28)
            inner.append(el("circle", cx=x, cy=y, r=rr, fill="#a8362a", opacity=0.55))
            inner.append(el("circle", cx=x - rr * 0.15, cy=y - rr * 0.15, r=rr * 0.78,
                            fill="#e8785a", opacity=0.5))
        inner.append(g(el("ellipse", cx=cx - 20, cy=cy - r + 14, rx=80, ry=30, fill=PURE_WHITE,
                          opacity=0.75), filter=s.blur(3)))
        for _ in range(5):
            inner.append(g(el("path", d=smooth_d(blob_points(rnd, rnd.uniform(cx - 120, cx + 120),
                                                                rnd.uniform(cy - 100, cy + 120),
                                                                60, 22, jitter=0.4)),
                              fill="#8a2a22", opacity=0.35), filter=s.blur(4)))
    else:
        for _ in range(9):
            inner.append(el("path", d=smooth_d(blob_points(rnd, rnd.uniform(cx - 170, cx + 170),
                                                            rnd.uniform(cy - 160, cy + 160),
                                                            rnd.uniform(18, 50), rnd.uniform(14, 36),
                                                            jitter=0.45)),
                            fill="#3fcf8a", opacity=0.85))
        clouds_ = []
        for _ in range(9):
            y = rnd.uniform(cy - r, cy + r)
            clouds_.append(el("path", d="M%s %s Q%s %s %s %s" % (
                f(cx - r), f(y), f(cx), f(y + rnd.uniform(-30, 30)), f(cx + r), f(y)),
                fill="none", stroke=PURE_WHITE, stroke_width=rnd.uniform(6, 16), opacity=0.4))
        inner.append(g(*clouds_, filter=s.blur(4)))
    shade = s.rad([(0, dark, 0), (0.45, dark, 0), (0.8, dark, 0.55), (1, dark, 0.9)], cx=0.32, cy=0.3, r=0.9)
    inner.append(el("circle", cx=cx, cy=cy, r=r, fill=shade))
    rim = el("circle", cx=cx, cy=cy, r=r - 5, fill="none", stroke=lighten(lit, 0.4),
             stroke_width=6, opacity=0.5,
             stroke_dasharray="%s %s" % (f(r * 1.3), f(r * 10)),
             transform="rotate(178 %s %s)" % (f(cx), f(cy)))
    inner.append(g(rim, filter=s.blur(2)))
    s.add(g(*inner, clip_path=clip))
    if kind == 3:
        s.add(ring(s, cx, cy, r, back=False))
    return s


def ring(s, cx, cy, r, back):
    """The tilted ring: drawn whole behind the planet, and its near half again over the
    planet's disc. Outside the disc only the one ring shows, so there is no seam and no notch
    where the ring passes the planet's edge; the ring is sized to end inside the canvas."""
    rx, ry = r * 1.58, r * 0.42
    tr = "rotate(-16 %s %s)" % (f(cx), f(cy))
    col = s.lin([(0, "#e8d8ff"), (0.5, "#b8a0f0"), (1, "#7a5ac0")], 0, 0, 1, 0)
    parts = [
        el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="none", stroke=col, stroke_width=22),
        el("ellipse", cx=cx, cy=cy, rx=rx * 0.86, ry=ry * 0.86, fill="none", stroke="#a894e0",
           stroke_width=8),
    ]
    if back:
        return g(*parts, transform=tr)
    near = s.clip(el("rect", x=-PW, y=cy, width=3 * PW, height=2 * PW))
    disc = s.clip(el("circle", cx=cx, cy=cy, r=r + 3))  # past the planet's soft edge
    return g(g(*parts, transform=tr, clip_path=near), clip_path=disc)


def build(w):
    G = "backdrop"
    for pid in sorted(SKIES):
        w.save(G, "s_backdrop_%02d" % pid, sky(pid))
    w.save(G, "s_backdrop_02", dust_tile(202, ["#5a6cff", "#b45aff", "#4ae3ff"], motes=30))
    w.save(G, "s_backdrop_03", dust_tile(303, ["#4ae3ff", "#7a5cff"], wisps=True, motes=60,
                                         mote_cols=[PURE_WHITE, "#cfe8ff", "#c8fff0"]))
    w.save(G, "s_backdrop_04", star_tile(404, 34, 384, 0.5, 1.3, 3))
    w.save(G, "s_backdrop_05", star_tile(505, 16, 384, 0.7, 1.6, 2))
    w.save(G, "s_backdrop_20", dust_tile(2020, ["#8ad4ff", "#bff4ff"], motes=70,
                                         mote_cols=[PURE_WHITE, "#bff4ff", "#8ad4ff"], shards=True))
    w.save(G, "s_backdrop_21", dust_tile(2121, ["#ff5ab4", "#8a6cff", "#4ae3ff"], motes=24))
    for k in range(1, 5):
        w.save(G, "s_far_planet_%d" % k, planet(k))
