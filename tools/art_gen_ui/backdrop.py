"""Sector backdrops: the layer-0 sky pictures, the tiled dust layers, the drifting star
layers and the distant planets."""

import math
import random

from svg import (CORAL, CYAN, DEEP, GOLD, MINT, NAVY, PURPLE, PURE_WHITE, Svg, blob_points, el, f,
                 g, lighten, mix, poly_d, smooth_d, star_points)

W, H = 540, 960

# id -> (seed, top, middle, bottom, cloud colours, dust colour, features)
SKIES = {
    6: (606, "#1a0f38", "#3b1f5c", "#5a2d4a", ["#ff9a5a", "#c95aa8", "#ffc94a"], "#0b0618",
        {"stars": 220}),
    7: (707, "#070b26", "#0f1d4f", "#1b2f6b", ["#4ae3ff", "#5a6cff", "#7cc8ff"], "#050818",
        {"stars": 200}),
    8: (808, "#0b0e2a", "#1b1f4b", "#3a2e6e", ["#ff5a7a", "#7a5cff", "#4ae3ff"], "#07081c",
        {"stars": 230}),
    9: (909, "#1a0710", "#3d0f22", "#6a1c2a", ["#ff5a3a", "#ff9a5a", "#c02a5a"], "#100308",
        {"stars": 150, "storm": True}),
    10: (1010, "#06142a", "#0d2a48", "#2a2a66", ["#4ae3ff", "#7cff8a", "#8a6cff"], "#040a18",
         {"stars": 240, "galaxy": (400, 250, 130)}),
    11: (1111, "#140c24", "#3a2038", "#6a3a2a", ["#ffb45a", "#ff7a4a", "#b65ab0"], "#0c0610",
         {"stars": 200, "bands": True}),
    12: (1212, "#0a0820", "#2a1650", "#4a2a20", ["#ffc94a", "#ff7ab0", "#9a6cff"], "#080414",
         {"stars": 220, "aurora": ["#ffc94a", "#ff7ab0"]}),
    13: (1313, "#04141a", "#0a2a2e", "#123a34", ["#7cff8a", "#4ae3c0", "#2a8aff"], "#020a0c",
         {"stars": 230}),
    14: (1414, "#061226", "#0f2a4f", "#2a4a7a", ["#bff4ff", "#4ae3ff", "#8ab4ff"], "#030a16",
         {"stars": 260, "dustbelt": True}),
    15: (1515, "#1a0826", "#3a1046", "#5a1a4a", ["#ff5ab4", "#ff8aa0", "#b45aff"], "#0c0414",
         {"stars": 220}),
    16: (1616, "#05061c", "#12123e", "#22185a", ["#6a5cff", "#ffc94a", "#3a8aff"], "#03030e",
         {"stars": 300, "cluster": (150, 300)}),
    17: (1717, "#04161c", "#0a3038", "#2a5a5a", ["#9affea", "#4ae3ff", "#c8ff8a"], "#020c0e",
         {"stars": 220}),
    18: (1818, "#0c0418", "#2a0a36", "#3a0c22", ["#ff5a7a", "#a24aff", "#ff9a4a"], "#06020c",
         {"stars": 240, "vortex": (270, 420)}),
    19: (1919, "#080616", "#1a1040", "#2a1a4a", ["#ffd07a", "#ff5a7a", "#4ae3ff"], "#04030c",
         {"stars": 240, "nova": (290, 360)}),
    22: (2222, "#160a1a", "#3a1a30", "#5a2a22", ["#ffc94a", "#ff5a7a", "#ffe27a"], "#0a0408",
         {"stars": 220, "coins": True}),
    23: (2323, "#061426", "#123048", "#2a3a40", ["#ffc94a", "#4ae3ff", "#ffe27a"], "#030a14",
         {"stars": 220, "coins": True}),
    24: (2424, "#06160e", "#103a26", "#3a4a1a", ["#ffc94a", "#7cff8a", "#ffe27a"], "#030c06",
         {"stars": 220, "coins": True}),
    25: (2525, "#1a0620", "#3a1040", "#5a2a3a", ["#ffc94a", "#ff7ad0", "#ffe27a"], "#0c0410",
         {"stars": 220, "coins": True}),
    26: (2626, "#0c0828", "#22165a", "#3a2a5a", ["#ffc94a", "#8a6cff", "#ffe27a"], "#060414",
         {"stars": 220, "coins": True}),
    27: (2727, "#08081e", "#1a1a4a", "#2a1a3a", ["#ffc94a", "#4ae3ff", "#ff5a7a"], "#04040e",
         {"stars": 240, "coins": True, "aurora": ["#7cff8a", "#4ae3ff"]}),
}

STAR_TINTS = [PURE_WHITE, PURE_WHITE, PURE_WHITE, "#cfe8ff", "#fff0c8", "#ffd6e0", "#c8fff0"]


def star_field(rnd, n, w, h, big=0.04, wrap=False, rmin=0.5, rmax=1.6):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(rmin, rmax) ** 1.0
        if rnd.random() < 0.7:
            r = rmin + (r - rmin) * 0.4
        col = rnd.choice(STAR_TINTS)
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


def clouds(s, rnd, colours, n, w, h, rmin, rmax, op, sd, wrap=False):
    """Soft nebula clouds: many blobs blurred together as one group."""
    items = []
    for i in range(n):
        cx, cy = rnd.uniform(0, w), rnd.uniform(0, h)
        rx, ry = rnd.uniform(rmin, rmax), rnd.uniform(rmin, rmax) * rnd.uniform(0.4, 0.9)
        rot = rnd.uniform(0, math.pi)
        col = colours[i % len(colours)]
        pts_ = blob_points(rnd, 0, 0, rx, ry, n=8, jitter=0.35, rot=rot)
        d = smooth_d(pts_)
        offs = [(a, b) for a in (-w, 0, w) for b in (-h, 0, h)] if wrap else [(0, 0)]
        for dx, dy in offs:
            items.append(el("path", d=d, fill=col, opacity=rnd.uniform(op * 0.6, op),
                            transform="translate(%s %s)" % (f(cx + dx), f(cy + dy))))
    region = (-3 * sd, -3 * sd, w + 6 * sd, h + 6 * sd)
    return g(*items, filter=s.blur(sd, region))


def bezier(p, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = p
    u = 1 - t
    return (u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
            u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3)


def soft_grad(s, cache, col, op):
    key = (col, op)
    if key not in cache:
        cache[key] = s.rad([(0, col, op), (0.45, col, op * 0.55), (1, col, 0)])
    return cache[key]


def ribbon(s, rnd, ctrl, cols, width, n, op, cache, stars=0, lane=None, core_p=0.5):
    """A nebula band along a Bezier curve: soft puffs, a brighter core, a dark dust lane."""
    puffs, cores, lanes, dots = [], [], [], []
    for i in range(n):
        t = i / (n - 1.0)
        x, y = bezier(ctrl, t)
        x2, y2 = bezier(ctrl, min(1.0, t + 0.01))
        dx, dy = x2 - x, y2 - y
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        wob = math.sin(t * 9 + rnd.uniform(0, 0.6)) * width * 0.25
        for _ in range(2):
            o = rnd.gauss(0, width * 0.35) + wob
            r = rnd.uniform(0.45, 1.0) * width
            col = cols[int(t * len(cols) * 0.999 + rnd.uniform(-0.4, 0.4)) % len(cols)]
            puffs.append(el("circle", cx=x + nx * o, cy=y + ny * o, r=r,
                            fill=soft_grad(s, cache, col, op)))
        if rnd.random() < core_p:
            cores.append(el("circle", cx=x + nx * wob * 0.5, cy=y + ny * wob * 0.5,
                            r=width * rnd.uniform(0.2, 0.4),
                            fill=soft_grad(s, cache, lighten(cols[i % len(cols)], 0.6), op * 1.2)))
        if lane and rnd.random() < 0.45:
            o = wob + width * 0.12 + rnd.gauss(0, width * 0.1)
            lanes.append(el("ellipse", cx=x + nx * o, cy=y + ny * o, rx=width * rnd.uniform(0.2, 0.45),
                            ry=width * rnd.uniform(0.04, 0.1), fill=lane, opacity=0.32,
                            transform="rotate(%s %s %s)" % (f(math.degrees(math.atan2(dy, dx))),
                                                            f(x + nx * o), f(y + ny * o))))
    for _ in range(stars):
        t = rnd.uniform(0, 1)
        x, y = bezier(ctrl, t)
        o = rnd.gauss(0, width * 0.45)
        x2, y2 = bezier(ctrl, min(1.0, t + 0.01))
        dx, dy = x2 - x, y2 - y
        ln = math.hypot(dx, dy) or 1.0
        dots.append(el("circle", cx=x - dy / ln * o, cy=y + dx / ln * o, r=rnd.uniform(0.4, 1.1),
                       fill=rnd.choice(STAR_TINTS), opacity=rnd.uniform(0.4, 0.95)))
    out = g(*puffs) + g(*cores)
    if lanes:
        out += g(*lanes, filter=s.blur(9))
    return out + "".join(dots)


def glow_spot(s, cache, x, y, r, col, op):
    return el("circle", cx=x, cy=y, r=r, fill=soft_grad(s, cache, col, op))


def sky(pid):
    seed, top, mid, bot, cols, dust, feat = SKIES[pid]
    rnd = random.Random(seed)
    s = Svg(W, H)
    cache = {}
    bg = s.lin([(0, top), (0.55, mid), (1, bot)])
    s.add(el("rect", x=0, y=0, width=W, height=H, fill=bg))
    for k in range(4):
        s.add(glow_spot(s, cache, rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(220, 380),
                        cols[k % len(cols)], 0.22))
    # one main band crossing the screen, and a fainter second one
    orient = pid % 3
    if orient == 2:
        a = (-120, rnd.uniform(200, 400))
        b = (rnd.uniform(100, 220), rnd.uniform(100, 300))
        c = (rnd.uniform(300, 440), rnd.uniform(600, 800))
        d = (660, rnd.uniform(560, 780))
    else:
        a = (rnd.uniform(-120, 80), rnd.uniform(600, 1100))
        d = (rnd.uniform(460, 660), rnd.uniform(-140, 300))
        b = (rnd.uniform(60, 260), rnd.uniform(300, 700))
        c = (rnd.uniform(280, 480), rnd.uniform(200, 600))
    a2 = (rnd.uniform(300, 640), rnd.uniform(800, 1100))
    d2 = (rnd.uniform(-100, 200), rnd.uniform(-120, 200))
    main = [a, b, c, d]
    second = [a2, (a2[0] - 60, a2[1] - 300), (d2[0] + 80, d2[1] + 250), d2]
    if orient == 1:
        main = [(W - x, y) for x, y in main]
        second = [(W - x, y) for x, y in second]
    s.add(ribbon(s, rnd, main, cols, 120, 34, 0.27, cache, stars=110, lane=dust))
    if pid % 2 == 0 or orient == 2:
        s.add(ribbon(s, rnd, second, cols[::-1], 80, 40, 0.13, cache, stars=40, core_p=0.0))
    if feat.get("galaxy"):
        s.add(galaxy(s, rnd, *feat["galaxy"], cols))
    if feat.get("bands"):
        s.add(bands(s, rnd, cols))
    if feat.get("aurora"):
        s.add(aurora(s, rnd, feat["aurora"]))
    if feat.get("storm"):
        s.add(storm(s, rnd))
    if feat.get("dustbelt"):
        s.add(dust_belt(s, rnd))
    if feat.get("cluster"):
        s.add(cluster(s, rnd, *feat["cluster"]))
    if feat.get("vortex"):
        s.add(vortex(s, rnd, *feat["vortex"], cols))
    if feat.get("nova"):
        s.add(nova(s, rnd, *feat["nova"], cols))
    if feat.get("coins"):
        s.add(gold_dust(s, rnd, cols))
    s.add(star_field(rnd, feat["stars"], W, H, big=0.05))
    # soft light from the top-left
    light = s.rad([(0, PURE_WHITE, 0.10), (1, PURE_WHITE, 0)], cx=0.0, cy=0.0, r=0.9)
    s.add(el("rect", x=0, y=0, width=W, height=H, fill=light))
    return s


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


def bands(s, rnd, cols):
    items = []
    for k in range(5):
        y = rnd.uniform(100, 860)
        items.append(el("path", d="M-40 %s C150 %s 380 %s 580 %s" % (
            f(y), f(y + rnd.uniform(-80, 80)), f(y + rnd.uniform(-80, 80)), f(y + rnd.uniform(-60, 60))),
            fill="none", stroke=cols[k % len(cols)], stroke_width=rnd.uniform(20, 50),
            opacity=0.14))
    return g(*items, filter=s.blur(14))


def aurora(s, rnd, cols):
    items = []
    for k in range(3):
        y = 160 + k * 260 + rnd.uniform(-40, 40)
        pts_ = [(-40, y)]
        for i in range(1, 7):
            pts_.append((i * 100 - 40, y + rnd.uniform(-70, 70)))
        d = "M" + " ".join("%s %s" % (f(x), f(yy)) for x, yy in pts_)
        grad = s.lin([(0, cols[k % len(cols)], 0), (0.7, cols[k % len(cols)], 0.35),
                      (1, PURE_WHITE, 0.5)])
        items.append(el("path", d=d + " L580 %s L-40 %sZ" % (f(y - 150), f(y - 150)),
                        fill=grad))
    return g(*items, filter=s.blur(18), opacity=0.8)


def storm(s, rnd):
    items = []
    for k in range(30):
        y = rnd.uniform(0, 960)
        x = rnd.uniform(-100, 500)
        ln = rnd.uniform(80, 260)
        items.append(el("path", d="M%s %s L%s %s" % (f(x), f(y), f(x + ln), f(y - ln * 0.35)),
                        stroke=rnd.choice(["#ff9a5a", "#ffc94a", "#ff5a3a"]),
                        stroke_width=rnd.uniform(2, 7), opacity=rnd.uniform(0.1, 0.3),
                        stroke_linecap="round"))
    return g(*items, filter=s.blur(3))


def dust_belt(s, rnd):
    items = []
    for k in range(140):
        t = rnd.uniform(-0.1, 1.1)
        x = t * 540
        y = 640 - t * 320 + rnd.gauss(0, 26)
        items.append(el("circle", cx=x, cy=y, r=rnd.uniform(1, 3.5), fill="#cfefff",
                        opacity=rnd.uniform(0.2, 0.6)))
    haze = el("path", d="M-40 660 L580 300", stroke="#8ad4ff", stroke_width=90, opacity=0.12)
    return g(haze, filter=s.blur(26)) + "".join(items)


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
    core = s.rad([(0, PURE_WHITE, 0.55), (0.3, "#ffb0c0", 0.25), (1, CORAL, 0)])
    return (g(*items, filter=s.blur(12)) +
            el("circle", cx=cx, cy=cy, r=120, fill=core))


def nova(s, rnd, cx, cy, cols):
    ring = el("circle", cx=cx, cy=cy, r=150, fill="none", stroke=cols[0], stroke_width=30,
              opacity=0.35)
    ring2 = el("circle", cx=cx + 8, cy=cy - 6, r=120, fill="none", stroke=cols[1],
               stroke_width=16, opacity=0.3)
    core = s.rad([(0, PURE_WHITE, 0.9), (0.15, "#fff0c0", 0.6), (1, cols[0], 0)])
    out = g(ring, ring2, filter=s.blur(14))
    wisps = []
    for k in range(24):
        a = math.radians(k * 15 + rnd.uniform(-5, 5))
        r0, r1 = 130 + rnd.uniform(-10, 10), 175 + rnd.uniform(0, 40)
        wisps.append(el("path", d="M%s %s L%s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)),
                                                     f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))),
                        stroke=cols[k % 3], stroke_width=rnd.uniform(3, 8), opacity=0.3,
                        stroke_linecap="round"))
    return (out + g(*wisps, filter=s.blur(4)) +
            el("circle", cx=cx, cy=cy, r=90, fill=core) + glint(cx, cy, 26, PURE_WHITE, 0.9))


def gold_dust(s, rnd, cols):
    out = []
    for k in range(26):
        x, y = rnd.uniform(0, 540), rnd.uniform(0, 960)
        out.append(glint(x, y, rnd.uniform(3, 8), rnd.choice(["#ffe27a", "#fff3c8", GOLD]),
                         rnd.uniform(0.4, 0.8)))
    haze = [el("circle", cx=rnd.uniform(0, 540), cy=rnd.uniform(0, 960), r=rnd.uniform(60, 140),
               fill=GOLD, opacity=0.12) for _ in range(5)]
    return g(*haze, filter=s.blur(30)) + "".join(out)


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
        s.add(soft_clouds(s, rnd, cols, 6, TILE, TILE, 70, 150, 0.11, cache))
        s.add(soft_clouds(s, rnd, [lighten(c, 0.3) for c in cols], 5, TILE, TILE, 20, 45,
                          0.08, cache))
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
